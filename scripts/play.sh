#!/usr/bin/env bash
# Builds the game and launches it; the arguments go on to the game (--fullscreen, --size 1920x1080,
# --scene NAME, --headless …). The optimised tree is built; THORNVALE_PRESET=dev builds the
# development one instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
preset="${THORNVALE_PRESET:-ci}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target thornvale
exec "build/$preset/thornvale" "$@"
