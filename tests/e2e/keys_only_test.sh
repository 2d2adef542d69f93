#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game with the keyboard alone, in the real window under a window manager: the first arrow
# shows the focus on "Jouer", Enter starts a quick game, the arrows steer the submarine a
# little, F3 opens the slots and Enter saves the running game there. The mouse never moves.
#   keys_only_test.sh BUILD_DIR [SHOTS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
copy_game tidewolf
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
slots="$work/game/data/Partie.txt"

start_x 1024x768 wm
shot() { grab "$work/$1.png"; }

"$work/game/tidewolf" --window --lang fr > "$work/game.log" 2>&1 &
game_pid=$!
game_window "no window"
wait_for "the main menu after the fade in" picture_still
shot keys-only-menu

answered "the first arrow" key Down
shot keys-only-focus
echo "the first arrow shows the focus"

# Enter on "Jouer": the briefing, then play with the submarine at (1, 300).
answered "Enter on the focused Jouer" key Return
convert "$work/game/data/Images/Sprite.bmp" -depth 8 "rgb:$work/sheet.rgb"
submarine_at() {  # Y: the model-0 submarine is shown at (1, Y)
  grab "$work/play.png"
  convert "$work/play.png" -depth 8 "rgb:$work/play.rgb"
  python3 "$here/sprite_at.py" "$work/play.rgb" "$work/sheet.rgb" 1282 823 0 91 41 1 "$1" \
    > /dev/null
}
wait_for "no submarine at its starting place after Enter on Jouer" submarine_at 300
# A little play: Down held until the submarine has left its place.
xdotool keydown Down
left_start() { ! submarine_at 300; }
wait_for "the submarine did not dive" left_start
xdotool keyup Down
shot keys-only-play
echo "Enter on the focus started a quick game; the arrows steer"

# F3 and Enter are read while held at a frame: each is held until the game has answered it.
# The slots screen shows the menu picture's "Options" button, which play never does.
printf 'frames 2\nshot menu_ref\n' > "$work/ref.sim"
"$build/tidewolf-sim" --data "$work/game/data" --out "$work" "$work/ref.sim" > /dev/null
convert "$work/menu_ref.png" -crop 290x62+330+418 +repage "$work/options_ref.png"
slots_shown() {
  grab "$work/now.png"
  convert "$work/now.png" -crop 290x62+330+418 +repage "$work/options_now.png"
  [ "$(pixels_apart "$work/options_now.png" "$work/options_ref.png")" -le 100 ]
}
# The quick game's money, which no delivered slot holds, tells its save.
rich() { grep -c $'^100000\r$' "$slots" || true; }
rich_before=$(rich)
cp "$slots" "$work/slots.before"
xdotool keydown F3
wait_for "F3 did not open the slots" slots_shown
xdotool keyup F3
saved() { ! cmp -s "$slots" "$work/slots.before"; }
xdotool keydown Return
wait_for "Enter wrote no save" saved
xdotool keyup Return
shot keys-only-saved
[ "$(rich)" -eq $((rich_before + 1)) ] || fail "the save is not the quick game's: $(cat "$slots")"
echo "F3 and Enter saved the quick game"

xdotool key Escape
wait_for "still running after Escape" game_ended
wait "$game_pid" || fail "the game failed"
game_pid=""
