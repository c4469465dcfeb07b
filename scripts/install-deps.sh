#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# and only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-serialport-dev qt6-translations-l10n
  fonts-wqy-microhei
  xvfb xdotool imagemagick poppler-utils
  clang libclang-rt-14-dev
  qt6-svg-dev help2man man-db desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
