#!/usr/bin/env bash
# The developer's quick loop: one preset (ci, or THORNVALE_PRESET), an incremental build, then
#   scripts/quick.sh                 every test of that preset (ctest)
#   scripts/quick.sh --failed        the tests that failed in the last ctest run (all when none did)
#   scripts/quick.sh 'Profile*:*Tool*'  the GoogleTest cases the filter names, in every test binary
# scripts/test.sh stays the full check (both presets) that CI runs.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${THORNVALE_PRESET:-ci}"
jobs="${THORNVALE_JOBS:-$(nproc)}"
if [ ! -f "build/$preset/CMakeCache.txt" ]; then cmake --preset "$preset" >/dev/null; fi

case "${1:-}" in
  "")
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
    ;;
  --failed)
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs" --rerun-failed
    ;;
  *)
    binaries=(engine_tests game_tests scenario_tests)
    cmake --build --preset "$preset" -j "$jobs" --target "${binaries[@]}"
    status=0
    for binary in "${binaries[@]}"; do
      "build/$preset/$binary" --gtest_filter="$1" --gtest_brief=1 || status=1
    done
    exit $status
    ;;
esac
