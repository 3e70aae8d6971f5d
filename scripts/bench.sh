#!/usr/bin/env bash
# Builds the optimised tree and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)" --target benchmarks
build/ci/benchmarks "$@"
