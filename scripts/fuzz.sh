#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each in one process: the configuration
# file reader and the channel table (CSV) reader with its import.
#   scripts/fuzz.sh --bounded   a short run of each, about 50 seconds in all (the test build)
#   scripts/fuzz.sh [RUNS]      RUNS executions of each, 10 000 000 when not given
# The seeds in fuzz/corpus/ and fuzz/corpus-csv/ are read only; inputs the
# fuzzers find go to build-fuzz/corpus/ and build-fuzz/corpus-csv/, a
# crashing input to build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-runs=10000000)
case "${1:-}" in
  --bounded) limit=(-max_total_time=25) ;;
  "") ;;
  *[!0-9]*) echo "usage: $0 [--bounded | RUNS]" >&2; exit 2 ;;
  *) limit=(-runs="$1") ;;
esac

build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQX_FUZZ=ON -DQX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_ConfigurationFile fuzz_ChannelCsv -- -j2

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# fuzz TARGET SEEDS DICT MAX_LEN
fuzz() {
  local target=$1 seeds=$2 dict=$3 max_len=$4
  local found="$build/$(basename "$seeds")"
  mkdir -p "$found"
  local run=("$build/fuzz/$target" "$found" "$seeds" -dict="$dict" -max_len="$max_len"
    -artifact_prefix="$build/" -print_final_stats=1 "${limit[@]}")
  if [ "$bounded" = yes ]; then
    # In the test build only the outcome matters: the whole log on a
    # finding, else the run's figures.
    if ! "${run[@]}" >"$build/$target.log" 2>&1; then
      cat "$build/$target.log"
      exit 1
    fi
    echo "$target:"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/$target.log"
  else
    "${run[@]}"
  fi
}

bounded=no
[ "${1:-}" = "--bounded" ] && bounded=yes
fuzz fuzz_ConfigurationFile fuzz/corpus fuzz/configuration_file.dict 8192
# Channel lists may be 1 MiB: inputs up to one byte past that reach the
# reader's size limit and the shapes that are cheap only when bounded (a
# heading of thousands of cells, rows by the hundred thousand).
fuzz fuzz_ChannelCsv fuzz/corpus-csv fuzz/channel_csv.dict 1048577
