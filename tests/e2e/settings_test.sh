#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line and the remembered window mode, with the real executable: --help, --version
# and a bad option need no display; under a virtual X server and a window manager (full screen
# asks one) the mode chosen by --window, then the one Alt+Enter leaves, is the mode of the next
# start.
#   settings_test.sh BUILD_DIR [SHOTS_DIR]
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
copy_game tidewolf
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
game="$work/game/tidewolf"
settings="$work/config/tidewolf/settings.conf"

# Without a display.
status=0
env -u DISPLAY "$game" --help > "$work/help" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "--help: exit status $status"
grep -q -- "--fullscreen" "$work/help" || fail "--help does not list the options"
env -u DISPLAY LC_ALL=C "$game" --help | grep -q "manette" || fail "--help is not French by default"
env -u DISPLAY "$game" --lang en --help | grep -q "gamepad" || fail "--lang en --help is not English"
version=$(env -u DISPLAY "$game" --version)
[[ "$version" =~ ^tidewolf\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
status=0
env -u DISPLAY LC_ALL=C "$game" --jump > "$work/out" 2> "$work/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option: exit status $status"
[ -s "$work/out" ] && fail "an unknown option printed on stdout"
grep -q "option inconnue '--jump'" "$work/err" || fail "an unknown option is not named"
grep -q "Usage : " "$work/err" || fail "an unknown option does not print the usage"
# In the language chosen, wherever --lang stands.
env -u DISPLAY LC_ALL=C "$game" --jump --lang en 2> "$work/err" || true
grep -q "unknown option '--jump'" "$work/err" || fail "an unknown option is not named in English"
grep -q "Usage: " "$work/err" || fail "the usage after a fault is not English"
[ -e "$settings" ] && fail "help and version wrote settings"
echo "--help, --version and a bad option work without a display"

start_x 1024x768 wm

start() {  # ARGS...: starts the game and sets $width to its window's width
  "$game" "$@" > "$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1) ||
    fail "no window"
  wait_for "the first screen after the fade in" picture_still
  eval "$(xdotool getwindowgeometry --shell "$window")"
}
quit() {
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key Escape
  wait_for "still running after Escape" game_ended
  wait "$game_pid" || fail "exit status $?"
  game_pid=""
}

start --window
[ "$WIDTH" -eq 800 ] || fail "--window opened $WIDTH pixels wide"
quit
grep -qx "window=window" "$settings" || fail "the window mode was not remembered"
start
[ "$WIDTH" -eq 800 ] || fail "the remembered window opened $WIDTH pixels wide"
echo "the window chosen by --window opens again at the next start"
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key alt+Return
full_screen() { eval "$(xdotool getwindowgeometry --shell "$window")" && [ "$WIDTH" -eq 1024 ]; }
wait_for "Alt+Enter did not take the window to the full screen" full_screen
quit
grep -qx "window=fullscreen" "$settings" || fail "Alt+Enter's full screen was not remembered"
start
[ "$WIDTH" -eq 1024 ] || fail "the remembered full screen opened $WIDTH pixels wide"
quit
echo "the full screen Alt+Enter left opens again at the next start"
printf 'window=window\nscale=nearest\nthis is not a setting\n' > "$settings"
start --scale smooth
[ "$WIDTH" -eq 800 ] || fail "a settings file with a bad line was not read"
quit
grep -qx "scale=smooth" "$settings" || fail "the scaling was not remembered"
echo "a bad line is ignored; the scaling is remembered"
