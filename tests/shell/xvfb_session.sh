# Sourced by the tests that drive the real program on a virtual X server:
# checks the tools (exit 77 skips the test when one is missing), makes a work
# folder that is removed at the end together with the X server and the
# program ($xvfb_pid, $app_pid), starts an X server on a display of its own
# choosing and exports DISPLAY. Gives fail(), which reports the program's
# visible windows and its output, and wait_until().
#
# Expects $1 of the sourcing script to be the program; sets $program.

program=$(realpath "$1")
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed" >&2
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
# The X server is waited for: one that is still going away when the next
# test's server has taken the same display number removes that server's
# socket as it exits, and the next test's program cannot connect.
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "windows:" >&2
  for id in $(xdotool search --onlyvisible --class qx914b 2>/dev/null); do
    echo "  [$(xdotool getwindowname "$id")]" >&2
  done
  [ -f "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  exit 1
}

# Polls a condition until it holds or 30 s have passed.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.05
  done
}

# A virtual X server, ready once it names its display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
wait_until "the X server" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
