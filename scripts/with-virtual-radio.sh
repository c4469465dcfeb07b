#!/usr/bin/env bash
# Starts the virtual radio on a pseudo-terminal, runs the given program with
# that terminal as every COM port (COM1 to COM4, so that whichever port the
# program remembers reaches the radio), and stops the radio when the program
# ends.
#   scripts/with-virtual-radio.sh build/qx914b [arguments]
# The radio keeps its memory in $XDG_CONFIG_HOME/qx914b/virtual-radio.bin
# (default ~/.config/qx914b) and logs the wire to virtual-radio.log there.
set -euo pipefail
program=$1; shift
radio="$(dirname "$program")/tools/qx914b-virtual-radio"
[ -x "$radio" ] || radio="$(dirname "$program")/qx914b-virtual-radio"
folder="${XDG_CONFIG_HOME:-$HOME/.config}/qx914b"
mkdir -p "$folder"
# The link lives in a folder of our own that nobody else can enter.
private="$(mktemp -d "${TMPDIR:-/tmp}/qx914b-radio.XXXXXX")"
link="$private/radio"
image="$folder/virtual-radio.bin"
image_args=(--save "$image")
[ -f "$image" ] && image_args+=(--load "$image")
"$radio" --link "$link" "${image_args[@]}" --log "$folder/virtual-radio.log" &
radio_pid=$!
finish() {
  kill "$radio_pid" 2>/dev/null || true
  wait "$radio_pid" 2>/dev/null || true
  rm -f "$link"
  rmdir "$private" 2>/dev/null || true
}
trap finish EXIT
for _ in $(seq 100); do
  [ -L "$link" ] && break
  kill -0 "$radio_pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -L "$link" ]; then
  echo "with-virtual-radio: the virtual radio did not start ($radio made no link at $link);" \
       "see $folder/virtual-radio.log" >&2
  exit 1
fi
QX914B_COM1="$link" QX914B_COM2="$link" QX914B_COM3="$link" QX914B_COM4="$link" "$program" "$@"
