#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
#   ./run.sh                  start the programming software
#   ./run.sh --virtual-radio  start it with a virtual radio on every COM port
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_TESTS=OFF >/dev/null
cmake --build build

if [ "${1:-}" = "--virtual-radio" ]; then
  shift
  exec scripts/with-virtual-radio.sh build/qx914b "$@"
fi
exec build/qx914b "$@"
