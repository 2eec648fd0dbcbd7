#!/usr/bin/env bash
# Starts the real program on a data folder whose replay folder holds drafted and other fixture replays
# (and one broken file), and reads the page through the accessibility bus, as a screen reader would, until
# it lists exactly the drafted ones. Then adds a drafted replay and checks that the timed scan picks it up.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"

source "$root/tests/support/data_folder.sh"

cd "$root"
npx tsx tests/scan/writeFixtures.ts "$work/replays" initial > "$work/expected"

ZEPHLORA_DATA="$work/data" "$program" > "$work/program.log" 2>&1 &
pid=$!

if ! "${ZEPHLORA_PYTHON:-python3}" tests/scan/read_page.py "$pid" "$work/expected" 300; then
  cat "$work/program.log"
  exit 1
fi

npx tsx tests/scan/writeFixtures.ts "$work/replays" later > "$work/expected"
if ! "${ZEPHLORA_PYTHON:-python3}" tests/scan/read_page.py "$pid" "$work/expected" 300; then
  cat "$work/program.log"
  exit 1
fi
