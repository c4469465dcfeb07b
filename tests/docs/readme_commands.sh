#!/usr/bin/env bash
# The README's shell commands, as they are written: none may go stale.
#
# Every command line of the README's shell blocks is either run here, block
# by block as a newcomer pastes it, in a folder of its own (a checkout with
# this build as build/, virtual radios on COM1 to COM4, the station on Qt's
# offscreen platform), or it stands as it is in a script that CI runs
# (./run.sh's lines in tests/scripts/run_sh.sh, ./test.sh in .ci/run, the
# package's in scripts/package-round-trip.sh). A line that is neither fails,
# and so does a block run here that does not do what the README says it does.
# The lines that must not run on a test machine are named below with the
# test that checks them instead.
#
# Usage: readme_commands.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/readme-commands.XXXXXX")
radios=()
finish() {
  [ ${#radios[@]} -eq 0 ] || kill "${radios[@]}" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Lines that change the machine itself, with the test that checks them.
declare -A elsewhere=(
  ['sudo usermod -aG dialout $USER']="adds a user to a group; tst_Documents checks it is the command the programs give"
  ['qx914b-station --auto --journal ~/radios.csv --order "2026-118" fleet.zlt']="needs radios on the machine's own serial ports; tst_Documents checks its options"
  ['qx914b-station --auto --skip-same --sheets-folder ~/sheets fleet.zlt']="needs radios on the machine's own serial ports; tst_Documents checks its options"
  ['qx914b-station --job read --folder ~/read-radios']="needs radios on the machine's own serial ports; tst_Documents checks its options"
)
# The scripts CI runs, where the other lines may stand as they are.
ci_scripts=("$source_dir/.ci/run" "$source_dir/test.sh" "$source_dir/scripts/package-round-trip.sh"
            "$source_dir/tests/scripts/run_sh.sh")

# A line as it is compared: continuation lines joined, a comment after the
# command and repeated blanks left out.
normal() { sed -e 's/[[:space:]]\{2,\}#.*$//' -e 's/[[:space:]]\+/ /g' -e 's/^ //' -e 's/ $//'; }

# The README's shell blocks, one file each, as written.
mkdir -p "$work/blocks"
awk -v dir="$work/blocks" '
  /^```(sh|bash)[[:space:]]*$/ { n++; file = sprintf("%s/%02d.sh", dir, n); inside = 1; next }
  /^```/ { inside = 0; next }
  inside { print > file }
' "$source_dir/README.md"
blocks=("$work"/blocks/*.sh)
[ ${#blocks[@]} -ge 6 ] || { echo "FAIL: only ${#blocks[@]} shell blocks found in the README" >&2; exit 1; }

# The checkout a newcomer has after ./run.sh: the programs in build/ (this
# build's, the station through a stand-in that closes it once every radio
# is done), the example file, and the programs' installed names on the PATH.
checkout="$work/checkout"
mkdir -p "$checkout/build/tools" "$checkout/tests/data" "$work/bin" "$work/home" "$work/tmp" "$work/ports"
ln -s "$build_dir/qx914b-cli" "$checkout/build/qx914b-cli"
ln -s "$build_dir/tools/qx914b-virtual-radio" "$checkout/build/tools/qx914b-virtual-radio"
cp "$source_dir/tests/data/example.zlt" "$checkout/tests/data/"
# The station as a person at the bench uses it: started, and closed once the
# journal holds a line for every radio in its ports folder.
cat > "$checkout/build/qx914b-station" <<STATION
#!/usr/bin/env bash
journal= ports=
arguments=("\$@")
while [ \$# -gt 0 ]; do
  case \$1 in --journal) journal=\$2 ;; --ports-folder) ports=\$2 ;; esac
  shift
done
QT_QPA_PLATFORM=offscreen "$build_dir/qx914b-station" "\${arguments[@]}" &
station=\$!
# The radios started just before come up one by one: their number is known
# once it has stayed the same for two seconds.
count=-1 steady=0
for _ in \$(seq 300); do
  now=\$(ls "\$ports" | wc -l)
  if [ "\$now" -eq "\$count" ]; then steady=\$((steady + 1)); else count=\$now steady=0; fi
  [ "\$steady" -ge 20 ] && break
  sleep 0.1
done
expected=\$((count + 1))
for _ in \$(seq 1200); do
  [ -f "\$journal" ] && [ "\$(wc -l < "\$journal")" -ge "\$expected" ] && break
  kill -0 \$station 2>/dev/null || break
  sleep 0.1
done
lines=\$(wc -l < "\$journal" 2>/dev/null || echo 0)
kill \$station 2>/dev/null
wait \$station 2>/dev/null
[ "\$lines" -ge "\$expected" ] || { echo "the station journalled \$lines lines, not \$expected" >&2; exit 1; }
STATION
chmod +x "$checkout/build/qx914b-station"
for program in qx914b-cli tools/qx914b-virtual-radio qx914b-station; do
  ln -s "$checkout/build/$program" "$work/bin/$(basename "$program")"
done
mkdir -p -m 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
export PATH="$work/bin:$PATH" ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM

# Four radios on the cables COM1 to COM4.
for n in 1 2 3 4; do
  "$build_dir/tools/qx914b-virtual-radio" --link "$work/ports/com$n" &
  radios+=($!)
  export "QX914B_COM$n=$work/ports/com$n"
done
for _ in $(seq 200); do
  [ "$(ls "$work/ports" | wc -l)" -eq 4 ] && break
  sleep 0.05
done

# Runs a block in the checkout as a newcomer's shell would; its output in
# $work/out. Lines checked elsewhere are left out.
run_block() {
  local block=$1 line
  : > "$work/run.sh"
  while IFS= read -r line; do
    if [ -n "${elsewhere[$(printf '%s' "$line" | normal)]+set}" ]; then continue; fi
    printf '%s\n' "$line" >> "$work/run.sh"
  done < "$block"
  (cd "$checkout" && bash "$work/run.sh") > "$work/out" 2>&1
}

# What each block run here must have done, by a line it holds.
check_block() {
  local block=$1
  if grep -q 'qx914b-cli write --verify --port COM1 --port COM2 --port COM3 --port COM4' "$block"; then
    grep -qx "exit status 0" "$work/out" || fail "the fleet's write: $(cat "$work/out")"
    local log
    log="$checkout/fleet-$(date +%F).log"
    [ "$(grep -c '^COM[1-4] ' "$log" 2>/dev/null)" -eq 4 ] || fail "the fleet's record: $(cat "$log" 2>&1)"
  fi
  if grep -q -- '--ports-folder' "$block"; then
    [ "$(grep -c 'example.zlt' "$work/out")" -ge 4 ] || fail "the station's journal: $(cat "$work/out")"
    [ -z "$(ls -A "$TMPDIR")" ] || fail "the station's example left $(ls -A "$TMPDIR")"
  fi
}

# Whether a line stands as it is in a script CI runs.
in_ci_scripts() {
  local line=$1 script
  for script in "${ci_scripts[@]}"; do
    [ -f "$script" ] && normal < "$script" | grep -F -- "$line" > /dev/null && return 0
  done
  return 1
}

ran=0
for block in "${blocks[@]}"; do
  # The block's lines, continuations joined.
  mapfile -t lines < <(sed -e ':a' -e '/\\$/N; s/\\\n//; ta' "$block" | normal | grep -v '^$')
  here=false
  unsafe=()
  for line in "${lines[@]}"; do
    [ -n "${elsewhere[$line]+set}" ] && continue
    in_ci_scripts "$line" && continue
    here=true
    # What changes the machine or builds the checkout is never run here:
    # it must stand in a script CI runs.
    case $line in sudo\ * | ./* | scripts/*) unsafe+=("$line") ;; esac
  done
  [ "$here" = true ] || continue
  if [ ${#unsafe[@]} -gt 0 ]; then
    for line in "${unsafe[@]}"; do fail "the README's \"$line\" is run neither here nor by a script CI runs"; done
    continue
  fi
  # The station's example runs twice: it clears up after itself, so that it
  # runs again as it is.
  times=1
  grep -q -- '--ports-folder' "$block" && times=2
  for time in $(seq "$times"); do
    status=0
    run_block "$block" || status=$?
    [ "$status" -eq 0 ] || fail "$(head -1 "$block") ... (run $time): exit status $status: $(cat "$work/out")"
    check_block "$block"
  done
  ran=$((ran + 1))
done
[ "$ran" -ge 3 ] || fail "only $ran blocks of the README were run"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "README: $ran blocks run as written; every other command stands in a script CI runs"
