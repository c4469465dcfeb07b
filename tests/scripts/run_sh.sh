#!/usr/bin/env bash
# ./run.sh as a newcomer runs it, with the README's command lines, on a copy
# of the scripts whose build tools are stand-ins: the options in any order
# (--virtual-radio first or last), only the programs built, one compile job
# per core, the time it took and "starting" said before the window starts,
# and no window started when the build fails. The stand-ins record what
# they were asked; nothing is built or installed.
#
# Usage: run_sh.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/run-sh-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The checkout: run.sh and the virtual radio's starter as they are; the
# installer of build tools finds everything there.
mkdir -p "$work/src/scripts" "$work/bin"
cp "$source_dir/run.sh" "$work/src/"
cp "$source_dir/scripts/with-virtual-radio.sh" "$work/src/scripts/"
printf '#!/bin/sh\necho "$@" >> "%s/install-deps.log"\n' "$work" > "$work/src/scripts/install-deps.sh"
chmod +x "$work/src/scripts/install-deps.sh"

# cmake: records each call; a build makes the window program and the virtual
# radio as small scripts, or fails when $work/fail-build exists.
cat > "$work/bin/cmake" <<STUB
#!/usr/bin/env bash
echo "\$*" >> "$work/cmake.log"
if [ "\$1" = --build ]; then
  [ -e "$work/fail-build" ] && exit 1
  mkdir -p build/tools
  cat > build/qx914b <<'PROGRAM'
#!/usr/bin/env bash
{ echo "arguments: \$*"; echo "COM1: \${QX914B_COM1:-}"; } > "$work/window.log"
PROGRAM
  cat > build/tools/qx914b-virtual-radio <<'RADIO'
#!/usr/bin/env bash
while [ \$# -gt 0 ]; do [ "\$1" = --link ] && link=\$2; shift; done
ln -s /dev/null "\$link"
trap 'rm -f "\$link"; exit 0' TERM
while :; do sleep 0.05; done
RADIO
  chmod +x build/qx914b build/tools/qx914b-virtual-radio
fi
STUB
printf '#!/bin/sh\necho 3\n' > "$work/bin/nproc"
chmod +x "$work/bin/cmake" "$work/bin/nproc"
export PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config"

# Runs ./run.sh with the arguments in the checkout; its output in $work/out.
run() {
  rm -f "$work/window.log" "$work/cmake.log"
  (cd "$work/src" && "$@") > "$work/out" 2>&1
}

# Each row: the command line as the README gives it (or another order), the
# arguments the window must get, and whether a virtual radio is its COM1.
check() {
  local arguments=$1 radio=$2
  shift 2
  local status=0
  run "$@" || status=$?
  if [ "$status" -ne 0 ]; then fail "$*: exit status $status: $(cat "$work/out")"; return; fi
  grep -qx "arguments: $arguments" "$work/window.log" || fail "$*: the window got $(head -1 "$work/window.log")"
  local com1
  com1=$(sed -n 's/^COM1: //p' "$work/window.log")
  if [ "$radio" = yes ]; then
    [ -n "$com1" ] || fail "$*: no virtual radio on COM1"
  else
    [ -z "$com1" ] || fail "$*: a virtual radio on COM1 ($com1)"
  fi
  grep -q -- "-DQX_BUILD_TESTS=OFF" "$work/cmake.log" || fail "$*: tests are configured"
  grep -q -- "-DQX_BUILD_BENCH=OFF" "$work/cmake.log" || fail "$*: benchmarks are configured"
  grep -qx -- "--build build -j 3 --target qx914b qx914b-station qx914b-cli qx914b-virtual-radio" "$work/cmake.log" \
    || fail "$*: not the programs alone with one job per core: $(grep -- --build "$work/cmake.log")"
  grep -Eq "built in [0-9]+ min [0-9]+ s; starting" "$work/out" || fail "$*: no time and no \"starting\": $(cat "$work/out")"
}

check "" no ./run.sh
check "" yes ./run.sh --virtual-radio
check "--language en" no ./run.sh --language en
check "--language en" yes ./run.sh --language en --virtual-radio
check "--language en" yes ./run.sh --virtual-radio --language en
check "--ask-before-discard dealer.zlt" yes ./run.sh --ask-before-discard --virtual-radio dealer.zlt
grep -qx build "$work/install-deps.log" || fail "the build tools were not looked for"
# No virtual radio is left behind, and its link has gone with it.
[ -z "$(find "$work" -name radio -type l)" ] || fail "a virtual radio's link is left"

# A failed build starts nothing.
touch "$work/fail-build"
if run ./run.sh --virtual-radio; then fail "a failed build ended with status 0"; fi
[ ! -e "$work/window.log" ] || fail "the window started after a failed build"
grep -q starting "$work/out" && fail "\"starting\" after a failed build"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "run.sh: every order of its options starts the window as asked"
