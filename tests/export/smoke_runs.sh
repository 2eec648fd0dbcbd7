#!/usr/bin/env bash
# Runs the real program in its smoke-test mode twice: with one drafted fixture replay it must pass (exit 0,
# "smoke-result" = "passed"); with an empty library it must fail (exit 1) because no deck renders.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
source "$root/tests/support/data_folder.sh"
cd "$root"

fail() {
  echo "$1"
  echo "--- standard error:"
  cat "$work/stderr"
  exit 1
}

npx tsx tests/fixtures/replays.ts "$work/replays" 1 > /dev/null
status=0
ZEPHLORA_DATA="$work/data" timeout 600 "$program" --native-smoke 2> "$work/stderr" || status=$?
[ "$status" -eq 0 ] || fail "the smoke run with a fixture replay exited with $status"
[ "$(cat "$work/data/smoke-result")" = "passed" ] || fail "smoke-result does not say passed"
grep -qx 'Native smoke: "Waiting for clipboard export"' "$work/stderr" || fail "the stage lines are missing"
echo "with a fixture replay: exit 0, smoke-result passed"

rm -f "$work"/replays/* "$work/data/smoke-result"
wait_for_name_released || fail "the first smoke run's instance still holds its bus name"
status=0
ZEPHLORA_DATA="$work/data" timeout 600 "$program" --native-smoke 2> "$work/stderr" || status=$?
[ "$status" -eq 1 ] || fail "the smoke run with an empty library exited with $status"
grep -qx 'Native smoke test: "Error: Fixture deck did not render"' "$work/stderr" || fail "the failure line is missing"
[ ! -e "$work/data/smoke-result" ] || fail "a failed run wrote smoke-result"
echo "with an empty library: exit 1, \"Error: Fixture deck did not render\""
