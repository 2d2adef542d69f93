#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file, script and CMake file of the project carries the licence line: first line,
# or second after a shebang. Lists the files that lack it and fails.
#   spdx_lines.sh SOURCE_DIR
set -euo pipefail
cd "$1"

tag='SPDX-License-Identifier: GPL-3.0-or-later'

# The files the repository holds; outside a git checkout (a source archive), what is on disk
# apart from build folders.
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  files() { git ls-files -z; }
else
  files() { find . -path './build*' -prune -o -path './.git' -prune -o -type f -print0 | sed -z 's|^\./||'; }
fi

# The line a file must carry, or nothing when the file is neither source, script nor CMake.
expected() {
  local path=$1 first
  case "$path" in
    *.cpp | *.h | *.hpp | *.c) echo "// $tag"; return ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo "# $tag"; return ;;
  esac
  IFS= read -r first < "$path" || true
  if [[ "$first" == '#!'* ]]; then echo "# $tag"; fi
}

missing=0
checked=0
while IFS= read -r -d '' path; do
  [ -f "$path" ] || continue
  line=$(expected "$path")
  [ -n "$line" ] || continue
  checked=$((checked + 1))
  IFS= read -r first < "$path" || true
  if [[ "$first" == '#!'* ]]; then
    carried=$(sed -n 2p "$path")
  else
    carried=$first
  fi
  if [ "$carried" != "$line" ]; then
    echo "no licence line: $path (wants \"$line\")"
    missing=$((missing + 1))
  fi
done < <(files)

echo "$checked files checked, $missing without the licence line"
[ "$checked" -gt 0 ] && [ "$missing" -eq 0 ]
