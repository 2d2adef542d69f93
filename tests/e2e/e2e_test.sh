#!/usr/bin/env bash
# The real game in a real window: starts tidewolf under a virtual X server, drives it with real
# input events and compares what it shows with the simulator's frames of the same moments.
#   e2e_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
game_pid="" xvfb_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A private copy of the game beside its data, so the build folder's files stay as they are.
mkdir -p "$work/game"
cp "$build/tidewolf" "$work/game/"
cp -r "$build/data" "$work/game/data"
cp "$build/delivered/MeilleurScore.txt" "$build/delivered/Partie.txt" "$work/game/data/"

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

TIDEWOLF_WINDOWED=1 SDL_AUDIODRIVER=dummy "$work/game/tidewolf" > "$work/game.log" 2>&1 &
game_pid=$!
window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tidewolf$' | head -n 1) ||
  fail "no window"
xdotool mousemove --window "$window" 5 5
sleep 2.5  # the fade in lasts about a second

shot() { import -window "$window" "$work/$1.png"; }
# What the simulator shows for the same moment; differences are counted in pixels.
reference() {
  printf '%s\n' "$@" > "$work/ref.sim"
  "$build/tidewolf-sim" --data "$work/game/data" --out "$work" "$work/ref.sim" > /dev/null
}
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }

shot menu
reference "move 5 5" "frames 2" "shot menu_ref"
diff=$(differing menu menu_ref)
[ "${diff%.*}" -le 2400 ] || fail "the main menu differs from the simulator's in $diff pixels"
echo "main menu shown after the fade ($diff pixels differ)"

# Escape fades out and the process ends with status 0 within 3 seconds.
xdotool key --window "$window" Escape
start=$(date +%s%N)
status=0
for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "still running 3 s after Escape"
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "Escape ended the game with status 0 after $(( ($(date +%s%N) - start) / 1000000 )) ms"
