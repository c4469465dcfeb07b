#!/usr/bin/env bash
# Takes a screenshot of the main window under a virtual X display.
#   scripts/screenshot.sh build/qx914b docs/main-window.png [program arguments]
set -euo pipefail
program=$1; out=$2; shift 2
display=:$((RANDOM % 400 + 100))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$program" "$@" >/dev/null 2>&1 &
app=$!
sleep 5
window=$(DISPLAY=$display xdotool search --class qx914b | tail -n 1)
DISPLAY=$display import -window "$window" "$out"
kill $app 2>/dev/null || true
