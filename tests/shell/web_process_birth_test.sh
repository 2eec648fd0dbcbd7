#!/usr/bin/env bash
# The real program when its page's web process dies at birth: each web process it starts is killed the
# moment it shows, mostly before it has finished starting, when WebKit itself would end the program with
# a trap. Every run must end with the fatal exit 101 and its line: "could not start" for a web process that
# died at birth, the give-up line when the kill came just late enough for a reload first; never a trap.
# Each run awaits the program's end (bounded by two minutes); no wait is timed.
set -euo pipefail
program=$1
runs=${2:-12}
# Should no kill land before its web process had started in those runs (a very busy machine), more runs
# follow, up to this many in all.
most_runs=$((runs * 4))
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
source "$root/tests/support/data_folder.sh"
cd "$root"

start_line="Run zephlora: The page's web or network process could not start: "
give_up_line="Run zephlora: The page's web process crashed again before the reloaded page had run for a minute"

at_birth=0
reloaded_first=0
run=0
while [ "$run" -lt "$runs" ] || { [ "$at_birth" -eq 0 ] && [ "$run" -lt "$most_runs" ]; }; do
  run=$((run + 1))
  ZEPHLORA_DATA="$work/data" "$program" 2> "$work/stderr" &
  pid=$!
  # A reload that ends too makes the program tell the player before it ends: the message is closed.
  "${ZEPHLORA_PYTHON:-python3}" tests/shell/page_silent_dialog.py fatal "$pid" 120 > "$work/told" &
  closer=$!
  killer=0
  "${ZEPHLORA_PYTHON:-python3}" tests/shell/kill_web_process_at_birth.py "$pid" 120 || killer=$?
  # A program still running after that has hung: it is ended first, as waiting for it would not end.
  [ "$killer" = 0 ] || kill -KILL "$pid" 2> /dev/null || true
  status=0
  wait "$pid" || status=$?
  pid=""
  wait "$closer" || true
  if [ "$killer" != 0 ]; then
    echo "FAILED: run $run: no web process was killed, or the program did not end within two minutes"
    cat "$work/stderr"
    exit 1
  fi
  if [ "$status" != 101 ]; then
    echo "FAILED: run $run: the program ended with $status, not 101"
    cat "$work/stderr"
    exit 1
  fi
  if grep -q "^${start_line}." "$work/stderr"; then
    at_birth=$((at_birth + 1))
  elif grep -qxF "$give_up_line" "$work/stderr"; then
    grep -qxF "$give_up_line" "$work/told" || {
      echo "FAILED: run $run: the player was not told before the program ended"
      cat "$work/stderr"
      exit 1
    }
    reloaded_first=$((reloaded_first + 1))
  else
    echo "FAILED: run $run: exit 101 without its line"
    cat "$work/stderr"
    exit 1
  fi
done
echo "$run runs: $at_birth web processes died at birth, $reloaded_first were reloaded first; every run ended with 101"
# A test that never killed a web process at birth would not have shown the trap's mend.
[ "$at_birth" -ge 1 ] || { echo "FAILED: no web process was killed before it had started"; exit 1; }
