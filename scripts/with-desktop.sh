#!/usr/bin/env bash
# Runs a command inside a scratch desktop session: Xvfb, a private D-Bus session bus and an unlocked
# gnome-keyring (the Secret Service), with HOME and the XDG folders in a scratch folder.
set -euo pipefail
scratch=$(mktemp -d /tmp/zephlora-desktop.XXXXXX)
# The desktop's document portal may have mounted its file system in the runtime folder; let it go first.
cleanup() {
  fusermount -u -z "$scratch/runtime/doc" 2> /dev/null || true
  rm -rf "$scratch" 2> /dev/null || true
}
trap cleanup EXIT
mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/data" "$scratch/config" "$scratch/cache"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_HOME="$scratch/data" \
  XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
inner='eval "$(printf %s zephlora-test | gnome-keyring-daemon --unlock --components=secrets)"; export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK; exec "$@"'
# Not exec: the scratch folder is removed when the command has ended. The display number starts at a
# random place, so desktops started at the same moment seldom race for one number.
status=0
xvfb-run -a -n "$((100 + RANDOM % 800))" -s "-screen 0 1920x1080x24" dbus-run-session -- sh -c "$inner" sh "$@" || status=$?
exit "$status"
