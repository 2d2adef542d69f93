#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sharp scaling done by a renderer on a graphics processor against the game's own scaler: the
# main menu in full screen on a 1920 x 1080 screen, once through SDL's software renderer (the
# processor scales) and once through OpenGL (Mesa's, on the processor here, but a renderer that
# says it is accelerated, so the graphics processor's way is taken).
#
# The two may differ by the rounding of the graphics processor's mix: it places the sample in
# floating point and mixes with its own fixed-point weight, where the game rounds the weight to
# 1/256 and rounds the mix down. The weight differs by at most 1/256 of the two colours'
# difference and the mix by at most one more step, so each colour of each pixel may be off by
# 2 and no more; a pixel taken from the wrong frame pixel, a soft edge twice as wide or a shift
# of the picture is off by far more than that. The bars must be black in both.
#   gpu_scaling_test.sh BUILD_DIR [SHOTS_DIR]
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
copy_game tidewolf
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
# Mesa compiles with LLVM, which registers its code's unwind tables while the sanitizers'
# whole-stack unwinding on every allocation walks them: the two deadlock inside libgcc. Under
# the sanitizers this test's game unwinds by frame pointers and leaves the leaks of the driver's
# compiler unchecked; every other test checks the game's own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=1:detect_leaks=0"
start_x 1920x1080 wm

shoot() {  # RENDERER NAME: the settled main menu through that renderer, as $work/NAME.png
  SDL_RENDER_DRIVER=$1 "$work/game/tidewolf" --fullscreen > "$work/game.log" 2>&1 &
  game_pid=$!
  # The game draws nothing until its window has the focus.
  local window=""
  for _ in $(seq 60); do
    window=$(xdotool search --onlyvisible --name '^Tidewolf$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && xdotool windowactivate --sync "$window" 2>/dev/null && break
    sleep 0.5
  done
  [ -n "$window" ] || fail "no window with the $1 renderer"
  local previous="$work/previous.png"
  rm -f "$previous"
  for _ in $(seq 60); do
    sleep 1
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended with the $1 renderer"
    import -window root "$work/$2.png"
    if [ "$(convert "$work/$2.png" -format '%[fx:maxima.r]' info:)" != 0 ] && [ -f "$previous" ] &&
      compare -metric AE "$work/$2.png" "$previous" null: 2>/dev/null; then
      kill "$game_pid"
      wait "$game_pid" 2>/dev/null || true
      game_pid=""
      return 0
    fi
    cp "$work/$2.png" "$previous"
  done
  fail "the menu did not settle with the $1 renderer"
}

shoot software processor
shoot opengl graphics

# The largest difference of any colour of any pixel, and the pixels that differ at all.
convert "$work/processor.png" "$work/graphics.png" -compose difference -composite \
  -separate -evaluate-sequence max "$work/difference.png"
largest=$(convert "$work/difference.png" -format '%[fx:round(255 * maxima)]' info:)
differing=$(convert "$work/difference.png" -threshold 0 -format '%[fx:round(mean * w * h)]' info:)
echo "largest difference $largest, in $differing pixels"
[ "$largest" -le 2 ] || fail "the graphics processor's picture is off by $largest"
# The letterbox is 1440 pixels wide and starts 240 pixels in: the bars either side stay black.
for shot in processor graphics; do
  for bar in 240x1080+0+0 240x1080+1680+0; do
    lightest=$(convert "$work/$shot.png" -crop "$bar" +repage -format '%[fx:round(255 * maxima)]' info:)
    [ "$lightest" -eq 0 ] || fail "the $shot picture's bar $bar is not black"
  done
done
echo "the graphics processor's sharp scaling matches the game's own"
