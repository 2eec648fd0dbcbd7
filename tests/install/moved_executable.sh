#!/usr/bin/env bash
# A copy of the executable moved away from its bridge extension (neither a web-extensions folder beside it
# nor an installed lib/zephlora/ folder in its prefix) ends start-up at once with exit code 101 and a message
# naming the missing module and where it was looked for, before any window. Needs no display.
set -euo pipefail
program=$1
work=$(mktemp -d -t zephlora-moved.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/data"
cp "$program" "$work/bin/zephlora"

status=0
ZEPHLORA_DATA="$work/data" timeout 300 "$work/bin/zephlora" > "$work/stdout" 2> "$work/stderr" || status=$?
expected="Run zephlora: The bridge extension zephlora-bridge.so is missing; looked in $work/bin/web-extensions and $work/lib/zephlora"
if [ "$status" -ne 101 ] || [ "$(cat "$work/stderr")" != "$expected" ]; then
  echo "FAILED: exit $status, standard error:"
  cat "$work/stderr"
  echo "expected exit 101 and: $expected"
  exit 1
fi
echo "a moved executable without its bridge: exit 101, \"$expected\""
