# Sourced by the Windows scripts after common.sh: a Wine of the project's own
# (its prefix in the build folder) that finds the Qt and MinGW runtime DLLs.
QX914B_WINE=/usr/lib/wine/wine64
QX914B_WINESERVER=/usr/lib/wine/wineserver64
[ -x "$QX914B_WINESERVER" ] || QX914B_WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX="${QX914B_WINEPREFIX:-$QX914B_ROOT/build-windows/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export WINEARCH=win64

# A Linux path as Wine's drive Z: shows it.
qx914b_windows_path() {
  local path
  path="$(readlink -m "$1")"
  printf 'Z:%s' "${path//\//\\}"
}

qx914b_mingw_runtime() {
  echo /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll \
       /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll \
       /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll
}

# Programs run from the build folder find Qt's DLLs and plugins in the cache
# and the MinGW runtime in Debian's cross compiler.
export WINEPATH="$(qx914b_windows_path "$QX914B_QT_MINGW/bin");$(qx914b_windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(qx914b_windows_path /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH="$(qx914b_windows_path "$QX914B_QT_MINGW/plugins")"

# The prefix, made once. Wine gives the first free COM numbers to the build
# machine's own serial devices (/dev/ttyS0.., on a virtual machine its
# console), where a program would wait on a port that is no radio's: COM1 to
# COM4 are hidden, as on a PC without serial ports, those devices are moved
# out of the way to COM21 and up, and COM5 and COM6 are the links
# $QX914B_COM5_LINK and $QX914B_COM6_LINK, which test.sh points at virtual
# radios' pseudo-terminals.
QX914B_COM5_LINK="$WINEPREFIX/com5-device"
QX914B_COM6_LINK="$WINEPREFIX/com6-device"
qx914b_wine_prefix() {
  if [ ! -f "$WINEPREFIX/.qx914b-ports-hidden" ]; then
    mkdir -p "$WINEPREFIX"
    "$QX914B_WINE" wineboot --init >/dev/null 2>&1 || true
    local n device
    for n in 1 2 3 4 5; do
      if [ "$n" -le 4 ]; then device=""; else device="$QX914B_COM5_LINK"; fi
      "$QX914B_WINE" reg add 'HKLM\Software\Wine\Ports' /v "COM$n" /t REG_SZ /d "$device" /f >/dev/null 2>&1
      rm -f "$WINEPREFIX/dosdevices/com$n"
    done
    n=21
    for device in /dev/ttyS*; do
      [ -e "$device" ] || continue
      "$QX914B_WINE" reg add 'HKLM\Software\Wine\Ports' /v "COM$n" /t REG_SZ /d "$device" /f >/dev/null 2>&1
      n=$((n + 1))
    done
    "$QX914B_WINESERVER" -w
    touch "$WINEPREFIX/.qx914b-ports-hidden"
  fi
  # COM6, the second cable of the station's test (a prefix made before it
  # had only COM5).
  if [ ! -f "$WINEPREFIX/.qx914b-com6" ]; then
    "$QX914B_WINE" reg add 'HKLM\Software\Wine\Ports' /v COM6 /t REG_SZ /d "$QX914B_COM6_LINK" /f >/dev/null 2>&1
    rm -f "$WINEPREFIX/dosdevices/com6"
    "$QX914B_WINESERVER" -w
    touch "$WINEPREFIX/.qx914b-com6"
  fi
  # Wine's own Tahoma, the font behind Windows' dialog font "MS Shell Dlg",
  # is not among the fonts Qt is offered here, so Qt fell back to the first
  # family it had (a mathematical font), in which no text field showed its
  # text. The build machine's Chinese font stands in for it, as a Chinese
  # Windows' own dialog font would.
  if [ ! -f "$WINEPREFIX/.qx914b-dialog-font" ]; then
    local name
    for name in "MS Shell Dlg" "MS Shell Dlg 2"; do
      "$QX914B_WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "$name" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
    done
    "$QX914B_WINESERVER" -w
    touch "$WINEPREFIX/.qx914b-dialog-font"
  fi
}

# Windows' own list of serial ports (HKLM\HARDWARE\DEVICEMAP\SERIALCOMM),
# from which Qt lists the system's ports and so the station its tiles: COM5
# and COM6 registered as a USB adapter's driver registers its port. The key
# is rebuilt when Wine starts, so this is done each run, once the run's Wine
# server is up.
qx914b_register_com_ports() {
  local n
  for n in 5 6; do
    "$QX914B_WINE" reg add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v "\\Device\\QxSerial$n" /t REG_SZ /d "COM$n" /f \
      >/dev/null 2>&1
  done
}

# Starts a virtual X server on the first free display from $1 on, exports
# DISPLAY, and leaves its process id in QX914B_XVFB_PID for the caller to end.
qx914b_start_xvfb() {
  local n display=""
  for n in $(seq "$1" $(($1 + 40))); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
  QX914B_XVFB_PID=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  export DISPLAY="$display"
}

# Waits (up to a minute) until the program's main window is on the screen and
# its splash has gone, as a user would see it; fails when that does not come.
# Under Wine the splash closes a second or two after the main window shows,
# and the file named at start opens just after the splash has gone.
QX914B_MAIN_TITLE="Zelto对讲机编程"
QX914B_SPLASH_TITLE="QX914B编程软件"
qx914b_window_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
qx914b_wait_for_main_window() {
  local _
  for _ in $(seq 120); do
    if qx914b_window_shown "$QX914B_MAIN_TITLE" && ! qx914b_window_shown "$QX914B_SPLASH_TITLE"; then
      sleep 1
      return 0
    fi
    sleep 0.5
  done
  return 1
}
