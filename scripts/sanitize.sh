#!/usr/bin/env bash
# Sets up and builds the program and its tests with sanitizers, each kind in a build folder of its
# own (scripts/setup.sh --address: build-asan/, --thread: build-tsan/), then runs the whole test
# suite there. Not part of CI: the instrumented suite takes several times as long.
#   scripts/sanitize.sh [-j build jobs] address|thread [ctest options...]
# address: AddressSanitizer and UndefinedBehaviorSanitizer; a report, undefined behaviour
# included, fails its test. thread: ThreadSanitizer. Qt is not instrumented, so the sanitizer
# cannot see the locks Qt takes in its own code: what Qt's code does to memory is left out, and
# scripts/tsan.supp suppresses what else comes of them, by Qt's frames, each line with its reason.
# A report in the program's own code fails its test.
# -j is the build's job count, as for scripts/fuzz.sh; the tests run as many at once as there are
# processors, unless a ctest option says otherwise (-j 4).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
while getopts "j:" option; do
    case $option in
    j) export CMAKE_BUILD_PARALLEL_LEVEL=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
sorte=${1:-}
case $sorte in
address) build=${TREVOLUX_ASAN_BUILD_DIR:-$root/build-asan} ;;
thread) build=${TREVOLUX_TSAN_BUILD_DIR:-$root/build-tsan} ;;
*)
    echo "usage: scripts/sanitize.sh [-j build jobs] address|thread [ctest options...]" >&2
    exit 2
    ;;
esac
shift
"$root/scripts/setup.sh" "--$sorte"
export UBSAN_OPTIONS=print_stacktrace=1
# ignore_noninstrumented_modules: what Qt's own code does to memory is ordered by Qt's own locks,
# which the sanitizer does not see (see scripts/tsan.supp); history_size: whole stacks for both
# sides of a race; die_after_fork=0: once a test has started a program, the sanitizer believes it
# runs in a child forked from several threads (Qt's child shares the memory until the program
# replaces it) and would stop at the next thread started, which is a real one.
export TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp ignore_noninstrumented_modules=1 history_size=7 second_deadlock_stack=1 die_after_fork=0"
cd "$build"
ctest --output-on-failure --timeout 1800 -j "$(nproc)" "$@"
