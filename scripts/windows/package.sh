#!/usr/bin/env bash
# Makes the Windows installer build-windows/qx914b-setup-VERSION.exe with NSIS
# from the Windows build (build.sh): the two programs, the Qt and MinGW DLLs
# they load (found from their import tables, and nothing else), the Qt plugins
# a window needs, Qt's Chinese texts, the help pages, a Start menu entry and
# the .zlt file association. The uninstaller removes exactly the files it
# installed; the user's settings and files stay.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build="${QX914B_WINDOWS_BUILD:-$QX914B_ROOT/build-windows}"
if [ ! -f "$build/qx914b.exe" ]; then
  echo "package.sh: no Windows build in $build; run scripts/windows/build.sh first" >&2
  exit 2
fi
"$QX914B_ROOT/scripts/install-deps.sh" windows

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
stage="$build/stage"
rm -rf "$stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations"

objdump=x86_64-w64-mingw32-objdump
dll_folders=("$QX914B_QT_MINGW/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
# Copies the DLLs a program or plugin imports that are not Windows' own, and
# theirs in turn.
copy_imports() {
  local dll found folder
  for dll in $("$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
    [ -f "$stage/$dll" ] && continue
    found=""
    for folder in "${dll_folders[@]}"; do
      if [ -f "$folder/$dll" ]; then found="$folder/$dll"; break; fi
    done
    [ -z "$found" ] && continue  # a system DLL of Windows
    cp "$found" "$stage/$dll"
    copy_imports "$stage/$dll"
  done
}

cp "$build/qx914b.exe" "$build/qx914b-station.exe" "$build/qx914b-cli.exe" "$stage/"
cp "$QX914B_QT_MINGW/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$QX914B_QT_MINGW/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
for program in "$stage"/*.exe "$stage"/plugins/*/*.dll; do
  copy_imports "$program"
done

# Qt finds its plugins and texts beside the programs.
printf '[Paths]\r\nPrefix = .\r\nPlugins = plugins\r\nTranslations = translations\r\n' > "$stage/qt.conf"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"
cp -r "$QX914B_ROOT/help" "$stage/help"
cp "$QX914B_ROOT/data/windows/qx914b.ico" "$stage/"
sed 's/$/\r/' "$QX914B_ROOT/LICENSE" > "$stage/LICENSE.txt"

# The uninstaller's list: every file, then the folders deepest first.
list="$build/uninstall-list.nsh"
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|^|  Delete "$INSTDIR\\|; s|$|"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|^|  RMDir "$INSTDIR\\|; s|$|"|'
) > "$list"

out="$build/qx914b-setup-$version.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DSTAGE_LIST="$list" -DOUTFILE="$out" \
  "$QX914B_ROOT/scripts/windows/qx914b.nsi"
ls -l "$out"
