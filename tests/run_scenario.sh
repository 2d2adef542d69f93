#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Replays simulator scripts, one after the other, on one private copy of the data folder (a
# second script is a restart of the game on the files the first one left), and checks that
# the lines written after "#>" in each script appear in its output, in order.
#   run_scenario.sh SIM DATA_FOLDER [--lang LANG] SCRIPT [SCRIPT ...]
# The game speaks LANG (French by default); lines after "#fr>" or "#en>" are expected only
# when it speaks that language. A script may also say:
#   #status: N              the simulator's expected exit status (default 0)
#   #contains: FILE TEXT    after the script, a line of the data folder's FILE is TEXT
#   #options: OPTION ...    more options of the simulator's (--demo, --record DATA/replays)
# A file NAME.MeilleurScore.txt beside the first script is the best-scores file to start with.
set -euo pipefail
sim=$1 data=$2
shift 2
language=fr
lang_args=()
if [ "${1:-}" = "--lang" ]; then
  language=$2 lang_args=(--lang "$2")
  shift 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
# A scenario starts from fresh text files and no recorded run, whatever the build folder holds.
rm -rf "$work/data/MeilleurScore.txt" "$work/data/Partie.txt" "$work/data/replays"
start_scores="${1%.sim}.MeilleurScore.txt"
if [ -f "$start_scores" ]; then
  cp "$start_scores" "$work/data/MeilleurScore.txt"
else
  for i in 1 2 3 4 5 6 7 8 9 10; do printf 'Vide\r\n0\r\n-\r\n'; done > "$work/data/MeilleurScore.txt"
fi
mkdir -p "$work/out"
for script in "$@"; do
  status=0
  # DATA in the options is the scenario's copy of the data folder.
  read -r -a options <<< "$(sed -n 's/^#options: *//p' "$script" | sed "s|DATA|$work/data|g")"
  "$sim" "${lang_args[@]}" "${options[@]}" --data "$work/data" --out "$work/out" "$script" \
    > "$work/output" || status=$?
  expected_status=$(sed -n 's/^#status: *//p' "$script")
  if [ "$status" != "${expected_status:-0}" ]; then
    echo "$(basename "$script"): exit status $status, expected ${expected_status:-0}"
    cat "$work/output"; exit 1
  fi
  line=0
  while IFS= read -r want; do
    found=$(tail -n +$((line + 1)) "$work/output" | grep -n -x -F -- "$want" | head -n 1 | cut -d: -f1 || true)
    if [ -z "$found" ]; then
      echo "$(basename "$script"): missing, in order: $want"; echo "--- output:"; cat "$work/output"
      exit 1
    fi
    line=$((line + found))
  done < <(sed -n -e 's/^#> //p' -e "s/^#$language> //p" "$script")
  while IFS= read -r check; do
    file=${check%% *} text=${check#* }
    tr -d '\r' < "$work/data/$file" | iconv -f WINDOWS-1252 -t UTF-8 | grep -q -x -F -- "$text" ||
      { echo "$(basename "$script"): $file has no line '$text'"; exit 1; }
  done < <(sed -n 's/^#contains: *//p' "$script")
  echo "scenario $(basename "$script") passed"
done
