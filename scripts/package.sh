#!/usr/bin/env bash
# Builds the Debian package in one command: installs what is missing, makes a
# release build in build-package/ with Debian's hardening flags and wraps its
# install layout into build-package/qx914b_VERSION_ARCH.deb.
#   scripts/package.sh
#   sudo apt install ./build-package/qx914b_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DQX_BUILD_TESTS=OFF >/dev/null
cmake --build build-package
rm -f build-package/qx914b_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/qx914b_*.deb)
echo "Built $deb"
echo "Install it with:  sudo apt install ./$deb"
