#!/usr/bin/env bash
# The installer's round trip under Wine (after package.sh): a silent install
# (/S), the installed programs started with nothing but their own folder
# (no build folder on the DLL path), a .zlt file opened through the file
# association, a silent uninstall, and what is left afterwards: nothing of
# the program, and the user's settings and files untouched.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build="${QX914B_WINDOWS_BUILD:-$QX914B_ROOT/build-windows}"
export QX914B_WINEPREFIX="${QX914B_INSTALLER_WINEPREFIX:-$build/wineprefix-installer}"
source "$(dirname "$0")/wine-env.sh"
# The installed folder has to be enough on its own.
unset WINEPATH QT_PLUGIN_PATH

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
setup="$build/qx914b-setup-$version.exe"
if [ ! -f "$setup" ]; then
  echo "test-installer.sh: no installer $setup; run scripts/windows/package.sh first" >&2
  exit 2
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  "$QX914B_WINESERVER" -k 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

qx914b_start_xvfb 131
pids+=("$QX914B_XVFB_PID")

rm -rf "$WINEPREFIX"
qx914b_wine_prefix
drive_c="$WINEPREFIX/drive_c"
installed="$drive_c/Program Files/QX-914B"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/QX-914B"

passed=0
failed=0
check() {
  if "${@:2}"; then echo "PASS $1"; passed=$((passed + 1)); else echo "FAIL $1"; failed=$((failed + 1)); fi
}
reg_has() { "$QX914B_WINE" reg query "$1" >/dev/null 2>&1; }
reg_value() { "$QX914B_WINE" reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ\s*//p'; }

echo "== install ($(du -h "$setup" | cut -f1) installer)"
"$QX914B_WINE" "$setup" /S
"$QX914B_WINESERVER" -w
check "the programs are installed" test -f "$installed/qx914b.exe" -a -f "$installed/qx914b-cli.exe"
check "the Start menu entry" test -f "$menu/QX-914B.lnk"
check ".zlt files belong to the program" test "$(reg_value 'HKLM\Software\Classes\.zlt')" = "QX914B.Configuration"
check "a .zlt file opens with the installed program" \
  grep -q 'qx914b.exe" "%1"' <(reg_value 'HKLM\Software\Classes\QX914B.Configuration\shell\open\command')
check "no test DLL is installed" test ! -e "$installed/Qt6Test.dll"

echo "== the installed programs"
check "qx914b-cli runs from its folder alone" \
  bash -c "'$QX914B_WINE' '$installed/qx914b-cli.exe' --version | grep -q '$version'"
cp "$QX914B_ROOT/tests/data/example.zlt" "$work/radio.zlt"
# A report printed by the installed command line, read back with the build
# machine's pdftotext: the fonts it needs are found where it is installed.
"$QX914B_WINE" "$installed/qx914b-cli.exe" report "$(qx914b_windows_path "$work/radio.zlt")" \
  -o "$(qx914b_windows_path "$work/radio.pdf")" >/dev/null 2>&1 || true
check "the installed qx914b-cli prints a report with its Chinese texts" \
  bash -c "pdftotext '$work/radio.pdf' - 2>/dev/null | grep -q '机型选择'"
# What Explorer does on a double-click: the association's command.
"$QX914B_WINE" start /unix "$work/radio.zlt" >/dev/null 2>&1 &
pids+=($!)
check "the window opens through the association" qx914b_wait_for_main_window
import -window root "$build/qx914b-installed-wine.png" 2>/dev/null || true
check "the program it started got the file" bash -c "ps -eo args | grep -F 'qx914b.exe' | grep -q 'radio.zlt'"
settings="$drive_c/users/$(id -un)/AppData/Roaming/qx914b"
"$QX914B_WINESERVER" -k 2>/dev/null || true
sleep 1
mkdir -p "$settings"
echo "kept" > "$settings/keep-me.txt"

echo "== uninstall"
"$QX914B_WINE" "$installed/uninstall.exe" /S
"$QX914B_WINESERVER" -w
sleep 1
"$QX914B_WINESERVER" -w
check "the program's folder is gone" test ! -e "$installed"
check "the Start menu entry is gone" test ! -e "$menu"
check "the association is gone" bash -c "! '$QX914B_WINE' reg query 'HKLM\\Software\\Classes\\QX914B.Configuration' >/dev/null 2>&1"
check "the user's settings stay" test -f "$settings/keep-me.txt"
check "the user's file stays" cmp "$QX914B_ROOT/tests/data/example.zlt" "$work/radio.zlt"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
