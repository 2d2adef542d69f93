#!/usr/bin/env bash
# Replays one simulator script on a private copy of the data folder and checks that the lines
# written after "#>" in the script appear in the output, in order.
#   run_scenario.sh SIM DATA_FOLDER SCRIPT
set -euo pipefail
sim=$1 data=$2 script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data" "$work/data"
# A scenario starts from fresh text files, whatever the build folder's copies hold.
rm -f "$work/data/MeilleurScore.txt" "$work/data/Partie.txt"
for i in 1 2 3 4 5 6 7 8 9 10; do printf 'Vide\r\n0\r\n-\r\n'; done > "$work/data/MeilleurScore.txt"
mkdir -p "$work/out"
status=0
"$sim" --data "$work/data" --out "$work/out" "$script" > "$work/output" || status=$?
expected_status=$(sed -n 's/^#status: *//p' "$script")
if [ "$status" != "${expected_status:-0}" ]; then
  echo "exit status $status, expected ${expected_status:-0}"; cat "$work/output"; exit 1
fi
line=0
while IFS= read -r want; do
  found=$(tail -n +$((line + 1)) "$work/output" | grep -n -x -F -- "$want" | head -n 1 | cut -d: -f1 || true)
  if [ -z "$found" ]; then
    echo "missing, in order: $want"; echo "--- output:"; cat "$work/output"; exit 1
  fi
  line=$((line + found))
done < <(sed -n 's/^#> //p' "$script")
echo "scenario $(basename "$script") passed"
