#!/usr/bin/env bash
# Runs a test program on an X display of its own: a fresh Xvfb without a window manager, where a
# closed window's pixels stay on the screen until the window under it repaints, as on any X server
# that composes nothing. Usage: ecran_x.sh program [args...]
set -euo pipefail
dossier=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/numero" 2>"$dossier/journal" &
serveur=$!
trap 'kill "$serveur" 2>/dev/null; wait "$serveur" 2>/dev/null; rm -rf "$dossier"' EXIT
for _ in $(seq 200); do
    [ -s "$dossier/numero" ] && break
    if ! kill -0 "$serveur" 2>/dev/null; then
        cat "$dossier/journal" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(head -n 1 "$dossier/numero")"
export DISPLAY
"$@"
