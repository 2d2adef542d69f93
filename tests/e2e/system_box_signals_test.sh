#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A signal that ends the game ends its system box too: an installed game started without HOME
# shows the system's box (it cannot prepare the players' folder, and has no window yet); then
# SIGTERM, SIGINT or SIGHUP must end the game and take the box away within a second, leaving
# no process behind.
#   system_box_signals_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
mkdir -p "$work/inst/bin" "$work/inst/share/games/tidewolf"
cp "$build/tidewolf" "$work/inst/bin/"
cp -r "$build/data" "$work/inst/share/games/tidewolf/data"
start_x 1024x768 wm

# SDL names the box's window in UTF-8, which xdotool does not read; grep reads it all, so that
# xwininfo never dies of a closed pipe.
box_shown() { xwininfo -root -tree 2>/dev/null | grep '"Erreur": ' > /dev/null; }
# Every live process of the game's session: the game, and any box process it started (an ended
# one the shell has not reaped yet does not count).
left_over() { ps -s "$1" -o stat= 2> /dev/null | grep -v '^Z' > /dev/null; }

for signal in ${SIGNALS:-TERM INT HUP}; do
  # A session of its own, so that whatever the game starts can be found by its session id; and
  # the signals as a terminal leaves them (a background job would ignore SIGINT).
  setsid env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME SDL_AUDIODRIVER=dummy \
    "$work/inst/bin/tidewolf" --window > "$work/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 600); do box_shown && break; sleep 0.1; done
  box_shown || fail "SIG$signal: no system box"
  kill -s "$signal" "$game_pid"
  # However loaded the machine, they go: a minute is for a game that never would.
  gone() { ! left_over "$game_pid" && ! box_shown; }
  for _ in $(seq 600); do gone && break; sleep 0.1; done
  gone || {
    pkill -KILL -s "$game_pid" || true
    fail "SIG$signal: the game or its box was still there a minute after the signal"
  }
  game_pid=""
done
echo "PASS"
