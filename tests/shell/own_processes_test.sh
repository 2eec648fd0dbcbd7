#!/usr/bin/env bash
# Closing the real program ends its own WebKit processes and nothing else: a stand-in browser named like a
# WebKit process, which the program's `link` started through the xdg-open fallback (the desktop names no
# handler) and which that launcher runs in the foreground, outlives it; so does a WebKit-named process of
# the program's parent. Every wait awaits an event, bounded by minutes.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
source "$root/tests/support/data_folder.sh"
source "$root/tests/support/program_waits.sh"
cd "$root"
python=${ZEPHLORA_PYTHON:-python3}

# The stand-ins: a process named like a WebKit web process, a launcher that runs it as a browser in the
# foreground and waits for it, and an empty desktop with no handler for web addresses.
bin="$work/bin"
mkdir -p "$bin" "$work/empty"
ln -s "$(command -v sleep)" "$bin/WebKitWebProcess"
cat > "$bin/xdg-open" << LAUNCHER
#!/bin/sh
"$bin/WebKitWebProcess" 600 &
echo \$! > "$work/browser.tmp" && mv "$work/browser.tmp" "$work/browser"
wait
LAUNCHER
chmod +x "$bin/xdg-open"
"$bin/WebKitWebProcess" 600 &
parents=$!
browser=""
trap 'kill $parents $browser 2> /dev/null || true; cleanup' EXIT

fail() {
  echo "FAILED: $1"
  echo "--- standard error:"
  cat "$work/stderr"
  exit 1
}
alive() { [ -n "$(ps -o stat= -p "$1" 2> /dev/null | grep -v '^Z')" ]; }
below_program() {
  local process=$1
  while [ "$process" -gt 1 ]; do
    [ "$process" = "$pid" ] && return 0
    process=$(ps -o ppid= -p "$process" 2> /dev/null | tr -d ' ')
    [ -n "$process" ] || return 1
  done
  return 1
}
browser_started() { [ -s "$work/browser" ]; }

PATH="$bin:$PATH" XDG_DATA_DIRS="$work/empty" GSETTINGS_SCHEMA_DIR=/usr/share/glib-2.0/schemas \
  ZEPHLORA_DATA="$work/data" "$program" 2> "$work/stderr" &
pid=$!
"$python" tests/shell/page_is_live.py "$pid" 120 || fail "the page did not come up"
"$python" tests/shell/open_website.py "$pid" 120 || fail "the web-site link could not be clicked"
await browser_started || fail "the stand-in browser was not started"
browser=$(cat "$work/browser")
below_program "$browser" && fail "the browser runs below the program"
own=$("$python" tests/shell/page_silent_dialog.py webkit "$pid" 0)
[ -n "$own" ] || fail "the program has no WebKit process"
"$python" tests/art/close_window.py "$pid" 120 || fail "the page cannot be closed"
await_exit
[ "$status" = 0 ] || fail "closing the page ended the program with $status, not 0"
for process in $own; do
  for _ in $(seq 1 1200); do alive "$process" || break; sleep 0.1; done
  alive "$process" && fail "the program's WebKit process $process outlived it"
done
alive "$browser" || fail "the stand-in browser started through the link did not outlive the program"
alive "$parents" || fail "the parent's WebKit-named process did not outlive the program"
echo "the program's WebKit processes ended with it; the browser it opened and its parent's process live on"
