#!/usr/bin/env bash
# The real program with a card-art archive in the Downloads folder that is no ZIP file: the installation
# fails in the background, and its reason reaches standard error as a line of the page's console.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"

source "$root/tests/support/data_folder.sh"

# The desktop session has no user-dirs.dirs, so the Downloads folder is the one in its home folder.
mkdir -p "$HOME/Downloads"
printf 'an archive cut short' > "$HOME/Downloads/kestrava_commons_re.zip"

ZEPHLORA_DATA="$work/data" "$program" > "$work/program.log" 2>&1 &
pid=$!
# The reason names the archive it concerns.
expected='^console error: Card art installation failed: The card-art archive ".*/Downloads/kestrava_commons_re\.zip" cannot be used: Not a zip archive$'
for _ in $(seq 1 600); do
  grep -qE "$expected" "$work/program.log" && break
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.2
done
if ! grep -qE "$expected" "$work/program.log"; then
  echo "FAILED: no line \"$expected\" on standard error:"
  cat "$work/program.log"
  exit 1
fi
[ ! -e "$work/data/commons-cards/.index-v3" ] || { echo "FAILED: the failed installation wrote its marker"; exit 1; }
echo "the failed installation's reason reached standard error"
