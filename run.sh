#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the window.
#   ./run.sh                          start the programming software
#   ./run.sh --virtual-radio          start it with a virtual radio on every COM port
#   ./run.sh --language en            start it in English (kept for later runs)
# The options may come in any order; every one but --virtual-radio goes to
# the window program (build/qx914b --help lists them).
# Only the programs are built (no tests, no benchmarks: ./test.sh builds
# those), with one compile job per core, in build/.
set -euo pipefail
cd "$(dirname "$0")"

virtual_radio=false
arguments=()
for argument in "$@"; do
  if [ "$argument" = "--virtual-radio" ]; then
    virtual_radio=true
  else
    arguments+=("$argument")
  fi
done

scripts/install-deps.sh build
jobs=$(nproc 2>/dev/null || echo 2)
echo "run.sh: building the programs in build/ with $jobs jobs" \
     "(the first build takes five to ten minutes on two cores, later ones only what changed)"
started=$SECONDS
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "$jobs" --target qx914b qx914b-station qx914b-cli qx914b-virtual-radio
took=$((SECONDS - started))
built="built in $((took / 60)) min $((took % 60)) s"

if [ "$virtual_radio" = true ]; then
  echo "run.sh: $built; starting build/qx914b with a virtual radio on COM1..COM4"
  exec scripts/with-virtual-radio.sh build/qx914b "${arguments[@]}"
fi
echo "run.sh: $built; starting build/qx914b"
exec build/qx914b "${arguments[@]}"
