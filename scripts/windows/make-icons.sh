#!/usr/bin/env bash
# Makes the Windows icon files data/windows/qx914b.ico (the program) and
# data/windows/qx914b-file.ico (a configuration file) from the PNG icons that
# the Linux build renders from the program's own picture (data/icons in a
# build folder), with ImageMagick. The .ico files are kept in the sources, so
# the Windows build needs neither Qt SVG nor a Linux build; run this again
# when the picture changes:
#   scripts/windows/make-icons.sh [LINUX-BUILD-FOLDER]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
icons="$build/data/icons"
cmake --build "$build" --target qx914b-icons
sizes=(16 24 32 48 64 128 256)
app=() file=()
for s in "${sizes[@]}"; do
  app+=("$icons/${s}x${s}/apps/qx914b.png")
  file+=("$(ls "$icons/${s}x${s}/mimetypes/"*.png)")
done
convert "${app[@]}" "$root/data/windows/qx914b.ico"
convert "${file[@]}" "$root/data/windows/qx914b-file.ico"
ls -l "$root/data/windows/"*.ico
