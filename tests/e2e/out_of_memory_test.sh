#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Short of memory, the game says so and never aborts: it is started in a window under a range
# of address-space limits, from too small to start at all to enough to play. Each run must end
# by itself or still be running (its box open, or playing) when it is stopped; none may abort
# or crash, none may call the shortage a damaged picture or font, and at least one must have
# said that memory ran out.
#   out_of_memory_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
# The sanitizers reserve more address space than any limit here leaves.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  echo "SKIP: address-space limits do not apply under the sanitizers"
  exit 77
fi
copy_game tidewolf
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
start_x 1024x768

said=""
for limit in $(seq 40000 3000 67000); do
  status=0
  (ulimit -v "$limit" && exec timeout 4 "$work/game/tidewolf" --window) > "$work/game.log" 2>&1 ||
    status=$?
  case $status in
    0 | 1 | 124) ;;
    *) fail "limit $limit KiB: the game ended with status $status" ;;
  esac
  if grep -q -e "illisible" -e "unreadable" -e "std::bad_alloc" "$work/game.log"; then
    fail "limit $limit KiB: the shortage was reported as something else"
  fi
  grep -q "mémoire est épuisée" "$work/game.log" && said=yes
done
[ -n "$said" ] || fail "no run said that memory ran out"
echo "PASS"
