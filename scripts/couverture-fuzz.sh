#!/usr/bin/env bash
# What the fuzz targets' corpora reach of the code: replays each target named once over its corpus
# in the fuzzing build (build-fuzz/corpus/<target>: its seeds and whatever runs of scripts/fuzz.sh
# added), with libFuzzer's own account of the edges it saw, and sums them over the functions of
# each source named; -l lists besides each function of those sources with its edges reached and
# the lines that hold an edge it did not reach.
#   scripts/couverture-fuzz.sh [-l] <target>... -- <source file>...
#   scripts/couverture-fuzz.sh FuzzRechercheArchive -- src/archive/RechercheArchive.cpp
# The fuzzing build must be there (scripts/fuzz.sh or scripts/setup.sh --fuzz); each replay's
# output stays in build-fuzz/journaux/<target>.couverture.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TREVOLUX_FUZZ_BUILD_DIR:-$root/build-fuzz}
detail=0
while getopts "l" option; do
    case $option in
    l) detail=1 ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
cibles=()
while (($#)) && [ "$1" != -- ]; do
    cibles+=("$1")
    shift
done
shift || true
if ((${#cibles[@]} == 0 || $# == 0)); then
    echo "couverture-fuzz.sh: name targets, then -- and the source files to report on" >&2
    exit 2
fi
mkdir -p "$build/journaux"
for cible in "${cibles[@]}"; do
    programme=$(find "$build/fuzz" -type f -executable -name "$cible")
    # Its longest input only: without it libFuzzer cuts longer ones to a megabyte.
    longueur=()
    if [ -f "$programme.options" ]; then
        read -ra options <"$programme.options"
        for o in "${options[@]}"; do
            [[ $o == -max_len=* ]] && longueur=("$o")
        done
    fi
    journal=$build/journaux/$cible.couverture
    QT_QPA_PLATFORM=offscreen "$programme" "${longueur[@]}" -runs=0 -print_coverage=1 "$build/corpus/$cible" \
        >"$journal" 2>&1
    for source in "$@"; do
        chemin=$(realpath "$source")
        # "COVERED_FUNC: hits: n edges: a/b name file:line", then "UNCOVERED_PC: file:line" for
        # each edge of it not reached (a line holds an edge for each way out of it); "UNCOVERED_FUNC" for a function never entered.
        # The files are named as the compiler was given them, "build-fuzz/../src/..." where the
        # build ran through ccache with a base folder: each "folder/.." is taken out first.
        awk -v cible="$cible" -v source="$source" -v chemin="$chemin:" -v detail="$detail" '
            function vider() {
                if (fonction != "") printf "  %s%s\n", fonction, lignes == "" ? "" : "; lines with an edge not reached:" lignes
                fonction = ""; lignes = ""; delete vues
            }
            /^(UN)?COVERED_FUNC:/ {
                vider()
                dedans = index($NF, chemin) == 1
                if (!dedans) next
                split($5, e, "/"); atteintes += e[1]; toutes += e[2]
                if (detail) { fonction = $5; for (i = 6; i < NF; ++i) fonction = fonction " " $i }
                next
            }
            /^  UNCOVERED_PC:/ && fonction != "" && index($2, chemin) == 1 {
                sub(/.*:/, "", $2)
                if ($2 > 0 && !($2 in vues)) { vues[$2] = 1; lignes = lignes " " $2 }
            }
            END { vider(); printf "%s %s: %d of %d edges\n", cible, source, atteintes, toutes }
' < <(sed -E ':a; s#/[^/]+/\.\./#/#; ta' "$journal")
    done
done
