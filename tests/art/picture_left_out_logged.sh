#!/usr/bin/env bash
# The real program with a card-art archive in the Downloads folder of which one card is no PNG or JPEG (a
# BMP under a .png name): that card is left out with one line on standard error naming its entry, the
# other card installs and the installation completes.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"

source "$root/tests/support/data_folder.sh"

# The desktop session has no user-dirs.dirs, so the Downloads folder is the one in its home folder.
mkdir -p "$HOME/Downloads"
python3 - "$HOME/Downloads/kestrava_commons_re.zip" << 'PY'
import struct, sys, zipfile, zlib

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

# An 8 x 8 grey PNG and a BMP header declaring 16000 x 16000 pixels.
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 0, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress((b"\x00" + b"\x40" * 8) * 8))
       + chunk(b"IEND", b""))
bmp = b"BM" + struct.pack("<IHHIIiiHH", 1078, 0, 0, 54, 40, 16000, 16000, 1, 24) + bytes(1024)
with zipfile.ZipFile(sys.argv[1], "w") as archive:
    archive.writestr("kestrava_commons_re/cards/na_00_basic_a_n_1.png", png)
    archive.writestr("kestrava_commons_re/cards/na_00_basic_a_n_2.png", bmp)
PY

ZEPHLORA_DATA="$work/data" "$program" > "$work/program.log" 2>&1 &
pid=$!
expected='console warning: Card picture at archive entry "kestrava_commons_re/cards/na_00_basic_a_n_2.png" left out: it is not a PNG or JPEG picture whose size can be read'
# The line is written before the marker, so once the marker stands the log holds it.
for _ in $(seq 1 600); do
  [ -e "$work/data/commons-cards/.index-v3" ] && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.2
done
if ! grep -qxF "$expected" "$work/program.log"; then
  echo "FAILED: no line \"$expected\" on standard error:"
  cat "$work/program.log"
  exit 1
fi
[ "$(grep -c 'left out' "$work/program.log")" = 1 ] || { echo "FAILED: not one line for the card left out"; exit 1; }
[ -e "$work/data/commons-cards/.index-v3" ] || { echo "FAILED: the installation did not complete"; exit 1; }
[ -f "$work/data/commons-cards/na_00_basic_a_n_1.png" ] || { echo "FAILED: the sound card was not installed"; exit 1; }
[ ! -e "$work/data/commons-cards/na_00_basic_a_n_2.png" ] || { echo "FAILED: the BMP was installed"; exit 1; }
echo "the card left out was named on standard error and the rest installed"
