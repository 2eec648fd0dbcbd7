#!/usr/bin/env bash
# Starts the real program on a data folder whose replay folder holds drafted and other fixture replays
# (and one broken file), and reads the page through the accessibility bus, as a screen reader would, until
# it lists exactly the drafted ones. Then adds a drafted replay and checks that the timed scan picks it up.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"

work=$(mktemp -d /tmp/zephlora-scan-e2e.XXXXXX)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data" "$work/replays"
printf %s "$work/replays" > "$work/data/folder.txt"
# Sharing answered (no consent dialog on top) and an English interface.
printf '{"Images":"","Language":"en","ShareReplays":false,"Zoom":100}' > "$work/data/settings.json"
printf 1 > "$work/data/tauri-sharing-consent"

cd "$root"
npx tsx tests/scan/writeFixtures.ts "$work/replays" initial > "$work/expected"

ZEPHLORA_DATA="$work/data" "$program" > "$work/program.log" 2>&1 &
pid=$!

if ! /usr/bin/python3 tests/scan/read_page.py "$pid" "$work/expected" 60; then
  cat "$work/program.log"
  exit 1
fi

npx tsx tests/scan/writeFixtures.ts "$work/replays" later > "$work/expected"
if ! /usr/bin/python3 tests/scan/read_page.py "$pid" "$work/expected" 30; then
  cat "$work/program.log"
  exit 1
fi
