#!/usr/bin/env bash
# Takes a screenshot of the programming station at work under a virtual X
# display: four virtual radios on a folder of ports, one done and verified,
# one that stops answering partway, one still being written and one that
# never answers.
#   scripts/station-screenshot.sh build docs/station.png [zh|en]
set -euo pipefail
build=$1; out=$2; language=${3:-zh}
work=$(mktemp -d)
display=:$((RANDOM % 400 + 100))
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
pids+=($!)
mkdir -p "$work/ports"
radio=$build/tools/qx914b-virtual-radio
"$radio" --link "$work/ports/ttyUSB0" >/dev/null 2>&1 & pids+=($!)
"$radio" --link "$work/ports/ttyUSB1" --fault silent --after-blocks 30 >/dev/null 2>&1 & pids+=($!)
"$radio" --link "$work/ports/ttyUSB3" --fault silent >/dev/null 2>&1 & pids+=($!)
sleep 1
DISPLAY=$display "$build/qx914b-station" --language "$language" --auto --ports-folder "$work/ports" \
  --journal "$work/radios.csv" "$(dirname "$0")/../tests/data/example.zlt" >/dev/null 2>&1 &
pids+=($!)
# The first radio done, then a new one on the third cable, caught halfway.
for _ in $(seq 1 120); do
  [ "$(grep -c $'\r' "$work/radios.csv" 2>/dev/null || echo 0)" -ge 3 ] && break
  sleep 1
done
"$radio" --link "$work/ports/ttyUSB2" >/dev/null 2>&1 & pids+=($!)
sleep 9
window=$(DISPLAY=$display xdotool search --class qx914b | tail -n 1)
DISPLAY=$display import -window "$window" "$out"
