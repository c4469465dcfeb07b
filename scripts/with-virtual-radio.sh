#!/usr/bin/env bash
# Starts the virtual radio on a pseudo-terminal, runs the given program with
# that terminal as COM1, and stops the radio when the program ends.
#   scripts/with-virtual-radio.sh build/qx914b [arguments]
# The radio keeps its memory in $XDG_CONFIG_HOME/qx914b/virtual-radio.bin
# (default ~/.config/qx914b) and logs the wire to virtual-radio.log there.
set -euo pipefail
program=$1; shift
radio="$(dirname "$program")/tools/qx914b-virtual-radio"
[ -x "$radio" ] || radio="$(dirname "$program")/qx914b-virtual-radio"
folder="${XDG_CONFIG_HOME:-$HOME/.config}/qx914b"
mkdir -p "$folder"
link="$(mktemp -u /tmp/qx914b-radio.XXXXXX)"
image="$folder/virtual-radio.bin"
image_args=(--save "$image")
[ -f "$image" ] && image_args+=(--load "$image")
"$radio" --link "$link" "${image_args[@]}" --log "$folder/virtual-radio.log" &
radio_pid=$!
trap 'kill $radio_pid 2>/dev/null || true; wait $radio_pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "$link" ] && break; sleep 0.05; done
QX914B_COM1="$link" "$program" "$@"
