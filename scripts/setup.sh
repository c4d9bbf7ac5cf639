#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need, then configures
# and builds. Quick when everything is already there.
#   scripts/setup.sh [cmake options]            the program and its tests, in build/
#   scripts/setup.sh --fuzz [cmake options]     the fuzz targets, with clang, in build-fuzz/
#   scripts/setup.sh --bench [cmake options]    the program and the benchmarks, in Release, in build-bench/
#   scripts/setup.sh --address [cmake options]  the program and its tests with AddressSanitizer and
#                                               UndefinedBehaviorSanitizer, in build-asan/
#   scripts/setup.sh --thread [cmake options]   the program and its tests with ThreadSanitizer, in build-tsan/
#   scripts/setup.sh --memcheck [cmake options] the program and its tests in build/, as without an
#                                               option, and valgrind, which runs a test of them
set -euo pipefail

sorte=
case "${1:-}" in
--fuzz | --bench | --address | --thread | --memcheck)
    sorte=$1
    shift
    ;;
esac

PACKAGES=(
    cmake g++ ninja-build pkg-config      # build
    qt6-base-dev libgl-dev                # Qt 6 widgets (libgl-dev: Qt6Gui's CMake files need OpenGL)
    qt6-translations-l10n                 # Qt's own words (file dialogs, input box) in French
    qt6-base-private-dev                  # the tests queue the user's input where Qt's platform layer does
    zlib1g-dev libdeflate-dev libisal-dev libxlsxwriter-dev  # archive compression, workbook export
    libjpeg62-turbo-dev libpng-dev        # pictures: JPEG and PNG read by their own libraries
    ruby-prawn                            # AFM font metrics copied into the program folder
    xvfb xauth                            # a display for the program on a headless machine, and for the screen's tests
    poppler-utils qpdf fonts-urw-base35 fonts-dejavu-core  # PDF checks of the tests
    util-linux                            # flock(1), taskset, setpriv: a second opener, one processor, another user
    clang-format                          # the layout check of the sources
    python3-openpyxl                      # reads the exported workbooks back in the tests
    x11-apps xdotool openbox              # driving and screenshots of the program under Xvfb (tools/dev)
)
# The fuzzing tool chain: clang, and the compiler runtime that holds libFuzzer and the sanitizers.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The PDF writer's benchmark sets it against another writer of the same document.
BENCH_PACKAGES=(libhpdf-dev)
# The runtimes of gcc's sanitizers, which the sanitized builds are made with.
ADDRESS_PACKAGES=(libasan8 libubsan1)
THREAD_PACKAGES=(libtsan2)
# valgrind's memcheck, under which scripts/sanitize.sh runs the test the sanitized builds cannot.
MEMCHECK_PACKAGES=(valgrind)
case $sorte in
--fuzz) PACKAGES+=("${FUZZ_PACKAGES[@]}") ;;
--bench) PACKAGES+=("${BENCH_PACKAGES[@]}") ;;
--address) PACKAGES+=("${ADDRESS_PACKAGES[@]}") ;;
--thread) PACKAGES+=("${THREAD_PACKAGES[@]}") ;;
--memcheck) PACKAGES+=("${MEMCHECK_PACKAGES[@]}") ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case $sorte in
--fuzz)
    build=${TREVOLUX_FUZZ_BUILD_DIR:-$root/build-fuzz}
    set -- -DCMAKE_CXX_COMPILER=clang++ -DTREVOLUX_FUZZ=ON "$@"
    ;;
--bench)
    build=${TREVOLUX_BENCH_BUILD_DIR:-$root/build-bench}
    set -- -DCMAKE_BUILD_TYPE=Release -DTREVOLUX_BENCH=ON -DTREVOLUX_TESTS=OFF "$@"
    ;;
--address)
    build=${TREVOLUX_ASAN_BUILD_DIR:-$root/build-asan}
    set -- -DTREVOLUX_SANITIZE=address -DTREVOLUX_TESTS=ON "$@"
    ;;
--thread)
    build=${TREVOLUX_TSAN_BUILD_DIR:-$root/build-tsan}
    set -- -DTREVOLUX_SANITIZE=thread -DTREVOLUX_TESTS=ON "$@"
    ;;
--memcheck)
    build=${TREVOLUX_BUILD_DIR:-$root/build}
    set -- -DTREVOLUX_TESTS=ON "$@"
    ;;
*) build=${TREVOLUX_BUILD_DIR:-$root/build} ;;
esac
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
elif (($#)); then
    cmake "$build" "$@"
fi
cmake --build "$build"
