# Sourced by scripts/sanitize.sh and scripts/run.sh: the options of the sanitizers, for the test
# suite and for the program run by hand from a sanitized build alike (they change nothing in a build
# without sanitizers). root is the repository's root.

# print_stacktrace: undefined behaviour reported with its stack.
export UBSAN_OPTIONS=print_stacktrace=1
# intercept_tls_get_addr=0: the leak checker of gcc 12 records the ranges of dynamic thread-local
# storage from glibc's __tls_get_addr, and with Debian 12's glibc one such range can be garbage
# (an end far past its start); the checker's own thread then faults reading it at the program's
# exit and the test fails with no leak found. Unintercepted, those blocks are still heap blocks
# the checker scans, reached from the threads' static storage: a leak is still reported.
export ASAN_OPTIONS=intercept_tls_get_addr=0
# suppressions: the blocks a library keeps that the leak checker reports with no frame of the
# program's (scripts/lsan.supp says each one's reason).
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
# suppressions: the reports that come of Qt's own synchronisation, which the sanitizer cannot see
# (scripts/tsan.supp says each one's reason); history_size: whole stacks for both sides of a race.
# Nothing else is left out; the programs the tests start are started with posix_spawn
# (tests/support/ProgrammeExterne), so that the sanitizer keeps checking the test after them.
export TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp history_size=7 second_deadlock_stack=1"
