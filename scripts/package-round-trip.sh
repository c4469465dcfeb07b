#!/usr/bin/env bash
# The README's install and remove commands, as they are written: builds the
# Debian package, installs it with apt, looks that the installed programs
# run, find their help and have their manual pages, and removes it again,
# leaving no program behind. CI runs it after the tests (.ci/run). It needs
# root or sudo, and refuses to run where the package is installed already,
# which it would remove.
set -euo pipefail
cd "$(dirname "$0")/.."
if dpkg-query -W -f='${Status}' qx914b 2>/dev/null | grep -q "install ok installed"; then
  echo "package-round-trip: qx914b is installed on this machine; it is left as it is" >&2
  exit 1
fi
# As root without sudo (a build container), the README's sudo runs the command itself.
if ! command -v sudo >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "package-round-trip: needs root or sudo" >&2
    exit 1
  fi
  sudo() { "$@"; }
fi
# apt asks nothing: what the package needs is there after ./test.sh.
apt_config=$(mktemp)
trap 'rm -f "$apt_config"' EXIT
echo 'APT::Get::Assume-Yes "true";' > "$apt_config"
export APT_CONFIG=$apt_config DEBIAN_FRONTEND=noninteractive

scripts/package.sh
sudo apt install ./build-package/qx914b_*.deb

failed=0
check() { if ! "$@"; then echo "package-round-trip: failed: $*" >&2; failed=1; fi; }
for program in qx914b qx914b-station qx914b-cli qx914b-virtual-radio; do
  check test -x "/usr/bin/$program"
  check test -f "/usr/share/man/man1/$program.1.gz"
  check "/usr/bin/$program" --version
done
check test "$(/usr/bin/qx914b --help-folder)" = /usr/share/qx914b/help
check test -f /usr/share/doc/qx914b/docs/command-line.md

sudo apt remove qx914b
for program in qx914b qx914b-station qx914b-cli qx914b-virtual-radio; do
  check test ! -e "/usr/bin/$program"
done
exit "$failed"
