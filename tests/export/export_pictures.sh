#!/usr/bin/env bash
# Exports one deck and one whole match of a fixture replay to files through the real program's save
# dialog and checks the pictures' widths with ImageMagick: 840 px for a deck, 1664 px for a match. The
# dialog starts in the XDG pictures folder.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
source "$root/tests/support/data_folder.sh"
cd "$root"
keep=${ZEPHLORA_KEEP_PICTURES:-}

npx tsx tests/fixtures/replays.ts "$work/replays" 1 > /dev/null
# The save dialog starts in the XDG pictures folder: the deck picture, typed as a bare name, lands there.
pictures="$HOME/Pictures"
mkdir -p "$pictures" "$XDG_CONFIG_HOME"
echo 'XDG_PICTURES_DIR="$HOME/Pictures"' > "$XDG_CONFIG_HOME/user-dirs.dirs"
ZEPHLORA_DATA="$work/data" "$program" > "$work/program.log" 2>&1 &
pid=$!

for mode in deck match; do
  target="$work/$mode.jpg" typed="$work/$mode.jpg"
  [ "$mode" = match ] || { target="$pictures/$mode.jpg" typed="$mode.jpg"; }
  if ! "${ZEPHLORA_PYTHON:-python3}" tests/export/drive_export.py "$pid" "$mode" "$target" 300 "$typed"; then
    cat "$work/program.log"
    exit 1
  fi
  width=$(identify -format '%w' "$target")
  format=$(identify -format '%m' "$target")
  want=$([ "$mode" = deck ] && echo 840 || echo 1664)
  echo "$mode picture: $format, $(identify -format '%wx%h' "$target")"
  [ "$format" = JPEG ] && [ "$width" = "$want" ] || { echo "expected a JPEG $want px wide"; exit 1; }
  [ -z "$keep" ] || cp "$target" "$keep/$mode.jpg"
done
