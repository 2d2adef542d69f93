#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows game as a player gets it (the portable folder), under Wine in a virtual X server:
# its window opens on the main menu that the native simulator shows for the same frame, a
# quick start reaches play, F3 and Enter save the game into the Wine user's
# AppData\Roaming\Tidewolf, and after a restart the slots screen shows that save as the
# simulator does from the same file. WINEPREFIX names the private Wine folder to use.
#   game_under_wine.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR [SHOTS_DIR]
set -euo pipefail
windows=$(cd "$1" && pwd) native=$(cd "$2" && pwd) keep=${3:-}
work=$(mktemp -d)
pids=()
finish() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*.png "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*"; cat "$work/game.log" 2>/dev/null || true; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual X server did not start"
export DISPLAY=":$(cat "$work/display")"
# A window manager gives the game's window the keyboard's focus, as a desktop does.
openbox --sm-disable > "$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
  sleep 0.1
done
# A prefix made without a display would give the game none: it is made here, on this one.
wineboot --init > /dev/null 2>&1

start_game() {
  TIDEWOLF_WINDOWED=1 SDL_AUDIODRIVER=dummy wine "$windows/Tidewolf/tidewolf.exe" \
    >> "$work/game.log" 2>&1 &
  game=$!
  pids+=("$game")
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1) ||
    fail "no window"
  xdotool mousemove --window "$window" 5 5
}
stop_game() {
  press Escape
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the game still runs 10 s after Escape"
  wait "$game" || fail "the game ended with status $?"
}
shot() { import -window "$window" "$work/$1.png"; }
# Keys as the keyboard sends them, to the window given the focus: Wine ignores keys sent to a
# window that does not have it. The game reads which keys are held at each frame: a key is held
# for some frames, which a loaded machine makes long.
press() {
  xdotool windowfocus "$window" 2> /dev/null || true
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
}
# The native simulator's picture of the same moment, on the data folder given.
reference() {  # DATA_DIR NAME SCRIPT_LINES...
  local data=$1 name=$2
  shift 2
  printf '%s\n' "$@" "shot $name" > "$work/ref.sim"
  "$native/tidewolf-sim" --data "$data" --out "$work" "$work/ref.sim" > /dev/null
}
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
# Shots for up to SECONDS until one differs from the reference in at most PIXELS (0 unless
# given); a busy machine is late.
shows() {  # NAME REFERENCE SECONDS [PIXELS]
  for _ in $(seq $(($3 * 10))); do
    shot "$1"
    diff=$(differing "$1" "$2")
    [ "${diff%.*}" -le "${4:-0}" ] && return 0
    sleep 0.1
  done
  return 1
}

# The simulator plays on a copy of the folder the Windows game carries.
cp -r "$windows/Tidewolf/data" "$work/data"
reference "$work/data" menu_ref "move 5 5" "frames 2"
start_game
players=$(echo "$WINEPREFIX"/drive_c/users/*/AppData/Roaming)/Tidewolf
shows menu menu_ref 20 || fail "the main menu differs from the simulator's in $diff pixels"
echo "the window opened on the simulator's main menu (0 pixels differ)"
[ -f "$players/Partie.txt" ] && [ -f "$players/MeilleurScore.txt" ] ||
  fail "no player's files in $players"
echo "the first start made $players with the player's files"
cmp -s "$players/Partie.txt" "$work/data/Partie.txt" || fail "the first start changed the slots"

# A click on Play starts the quick game; its briefing, then play. The briefing's level code
# comes from the time the game started: it alone may differ.
reference "$work/data" briefing_ref "move 5 5" "frames 2" "move 420 320" "click" "frames 3"
xdotool mousemove --window "$window" 420 320 click 1
shows briefing briefing_ref 3 2400 || fail "the briefing differs from the simulator's in $diff pixels"
echo "Play shows the briefing of the quick start"
sleep 4
shot play
[ "$(differing play briefing)" != 0 ] || fail "play did not begin after the briefing"
echo "the quick start plays"
# F3 opens the slots screen and Enter saves the running game there. Keys wait while a screen
# fades in: F3 is pressed again while nothing was saved.
saved() { ! cmp -s "$players/Partie.txt" "$work/data/Partie.txt"; }
for _ in 1 2 3 4; do
  press F3
  for _ in $(seq 12); do
    sleep 0.25
    saved && break
    press Return
  done
  saved && break
done
saved || { shot unsaved; fail "F3 and Enter saved nothing"; }
echo "F3 and Enter saved the game into $players/Partie.txt"
ls "$players" | grep -q '\.tmp' && fail "a twin was left beside the saves"
stop_game

# Started again, the game reads that save: its slots screen is the simulator's on that file.
# Its column titles are drawn at run time by a FreeType of the same source as Debian's but
# built without HarfBuzz: the edges of that one line may differ in a few hundred pixels.
cp "$players/Partie.txt" "$work/data/Partie.txt"
slots=("move 5 5" "frames 2" "move 83 350" "click" "frames 3")
reference "$work/data" slots_ref "${slots[@]}"
start_game
shows menu menu_ref 20 || fail "the main menu differs after the restart in $diff pixels"
xdotool mousemove --window "$window" 83 350 click 1
shows slots slots_ref 5 400 || fail "the slots screen differs from the simulator's in $diff pixels"
echo "after a restart the slots screen shows the save, as the simulator does ($diff pixels differ)"
xdotool mousemove --window "$window" 5 5
stop_game
echo "the Windows game under Wine: window, menu, quick start, save and restart"
