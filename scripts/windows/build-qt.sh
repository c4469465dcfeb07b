#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows (qtbase and qtserialport) with MinGW-w64,
# once, into a cache folder outside the checkout:
#   $QX914B_QT_MINGW (default ~/.cache/qx914b/qt-6.4.2-mingw).
# Does nothing when that cache is complete. The source archives are taken from
# $QX914B_QT_SOURCES (default ../shared/third-party beside the checkout).
# qtbase takes about 45 minutes on two free cores (2 h 40 min when they were
# shared with other builds): run it in the background. qtserialport, with the
# project's patches (scripts/windows/patches/), takes about a minute and is
# built again alone whenever those patches change.
set -euo pipefail
source "$(dirname "$0")/common.sh"

if qx914b_qt_cache_complete; then
  echo "Qt for Windows is already built in $QX914B_QT_MINGW"
  exit 0
fi

base_archive="$QX914B_QT_SOURCES/qt6-base_6.4.2+dfsg.orig.tar.xz"
serial_archive="$QX914B_QT_SOURCES/qtserialport-everywhere-src-6.4.2.tar.xz"
for a in "$base_archive" "$serial_archive"; do
  if [ ! -f "$a" ]; then
    echo "build-qt.sh: source archive not found: $a (set QX914B_QT_SOURCES to its folder)" >&2
    exit 2
  fi
done

# The cross compilers and the host's Qt tools of the same version (moc, rcc,
# uic, the CMake packages of the host Qt that a cross build needs).
"$QX914B_ROOT/scripts/install-deps.sh" windows

jobs="$(nproc)"
work="$(dirname "$QX914B_QT_MINGW")/qt-6.4.2-mingw-build"
mkdir -p "$work" "$QX914B_QT_MINGW"

# A cache made before qtbase had a stamp of its own: its complete stamp says
# how long qtbase took.
if [ ! -f "$QX914B_QT_BASE_STAMP" ] && [ -f "$QX914B_QT_STAMP" ]; then
  grep -v '^qtserialport' "$QX914B_QT_STAMP" > "$QX914B_QT_BASE_STAMP" || true
fi

# qtbase: only the modules the programs and their tests use. Debian's +dfsg
# archive lacks the tablet headers (wintab), so tablet events are off; OpenGL
# stays on (dynamic OpenGL), as the Windows platform plugin of 6.4.2 needs it.
# An interrupted build goes on where it stopped (ninja rebuilds only what is
# missing); a fresh one unpacks the sources first.
if qx914b_qt_base_built; then
  echo "qtbase for Windows is already built in $QX914B_QT_MINGW"
else
  if [ -f "$work/.unpacked-qtbase" ]; then
    echo "Going on with the qtbase build in $work"
  else
    rm -rf "$work/qtbase-everywhere-src-6.4.2" "$work/qtbase-build"
    echo "Unpacking qtbase into $work"
    tar xJf "$base_archive" -C "$work"
    touch "$work/.unpacked-qtbase"
  fi
  start=$(date +%s)
  cmake -S "$work/qtbase-everywhere-src-6.4.2" -B "$work/qtbase-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$QX914B_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$QX914B_QT_MINGW" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_tabletevent=OFF \
    -DINPUT_openssl=no
  cmake --build "$work/qtbase-build" --parallel "$jobs"
  cmake --install "$work/qtbase-build"
  end=$(date +%s)
  printf 'qtbase 6.4.2 built in %d s on %d cores\n' "$((end - start))" "$jobs" > "$QX914B_QT_BASE_STAMP"
  rm -rf "$work/qtbase-everywhere-src-6.4.2" "$work/qtbase-build" "$work/.unpacked-qtbase"
fi

# qtserialport against the qtbase just installed, always from fresh sources
# with the project's patches applied (it takes about a minute).
rm -f "$QX914B_QT_STAMP"
rm -rf "$work/qtserialport-everywhere-src-6.4.2" "$work/qtserialport-build"
tar xJf "$serial_archive" -C "$work"
for p in $(qx914b_qt_patches); do
  echo "Patching qtserialport: $(basename "$p")"
  patch -d "$work/qtserialport-everywhere-src-6.4.2" -p1 --forward < "$p"
done
start=$(date +%s)
cmake -S "$work/qtserialport-everywhere-src-6.4.2" -B "$work/qtserialport-build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$QX914B_TOOLCHAIN" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$QX914B_QT_MINGW" \
  -DCMAKE_INSTALL_PREFIX="$QX914B_QT_MINGW" \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
cmake --build "$work/qtserialport-build" --parallel "$jobs"
cmake --install "$work/qtserialport-build"
end=$(date +%s)

{
  cat "$QX914B_QT_BASE_STAMP"
  printf 'qtserialport 6.4.2 built in %d s on %d cores\n' "$((end - start))" "$jobs"
  printf 'qtserialport patches: %s\n' "$(qx914b_qt_patches_sum)"
} > "$QX914B_QT_STAMP"
rm -rf "$work"
echo "Qt for Windows is complete in $QX914B_QT_MINGW:"
cat "$QX914B_QT_STAMP"
