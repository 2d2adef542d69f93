#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Short of memory, the game says so and never aborts: it is started in a window under a range
# of address-space limits, from too small to start at all to enough to play, in steps fine
# enough to land in each library's allocations, on every core the test may use and on two of
# them alone (a slower start runs out in other places). Where a limit left just enough to say
# that memory ran out, the box is drawn short of memory too: those limits and their neighbours
# are started again and again. Each run must end by itself or still be running (its box open,
# or playing) when it is stopped; none may abort or crash, none may call the shortage a damaged
# picture or a missing font, and at least one must have said that memory ran out.
#   out_of_memory_test.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
# The sanitizers reserve more address space than any limit here leaves.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  echo "SKIP: address-space limits do not apply under the sanitizers"
  exit 77
fi
copy_game tidewolf
export SDL_AUDIODRIVER=dummy
start_x 1024x768

# The processors this test may run on, and the last two of them.
allowed=()
IFS=, read -ra ranges < <(awk '/^Cpus_allowed_list/ {print $2}' /proc/self/status)
for range in "${ranges[@]}"; do
  for cpu in $(seq "${range%-*}" "${range#*-}"); do allowed+=("$cpu"); done
done
two="${allowed[-1]}"
[ "${#allowed[@]}" -gt 1 ] && two="${allowed[-2]},${allowed[-1]}"

# One start: LIMIT CPUS NAME; its own settings folder, its log in $work/NAME.log and its end in
# $work/NAME.status.
start() {
  local status=0
  (export XDG_CONFIG_HOME="$work/config.$3" && ulimit -v "$1" &&
    exec taskset -c "$2" timeout 3 "$work/game/tidewolf" --window) > "$work/$3.log" 2>&1 ||
    status=$?
  echo "$1 $2 $status" > "$work/$3.status"
}
# Starts run side by side, a few at a time, on two processors as on many: each has its own
# files, the limits are each process's own, and a game mostly waits (for its box, or the next
# frame).
parallel=6
runs=0 pending=()
launch() {
  while [ "${#pending[@]}" -ge "$parallel" ]; do
    wait -n "${pending[@]}" || true
    local still=() pid
    for pid in "${pending[@]}"; do kill -0 "$pid" 2>/dev/null && still+=("$pid"); done
    pending=("${still[@]}")
  done
  start "$@" &
  pending+=($!)
  runs=$((runs + 1))
}
finish() {  # the starts launched so far (the X server runs on)
  [ "${#pending[@]}" -eq 0 ] || wait "${pending[@]}" || true
  pending=()
}

all=$(IFS=,; echo "${allowed[*]}")
for limit in $(seq 40000 1000 67000); do
  launch "$limit" "$all" "all.$limit"
  launch "$limit" "$two" "two.$limit"
done
finish
for limit in $(grep -l "mémoire est épuisée" "$work"/*.log | sed 's/.*\.\([0-9]*\)\.log$/\1/' | sort -u); do
  for again in 1 2 3 4; do
    for near in $((limit - 500)) "$limit" $((limit + 500)); do
      launch "$near" "$two" "again$again.$near"
    done
  done
done
finish

said="" crashed=0 misnamed=0
for ended in "$work"/*.status; do
  read -r limit cpus status < "$ended"
  log="${ended%.status}.log"
  case $status in
    0 | 1 | 124) ;;
    *)
      crashed=$((crashed + 1))
      echo "limit $limit KiB on processors $cpus: the game ended with status $status"
      cat "$log"
      ;;
  esac
  if grep -q -e "illisible" -e "unreadable" -e "absentes" -e "missing" -e "std::bad_alloc" "$log"; then
    misnamed=$((misnamed + 1))
    echo "limit $limit KiB on processors $cpus: the shortage was reported as something else"
    cat "$log"
  fi
  grep -q "mémoire est épuisée" "$log" && said=yes
done
[ "$crashed" -eq 0 ] && [ "$misnamed" -eq 0 ] ||
  fail "of $runs starts, $crashed ended abnormally and $misnamed named the shortage otherwise"
[ -n "$said" ] || fail "no run said that memory ran out"
echo "PASS ($runs starts)"
