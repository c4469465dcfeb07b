#!/usr/bin/env bash
# Tests the Windows programs on this machine under Wine (after build.sh):
#  1. a read and a write through COM5, which Wine maps to the pseudo-terminal
#     of a Linux virtual radio: the read's file must be byte for byte the Linux
#     program's read of the same radio, and the write must put the same bytes
#     on the wire and leave the same memory in the radio;
#  2. a report printed by the Windows command line, with the Linux report's
#     words;
#  3. every unit test of build-windows/ under wine64 (on Qt's Windows
#     platform: Wine does not hand QT_QPA_PLATFORM on to Windows programs);
#  4. the window under Wine on a virtual X server: a screenshot in
#     build-windows/qx914b-wine.png to look at;
#  5. the programming station in automatic mode on COM5 and COM6 (registered
#     in Windows' list of serial ports as a USB adapter's driver registers
#     its port): both radios written and verified once, one journal line
#     each, the radios' memory that of the Linux write; a radio left on its
#     port is not written again, and a second station on the same ports finds
#     them held and writes nothing; a screenshot in
#     build-windows/qx914b-station-wine.png.
# The Linux programs used for the comparison come from $QX914B_LINUX_BUILD
# (default: build-test when ./test.sh has built it, else build-linux-tools).
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/wine-env.sh"

build="${QX914B_WINDOWS_BUILD:-$QX914B_ROOT/build-windows}"
if [ ! -f "$build/qx914b-cli.exe" ]; then
  echo "test.sh: no Windows build in $build; run scripts/windows/build.sh first" >&2
  exit 2
fi
"$QX914B_ROOT/scripts/install-deps.sh" windows

linux="${QX914B_LINUX_BUILD:-}"
if [ -z "$linux" ]; then
  if [ -x "$QX914B_ROOT/build-test/qx914b-cli" ] && [ -x "$QX914B_ROOT/build-test/tools/qx914b-virtual-radio" ]; then
    linux="$QX914B_ROOT/build-test"
  else
    linux="$QX914B_ROOT/build-linux-tools"
    cmake -S "$QX914B_ROOT" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF >/dev/null
    cmake --build "$linux" --target qx914b-cli qx914b-virtual-radio
  fi
fi
linux_cli="$linux/qx914b-cli"
radio_program="$linux/tools/qx914b-virtual-radio"
export ASAN_OPTIONS=detect_leaks=0

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  "$QX914B_WINESERVER" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# One virtual X server for Wine and for the window.
qx914b_start_xvfb 91
pids+=("$QX914B_XVFB_PID")

qx914b_wine_prefix
# One Wine session for the whole run: the server stays up between programs,
# so Wine's services start once, for the first program, which runs alone.
# A persistent server does not start while another serves the prefix (it
# exits quietly with status 2), and making the prefix leaves one up for a few
# seconds: Wine programs left from an earlier run are ended, and that server
# is waited out first.
"$QX914B_WINESERVER" -k 2>/dev/null || true
"$QX914B_WINESERVER" -w
"$QX914B_WINESERVER" -p
qx914b_register_com_ports
passed=0
failed=0
say() { printf '%s\n' "$*"; }
check() {  # check NAME COMMAND...: one line per check, the run goes on
  if "${@:2}"; then say "PASS $1"; passed=$((passed + 1)); else say "FAIL $1"; failed=$((failed + 1)); fi
}

# 1. A read and a write through COM5.
start_radio() {  # start_radio NAME: a factory-fresh radio on $work/NAME
  "$radio_program" --link "$work/$1" --save "$work/$1.img" --log "$work/$1.log" >/dev/null 2>&1 &
  pids+=($!)
  eval "pid_${1//-/_}=$!"
  for _ in $(seq 100); do [ -e "$work/$1" ] && return 0; sleep 0.05; done
  echo "test.sh: the virtual radio $1 did not start" >&2
  return 1
}
stop_radio() {  # stop_radio NAME: it saves its memory as it ends
  local pid_var="pid_${1//-/_}"
  kill "${!pid_var}"
  wait "${!pid_var}" 2>/dev/null || true
}
# Wine opens COM5 (COM6) as the Linux device that the prefix's link names.
map_com5() { ln -sfn "$(readlink -f "$work/$1")" "$QX914B_COM5_LINK"; }
map_com6() { ln -sfn "$(readlink -f "$work/$1")" "$QX914B_COM6_LINK"; }
win_cli() { "$QX914B_WINE" "$build/qx914b-cli.exe" "$@"; }
# The bytes each side sent, in order, whatever pieces they arrived in.
wire_bytes() { grep -E "^[0-9-]+ [0-9:.]+  $2 " "$1" | sed -E "s/^.*  $2 //" | tr -s ' \n' '\n\n' | grep -v '^$'; }

say "== COM5 through Wine to the virtual radio"
start_radio linux-read
start_radio win-read
map_com5 win-read
"$linux_cli" read --port "$work/linux-read" -o "$work/linux.zlt" >/dev/null
win_cli read --port COM5 -o "$(qx914b_windows_path "$work/win.zlt")" >/dev/null 2>"$work/win-read.err" || cat "$work/win-read.err"
check "read through COM5 gives the Linux read's file byte for byte" cmp "$work/linux.zlt" "$work/win.zlt"
stop_radio linux-read
stop_radio win-read

example="$QX914B_ROOT/tests/data/example.zlt"
start_radio linux-write
start_radio win-write
map_com5 win-write
"$linux_cli" write --port "$work/linux-write" "$example" >/dev/null 2>&1
win_cli write --port COM5 "$(qx914b_windows_path "$example")" >/dev/null 2>"$work/win-write.err" || cat "$work/win-write.err"
stop_radio linux-write
stop_radio win-write
check "write through COM5 sends the Linux write's bytes" \
  cmp <(wire_bytes "$work/linux-write.log" rx) <(wire_bytes "$work/win-write.log" rx)
check "write through COM5 receives the same answers" \
  cmp <(wire_bytes "$work/linux-write.log" tx) <(wire_bytes "$work/win-write.log" tx)
check "write through COM5 leaves the same memory in the radio" cmp "$work/linux-write.img" "$work/win-write.img"
check "the written radio holds something" test -s "$work/win-write.img"

# 2. A report printed by the Windows program: the same words as the Linux
# program's report of the same file, read back with pdftotext (the fonts
# differ, so only the words are compared, ligatures undone).
say "== a report printed under Wine"
report_words() { pdftotext "$1" - | sed 's/\xef\xac\x80/ff/g' | tr -s ' \n' '\n\n' | grep -v '^$' | sort; }
"$linux_cli" report "$example" -o "$work/linux.pdf" >/dev/null 2>&1
win_cli report "$(qx914b_windows_path "$example")" -o "$(qx914b_windows_path "$work/win.pdf")" >/dev/null 2>&1 || true
check "a report printed under Wine holds the Linux report's words" \
  cmp <(report_words "$work/linux.pdf") <(report_words "$work/win.pdf")

# 3. The unit tests, each program under wine64 (CMake's emulator), after the
# single programs above have brought Wine's own services up.
say "== unit tests under Wine"
# Now and then a test program has hung under Wine, each time one of the
# first started in a run, while Wine's services were still starting; should
# one hang all the same, it is run once more. The results of every test that
# failed are shown from the file it wrote.
unit_tests() {
  if ctest --test-dir "$build" --output-on-failure -j2 --repeat after-timeout:2; then return 0; fi
  local failed_test
  while IFS=: read -r _ failed_test; do
    say "-- $failed_test:"
    tail -n 30 "$build/tests/$failed_test.txt" 2>/dev/null || say "(no results written)"
  done < "$build/Testing/Temporary/LastTestsFailed.log"
  return 1
}
check "unit tests under Wine" unit_tests

# 4. The window under Wine, on the Windows platform plugin.
say "== the window under Wine"
shot="$build/qx914b-wine.png"
rm -f "$shot"
QT_QPA_PLATFORM=windows "$QX914B_WINE" "$build/qx914b.exe" "$(qx914b_windows_path "$example")" >/dev/null 2>&1 &
window=$!
pids+=($window)
check "the main window shows under Wine with its caption, the splash gone" qx914b_wait_for_main_window
import -window root "$shot" 2>/dev/null || true
kill "$window" 2>/dev/null || true
check "a screenshot of the window under Wine ($shot)" test -s "$shot"

# 5. The programming station on two cables.
say "== the station under Wine"
journal_lines() { [ -f "$1" ] && tail -n +2 "$1" | grep -c . || echo 0; }
writes() { grep -c 'write 0000:' "$work/$1.log" || true; }
wait_for() {  # wait_for SECONDS COMMAND...: until the command succeeds
  local _
  for _ in $(seq "$1"); do "${@:2}" && return 0; sleep 1; done
  return 1
}
start_radio station-a
start_radio station-b
map_com5 station-a
map_com6 station-b
first="$work/first.csv"
QT_QPA_PLATFORM=windows "$QX914B_WINE" "$build/qx914b-station.exe" --auto --journal "$(qx914b_windows_path "$first")" \
  "$(qx914b_windows_path "$example")" >/dev/null 2>&1 &
station=$!
pids+=($station)
check "the station writes and verifies both radios, one journal line each" \
  wait_for 300 test "$(journal_lines "$first")" -ge 2
check "both lines say written and verified, on COM5 and COM6" \
  test "$(grep -c -E ',COM[56],写频并核对,Z:\\.*,完成：写频完成，读回核对无误,74/74,0,1' "$first")" -eq 2
shot="$build/qx914b-station-wine.png"
rm -f "$shot"
import -window root "$shot" 2>/dev/null || true
# The radios left on their ports: looked at, never written again; a second
# station on the same ports, with another customer's file, finds them held.
second="$work/second.csv"
sed 's/"400.12500"/"400.25000"/' "$example" > "$work/other.zlt"
QT_QPA_PLATFORM=windows "$QX914B_WINE" "$build/qx914b-station.exe" --auto --journal "$(qx914b_windows_path "$second")" \
  "$(qx914b_windows_path "$work/other.zlt")" >/dev/null 2>&1 &
other=$!
pids+=($other)
sleep 30
check "radios left on their ports are not written again" test "$(writes station-a) $(writes station-b)" = "1 1"
check "a second station on the same ports writes nothing" test "$(journal_lines "$second")" -eq 0
check "the first station's journal still has two lines" test "$(journal_lines "$first")" -eq 2
kill "$other" "$station" 2>/dev/null || true
stop_radio station-a
stop_radio station-b
check "COM5's radio holds the Linux write's memory" cmp "$work/linux-write.img" "$work/station-a.img"
check "COM6's radio holds the Linux write's memory" cmp "$work/linux-write.img" "$work/station-b.img"
check "a screenshot of the station under Wine ($shot)" test -s "$shot"

say "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
