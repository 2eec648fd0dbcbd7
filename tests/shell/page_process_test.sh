#!/usr/bin/env bash
# The real program when its page's web process ends (killed here, as the system's out-of-memory killer
# would): the page is loaded again and works, down to its title bar's close button, which ends the program
# with 0; when the reloaded page's process ends too, soon after, the program tells the player in a message of
# its own, with the words of its line, and ends with the fatal "Run zephlora" exit 101 once it is closed.
# Every wait awaits an event (a line, a process, a button), bounded by minutes.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
source "$root/tests/support/data_folder.sh"
source "$root/tests/support/program_waits.sh"
cd "$root"

reload_line="The page's web process crashed: loading the page again"
give_up_line="Run zephlora: The page's web process crashed again before the reloaded page had run for a minute"

fail() {
  echo "FAILED: $1"
  echo "--- standard error:"
  cat "$work/stderr"
  exit 1
}
start() {
  ZEPHLORA_DATA="$work/data" "$program" 2> "$work/stderr" &
  pid=$!
}
# True when the process descends from the program (WebKit may start its web process inside a sandbox).
descends_from_program() {
  local process=$1
  while [ "$process" -gt 1 ]; do
    [ "$process" = "$pid" ] && return 0
    process=$(ps -o ppid= -p "$process" 2> /dev/null | tr -d ' ') || return 1
    [ -n "$process" ] || return 1
  done
  return 1
}
# The program's web process other than the one given (none when there is none).
web_process_other_than() {
  local process
  for process in $(pgrep -f WebKitWebProcess); do
    [ "$process" != "${1:-none}" ] && descends_from_program "$process" && echo "$process" && return 0
  done
  return 0
}
has_web_process_other_than() { [ -n "$(web_process_other_than "${1:-}")" ]; }
reload_lines() { grep -cxF "$reload_line" "$work/stderr" || true; }
reloaded() { [ "$(reload_lines)" -ge 1 ]; }

# 1. Killed once: the page comes back, live, and its close button ends the program with 0.
start
"${ZEPHLORA_PYTHON:-python3}" tests/shell/page_is_live.py "$pid" 120 || fail "the page did not come up"
first=$(web_process_other_than)
[ -n "$first" ] || fail "the program has no web process"
kill -KILL "$first"
await reloaded || fail "no line said the page is loaded again"
await has_web_process_other_than "$first" || fail "no new web process started"
"${ZEPHLORA_PYTHON:-python3}" tests/art/close_window.py "$pid" 120 || fail "the reloaded page cannot be closed"
await_exit
[ "$status" = 0 ] || fail "closing the reloaded page ended the program with $status, not 0"
[ "$(reload_lines)" -eq 1 ] || fail "the page was loaded again $(reload_lines) times, not once"
echo "killed once: the page was loaded again and its close button ended the program with 0"

# 2. Killed, then its reload killed too: the fatal exit 101 with its line. Each process is killed once its
# page is live: one that dies before it has finished starting ends the program at once, with a line of its
# own (web_process_birth_test.sh).
start
"${ZEPHLORA_PYTHON:-python3}" tests/shell/page_is_live.py "$pid" 120 || fail "the page did not come up"
first=$(web_process_other_than)
kill -KILL "$first"
await reloaded || fail "no line said the page is loaded again"
await has_web_process_other_than "$first" || fail "no new web process started"
"${ZEPHLORA_PYTHON:-python3}" tests/shell/page_is_live.py "$pid" 120 || fail "the reloaded page did not come up"
second=$(web_process_other_than "$first")
[ -n "$second" ] || fail "the reloaded page has no web process"
kill -KILL "$second"
told=$("${ZEPHLORA_PYTHON:-python3}" tests/shell/page_silent_dialog.py fatal "$pid" 120) ||
  fail "the player was not told before the program ended"
[ "$told" = "$give_up_line" ] || fail "the message says \"$told\", not the line"
await_exit
[ "$status" = 101 ] || fail "a reload that ended at once ended the program with $status, not 101"
grep -qxF "$give_up_line" "$work/stderr" || fail "the fatal line is missing"
echo "killed twice: the player was told, then exit 101, $give_up_line"
