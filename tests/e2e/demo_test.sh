#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The demo in the real window: the main menu left alone for a minute plays a run; a letter key
# ends it, and the main menu comes back as it was (no letter typed into the name), the game
# still running and the player's files as they were.
#   demo_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
copy_game tidewolf
start_x 1024x768
XDG_CONFIG_HOME="$work/config" TIDEWOLF_WINDOWED=1 SDL_AUDIODRIVER=dummy "$work/game/tidewolf" \
  > "$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1) ||
  fail "no window"
# Without a window manager the window takes its first click only to wake up; (5, 5) is no button.
xdotool mousemove --window "$window" 5 5 click 1
wait_for "the main menu" picture_still
cp "$work/still.again.png" "$work/menu.png"
players_files() {
  (cd "$work/game/data" && find . -type f ! -path './Images/*' ! -path './sons/*' -print0 |
    sort -z | xargs -0 md5sum)
}
before=$(players_files)
waited_from=$(date +%s)
# A minute of the game's own frames, then the run: waited for as long as a loaded machine takes.
started=""
for _ in $(seq 1800); do
  if picture_left "$work/menu.png"; then started=yes && break; fi
  sleep 0.1
done
[ -n "$started" ] || fail "no demo after three minutes on the main menu"
waited=$(($(date +%s) - waited_from))
[ "$waited" -ge 55 ] || fail "the demo began after $waited s, before a minute had passed"
echo "the demo began after $waited s"
wait_for "the demo's picture" picture_left "$work/menu.png"
xdotool keydown --window "$window" a
back() { grab "$work/back.png" && [ "$(pixels_apart "$work/menu.png" "$work/back.png")" = 0 ]; }
wait_for "the main menu as it was after the key" back
xdotool keyup --window "$window" a
kill -0 "$game_pid" 2> /dev/null || fail "the game ended with the demo"
[ "$(players_files)" = "$before" ] || fail "the demo changed the player's files"
echo "PASS"
