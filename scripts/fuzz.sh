#!/usr/bin/env bash
# Sets up and builds the fuzz targets (scripts/setup.sh --fuzz), then runs each for a while, a few
# at a time, each on its scratch corpus in the build folder:
#   scripts/fuzz.sh [-p targets at once, 3 by default] [-j build jobs]
#                   [seconds per target, 600 by default] [target names...]
# -j is the build's job count (cmake --build -j); without it the build takes CMake's default, or
# CMAKE_BUILD_PARALLEL_LEVEL when set. A target's own flags (-max_len) are those the build wrote
# beside it, in <target>.options; its temporary folder is in /dev/shm where there is one. A crash, a
# leak or undefined behaviour stops a target and leaves its input in build-fuzz/artefacts/<target>/;
# every target's output is in build-fuzz/journaux/<target>.log.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ensemble=3
while getopts "p:j:" option; do
    case $option in
    p) ensemble=$OPTARG ;;
    j) export CMAKE_BUILD_PARALLEL_LEVEL=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if ! [[ $ensemble =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz.sh: -p takes a number of targets, 1 or more" >&2
    exit 2
fi
"$root/scripts/setup.sh" --fuzz
# The targets' scratch files (their program folders, what they save and read back) are in memory
# where the system offers a folder there: on disk, the syncs of an input's saves take most of its
# time.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    TMPDIR=$(mktemp -d /dev/shm/trevolux-fuzz.XXXXXX)
    export TMPDIR
    trap 'rm -rf "$TMPDIR"' EXIT
fi
build=${TREVOLUX_FUZZ_BUILD_DIR:-$root/build-fuzz}
duree=${1:-600}
shift || true
mapfile -t cibles < <(if (($#)); then printf '%s\n' "$@"; else
    find "$build/fuzz" -type f -executable -name 'Fuzz*' -printf '%f\n' | sort; fi)

lancer() {
    local cible=$1 programme options=()
    programme=$(find "$build/fuzz" -type f -executable -name "$cible")
    # The target's own flags (its longest input), as the build wrote them beside it.
    if [ -f "$programme.options" ]; then
        read -ra options <"$programme.options"
    fi
    mkdir -p "$build/corpus/$cible" "$build/artefacts/$cible" "$build/journaux"
    if QT_QPA_PLATFORM=offscreen "$programme" "${options[@]}" -max_total_time="$duree" -timeout=30 -rss_limit_mb=2048 \
        -artifact_prefix="$build/artefacts/$cible/" "$build/corpus/$cible" >"$build/journaux/$cible.log" 2>&1; then
        echo "$cible: nothing found ($(ls "$build/corpus/$cible" | wc -l) inputs in its corpus)"
    else
        echo "$cible: FOUND something, see $build/journaux/$cible.log and $build/artefacts/$cible/"
        return 1
    fi
}

echec=0
for cible in "${cibles[@]}"; do
    while (($(jobs -rp | wc -l) >= ensemble)); do
        wait -n || echec=1
    done
    lancer "$cible" &
done
while (($(jobs -rp | wc -l))); do
    wait -n || echec=1
done
exit "$echec"
