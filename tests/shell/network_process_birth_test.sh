#!/usr/bin/env bash
# The real program when WebKit's network process dies at birth: each one is killed the moment it shows.
# WebKit then ends the program with the same message it gives for a web process that dies at birth; the
# program's line must not call it the web process's: the fatal exit 101 with the line that names both.
# Each run awaits the program's end (bounded by two minutes); no wait is timed.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
source "$root/tests/support/data_folder.sh"
cd "$root"

start_line="Run zephlora: The page's web or network process could not start: "

ZEPHLORA_DATA="$work/data" "$program" 2> "$work/stderr" &
pid=$!
killer=0
"${ZEPHLORA_PYTHON:-python3}" tests/shell/kill_web_process_at_birth.py "$pid" 120 WebKitNetworkProcess || killer=$?
if [ "$killer" != 0 ]; then
  kill -KILL "$pid" 2> /dev/null || true
  echo "FAILED: no network process was killed, or the program did not end within two minutes"
  cat "$work/stderr"
  exit 1
fi
status=0
wait "$pid" || status=$?
pid=""
if [ "$status" != 101 ] || ! grep -q "^${start_line}." "$work/stderr"; then
  echo "FAILED: the program ended with $status, and this standard error:"
  cat "$work/stderr"
  exit 1
fi
grep -q "web process could not start" "$work/stderr" && { echo "FAILED: the line names the web process"; exit 1; }
echo "the network process died at birth: exit 101, $(grep "^${start_line}" "$work/stderr")"
