#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keys screen with a French (AZERTY) keyboard layout, in the real window under a window
# manager, in French and in English: reached by clicks from the options screen; the key typing
# "a" (where a US keyboard has Q) bound to the pause; the game remembers every key by its place,
# the layout's W (where a US keyboard has Z) for the fire, and uses them at the next start.
#   keys_test.sh BUILD_DIR [SHOTS_DIR]
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
copy_game tidewolf
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
settings="$work/config/tidewolf/settings.conf"

start_x 1024x768 wm
setxkbmap fr || fail "setxkbmap cannot set the French layout"

shot() { grab "$work/$1.png"; }
# A click at a pixel of the game's 800 x 600 picture, once the pointer's hover is drawn; then
# the screen the click leads to is waited for.
click_at() {
  xdotool mousemove $((X + $1)) $((Y + $2))
  answered "the click at $1,$2" click 1
}

start() {  # LANG
  "$work/game/tidewolf" --window --lang "$1" > "$work/game.log" 2>&1 &
  game_pid=$!
  game_window "no window"
  wait_for "the main menu after the fade in" picture_still
}
quit() {
  xdotool key Escape
  wait_for "still running after Escape" game_ended
  wait "$game_pid" || fail "the game failed"
  game_pid=""
}

start fr
click_at 470 450  # Options
click_at 680 240  # Touches…
shot keys-azerty-fr-defaults
click_at 300 205  # Pause
answered "the key typing a" key a
shot keys-azerty-fr
quit
grep -qx "key.pause=20" "$settings" || fail "the pause is not kept at the place of the key typing a: $(cat "$settings")"
grep -qx "key.fire=29" "$settings" || fail "the fire is not kept at the place of the layout's W: $(cat "$settings")"
echo "fr: the key typing a is the pause, kept by its place with the layout's W for the fire"

start en
click_at 470 450
click_at 680 240
shot keys-azerty-en
click_at 680 90  # Defaults
quit
grep -q "^key\." "$settings" && fail "the defaults are still written: $(cat "$settings")"
echo "en: the defaults leave no keys in the settings"
