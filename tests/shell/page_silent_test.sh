#!/usr/bin/env bash
# The real program when its page's web process stops answering (stopped with SIGSTOP, as a page stuck in a
# loop would leave it): at birth, during the page's load, and once the page is shown, where the player moves
# the pointer over the window and clicks once. Each time the program's own dialog shows; "Reload" brings a
# live page (and a page that stops again after a reload brings the dialog again), "Quit" ends the program
# with none of its WebKit processes left running, Escape and the dialog's close wait (the stopped process
# stays, and the dialog comes again), and a page that answers again (SIGCONT) takes the dialog away. The
# window manager's close, or a plain kill (SIGTERM), while the web process is stopped leaves nothing running
# either. Every wait awaits an event (a dialog, a line, a process), bounded by minutes, but for the dialog
# itself: the program's own watch brings it within seconds, WebKit's own report of a silent process only
# after a minute or two, so the dialog is given a minute. The seconds from the click (or, for a page not
# yet shown, the start) to the dialog are printed.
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
reloaded_twice() { [ "$(grep -cxF "$reload_line" "$work/stderr")" -ge 2 ]; }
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
now() { date +%s.%N; }
seconds_since() { awk -v from="$1" -v to="$(now)" 'BEGIN { printf "%.1f", to - from }'; }
program_window() { xdotool search --all --onlyvisible --pid "$pid" --name '^zephlora$' | head -n 1; }
# As a player at a frozen window: moves the pointer over it, then clicks once.
move_and_click() {
  local window
  window=$(program_window)
  [ -n "$window" ] || return 1
  xdotool mousemove --window "$window" 300 200 && xdotool mousemove --window "$window" 320 210 && xdotool click 1
}
dialog_window() { xdotool search --all --onlyvisible --pid "$pid" --name '^The page is not responding$' | head -n 1; }
# Escape on the focused dialog, or the window manager's close sent to it.
escape_dialog() {
  local window
  window=$(dialog_window)
  [ -n "$window" ] && xdotool windowfocus --sync "$window" key Escape
}
close_dialog() {
  local window
  window=$(dialog_window)
  [ -n "$window" ] && "$python" tests/shell/window_manager_close.py "$window"
}
# The dialog was answered as "Wait": it has gone, the stopped process lives on and nothing was reloaded;
# the page still stopped, the dialog comes again; once the process goes on, the dialog goes for good.
waits() {
  drive gone "$pid" 120 || fail "the dialog stayed"
  has_ended "$web" && fail "the stopped web process was ended"
  drive shown "$pid" 60 || fail "the dialog did not come again for the page that still does not answer"
  reloaded && fail "the page was loaded again though the player waited"
  kill -CONT "$web"
  drive gone "$pid" 120 || fail "the dialog stayed when the page answered again"
  "$python" tests/shell/page_is_live.py "$pid" 120 || fail "the page did not come up once it answered"
  close_page
}
# Stops the shown page's web process and clicks; sets $web and $asked_after (seconds from the click).
stop_shown_and_click() {
  web=$(drive stop "$pid" shown 120) || fail "no web process was stopped"
  clicked=$(now)
  move_and_click || fail "the window could not be reached"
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
  "shown reload-again"
  "shown escape"
  "shown dismiss"
  "shown close"
  "loading terminate"
)
[ "$#" -lt 2 ] || scenarios=("${@:2}")
for scenario in "${scenarios[@]}"; do
  read -r moment action <<< "$scenario"
  for attempt in 1 2 3 4 5 6; do
    started=$(now)
    start
    [ "$moment" != shown ] || "$python" tests/shell/page_is_live.py "$pid" 120 || fail "the page did not come up"
    if [ "$moment" = shown ]; then
      # A shown page is asked something only when there is something to answer: the player's input.
      stop_shown_and_click
    else
      web=$(drive stop "$pid" "$moment" 120) || fail "no web process was stopped"
    fi
    # The program's own watch asks within seconds (its patience, or the load's 15 s); WebKit's own report
    # of a silent process can take two minutes, so a dialog that takes a minute did not come from the watch.
    drive shown "$pid" 60 && break
    # Stopped at birth before it has told WebKit its pid, a web process makes WebKit end the program (the
    # fatal exit 101 with its line): no trap either. The next run stops the next one anew.
    await_exit
    [ "$moment" = birth ] && [ "$status" = 101 ] && [ "$attempt" -lt 6 ] && grep -q "could not start" "$work/stderr" ||
      fail "the dialog did not show"
    echo "$scenario: WebKit ended the program at once (exit 101); again"
    wait_for_name_released
  done
  if [ "$moment" = shown ]; then
    echo "$scenario: the dialog showed $(seconds_since "$clicked") s after the click"
  else
    echo "$scenario: the dialog showed $(seconds_since "$started") s after the start"
  fi
  webkit=$(drive webkit "$pid" 0)
  case "$action" in
    reload | reload-again)
      drive press "$pid" Reload 120 || fail "the dialog could not be answered"
      await reloaded || fail "no line said the page is loaded again"
      all_ended "$web" || fail "the stopped web process was not ended"
      "$python" tests/shell/page_is_live.py "$pid" 120 || fail "the reloaded page did not come up"
      drive gone "$pid" 120 || fail "the dialog stayed"
      if [ "$action" = reload-again ]; then
        # Within the minute after that reload, the new page stops too: the player is asked again, and a
        # second reload is no crash either.
        first_web=$web
        webkit="$webkit $(drive webkit "$pid" 0)"
        stop_shown_and_click
        [ "$web" != "$first_web" ] || fail "the reloaded page kept its stopped process"
        drive shown "$pid" 60 || fail "the dialog did not show for the reloaded page"
        echo "$scenario: the dialog showed again $(seconds_since "$clicked") s after the click"
        drive press "$pid" Reload 120 || fail "the dialog could not be answered again"
        all_ended "$web" || fail "the second stopped web process was not ended"
        await reloaded_twice || fail "no line said the page is loaded again a second time"
        grep -q "^Run zephlora: " "$work/stderr" && fail "the player's second reload was counted as a crash"
        "$python" tests/shell/page_is_live.py "$pid" 120 ||
          fail "the page did not come up after the second reload (the program ended with ${status:-?})"
      fi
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
    escape)
      escape_dialog || fail "Escape could not be pressed on the dialog"
      waits
      ;;
    dismiss)
      close_dialog || fail "the dialog could not be closed"
      waits
      ;;
    close)
      window=$(program_window)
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
