#!/usr/bin/env bash
# Starts the real program on a data folder whose replay folder holds drafted and other fixture replays
# (and one broken file), and reads the page through the accessibility bus, as a screen reader would, until
# it lists exactly the drafted ones. Then adds a drafted replay and checks that the timed scan picks it up.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
# A desktop session of its own: the program is single-instance per session bus, and another test's
# instance on a shared bus would take the launch over.
if [ -z "${SCAN_E2E_OWN_DESKTOP:-}" ]; then
  SCAN_E2E_OWN_DESKTOP=1 exec "$root/scripts/with-desktop.sh" "$0" "$@"
fi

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
