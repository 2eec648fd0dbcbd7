#!/usr/bin/env bash
# Runs a command inside a scratch desktop session: Xvfb, a private D-Bus session bus and an unlocked
# gnome-keyring (the Secret Service), with HOME, the XDG folders and the temporary folder in a scratch folder.
set -euo pipefail
scratch=$(mktemp -d -t zephlora-desktop.XXXXXX)
# The desktop's document portal may have mounted its file system in the runtime folder; let it go first.
xvfb=""
# Xvfb makes the X servers' socket folder when the machine has none; it goes again at the end, when empty
# (another display's socket keeps it).
x11_folder=/tmp/.X11-unix
made_x11_folder=""
[ -e "$x11_folder" ] || made_x11_folder=yes
cleanup() {
  [ -z "$xvfb" ] || { kill "$xvfb" 2> /dev/null; wait "$xvfb" 2> /dev/null; } || true
  [ -z "$made_x11_folder" ] || rmdir "$x11_folder" 2> /dev/null || true
  fusermount -u -z "$scratch/runtime/doc" 2> /dev/null || true
  rm -rf "$scratch" 2> /dev/null || true
}
trap cleanup EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/data" "$scratch/config" "$scratch/cache"
# What the command puts in the temporary folder (tsx's caches among it) goes with the scratch folder. A
# desktop started inside another keeps the outer one's, so the paths made there do not grow with each.
if [ "${TMPDIR:-}" != "${ZEPHLORA_DESKTOP_TMPDIR:-}" ] || [ -z "${TMPDIR:-}" ]; then
  mkdir "$scratch/tmp"
  export TMPDIR="$scratch/tmp" ZEPHLORA_DESKTOP_TMPDIR="$scratch/tmp"
fi
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data" \
  XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
inner='eval "$(printf %s zephlora-test | gnome-keyring-daemon --unlock --components=secrets)"; export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK; exec "$@"'
# Xvfb picks a free display number itself (-displayfd), so desktops started at the same moment never race
# for one number; it writes the number once it accepts connections. It never resets (-noreset): by default
# an X server resets itself whenever its last client leaves, and drops every client that has connected but
# is not set up yet, so a program starting while a short-lived client (xdpyinfo below, the accessibility
# library reading the root window) disconnects would end with "cannot open display", more so under load.
start_display() {
  : > "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3> "$scratch/display" 2> "$scratch/xvfb.log" &
  xvfb=$!
  for _ in $(seq 1 300); do
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb" 2> /dev/null || return 1
    sleep 0.1
  done
  [ -s "$scratch/display" ] || return 1
  DISPLAY=":$(head -n 1 "$scratch/display")"
  export DISPLAY
  # Under a full parallel test run a display has now and then refused its first client; a display that
  # cannot be reached is replaced by a new one.
  xdpyinfo > /dev/null 2>&1
}
for attempt in 1 2 3; do
  start_display && break
  echo "with-desktop: display attempt $attempt failed:" >&2
  cat "$scratch/xvfb.log" >&2
  { kill "$xvfb" && wait "$xvfb"; } 2> /dev/null || true
  xvfb=""
  [ "$attempt" -lt 3 ] || exit 1
done
# Not exec: Xvfb is stopped and the scratch folder removed when the command has ended.
status=0
dbus-run-session -- sh -c "$inner" sh "$@" || status=$?
if [ "$status" -ne 0 ]; then
  kill -0 "$xvfb" 2> /dev/null || echo "with-desktop: the virtual display $DISPLAY had ended" >&2
  tail -n 20 "$scratch/xvfb.log" >&2
fi
exit "$status"
