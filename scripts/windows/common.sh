# Shared by the Windows scripts: where the cross-built Qt lives and where its
# sources come from. Sourced, not run.
QX914B_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export QX914B_QT_MINGW="${QX914B_QT_MINGW:-${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}/.cache/qx914b/qt-6.4.2-mingw}"
QX914B_QT_SOURCES="${QX914B_QT_SOURCES:-$QX914B_ROOT/../shared/third-party}"
QX914B_TOOLCHAIN="$QX914B_ROOT/scripts/windows/mingw-toolchain.cmake"
# qtbase, the long part, is built once; qtserialport is built after it with
# the project's patches (scripts/windows/patches/qtserialport-*.patch) and
# built again, alone, whenever those patches change. The cache is complete
# once qtserialport is installed with the current patches.
QX914B_QT_BASE_STAMP="$QX914B_QT_MINGW/.qx914b-qtbase"
QX914B_QT_STAMP="$QX914B_QT_MINGW/.qx914b-complete"

qx914b_qt_patches() {
  ls "$QX914B_ROOT"/scripts/windows/patches/qtserialport-*.patch 2>/dev/null | sort
}
qx914b_qt_patches_sum() {
  local files
  files="$(qx914b_qt_patches)"
  if [ -z "$files" ]; then echo none; else cat $files | sha256sum | cut -c1-16; fi
}

qx914b_qt_base_built() {
  [ -f "$QX914B_QT_MINGW/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ] &&
    { [ -f "$QX914B_QT_BASE_STAMP" ] || [ -f "$QX914B_QT_STAMP" ]; }
}

qx914b_qt_cache_complete() {
  qx914b_qt_base_built &&
    [ -f "$QX914B_QT_MINGW/lib/cmake/Qt6SerialPort/Qt6SerialPortConfig.cmake" ] &&
    grep -qx "qtserialport patches: $(qx914b_qt_patches_sum)" "$QX914B_QT_STAMP" 2>/dev/null
}
