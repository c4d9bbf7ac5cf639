#!/usr/bin/env bash
# Sets up and builds the benchmarks in Release (scripts/setup.sh --bench, in build-bench/), runs
# each in turn, windows offscreen, and prints one table of every comparison they printed: the
# work, the product's median, its floor's, their ratio, the goal and whether it held.
#   scripts/bench.sh [-j build jobs] [benchmark names...]
# Each benchmark's whole output is kept in build-bench/journaux/<benchmark>.log. The table lists
# every line; the exit status is 1 when a goal was not held or a benchmark failed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
while getopts "j:" option; do
    case $option in
    j) export CMAKE_BUILD_PARALLEL_LEVEL=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
"$root/scripts/setup.sh" --bench >&2
build=${TREVOLUX_BENCH_BUILD_DIR:-$root/build-bench}
mapfile -t bancs < <(if (($#)); then printf '%s\n' "$@"; else
    find "$build/bench" -type f -executable -name 'Bench*' -printf '%f\n' | sort; fi)
mkdir -p "$build/journaux"

# The line of a comparison, as imprimerComparaison (bench/support/Alternance.cpp) prints it.
comparaison='^(.*[^ ]) +product +([0-9.]+) ([a-zA-Z]+) +floor +([0-9.]+) [a-zA-Z]+ +ratio +([0-9.]+)( +\(goal <= ([0-9.]+)(, NOT MET)?\))?$'
lignes=("work"$'\t'"product"$'\t'"floor"$'\t'"ratio"$'\t'"goal"$'\t'"held")
echec=0
for banc in "${bancs[@]}"; do
    programme=$(find "$build/bench" -type f -executable -name "$banc" | head -n 1)
    journal="$build/journaux/$banc.log"
    echo "running $banc" >&2
    statut=0
    if [ -z "$programme" ]; then
        statut=127
    else
        QT_QPA_PLATFORM=offscreen "$programme" >"$journal" 2>&1 || statut=$?
    fi
    comparees=0
    while IFS= read -r ligne; do
        [[ $ligne =~ $comparaison ]] || continue
        comparees=$((comparees + 1))
        travail=${BASH_REMATCH[1]} unite=${BASH_REMATCH[3]} objectif=${BASH_REMATCH[7]}
        tenu=-
        if [ -n "$objectif" ]; then
            tenu=yes
            if [ -n "${BASH_REMATCH[8]}" ]; then
                tenu=NO
                echec=1
            fi
            objectif="<= $objectif"
        else
            objectif=-
        fi
        lignes+=("$banc: ${travail#"${travail%%[![:space:]]*}"}"$'\t'"${BASH_REMATCH[2]} $unite"$'\t'"${BASH_REMATCH[4]} $unite"$'\t'"${BASH_REMATCH[5]}"$'\t'"$objectif"$'\t'"$tenu")
    done < <([ -f "$journal" ] && cat "$journal")
    if ((statut != 0)); then
        lignes+=("$banc: FAILED (exit status $statut), see $journal"$'\t'-$'\t'-$'\t'-$'\t'-$'\t'NO)
        echec=1
    elif ((comparees == 0)); then
        lignes+=("$banc: no comparison printed, see $journal"$'\t'-$'\t'-$'\t'-$'\t'-$'\t'-)
    fi
done
echo
printf '%s\n' "${lignes[@]}" | column -t -s $'\t' -R 2,3,4
exit "$echec"
