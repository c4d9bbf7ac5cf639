#!/usr/bin/env bash
# Sets up and builds Trevolux with warnings as errors, then runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" -DTREVOLUX_WERROR=ON -DTREVOLUX_TESTS=ON
cd "${TREVOLUX_BUILD_DIR:-$root/build}"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
