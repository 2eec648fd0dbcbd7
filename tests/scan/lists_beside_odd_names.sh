#!/usr/bin/env bash
# Starts the real program with file and folder names that are not UTF-8 text (Latin-1 bytes) in every place
# it lists: the player's image folder, the replay folder and "imports". Such names are left out and the
# rest is listed: the page lists exactly the drafted replays. Then starts it again with a replay folder
# whose own name is not UTF-8 (the default below an odd "ProgramFiles(x86)"), the replays in "imports".
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"

source "$root/tests/support/data_folder.sh"

cd "$root"
fail() {
  echo "FAILED: $1"
  cat "$work/program.log"
  exit 1
}

# The player's image folder: a card picture beside odd names, one of them a folder.
images="$work/images"
mkdir -p "$images" "$images/sub-"$'\xf6'
convert -size 8x8 xc:red "$images/na_00_basic_a_n_1.png"
cp "$images/na_00_basic_a_n_1.png" "$images/bad-"$'\xff'".png"
cp "$images/na_00_basic_a_n_1.png" "$images/sub-"$'\xf6'"/inside.png"
printf '{"Images":"%s","Language":"en","ShareReplays":false,"Zoom":100}' "$images" > "$work/data/settings.json"

npx tsx tests/scan/writeFixtures.ts "$work/replays" initial > "$work/expected"
cp "$work/replays/drafted-1.reply" "$work/replays/odd-"$'\xff'".reply"
mkdir -p "$work/data/imports/"$'\xfe'
cp "$work/replays/drafted-2.reply" "$work/data/imports/"$'\xfe'"/r.reply"

ZEPHLORA_DATA="$work/data" "$program" > "$work/program.log" 2>&1 &
pid=$!
"${ZEPHLORA_PYTHON:-python3}" tests/scan/read_page.py "$pid" "$work/expected" 300 || fail "odd names beside the replays and pictures"
kill "$pid"
wait "$pid" 2> /dev/null || true
wait_for_name_released || fail "the first instance still holds its bus name"
pid=""

# A replay folder whose own name is not UTF-8: the default, as "folder.txt" is gone.
rm "$work/data/folder.txt"
mkdir -p "$work/data/imports/fixtures"
mv "$work/replays/"*.reply "$work/data/imports/fixtures/"
odd_base="$work/pf-"$'\xe9'
mkdir -p "$odd_base/Steam/steamapps/common/Kestrava Digital/replay"
env ZEPHLORA_DATA="$work/data" "ProgramFiles(x86)=$odd_base" "$program" > "$work/program.log" 2>&1 &
pid=$!
"${ZEPHLORA_PYTHON:-python3}" tests/scan/read_page.py "$pid" "$work/expected" 300 || fail "a replay folder whose name is not UTF-8"
