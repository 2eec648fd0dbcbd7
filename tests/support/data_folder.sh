# Sourced by the end-to-end scripts that start the real program: a scratch data folder with an English interface, sharing answered,
# and a replay folder ($work/replays) that the caller fills. Removes it all and stops the program at exit.
work=$(mktemp -d -t zephlora-e2e.XXXXXX)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data" "$work/replays"
printf %s "$work/replays" > "$work/data/folder.txt"
printf '{"Images":"","Language":"en","ShareReplays":false,"Zoom":100}' > "$work/data/settings.json"
printf 1 > "$work/data/tauri-sharing-consent"

# Waits until no process owns the program's name on the session bus. An instance that has just ended can
# hold it a moment longer (the bus notices its end in its own time); a launch meanwhile would hand over to it.
wait_for_name_released() {
  local id
  id=$(sed -n 's/.*application_id = "\([^"]*\)".*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../../src/base/application_id.h")
  for _ in $(seq 1 1200); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner "string:$id" 2> /dev/null | grep -q "boolean false" && return 0
    sleep 0.1
  done
  echo "the name $id is still owned after two minutes" >&2
  return 1
}
