# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests, with the build folder and an optional folder for the shots:
# a private work folder, a copy of the game beside its data (so the build folder's files stay
# as they are), a virtual X server on a free display, openbox when a test asks for a window
# manager, and the end of all of them, and of the game, however the test ends.
#   source x_session.sh BUILD_DIR [SHOTS_DIR]
build=$(cd "$1" && pwd)
keep=${2:-}
work=$(mktemp -d)
game_pid="" session_pids=()
session_end() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do kill "${session_pids[i]}" 2>/dev/null || true; done
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*.png "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap session_end EXIT
fail() { echo "FAIL: $*"; [ -f "$work/game.log" ] && cat "$work/game.log"; exit 1; }

copy_game() {  # EXECUTABLE: copied from the build folder to $work/game with the data and texts
  mkdir -p "$work/game"
  cp "$build/$1" "$work/game/"
  cp -r "$build/data" "$work/game/data"
  cp -r "$build/locale" "$work/game/locale"
  cp "$build/delivered/MeilleurScore.txt" "$build/delivered/Partie.txt" "$work/game/data/"
}

start_x() {  # SCREEN_SIZE [wm]: sets DISPLAY; with "wm", openbox manages the windows
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3> "$work/display" >/dev/null 2>&1 &
  session_pids+=($!)
  # A minute at most: a loaded machine may take seconds to start it.
  for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "the virtual X server did not start"
  export DISPLAY=":$(cat "$work/display")"
  [ "${2:-}" = wm ] || return 0
  # A loaded machine can keep openbox from taking the screen for seconds, and openbox can end
  # at once if it met the server too early: it is waited for at length and started again once.
  local attempt
  for attempt in 1 2; do
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    session_pids+=($!)
    for _ in $(seq 300); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "${session_pids[-1]}" 2>/dev/null || break
      sleep 0.1
    done
    kill "${session_pids[-1]}" 2>/dev/null || true
  done
  cat "$work/openbox.log"
  fail "openbox did not start"
}

# Waits for COMMAND to hold, tried ten times a second: a loaded machine is waited for as long
# as it takes, and a minute without it fails the test with WHAT.
wait_for() {  # WHAT COMMAND...
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "$what (waited a minute)"
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# The game's window once it shows, given the focus; sets `window`, the place of its inside on
# the screen (X, Y: without the frame a window manager draws) and `geometry`, which grab takes.
game_window() {  # WHAT_TO_SAY_IF_NONE
  window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1) ||
    fail "$1"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  geometry="800x600+$X+$Y"
}

# The game's picture in FILE: the area $geometry of the screen when a test sets it (under a
# window manager, without its frame), else the game's window.
grab() {
  if [ -n "${geometry:-}" ]; then
    import -window root "$1.full.png" && convert "$1.full.png" -crop "$geometry" +repage "$1"
  else
    import -window "$window" "$1"
  fi
}
pixels_apart() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# A screen drawn and done with: more than one colour, and the same a quarter second later.
picture_still() {
  grab "$work/still.png"
  [ "$(identify -format %k "$work/still.png")" -gt 1 ] || return 1
  sleep 0.25
  grab "$work/still.again.png"
  [ "$(pixels_apart "$work/still.png" "$work/still.again.png")" = 0 ]
}
# The picture is no longer the one in FILE.
picture_left() {
  grab "$work/left.png"
  [ "$(pixels_apart "$1" "$work/left.png")" != 0 ]
}
# Does what the arguments say (xdotool's), then waits until the picture has changed and is
# still again: the game has answered, however slowly it draws.
answered() {  # WHAT XDOTOOL_ARGS...
  local what=$1
  shift
  wait_for "$what: the picture before" picture_still
  cp "$work/still.again.png" "$work/before.png"
  xdotool "$@"
  wait_for "$what: no change on the screen" picture_left "$work/before.png"
  wait_for "$what: the screen did not settle" picture_still
}
