#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A recorded run opened from the desktop: with the package's type of file and desktop entry in a
# data folder of the test's own, a run is known by its name and by its content, and opening it
# as a file manager does (gio open) starts the game's viewer on it; a run cut short says so in
# the game's window, in the player's language, and Enter closes it.
#   open_run_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
shift
source "$(dirname "$0")/x_session.sh"
copy_game tidewolf
share="$work/share"
mkdir -p "$share/mime/packages" "$share/applications"
cp "$source_dir/dist/tidewolf-mime.xml" "$share/mime/packages/tidewolf.xml"
cp "$source_dir/dist/tidewolf.desktop" "$share/applications/"
update-mime-database "$share/mime" > /dev/null 2>&1 || fail "update-mime-database failed"
update-desktop-database "$share/applications"
export XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export PATH="$work/game:$PATH" SDL_AUDIODRIVER=dummy TIDEWOLF_WINDOWED=1
cp "$source_dir/tests/replays/resume.twr" "$work/run.twr"
cp "$work/run.twr" "$work/run without a name"
head -c 300 "$work/run.twr" > "$work/cut.twr"

for file in "$work/run.twr" "$work/run without a name"; do
  type=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = application/x-tidewolf-run ] || fail "$file is of type '$type'"
done
handlers=$(gio mime application/x-tidewolf-run 2>&1) || true
grep -q "Default application.*tidewolf.desktop" <<< "$handlers" ||
  fail "the desktop entry does not open the runs: $handlers"

start_x 1024x768
viewer=""
find_viewer() {  # waits for the game started from the copy, sets viewer to its process
  for _ in $(seq 300); do
    for pid in $(pgrep -x tidewolf); do
      if [ "$(readlink "/proc/$pid/exe")" = "$work/game/tidewolf" ]; then viewer=$pid && return 0; fi
    done
    sleep 0.1
  done
  fail "opening the run started no game"
}
viewer_ends() {
  for _ in $(seq 300); do kill -0 "$viewer" 2>/dev/null || return 0; sleep 0.1; done
  fail "the game did not end"
}
# The key goes down in the window; the game may be gone before it comes up.
press() { xdotool keydown --window "$1" "$2" && { xdotool keyup --window "$1" "$2" 2>/dev/null || true; }; }
window() { timeout 30 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1; }
# How much a shot of the screen varies: 0 for a black screen.
spread() { import -window root "$work/$1.png" && convert "$work/$1.png" -format '%[fx:standard_deviation]' info:; }

gio open "$work/run.twr" >> "$work/game.log" 2>&1
find_viewer
[ "$(tr '\0' ' ' < "/proc/$viewer/cmdline")" = "tidewolf $work/run.twr " ] ||
  fail "the game was started as '$(tr '\0' ' ' < "/proc/$viewer/cmdline")'"
game_pid=$viewer
window > /dev/null || fail "the viewer's window did not show"
shown=""
for _ in $(seq 300); do
  awk -v s="$(spread playing)" 'BEGIN { exit !(s > 0.05) }' && shown=yes && break
  sleep 0.1
done
[ -n "$shown" ] || fail "the run's play never showed"
# Asked again: the window the game first opens can give way to another.
id=$(window) && press "$id" Escape
viewer_ends

LANGUAGE=en gio open "$work/cut.twr" >> "$work/game.log" 2>&1
find_viewer
game_pid=$viewer
said=""
for _ in $(seq 300); do
  grep -q "This recording is incomplete: the file was cut short" "$work/game.log" && said=yes && break
  sleep 0.1
done
[ -n "$said" ] || fail "the cut run was not told in English"
id=$(window) || fail "the damaged run was not told in the game's window"
press "$id" Return
viewer_ends
echo "PASS"
