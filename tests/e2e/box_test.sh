#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The error box inside the game's own picture, under a real window manager (openbox), in a
# window and in full screen: a slot whose level reads "abc" is started, the box shows over the
# slots screen, Enter closes it, the pad's south button (SDL's virtual game controller) closes
# it, and the slots screen is shown again each time. Then a folder in place of the best-scores
# file: the window opens with the box in it, and Space closes it and ends the game.
#   box_test.sh BUILD_DIR [SHOTS_DIR]
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
copy_game tidewolf-virtual-pad-game
mkdir -p "$work/config"
# The level of slot 6, the one selected at start: line 27 * 5 + 2 of the file.
sed -i '137s/.*/abc\r/' "$work/game/data/Partie.txt"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy

start_x 1024x768 wm

# The shown picture, brought back to the game's 800 x 600.
shot() { import -window root "$work/$1.full.png" && convert "$work/$1.full.png" -crop "${geometry}" +repage -resize '800x600!' "$work/$1.png"; }
# The colour of a game pixel in a shot, as "R,G,B".
colour() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# How far two shots differ, 0 (same) to 1.
distance() { compare -metric RMSE "$work/$1.png" "$work/$2.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
# The game reads Enter on the slots screen once a frame, as a held key: a press as short as
# xdotool's own could come and go between two frames.
press_enter() { xdotool keydown Return; sleep 0.15; xdotool keyup Return; }
near() { awk -v d="$1" 'BEGIN { exit !(d < 0.06) }'; }
# A game pixel inside the box's panel, left of its text, on the slots screen's picture.
panel_x=175 panel_y=300
# The box's panel, the deep blue of the game's sea (platform::kBoxPanel): exact in the box's own
# colours at start-up, the palette's nearest blue over a game picture.
panel=8,32,74
is_panel() {  # "R,G,B": within 8 of the panel's blue on each side
  awk -v c="$1" -v p="$panel" 'BEGIN { split(c, a, ","); split(p, b, ",");
    for (i = 1; i <= 3; i++) if ((a[i] - b[i]) ^ 2 > 64) exit 1 }'
}
box_shown() {  # NAME: waits for the box to show, a minute at most
  for _ in $(seq 300); do
    shot "$1"
    is_panel "$(colour "$1" $panel_x $panel_y)" && return 0
    sleep 0.1
  done
  return 1
}
slots_back() {  # NAME: waits for the slots screen without the box, a minute at most
  for _ in $(seq 300); do
    shot "$1"
    near "$(distance "$1" slots)" && return 0
    sleep 0.1
  done
  return 1
}

# The simulator's picture of the slots screen, with the same files.
printf '%s\n' "frames 2" "move 80 350" "click" "frames 3" "shot slots_ref" > "$work/ref.sim"
"$build/tidewolf-sim" --data "$work/game/data" --out "$work" "$work/ref.sim" > /dev/null

run() {  # MODE: window or fullscreen
  local mode=$1
  rm -f "$work/pad"
  mkfifo "$work/pad"
  "$work/game/tidewolf-virtual-pad-game" "--$mode" < "$work/pad" > "$work/game.log" 2>&1 &
  game_pid=$!
  exec 4> "$work/pad"
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1) ||
    fail "$mode: no window"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  # The window's inside, without the frame the window manager draws around it.
  X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  WIDTH=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
  HEIGHT=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
  # The picture keeps 4:3 inside the window: the letterbox's place on the screen.
  local scale_w=$((WIDTH * 600)) scale_h=$((HEIGHT * 800)) w h
  if [ $scale_w -le $scale_h ]; then w=$WIDTH h=$((WIDTH * 600 / 800)); else h=$HEIGHT w=$((HEIGHT * 800 / 600)); fi
  geometry="${w}x${h}+$((X + (WIDTH - w) / 2))+$((Y + (HEIGHT - h) / 2))"
  # The slots button of the main menu, clicked until the slots screen shows (after the fade in).
  local shown=""
  for _ in $(seq 200); do
    xdotool mousemove $((X + (WIDTH - w) / 2 + 80 * w / 800)) $((Y + (HEIGHT - h) / 2 + 350 * h / 600)) click 1
    sleep 0.3
    shot slots
    near "$(distance slots slots_ref)" && { shown=1; break; }
  done
  [ -n "$shown" ] || fail "$mode: no slots screen ($(distance slots slots_ref) from the simulator's)"
  # Found by its title; it carries the game's own icon, not the window manager's default.
  has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)'; }
  wait_for "$mode: the window lacks the game's icon" has_icon
  ! is_panel "$(colour slots $panel_x $panel_y)" || fail "$mode: the slots screen has the panel's blue there"

  # The window manager settles the focus after the switch to full screen.
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  focused() { [ "$(xdotool getwindowfocus)" = "$window" ]; }
  wait_for "$mode: the window did not take the focus" focused
  press_enter
  box_shown "box_$mode" || fail "$mode: no box in the game's picture after Enter on the bad slot"
  grep -q "'abc' n'est pas une valeur entière correcte" "$work/game.log" ||
    fail "$mode: the box's text is not on stderr"
  echo "$mode: the box shows inside the game's picture"
  xdotool key Return
  slots_back "after_enter_$mode" || fail "$mode: Enter did not close the box"
  echo "$mode: Enter closed it; the slots screen is back"

  press_enter
  box_shown "box_again_$mode" || fail "$mode: no box on the second Enter"
  echo "south down" >&4
  sleep 0.2
  echo "south up" >&4
  slots_back "after_pad_$mode" || fail "$mode: the pad's south button did not close the box"
  echo "$mode: the pad's south button closed it; the slots screen is back"

  xdotool key Escape
  wait_for "$mode: still running after Escape" game_ended
  wait "$game_pid" || true
  game_pid=""
  exec 4>&-
}

run window
run fullscreen

# At start-up: the error box in the game's window, before any picture is loaded.
rm "$work/game/data/MeilleurScore.txt"
mkdir "$work/game/data/MeilleurScore.txt"
"$work/game/tidewolf-virtual-pad-game" --window < /dev/null > "$work/game.log" 2>&1 &
game_pid=$!
game_window "start-up: the box did not come in the game's window"
box_shown startup_box || fail "start-up: no box in the window"
grep -q "Accès au fichier refusé" "$work/game.log" || fail "start-up: the box's text is not on stderr"
echo "start-up: the box shows in the game's window"
xdotool key space
wait_for "start-up: Space did not close the box" game_ended
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 1 ] || fail "start-up: exit status $status after the box"
echo "start-up: Space closed it and the game ended"
