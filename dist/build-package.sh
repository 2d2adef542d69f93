#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in its own folder, as a distribution would: a release build
# with the hardening flags of dpkg-buildflags (stack protector, fortified functions, full
# RELRO, immediate binding), only the game and what it installs, stripped binaries.
#   dist/build-package.sh SOURCE_DIR BUILD_DIR [CMAKE_ARGS...]
# Leaves BUILD_DIR/tidewolf_<version>_<arch>.deb.
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$2
shift 2

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Every date in the package (its files' times) is the last commit's, so that two builds of a
# commit give the same package; a source archive without its history takes the day of the
# newest release in CHANGELOG.md.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2> /dev/null) ||
    SOURCE_DATE_EPOCH=$(date -u -d "$(sed -n 's/^## [0-9.]* (\([0-9-]*\))$/\1/p' \
      "$source_dir/CHANGELOG.md" | head -n 1)" +%s)
fi
export SOURCE_DATE_EPOCH
# The folders the install makes on its way take their modes from the umask: the one
# dpkg-buildpackage sets.
umask 022
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DTIDEWOLF_TESTS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@" > /dev/null
cmake --build "$build_dir" -j"$(nproc)" --target tidewolf-installed >&2
rm -f "$build_dir"/tidewolf_*.deb
(cd "$build_dir" && cpack -G DEB > /dev/null)
ls "$build_dir"/tidewolf_*.deb
