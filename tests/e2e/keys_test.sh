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

shot() { import -window root "$work/$1.full.png" && convert "$work/$1.full.png" -crop "${geometry}" +repage "$work/$1.png"; }
# A click at a pixel of the game's 800 x 600 picture.
# The game is given time to draw the screen the click leads to: this machine may be busy.
click_at() { xdotool mousemove $((X + $1)) $((Y + $2)); sleep 0.2; xdotool click 1; sleep 0.6; }

start() {  # LANG
  "$work/game/tidewolf" --window --lang "$1" > "$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1) ||
    fail "no window"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  geometry="800x600+$X+$Y"
  sleep 3  # the fade in
}
quit() {
  xdotool key Escape
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "still running after Escape"
  wait "$game_pid" || fail "the game failed"
  game_pid=""
}

start fr
click_at 470 450  # Options
click_at 680 240  # Touches…
shot keys-azerty-fr-defaults
click_at 300 205  # Pause
xdotool key a
sleep 0.3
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
sleep 0.3
quit
grep -q "^key\." "$settings" && fail "the defaults are still written: $(cat "$settings")"
echo "en: the defaults leave no keys in the settings"
