#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a real window: starts tidewolf under a virtual X server, drives it with real
# input events and compares what it shows with the simulator's frames of the same moments.
#   e2e_test.sh BUILD_DIR [SHOTS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
copy_game tidewolf
start_x 1024x768

XDG_CONFIG_HOME="$work/config" TIDEWOLF_WINDOWED=1 SDL_AUDIODRIVER=dummy "$work/game/tidewolf" > "$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1) ||
  fail "no window"
xdotool mousemove --window "$window" 5 5

shot() { import -window "$window" "$work/$1.png"; }
# What the simulator shows for the same moment; differences are counted in pixels.
reference() {
  printf '%s\n' "$@" > "$work/ref.sim"
  "$build/tidewolf-sim" --data "$work/game/data" --out "$work" "$work/ref.sim" > /dev/null
}
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
# Takes shots for up to SECONDS until one matches the reference; a busy machine may be late.
shows() {  # NAME REFERENCE SECONDS
  local tries=$(( $3 * 10 ))
  for _ in $(seq "$tries"); do
    shot "$1"
    diff=$(differing "$1" "$2")
    [ "${diff%.*}" -le 2400 ] && return 0
    sleep 0.1
  done
  return 1
}

reference "move 5 5" "frames 2" "shot menu_ref"
shows menu menu_ref 60 || fail "the main menu differs from the simulator's in $diff pixels"
echo "main menu shown after the fade ($diff pixels differ)"

# A click on Play shows the briefing of the quick start.
reference "move 5 5" "frames 2" "move 420 320" "click" "frames 3" "shot briefing_ref"
xdotool mousemove --window "$window" 420 320 click 1
shows briefing briefing_ref 3 || fail "the briefing differs from the simulator's in $diff pixels"
echo "Play shows the briefing ($diff pixels differ)"

# Play begins 3.5 s later with the submarine at (1, 300); the arrow keys move it.
convert "$work/game/data/Images/Sprite.bmp" -depth 8 "rgb:$work/sheet.rgb"
submarine_at() {  # Y [TRIES]: the model-0 submarine is shown at (1, Y), tried over some frames
  for _ in $(seq "${2:-5}"); do
    shot play
    convert "$work/play.png" -depth 8 "rgb:$work/play.rgb"
    python3 "$here/sprite_at.py" "$work/play.rgb" "$work/sheet.rgb" 1282 823 0 91 41 1 "$1" \
      > /dev/null && return 0
    sleep 0.1
  done
  return 1
}
# The briefing lasts 3.5 s, longer when frames come late: the submarine is waited for.
submarine_at 300 300 || fail "no submarine at its starting place"
# Held until the submarine is at the top, 4 pixels a frame: about a second at full speed, more
# when a busy machine draws fewer frames.
xdotool keydown --window "$window" Up
at_top=""
submarine_at 70 300 && at_top=1
xdotool keyup --window "$window" Up
[ -n "$at_top" ] || fail "the Up arrow did not take the submarine to the top of the play area"
# Held until the submarine has left (1, 70).
xdotool keydown --window "$window" Right
moved=""
for _ in $(seq 300); do submarine_at 70 1 || { moved=1; break; }; done
xdotool keyup --window "$window" Right
[ -n "$moved" ] || fail "the Right arrow did not move the submarine"
echo "the arrow keys move the submarine"

# Escape fades out and the process ends with status 0 (its time is printed, never bounded: the
# simulator's tests hold the fade's length in frames).
xdotool key --window "$window" Escape
start=$(date +%s%N)
status=0
wait_for "still running after Escape" game_ended
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "Escape ended the game with status 0 after $(( ($(date +%s%N) - start) / 1000000 )) ms"
