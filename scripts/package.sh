#!/usr/bin/env bash
# Builds the Debian package in one command: installs what building and
# packaging need (not the test tools), builds only what the package ships in
# build-package/ with Debian's build flags, and wraps its install layout into
# build-package/qx914b_VERSION_ARCH.deb.
#   scripts/package.sh
#   sudo apt install ./build-package/qx914b_*.deb
#
# The package is reproducible: every time in it (and every time the build
# records, such as those of compiled-in resources) is the date of the top
# entry of data/changelog, so the same sources give the same .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l data/changelog -STimestamp)
export SOURCE_DATE_EPOCH

# Debian's flags, hardening included; the build type None adds no flags of
# CMake's own (a Release build would put -O3 after Debian's -O2).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

# ccache, where it is installed, gives the same objects sooner when the
# package is built again (CI builds it on every run).
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=None -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF \
  -DQX_FUZZ=OFF -DQX_SANITIZE=OFF "${launcher[@]}" >/dev/null
cmake --build build-package
rm -f build-package/qx914b_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/qx914b_*.deb)
echo "Built $deb"
echo "sha256 $(sha256sum "$deb" | cut -d' ' -f1)"
echo "Install it with:  sudo apt install ./$deb"
