#!/usr/bin/env bash
# Runs one fuzz target under libFuzzer for a while:
#
#   scripts/fuzz.sh TARGET SECONDS      e.g. scripts/fuzz.sh ProfileFuzz 120
#
# Installs clang and libFuzzer when they are missing (as scripts/setup.sh does for the rest),
# builds the target with clang, AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz, and
# runs it from its seed corpus (tests/fuzz/corpus/TARGET, never written). New inputs go to
# build/fuzz/corpus/TARGET; a crashing input is saved under FUZZ_FINDINGS (/tmp/fuzz-findings by
# default) as TARGET-crash-<hash>. Replay one with: build/fuzz/TARGET FILE
set -euo pipefail

if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
seeds="$root/tests/fuzz/corpus/$target"
if [ ! -d "$seeds" ]; then
  echo "fuzz: no target $target (no folder tests/fuzz/corpus/$target)" >&2
  exit 2
fi

"$root/scripts/setup.sh" clang libclang-rt-14-dev libfuzzer-14-dev

cd "$root"
# One build at a time, so that several targets can be fuzzed side by side.
mkdir -p "$root/build"
exec 9>"$root/build/fuzz.lock"
flock 9
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target" -j"${FUZZ_JOBS:-6}"
flock -u 9
exec 9>&-

work="$root/build/fuzz/corpus/$target"
findings="${FUZZ_FINDINGS:-/tmp/fuzz-findings}"
mkdir -p "$work" "$findings"
cd "$root/build/fuzz"
exec "./$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$findings/$target-" "$work" "$seeds"
