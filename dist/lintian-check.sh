#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the package in BUILD_DIR and runs lintian on it (dist/lintian-tags.sh): fails on any
# tag that lintian-expected-tags does not list.
#   dist/lintian-check.sh SOURCE_DIR BUILD_DIR [CMAKE_ARGS...]
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$2
shift 2

deb=$(bash "$source_dir/dist/build-package.sh" "$source_dir" "$build_dir" "$@")
bash "$source_dir/dist/lintian-tags.sh" "$source_dir" "$deb"
