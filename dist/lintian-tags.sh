#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on a built package, pedantic and with the notes: fails on any tag that
# lintian-expected-tags does not list (and explain).
#   dist/lintian-tags.sh SOURCE_DIR DEB
set -euo pipefail
source_dir=$(realpath "$1")
deb=$2
report=$(lintian --pedantic -I "$deb" 2>&1 | grep -v '^running with root privileges' || true)
echo "lintian --pedantic -I $(basename "$deb"):"
echo "${report:-(nothing)}"

# A tag line is "X: tidewolf: tag [details]"; the expected list holds "tag" lines.
found=$(echo "$report" | sed -n 's/^[EWIPX]: tidewolf[^:]*: \([^ ]*\).*/\1/p' | sort -u)
expected=$(grep -v '^#' "$source_dir/dist/lintian-expected-tags" | sed '/^$/d' | sort -u)
unexpected=$(comm -23 <(echo "$found" | sed '/^$/d') <(echo "$expected"))
if [ -n "$unexpected" ]; then
  echo "unexpected lintian tags:"
  echo "$unexpected"
  exit 1
fi
# Lintian's own failures (a broken package, a crash) are not tags.
if echo "$report" | grep -qv '^[EWIPXNO]: \|^$'; then
  echo "lintian printed something else than tags"
  exit 1
fi
echo "only the expected tags"
