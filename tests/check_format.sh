#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source of the project is laid out as the root .clang-format says.
#   check_format.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
find src tools tests bench fuzz -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run -Werror
