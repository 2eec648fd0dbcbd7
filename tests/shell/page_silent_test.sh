#!/usr/bin/env bash
# The real program when its page's web process stops answering (stopped with SIGSTOP, as a page stuck in a
# loop would leave it): at birth, during the page's load, and once the page is shown. Each time the
# program's own dialog shows; "Reload" brings a live page, "Quit" ends the program with none of its WebKit
# processes left running, and a page that answers again (SIGCONT) takes the dialog away. The window
# manager's close, or a plain kill (SIGTERM), while the web process is stopped leaves nothing running either.
# Every wait awaits an event (a dialog, a line, a process), bounded by minutes; the program's own delay
# before it asks is its own.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"
source "$root/tests/support/data_folder.sh"
source "$root/tests/support/program_waits.sh"
cd "$root"
python=${ZEPHLORA_PYTHON:-python3}
drive() { "$python" tests/shell/page_silent_dialog.py "$@"; }

reload_line="The page's web process was ended: loading the page again"

fail() {
  echo "FAILED: $scenario: $1"
  echo "--- standard error:"
  cat "$work/stderr"
  [ -z "${web:-}" ] || kill -CONT "$web" 2> /dev/null || true
  exit 1
}
start() {
  ZEPHLORA_DATA="$work/data" "$program" 2> "$work/stderr" &
  pid=$!
}
reloaded() { grep -qxF "$reload_line" "$work/stderr"; }
# Whether the process has ended: gone, or a zombie that nobody has waited for yet.
has_ended() {
  local state
  state=$(ps -o stat= -p "$1" 2> /dev/null || true)
  [ -z "$state" ] || [ "${state:0:1}" = Z ]
}
# Each of the given processes has ended, within two minutes (a killed process takes its moment).
all_ended() {
  local process
  for process in "$@"; do
    for _ in $(seq 1 1200); do
      has_ended "$process" && break
      sleep 0.1
    done
    has_ended "$process" || return 1
  done
}
close_page() {
  "$python" tests/art/close_window.py "$pid" 120 || fail "the live page cannot be closed"
  await_exit
  [ "$status" = 0 ] || fail "closing the page ended the program with $status, not 0"
}

# moment: when the web process is stopped; action: what follows once the dialog shows. Arguments after
# the program choose some of them ("birth reload", say).
scenarios=(
  "birth reload"
  "birth quit"
  "loading answer"
  "loading quit"
  "shown answer"
  "shown reload"
  "shown close"
  "loading terminate"
)
[ "$#" -lt 2 ] || scenarios=("${@:2}")
for scenario in "${scenarios[@]}"; do
  read -r moment action <<< "$scenario"
  for attempt in 1 2 3 4 5 6; do
    start
    [ "$moment" != shown ] || "$python" tests/shell/page_is_live.py "$pid" 120 || fail "the page did not come up"
    web=$(drive stop "$pid" "$moment" 120) || fail "no web process was stopped"
    # A shown page is asked something only when there is something to answer: the player's input.
    [ "$moment" != shown ] || drive poke "$pid" 120 || fail "the window could not be reached"
    drive shown "$pid" 120 && break
    # Stopped at birth before it has told WebKit its pid, a web process makes WebKit end the program (the
    # fatal exit 101 with its line): no trap either. The next run stops the next one anew.
    await_exit
    [ "$moment" = birth ] && [ "$status" = 101 ] && [ "$attempt" -lt 6 ] && grep -q "could not start" "$work/stderr" ||
      fail "the dialog did not show"
    echo "$scenario: WebKit ended the program at once (exit 101); again"
    wait_for_name_released
  done
  webkit=$(drive webkit "$pid" 0)
  case "$action" in
    reload)
      drive press "$pid" Reload 120 || fail "the dialog could not be answered"
      await reloaded || fail "no line said the page is loaded again"
      all_ended "$web" || fail "the stopped web process was not ended"
      "$python" tests/shell/page_is_live.py "$pid" 120 || fail "the reloaded page did not come up"
      drive gone "$pid" 120 || fail "the dialog stayed"
      close_page
      ;;
    quit)
      drive press "$pid" Quit 120 || fail "the dialog could not be answered"
      await_exit
      [ "$status" = 0 ] || fail "Quit ended the program with $status, not 0"
      ;;
    answer)
      kill -CONT "$web"
      drive gone "$pid" 120 || fail "the dialog stayed when the page answered again"
      "$python" tests/shell/page_is_live.py "$pid" 120 || fail "the page did not come up once it answered"
      reloaded && fail "the page was loaded again though it answered"
      close_page
      ;;
    close)
      window=$(xdotool search --onlyvisible --pid "$pid" --name '^zephlora$' | head -n 1)
      [ -n "$window" ] || fail "the program's window was not found"
      "$python" tests/shell/window_manager_close.py "$window" || fail "the close could not be sent"
      await_exit
      [ "$status" = 0 ] || fail "the window manager's close ended the program with $status, not 0"
      ;;
    terminate)
      kill -TERM "$pid"
      await_exit
      [ "$status" = 143 ] || fail "SIGTERM ended the program with $status, not 143"
      ;;
  esac
  # shellcheck disable=SC2086 # one pid a word
  all_ended $webkit || fail "a WebKit process of the program outlived it ($webkit)"
  echo "$scenario: the dialog showed; $action as expected; no WebKit process was left"
  web=""
  wait_for_name_released
done
