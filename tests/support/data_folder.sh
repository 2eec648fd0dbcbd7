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
