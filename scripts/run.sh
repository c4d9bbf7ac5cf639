#!/usr/bin/env bash
# Sets up and builds Trevolux, then starts it, with an optional sheet file to open.
# Without a display, the program runs on a virtual one (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
program="${TREVOLUX_BUILD_DIR:-$root/build}/bin/trevolux"
# A sanitized build's program (TREVOLUX_BUILD_DIR=build-asan) runs with the options the test suite
# gives it (scripts/sanitize.sh).
. "$root/scripts/options-sanitiseurs.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
fi
exec "$program" "$@"
