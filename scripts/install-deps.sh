#!/usr/bin/env bash
# Installs the Debian packages that a task needs, and only those that are
# missing:
#   scripts/install-deps.sh build     building the programs and starting them (./run.sh)
#   scripts/install-deps.sh test      that, and what the tests need (./test.sh)
#   scripts/install-deps.sh package   building the Debian package (scripts/package.sh):
#                                     the build and the packaging tools, no test tools
#   scripts/install-deps.sh windows   cross-building for Windows and testing under Wine
#                                     (scripts/windows/): the host's Qt tools, MinGW-w64,
#                                     Wine and NSIS
set -euo pipefail

# Compiling the programs and making what the package installs: the English
# translation (Qt's linguist tools), the icons (Qt SVG), the manual pages.
build=(
  cmake ninja-build g++
  qt6-base-dev qt6-serialport-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev
)
# Running the built program here: the Chinese glyphs and Qt's own Chinese
# texts (the package depends on them instead).
run=(fonts-wqy-microhei qt6-translations-l10n)
# Wrapping the install layout into a .deb (dpkg-shlibdeps, dpkg-buildflags,
# dpkg-parsechangelog; file tells cpack which files are programs).
package=(dpkg-dev file)
# The tests: the real program on a virtual X server, screenshots and PDF
# checks, the fuzz targets, and the checks of the installed files.
test=(
  xvfb xdotool imagemagick poppler-utils
  clang libclang-rt-14-dev
  man-db desktop-file-utils appstream shared-mime-info
)
# Windows: the MinGW-w64 compilers (the -posix flavour for threads), Wine to
# run the tests and the installer, NSIS to make the installer, and the host's
# Qt tools of the same version for the cross build of Qt and of the programs.
windows=(
  g++-mingw-w64-x86-64-posix wine64 nsis patch
  xvfb xdotool imagemagick poppler-utils
)

case "${1:-}" in
  build) packages=("${build[@]}" "${run[@]}") ;;
  test) packages=("${build[@]}" "${run[@]}" "${package[@]}" "${test[@]}") ;;
  package) packages=("${build[@]}" "${package[@]}") ;;
  windows) packages=("${build[@]}" "${run[@]}" "${windows[@]}") ;;
  *)
    echo "usage: $0 build|test|package|windows" >&2
    exit 2
    ;;
esac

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
