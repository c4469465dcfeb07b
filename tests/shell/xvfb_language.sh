#!/usr/bin/env bash
# The real program on a virtual X server, as a user chooses its language: on a
# system set to English it starts in Chinese; --language en shows the English
# window and is kept in qx914b.ini for the next start; --language zh brings
# Chinese back; an unknown language is refused and changes nothing. The
# window's title is read from the X server.
#
# Usage: xvfb_language.sh PROGRAM
# Every wait is for a window, bounded by a deadline; none is a fixed time.
set -euo pipefail

source "$(dirname "$0")/xvfb_session.sh"

# A settings folder of its own and no serial port at all.
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0
export QX914B_COM1="$work/none" QX914B_COM2="$work/none" QX914B_COM3="$work/none" QX914B_COM4="$work/none"
# The system speaks English: the program must not take its language from it.
english_system=(env LANG=en_US.UTF-8 LC_MESSAGES=en_US.UTF-8 LANGUAGE=en_US:en)
ini="$XDG_CONFIG_HOME/qx914b/qx914b.ini"

# Whether a visible window of the program carries exactly this title, as the
# X server holds it (_NET_WM_NAME: the program runs in a locale that may not
# exist here, so its WM_NAME may not hold Chinese characters).
titled() {
  local id
  for id in $(xdotool search --onlyvisible --class qx914b 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && return 0
  done
  return 1
}

# Starts the program with the given options, waits for its main window with
# the expected title, then ends the program.
start_expecting() {
  local title=$1
  shift
  "${english_system[@]}" "$program" "$@" >"$work/program.log" 2>&1 &
  app_pid=$!
  local deadline=$((SECONDS + 60))
  until titled "$title"; do
    if ((SECONDS >= deadline)) || ! kill -0 "$app_pid" 2>/dev/null; then
      local shown
      shown=$(xdotool search --onlyvisible --class qx914b getwindowname %@ 2>/dev/null | tr '\n' ' ' || true)
      fail "after '$*' no window titled '$title' (shown: $shown)"
    fi
    sleep 0.1
  done
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

kept() { [ -f "$ini" ] && grep -qx "Language=$1" "$ini"; }

start_expecting "Zelto对讲机编程"
[ ! -f "$ini" ] || ! grep -q "^Language=" "$ini" || fail "a language was kept without being chosen"

start_expecting "Zelto Radio Programming" --language en
kept en || fail "--language en was not kept in $ini"

start_expecting "Zelto Radio Programming"

# An unknown language is refused before any window, and nothing is kept.
if "${english_system[@]}" "$program" --language fr >"$work/program.log" 2>&1; then
  fail "--language fr was accepted"
fi
grep -q 'unknown language "fr"' "$work/program.log" || fail "--language fr gave no message"
kept en || fail "--language fr changed the kept language"

start_expecting "Zelto对讲机编程" --language zh
kept zh || fail "--language zh was not kept"

echo "PASS"
