#!/usr/bin/env bash
# Takes a screenshot of the programming station at work under a virtual X
# display of the given size, with virtual radios on a folder of ports (8 or
# 16 cables): radios done and verified, one that already held the file and
# was left alone, one that stopped answering partway, one that failed and
# was then taken off with its cable, one still being written, and cables
# with no radio that answers.
#   scripts/station-screenshot.sh build docs/station.png [zh|en] [WIDTHxHEIGHT] [PORTS]
set -euo pipefail
build=$1; out=$2; language=${3:-zh}; size=${4:-1280x800}; count=${5:-8}
file="$(cd "$(dirname "$0")/.." && pwd)/tests/data/example.zlt"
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
radio=$build/tools/qx914b-virtual-radio
lines() { grep -c $'\r' "$work/radios.csv" 2>/dev/null || echo 0; }

# A radio that already holds the file: written once, its memory kept.
"$radio" --link "$work/prep" --save "$work/held.bin" >/dev/null 2>&1 & prep=$!
sleep 0.5
"$build/qx914b-cli" write --port "$work/prep" "$file" >/dev/null
kill $prep; wait $prep || true

Xvfb "$display" -screen 0 "${size}x24" >/dev/null 2>&1 &
pids+=($!)
mkdir -p "$work/ports"
# What each cable holds, in order: a radio (done), one that holds the file
# already, one that stops answering partway, one that fails and is taken
# off, and nothing that answers; the rest alternate done radios and empty
# cables. One more radio comes later and is caught halfway.
plug() { "$radio" --link "$work/ports/$1" "${@:2}" >/dev/null 2>&1 & pids+=($!); }
plug ttyUSB0
plug ttyUSB1 --load "$work/held.bin"
plug ttyUSB2 --fault silent --after-blocks 30
plug ttyUSB3 --fault silent --after-blocks 100
taken=${pids[-1]}
plug ttyUSB4 --fault silent
answering=4
for n in $(seq 5 $((count - 2))); do
  if (( n % 3 == 2 )); then plug "ttyUSB$n" --fault silent; else plug "ttyUSB$n"; answering=$((answering + 1)); fi
done
sleep 1
DISPLAY=$display "$build/qx914b-station" --language "$language" --auto --skip-same --order "2026-118" \
  --ports-folder "$work/ports" --journal "$work/radios.csv" "$file" >/dev/null 2>&1 &
pids+=($!)
window=
for _ in $(seq 1 50); do
  window=$(DISPLAY=$display xdotool search --class qx914b 2>/dev/null | tail -n 1) && [ -n "$window" ] && break
  sleep 0.2
done
DISPLAY=$display xdotool windowmove "$window" 0 0 windowsize "$window" "${size%x*}" "${size#*x}"
# Every radio that answers done or failed (the header is a line too), then
# the one that failed taken off with its cable, and on the last cable a new
# radio caught halfway.
for _ in $(seq 1 180); do
  [ "$(lines)" -ge $((answering + 1)) ] && break
  sleep 1
done
kill "$taken"
plug "ttyUSB$((count - 1))"
sleep 9
DISPLAY=$display import -window "$window" "$out"
