#!/usr/bin/env bash
# The real program on a virtual X server, driven with xdotool as a person
# drives it: Ctrl+A right after start-up opens Save As, keys typed into the
# channel editor reach the saved file only as the boxes' key filters let them,
# the wheel over a box without the focus changes nothing, and every window's
# title, as the X server holds it, is the window's own caption and nothing more.
#
# Usage: xvfb_typing.sh PROGRAM
# Every wait is for a window or a file, bounded by a deadline; none is a fixed time.
set -euo pipefail

source "$(dirname "$0")/xvfb_session.sh"

# The id of the visible window with exactly this title, once it is there.
window_named() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 || true
}
no_window_named() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null; }

# Every visible window of the program carries one of the program's captions,
# exactly, without anything Qt or the platform may append.
check_titles() {
  local id name
  for id in $(xdotool search --onlyvisible --class qx914b); do
    name=$(xdotool getwindowname "$id")
    case "$name" in
      "Zelto对讲机编程" | "QX914B编程软件" | "另存为" | "Message" | "系统信息" | "关于QX-914B对讲机编程软件" | \
        "帮助" | "登录" | "打印") ;;
      *) fail "a window is titled '$name'" ;;
    esac
  done
}

# Opens the window titled $1 by keys $2.. typed to the main window, checks
# every title, and closes it with Escape.
visit() {
  local title=$1 id
  shift
  xdotool windowfocus --sync "$main"
  xdotool key "$@"
  id=$(window_named "$title")
  [ -n "$id" ] || fail "no window '$title' after keys $*"
  check_titles
  xdotool windowfocus --sync "$id"
  xdotool key Escape
  wait_until "'$title' to close" no_window_named "$title"
}

# A virtual X server on a display of its own choosing, ready once it names it.
# The program with a settings folder of its own and no serial port at all.
mkdir -p "$work/config"
cd "$work"
env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" ASAN_OPTIONS=detect_leaks=0 \
  QX914B_COM1="$work/none" QX914B_COM2="$work/none" QX914B_COM3="$work/none" QX914B_COM4="$work/none" \
  "$program" >"$work/program.log" 2>&1 &
app_pid=$!

# The splash first, then the main window.
[ -n "$(timeout 30 xdotool search --sync --onlyvisible --class qx914b | head -n 1)" ] || fail "no window at start"
check_titles
main=$(window_named "Zelto对讲机编程")
[ -n "$main" ] || fail "no main window"
check_titles

# Ctrl+A right after start-up is Save As, whichever box has the focus.
visit "另存为" ctrl+a

# Open channel 1 in the editor: a click into the list, then Home and Enter.
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" 550 400 click 1
xdotool key Home Return
# Receive frequency 146.525 (outside the band, so OK warns), receive tone typed
# with letters that must not arrive and a point put in before the last digit.
xdotool mousemove --window "$main" 133 283 click 1
xdotool key Home shift+End
xdotool type "146.525"
xdotool mousemove --window "$main" 120 312 click 1
xdotool key Home shift+End
xdotool type "d1x235n"
xdotool key Left
xdotool type "."
xdotool mousemove --window "$main" 141 470 click 1
warning=$(window_named "Message")
[ -n "$warning" ] || fail "no band warning after OK"
check_titles
xdotool windowfocus --sync "$warning"
xdotool key Return
wait_until "the warning to close" no_window_named "Message"

# The wheel over the band box, which has no focus: no band question, no new band.
xdotool mousemove --window "$main" 130 157 click 5

# Save through the dialog.
xdotool windowfocus --sync "$main"
xdotool key ctrl+a
dialog=$(window_named "另存为")
[ -n "$dialog" ] || fail "no Save As dialog"
xdotool windowfocus --sync "$dialog"
xdotool type "$work/typed.zlt"
xdotool key Return
wait_until "the saved file" test -s "$work/typed.zlt"
wait_until "Save As to close" no_window_named "另存为"

# The file holds the band as it was and what the filters let through.
line() { sed -n "$1p" "$work/typed.zlt"; }
expect_line() {
  [ "$(line "$1")" = "$2"$'\r' ] || fail "line $1 of the saved file is '$(line "$1")', expected '$2'"
}
expect_line 2 '"400-420MHz"'
expect_line 34 '"146.525  "'
expect_line 35 '"123.5"'

# The other windows: About, the help viewer, the login, the print dialog and a
# message box ("未连接对讲机!" of a read without a radio).
visit "关于QX-914B对讲机编程软件" alt+h a
visit "帮助" alt+h h
visit "登录" ctrl+f
visit "打印" ctrl+p
visit "系统信息" ctrl+r

# Ctrl+X ends the program.
xdotool windowfocus --sync "$main"
xdotool key ctrl+x
wait_until "the program to end" eval '! kill -0 "$app_pid" 2>/dev/null'
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
