#!/usr/bin/env bash
# The title bar's drag strip and window controls take the pointer above an open dialog: a first start
# whose settings file is read-only shows the consent dialog, whose answer "No" then fails with the file's
# error in the error bar and the dialog stays; a real pointer drag on the title strip still moves the
# window, and a real click on the close button still ends the program with 0.
# Usage: controls_above_overlays.sh <path to zephlora>
set -uo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/zephlora-overlay-test.XXXXXX")
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  echo "--- program output:"
  cat "$work/program.log"
  exit 1
}
buttons() { "${ZEPHLORA_PYTHON:-python3}" "$root/tests/window/page_buttons.py" "$@"; }

# Sharing not yet answered, and a settings file that cannot be replaced; an empty picture folder, so no
# card-art download starts.
mkdir -p "$work/data" "$work/replays" "$work/pictures"
printf %s "$work/replays" > "$work/data/folder.txt"
printf '{"Images":"%s","Language":"en","Zoom":100}' "$work/pictures" > "$work/data/settings.json"
chmod 444 "$work/data/settings.json"

ZEPHLORA_DATA="$work/data" "$program" > "$work/program.log" 2>&1 &
pid=$!
id=""
for _ in $(seq 1 120); do
  id=$(xdotool search --onlyvisible --pid "$pid" --name '^zephlora$' 2>/dev/null | head -n 1)
  [ -n "$id" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed its window"
  sleep 0.5
done
[ -n "$id" ] || fail "no window appeared"

buttons press "$pid" "No" 60 || fail "the consent dialog did not show"
# The error bar's close button is named by the error and its "×" (U+00D7), written as its UTF-8 bytes so
# that the name does not depend on the shell's locale.
buttons wait "$pid" "failed to persist temporary file: Permission denied "$'\xc3\x97' 60 ||
  fail "the failed answer did not reach the error bar"
buttons wait "$pid" "No" 60 || fail "the consent dialog went away though its answer was not saved"
echo "the consent dialog stays after \"No\" failed with the settings file's error"

# The window has no frame and no window manager moves it: a drag on the page's title strip does.
position() { xdotool getwindowgeometry "$id" | sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p'; }
# The button stays down and the pointer keeps moving until the window follows (the press reaches the
# window's move only through the page and the host).
before=$(position)
moved=$before
xdotool mousemove --window "$id" 200 18 mousedown 1
for _ in $(seq 1 240); do
  xdotool mousemove_relative -- 2 1
  sleep 0.25
  moved=$(position)
  [ "$moved" != "$before" ] && break
done
xdotool mouseup 1
[ "$moved" != "$before" ] || fail "a drag on the title strip left the window at $before"
echo "a drag on the title strip moved the window from $before to $moved"

# The close button at the right end of the title bar, clicked with the real pointer.
xdotool mousemove --window "$id" 1328 18 click 1
for _ in $(seq 1 120); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
kill -0 "$pid" 2>/dev/null && fail "a click on the close button did not end the program"
wait "$pid"
status=$?
pid=""
[ "$status" -eq 0 ] || fail "closing the window ended the program with $status"
echo "a click on the close button above the consent dialog ended the program with 0"
