#!/usr/bin/env bash
# Cross-builds the programs and their tests for 64-bit Windows with MinGW-w64
# against the Qt that build-qt.sh left in $QX914B_QT_MINGW, with warnings as
# errors, into build-windows/. The virtual radio needs a pseudo-terminal and
# stays a Linux program; the Windows programs are tried against it under Wine
# (test.sh). GCC 12's -O3 warns that a std::optional<QString> copied out of a
# list may be used uninitialized, which it is not (a known false alarm of that
# compiler); that warning stays a warning and does not stop the build.
set -euo pipefail
source "$(dirname "$0")/common.sh"

if ! qx914b_qt_cache_complete; then
  echo "build.sh: Qt for Windows is not built in $QX914B_QT_MINGW; run scripts/windows/build-qt.sh first" >&2
  exit 2
fi
"$QX914B_ROOT/scripts/install-deps.sh" windows

build="${QX914B_WINDOWS_BUILD:-$QX914B_ROOT/build-windows}"
cmake -S "$QX914B_ROOT" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$QX914B_TOOLCHAIN" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$QX914B_QT_MINGW" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64 \
  -DQX_WERROR=ON -DQX_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-Wno-error=maybe-uninitialized" >/dev/null
cmake --build "$build" -- -k 0
echo "Windows programs built in $build"
