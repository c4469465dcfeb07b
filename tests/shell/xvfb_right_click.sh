#!/usr/bin/env bash
# The real program on a virtual X server: a right click over the toolbar, one
# of its buttons or the menu bar opens no menu (the window has no menu that
# hides its toolbar), as a person finds it with the mouse.
#
# Usage: xvfb_right_click.sh PROGRAM
# Every wait is for a window, bounded by a deadline; none is a fixed time.
set -euo pipefail

source "$(dirname "$0")/xvfb_session.sh"

window_named() {
  timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 || true
}
no_window_named() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null; }
# The program's visible windows; a menu that pops up is one of them.
visible_windows() { xdotool search --onlyvisible --class qx914b 2>/dev/null | wc -l; }
windows_are() { [ "$(visible_windows)" -eq "$1" ]; }

mkdir -p "$work/config"
cd "$work"
env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" ASAN_OPTIONS=detect_leaks=0 \
  QX914B_COM1="$work/none" QX914B_COM2="$work/none" QX914B_COM3="$work/none" QX914B_COM4="$work/none" \
  "$program" >"$work/program.log" 2>&1 &
app_pid=$!

main=$(window_named "Zelto对讲机编程")
[ -n "$main" ] || fail "no main window"
wait_until "the splash to close" windows_are 1

# The check sees a menu when one opens: the port menu, opened with its access
# key, is a window of its own.
xdotool windowfocus --sync "$main"
xdotool key alt+v
wait_until "the port menu" windows_are 2
xdotool key Escape
wait_until "the port menu to close" windows_are 1

# A right click on the toolbar beside its buttons, on its first button and on
# the menu bar beside its menus. Keys typed afterwards are handled only after
# the click: Ctrl+A opens Save As only when no menu took the keyboard, and
# once it is open a menu of the click would be open too.
for place in "400 45" "25 45" "400 10"; do
  read -r x y <<<"$place"
  xdotool windowfocus --sync "$main"
  xdotool mousemove --window "$main" "$x" "$y" click 3
  xdotool key ctrl+a
  dialog=$(window_named "另存为")
  [ -n "$dialog" ] || fail "no Save As after a right click at $x,$y: a menu took the keys"
  windows_are 2 || fail "a right click at $x,$y opened a menu"
  xdotool windowfocus --sync "$dialog"
  xdotool key Escape
  wait_until "Save As to close" no_window_named "另存为"
done

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "PASS"
