#!/usr/bin/env bash
# Sets up and builds the program and its tests with sanitizers, each kind in a build folder of its
# own (scripts/setup.sh --address: build-asan/, --thread: build-tsan/), then runs the whole test
# suite there. Not part of CI: the instrumented suite takes several times as long.
#   scripts/sanitize.sh [-j build jobs] address|thread [ctest options...]
#   scripts/sanitize.sh [-j build jobs] memcheck [test options...]
# address: AddressSanitizer and UndefinedBehaviorSanitizer; a report, undefined behaviour
# included, fails its test, but the leaks of a library the program does not call itself, which
# scripts/lsan.supp names with its reason. thread: ThreadSanitizer. Qt is not instrumented, so the
# sanitizer cannot see the locks Qt takes in its own code (its mutexes and semaphores are futexes):
# scripts/tsan.supp suppresses what comes of them, by the functions of Qt the reports name, each
# line with its reason; the hand-overs of the parts of a picture Qt's GUI library splits over Qt's
# pool, and of the X server's events left once Qt's reader of them has ended, in functions that
# have no name, are told to the sanitizer by the build itself (tests/support/PassagesQt.cpp); the
# build runs Qt's pool on one thread, where Qt's bookkeeping of its idle threads would be reported
# in a frame that has no name, and runs the tests of the pool a second time on several threads,
# with room for that bookkeeping given ahead (tests/support/ListesPoolQt.cpp,
# docs/subsystems/tests.md). A report fails its test. Neither build sees into Qt's compiled code:
# each checks the code it compiles (the program's, and Qt's header code the program includes) and
# the C library's copies, fills and allocations it intercepts; what Qt's library reads or writes by
# itself is not checked (docs/subsystems/tests.md, "What the sanitizers see").
# memcheck: the test that refuses the decoders' allocations one by one (TestAllocationsDecodeurs),
# which both sanitized builds skip, their allocator standing where the test's own must, run under
# valgrind's memcheck from the build without sanitizers, build/ (scripts/setup.sh --memcheck),
# with the test's allocator in force: any error valgrind reports fails it, a leak of a block no
# pointer reaches included. Its arguments go to the test program (a function, a row).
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
memcheck) build=${TREVOLUX_BUILD_DIR:-$root/build} ;;
*)
    echo "usage: scripts/sanitize.sh [-j build jobs] address|thread [ctest options...]" >&2
    echo "       scripts/sanitize.sh [-j build jobs] memcheck [test options...]" >&2
    exit 2
    ;;
esac
shift
"$root/scripts/setup.sh" "--$sorte"
if [ "$sorte" = memcheck ]; then
    # In the test's working folder and environment, as ctest runs it (tests/CMakeLists.txt).
    # valgrind puts its allocator in place of a malloc the program defines itself unless told
    # not to (somalloc=nouserintercepts): the test's own then stands, and passes the calls it
    # grants on to the C library's, which valgrind's replaces.
    cd "$root/tests/images"
    exec env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 valgrind --tool=memcheck --error-exitcode=1 \
        --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
        --soname-synonyms=somalloc=nouserintercepts "$build/tests/images/TestAllocationsDecodeurs" "$@"
fi
# The sanitizers' options, which the program run by hand from these builds gets too (scripts/run.sh).
. "$root/scripts/options-sanitiseurs.sh"
cd "$build"
ctest --output-on-failure --timeout 1800 -j "$(nproc)" "$@"
