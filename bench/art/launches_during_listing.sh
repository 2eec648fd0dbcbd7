#!/usr/bin/env bash
# Second launches while zephlora lists a large image folder at start-up: launches one after another for
# a few seconds once the window shows and prints how many gave up on the first instance (a launch looks
# for one second, then exits 0 without raising the window) and the longest. Prints figures only.
# Usage (inside the test desktop):
#   scripts/with-desktop.sh bench/art/launches_during_listing.sh build/zephlora <image folder> [seconds]
# build/bench_art_listing writes a folder of 200,000 pictures to build/bench-art-listing/pictures.
set -uo pipefail
exe=$1
images=$2
seconds=${3:-12}
work=$(mktemp -d "${TMPDIR:-/tmp}/zephlora-launch-bench.XXXXXX")
first=""
cleanup() {
  [ -z "$first" ] || { kill "$first" 2> /dev/null; wait "$first" 2> /dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data"
# The image folder as a JSON text.
python3 -c 'import json, sys; print(json.dumps({"Images": sys.argv[1], "Language": "en", "ShareReplays": False, "Zoom": 100}))' \
  "$images" > "$work/data/settings.json"
ZEPHLORA_DATA="$work/data" "$exe" > "$work/first.log" 2>&1 &
first=$!
for _ in $(seq 1 120); do
  xdotool search --onlyvisible --pid "$first" --name '^zephlora$' > /dev/null 2>&1 && break
  sleep 0.25
done
launches=0
gave_up=0
longest=0
end=$(($(date +%s) + seconds))
while [ "$(date +%s)" -lt "$end" ]; do
  started=$(date +%s%N)
  ZEPHLORA_DATA="$work/data" timeout 20 "$exe" > /dev/null 2>&1
  took=$((($(date +%s%N) - started) / 1000000))
  launches=$((launches + 1))
  [ "$took" -ge 900 ] && gave_up=$((gave_up + 1))
  [ "$took" -gt "$longest" ] && longest=$took
  sleep 0.1
done
echo "$launches second launches in $seconds s after the window showed: $gave_up looked for a second and gave up; longest $longest ms"
