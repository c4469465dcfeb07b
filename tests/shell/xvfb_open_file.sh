#!/usr/bin/env bash
# The real program on a virtual X server, started with a configuration file as
# a file manager starts it: "qx914b dealer.zlt" shows the file's values after
# the splash (saved again through Save As, the file comes back byte for byte);
# "qx914b missing.zlt" shows the Open command's message (caption "系统信息")
# over the main window once the splash has gone, and the window stays as after
# a failed Open. (Message texts are not readable from the X server; the
# window's own test reads this one: "对讲机文件打开失败!".)
#
# Usage: xvfb_open_file.sh PROGRAM EXAMPLE.zlt
# Every wait is for a window or a file, bounded by a deadline; none is a fixed time.
set -euo pipefail

source "$(dirname "$0")/xvfb_session.sh"
example=$(realpath "$2")

window_named() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 || true
}
no_window_named() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null; }

# Starts the program in $work with the given arguments and a settings folder
# of its own, without any serial port.
start() {
  env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" ASAN_OPTIONS=detect_leaks=0 \
    QX914B_COM1="$work/none" QX914B_COM2="$work/none" QX914B_COM3="$work/none" QX914B_COM4="$work/none" \
    "$program" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
}

# Ctrl+X ends the program, with status 0.
end_program() {
  xdotool windowfocus --sync "$1"
  xdotool key ctrl+x
  wait_until "the program to end" eval '! kill -0 "$app_pid" 2>/dev/null'
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

mkdir -p "$work/config"
cd "$work"

# A configuration, named as a file manager names it.
cp "$example" "$work/dealer.zlt"
start "$work/dealer.zlt"
main=$(window_named "Zelto对讲机编程")
[ -n "$main" ] || fail "no main window"
no_window_named "系统信息" || fail "a message over the opened file"
# What the window holds, saved through the window's own Save As.
xdotool windowfocus --sync "$main"
xdotool key ctrl+a
dialog=$(window_named "另存为")
[ -n "$dialog" ] || fail "no Save As dialog"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type "$work/saved.zlt"
xdotool key Return
wait_until "the saved file" test -s "$work/saved.zlt"
wait_until "Save As to close" no_window_named "另存为"
cmp -s "$example" "$work/saved.zlt" || fail "the window does not hold the values of the file it was started with"
end_program "$main"

# A file that is not there: the Open command's message over the main window.
start "$work/missing.zlt"
message=$(window_named "系统信息")
[ -n "$message" ] || fail "no message for a missing file"
no_window_named "QX914B编程软件" || fail "the splash is still shown under the message"
[ -n "$(xdotool search --onlyvisible --name '^Zelto对讲机编程$')" ] || fail "the message is not over the main window"
xdotool windowfocus --sync "$message"
xdotool key Return
wait_until "the message to close" no_window_named "系统信息"
main=$(window_named "Zelto对讲机编程")
[ -n "$main" ] || fail "no main window after the message"
end_program "$main"
echo "PASS"
