#!/usr/bin/env bash
# Builds the libFuzzer target for the configuration file reader with clang
# (AddressSanitizer and UndefinedBehaviorSanitizer) and runs it in one process.
#   scripts/fuzz.sh --bounded   a short run of about 45 seconds (the test build)
#   scripts/fuzz.sh [RUNS]      RUNS executions, 10 000 000 when not given
# The seeds in fuzz/corpus/ are read only; inputs the fuzzer finds go to
# build-fuzz/corpus/, a crashing input to build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-runs=10000000)
case "${1:-}" in
  --bounded) limit=(-max_total_time=45) ;;
  "") ;;
  *[!0-9]*) echo "usage: $0 [--bounded | RUNS]" >&2; exit 2 ;;
  *) limit=(-runs="$1") ;;
esac

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQX_FUZZ=ON -DQX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_ConfigurationFile -- -j2

mkdir -p "$build/corpus"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run=("$build/fuzz/fuzz_ConfigurationFile" "$build/corpus" fuzz/corpus
  -dict=fuzz/configuration_file.dict -max_len=8192 -artifact_prefix="$build/"
  -print_final_stats=1 "${limit[@]}")
if [ "${1:-}" = "--bounded" ]; then
  # In the test build only the outcome matters: the whole log on a finding,
  # else the run's figures.
  if ! "${run[@]}" >"$build/fuzz.log" 2>&1; then
    cat "$build/fuzz.log"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/fuzz.log"
else
  "${run[@]}"
fi
