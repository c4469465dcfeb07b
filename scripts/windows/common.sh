# Shared by the Windows scripts: where the cross-built Qt lives and where its
# sources come from. Sourced, not run.
QX914B_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export QX914B_QT_MINGW="${QX914B_QT_MINGW:-${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}/.cache/qx914b/qt-6.4.2-mingw}"
QX914B_QT_SOURCES="${QX914B_QT_SOURCES:-$QX914B_ROOT/../shared/third-party}"
QX914B_TOOLCHAIN="$QX914B_ROOT/scripts/windows/mingw-toolchain.cmake"
# The cache is complete once qtserialport, the last part built, is installed.
QX914B_QT_STAMP="$QX914B_QT_MINGW/.qx914b-complete"

qx914b_qt_cache_complete() {
  [ -f "$QX914B_QT_STAMP" ] && [ -f "$QX914B_QT_MINGW/lib/cmake/Qt6SerialPort/Qt6SerialPortConfig.cmake" ]
}
