#!/usr/bin/env bash
# The real zephlora executable on a virtual display: it opens its window (1350 x 806) on the embedded
# page and stays up; what killed writes of earlier runs left in its data folder goes, another program's
# file of the same name stays; a second launch hands over and exits 0, also without a session bus, and
# also beside a first instance that cannot answer (stopped; the time that launch took is printed); the
# page's close button ends the program with 0; without a bus and a runtime folder the data folder holds
# the lock and the socket, however long its path, and a second launch still hands over, also after an
# instance killed with -9, and past a lock name that is a link (a launch that can take no lock at all runs
# and says so);
# a data folder that cannot be created ends start-up with
# "Open journal profile" and exit code 101.
# Usage: zephlora_window_test.sh <path to zephlora>   (inside scripts/with-desktop.sh)
set -uo pipefail
exe=$1
work=$(mktemp -d -t zephlora-window-test.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# The id of the first window the process shows, waiting up to two minutes.
window_of() {
  local pid=$1 id
  for _ in $(seq 1 240); do
    id=$(xdotool search --onlyvisible --pid "$pid" --name '^zephlora$' 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.5
  done
  return 1
}

# Waits up to two minutes for the window to show more than a blank page: the page's text gives many colours.
wait_for_drawn_page() {
  local id=$1 shot=$2 colours=0
  for _ in $(seq 1 120); do
    import -window "$id" "$shot" 2>/dev/null && colours=$(convert "$shot" -format %k info: 2>/dev/null || echo 0)
    [ "${colours:-0}" -ge 8 ] && return 0
    sleep 1
  done
  echo "the window shows $colours colours" >&2
  return 1
}

# Starts zephlora in the background with the given environment; its process id goes to $first.
start_first() {
  local label=$1; shift
  env "$@" "$exe" >"$work/$label.log" 2>&1 &
  first=$!
  pids+=("$first")
}

second_launch_exits_0() {
  local label=$1; shift
  timeout 120 env "$@" "$exe" --native-smoke >"$work/$label-second.log" 2>&1
  local status=$?
  [ "$status" -eq 0 ] || { fail "$label: the second launch exited with $status"; cat "$work/$label-second.log" >&2; }
}

# 1. The window with the page, and the hand-over through the session bus.
data="$work/data one"
# Sharing already decided, so no consent dialog shows.
mkdir -p "$data"
printf '%s' '{"Images":"","Language":"en","ShareReplays":false,"Zoom":100}' >"$data/settings.json"
# Left by writes of ours that were killed (marked as ours), and by another program (not marked). The mark
# is a user extended attribute: where the temporary folder keeps none (a tmpfs before Linux 6.6), no file
# there can be ours, and only the removal of ours is left unchecked.
mkdir -p "$data/imports"
marked=true
for leftover in "$data/.tmpLeft01" "$data/imports/.tmpLeft02"; do
  printf 'partial' >"$leftover"
  "${ZEPHLORA_PYTHON:-python3}" -c 'import os, sys; os.setxattr(sys.argv[1], "user.zephlora.temporary", b"")' \
    "$leftover" 2>/dev/null || marked=false
done
if ! "$marked"; then
  echo "the temporary folder keeps no user extended attributes: the removal of killed writes' files is not checked"
  rm -f "$data/.tmpLeft01" "$data/imports/.tmpLeft02"
fi
printf 'kept' >"$data/.tmpAbC123"
start_first first ZEPHLORA_DATA="$data"
if id=$(window_of "$first"); then
  for _ in $(seq 1 240); do
    [ -e "$data/.tmpLeft01" ] || [ -e "$data/imports/.tmpLeft02" ] || break
    sleep 0.5
  done
  [ -e "$data/.tmpLeft01" ] || [ -e "$data/imports/.tmpLeft02" ] && fail "leftovers of killed writes were not removed"
  [ "$(cat "$data/.tmpAbC123")" = kept ] || fail "another program's temporary file was removed"
  geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
  [ "$geometry" = "1350x806" ] || fail "window geometry is $geometry, not 1350x806"
  wait_for_drawn_page "$id" "$work/window.png" || fail "the window shows a blank page"
  [ -n "${ZEPHLORA_SCREENSHOT:-}" ] && cp "$work/window.png" "$ZEPHLORA_SCREENSHOT"
  [ -d "$data/imports" ] || fail "imports was not created in the data folder"
  second_launch_exits_0 bus ZEPHLORA_DATA="$data"
  kill -0 "$first" 2>/dev/null || fail "the first instance ended after the second launch"
  windows=$(xdotool search --onlyvisible --name '^zephlora$' 2>/dev/null | wc -l)
  [ "$windows" -eq 1 ] || fail "$windows windows are open after the second launch"
  # A first instance that cannot answer (stopped): the second gives up looking for it and exits 0 (it looks
  # for a second; two minutes guard against a launch that waits for good).
  kill -STOP "$first"
  started=$(date +%s%N)
  timeout 120 env ZEPHLORA_DATA="$data" "$exe" >"$work/stopped-second.log" 2>&1
  status=$?
  took=$(( ($(date +%s%N) - started) / 1000000 ))
  kill -CONT "$first"
  echo "a second launch beside a stopped first instance exited $status after $took ms"
  [ "$status" -eq 0 ] || { fail "beside a stopped first instance, the second launch exited with $status"; cat "$work/stopped-second.log" >&2; }
  windows=$(xdotool search --onlyvisible --name '^zephlora$' 2>/dev/null | wc -l)
  [ "$windows" -eq 1 ] || fail "$windows windows are open after the launch beside a stopped instance"
  # The close button at the right end of the page's title bar closes the window, which ends the program.
  xdotool mousemove --window "$id" 1328 18 click 1
  for _ in $(seq 1 240); do kill -0 "$first" 2>/dev/null || break; sleep 0.5; done
  if kill -0 "$first" 2>/dev/null; then
    fail "the page's close button did not end the program"
  else
    wait "$first"
    status=$?
    [ "$status" -eq 0 ] || fail "closing the window ended the program with $status"
  fi
else
  fail "no window appeared"; cat "$work/first.log" >&2
fi
kill "$first" 2>/dev/null; wait "$first" 2>/dev/null

# 2. The same without a session bus: the lock file and socket in the runtime folder take over.
nobus="unix:path=$work/no-bus"
start_first nobus DBUS_SESSION_BUS_ADDRESS="$nobus" ZEPHLORA_DATA="$data"
if window_of "$first" >/dev/null; then
  second_launch_exits_0 nobus DBUS_SESSION_BUS_ADDRESS="$nobus" ZEPHLORA_DATA="$data"
  kill -0 "$first" 2>/dev/null || fail "without a bus, the first instance ended after the second launch"
  windows=$(xdotool search --onlyvisible --name '^zephlora$' 2>/dev/null | wc -l)
  [ "$windows" -eq 1 ] || fail "without a bus, $windows windows are open after the second launch"
else
  fail "without a bus, no window appeared"; cat "$work/nobus.log" >&2
fi
kill "$first" 2>/dev/null; wait "$first" 2>/dev/null

# 3. Without a session bus and without a runtime folder that can hold the lock (XDG_RUNTIME_DIR unset, and
# GLib's stand-in, the cache folder, cannot be made, as with a home folder that cannot be written; or
# XDG_RUNTIME_DIR naming no folder): the lock and socket go into the data folder, and a second launch
# hands over and exits 0, with one window open and the settings as they were. The second case's data
# folder has a path longer than a socket address holds.
touch "$work/no folder"
long_data="$work/$(printf 'a-long-folder-name-%.0s' 1 2 3 4 5 6)/data"
mkdir -p "$long_data"
cp "$data/settings.json" "$long_data/settings.json"
# The second launch's status in $second_status once it has ended; fails at once when it shows a window.
second_launch_hands_over() {
  local label=$1; shift
  env "$@" "$exe" >"$work/$label-second.log" 2>&1 &
  local second=$!
  pids+=("$second")
  for _ in $(seq 1 1200); do
    kill -0 "$second" 2>/dev/null || break
    if [ -n "$(xdotool search --all --onlyvisible --pid "$second" --name '^zephlora$' 2>/dev/null)" ]; then
      fail "$label: the second launch opened a window of its own"
      break
    fi
    sleep 0.1
  done
  kill "$second" 2>/dev/null
  wait "$second"
  second_status=$?
}
# Two launches on the data folder $2 with no bus and the environment that follows (env's options and
# assignments).
two_launches_without_runtime_folder() {
  local label=$1 folder=$2; shift 2
  cp "$folder/settings.json" "$work/settings-before.json"
  start_first "norun-$label" "$@" DBUS_SESSION_BUS_ADDRESS="$nobus" ZEPHLORA_DATA="$folder"
  if window_of "$first" >/dev/null; then
    [ -e "$folder/org.kestrava.tracker.lock" ] || fail "$label: no lock file in the data folder"
    # However long the folder's path, the socket is in it, not under a name cut short somewhere above it.
    [ -S "$folder/org.kestrava.tracker.socket" ] || fail "$label: no socket in the data folder"
    second_launch_hands_over "$label" "$@" DBUS_SESSION_BUS_ADDRESS="$nobus" ZEPHLORA_DATA="$folder"
    [ "$second_status" -eq 0 ] || fail "$label: the second launch exited with $second_status"
    if grep -q "did not answer" "$work/$label-second.log"; then
      fail "$label: the second launch did not reach the first"; cat "$work/$label-second.log" >&2
    fi
    kill -0 "$first" 2>/dev/null || fail "$label: the first instance ended after the second launch"
    windows=$(xdotool search --onlyvisible --name '^zephlora$' 2>/dev/null | wc -l)
    [ "$windows" -eq 1 ] || fail "$label: $windows windows are open after the second launch"
    cmp -s "$work/settings-before.json" "$folder/settings.json" || fail "$label: the settings changed"
  else
    fail "$label: no window appeared"; cat "$work/norun-$label.log" >&2
  fi
  kill "$first" 2>/dev/null; wait "$first" 2>/dev/null
}
two_launches_without_runtime_folder "no runtime folder, no cache folder" "$data" \
  -u XDG_RUNTIME_DIR "XDG_CACHE_HOME=$work/no folder/cache"
two_launches_without_runtime_folder "runtime folder missing, long data folder" "$long_data" \
  "XDG_RUNTIME_DIR=$work/no folder/runtime"
# A first instance killed with -9 leaves its socket behind: the next launch starts all the same, and the
# one after it hands over to that one.
start_first killed DBUS_SESSION_BUS_ADDRESS="$nobus" ZEPHLORA_DATA="$long_data" "XDG_RUNTIME_DIR=$work/no folder/runtime"
if window_of "$first" >/dev/null; then
  kill -KILL "$first"; wait "$first" 2>/dev/null
  [ -S "$long_data/org.kestrava.tracker.socket" ] || fail "the killed instance left no socket to test with"
  two_launches_without_runtime_folder "after an instance killed with -9" "$long_data" \
    "XDG_RUNTIME_DIR=$work/no folder/runtime"
else
  fail "killed: no window appeared"; cat "$work/killed.log" >&2
fi
# A lock name in the runtime folder that is a link (to a file that does not exist yet) is not followed:
# the runtime folder cannot hold the lock, the data folder takes it, and nothing is made where the link
# points.
mkdir -m 700 "$work/linked runtime"
ln -s "$work/link target" "$work/linked runtime/org.kestrava.tracker.lock"
linked_data="$work/linked data"
mkdir -p "$linked_data"
cp "$data/settings.json" "$linked_data/settings.json"
two_launches_without_runtime_folder "lock name a link" "$linked_data" "XDG_RUNTIME_DIR=$work/linked runtime"
[ -e "$work/link target" ] && fail "the link in the lock's place was followed"
# The lock held by a process that does not answer: a second launch says so and exits 0, with no window.
exec 9<"$long_data/org.kestrava.tracker.lock"
flock 9
second_launch_hands_over "lock held" "XDG_RUNTIME_DIR=$work/no folder/runtime" DBUS_SESSION_BUS_ADDRESS="$nobus" \
  ZEPHLORA_DATA="$long_data"
exec 9<&-
[ "$second_status" -eq 0 ] || fail "beside a lock that does not answer, the launch exited with $second_status"
grep -q "^zephlora is already running, but did not answer: " "$work/lock held-second.log" ||
  { fail "beside a lock that does not answer, the launch did not say so"; cat "$work/lock held-second.log" >&2; }

# Nowhere to take a lock (the data folder's lock file is a folder): the launch runs, and says that it
# cannot keep a second launch from opening beside it.
rm -f "$long_data/org.kestrava.tracker.lock" && mkdir "$long_data/org.kestrava.tracker.lock"
start_first "no lock" "XDG_RUNTIME_DIR=$work/no folder/runtime" DBUS_SESSION_BUS_ADDRESS="$nobus" ZEPHLORA_DATA="$long_data"
if window_of "$first" >/dev/null; then
  grep -q "^No single-instance lock could be taken: .*; zephlora runs, but cannot keep a second launch from opening beside it$" \
    "$work/no lock.log" || { fail "without a lock, the launch did not say so"; cat "$work/no lock.log" >&2; }
else
  fail "without a lock, no window appeared"; cat "$work/no lock.log" >&2
fi
kill "$first" 2>/dev/null; wait "$first" 2>/dev/null

# 4. A data folder that cannot be created: fatal, exit code 101, no window.
touch "$work/a file"
ZEPHLORA_DATA="$work/a file/data" timeout 120 "$exe" >"$work/fatal.out" 2>"$work/fatal.err"
status=$?
[ "$status" -eq 101 ] || fail "an uncreatable data folder exited with $status, not 101"
grep -q '^Open journal profile: "' "$work/fatal.err" || { fail "no Open journal profile message"; cat "$work/fatal.err" >&2; }

[ "$failed" -eq 0 ] && echo "zephlora window test passed"
exit "$failed"
