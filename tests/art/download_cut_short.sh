#!/usr/bin/env bash
# The real program and a card-art download that hangs (through a proxy that never answers): killed
# mid-download, it leaves its scratch folder with "download.zip"; the next start's installation removes
# it; closed from its title bar mid-download, it leaves nothing behind.
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/support/own_desktop.sh"

source "$root/tests/support/data_folder.sh"

cd "$root"
"${ZEPHLORA_PYTHON:-python3}" tests/art/stall_proxy.py "$work/port" &
proxy=$!
trap 'kill "$proxy" 2> /dev/null || true; cleanup' EXIT
for _ in $(seq 1 1200); do [ -s "$work/port" ] && break; sleep 0.1; done
export https_proxy="http://127.0.0.1:$(cat "$work/port")" HTTPS_PROXY="http://127.0.0.1:$(cat "$work/port")"
unset no_proxy NO_PROXY

fail() {
  echo "FAILED: $1"
  ls -la "$work/data"
  cat "$work/program.log"
  exit 1
}
# The scratch folders of the data folder that hold a download.
downloads() { find "$work/data" -mindepth 2 -maxdepth 2 -path "$work/data/.tmp*/download.zip" -printf '%h\n' | sort; }
wait_for_download_other_than() {
  for _ in $(seq 1 600); do
    local found
    found=$(downloads | grep -vxF "${1:-none}" | head -n 1 || true)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.2
  done
  return 1
}
start() {
  ZEPHLORA_DATA="$work/data" "$program" > "$work/program.log" 2>&1 &
  pid=$!
}

start
stale=$(wait_for_download_other_than) || fail "the download did not begin"
kill -KILL "$pid"
wait "$pid" 2> /dev/null || true
wait_for_name_released || fail "the killed instance still holds its bus name"
pid=""
[ -f "$stale/download.zip" ] || fail "a killed run's scratch folder is expected to stay"

start
running=$(wait_for_download_other_than "$stale") || fail "the second download did not begin"
[ ! -e "$stale" ] || fail "the next installation left the earlier run's folder $stale"
"${ZEPHLORA_PYTHON:-python3}" tests/art/close_window.py "$pid" 300 || fail "the window could not be closed"
for _ in $(seq 1 1200); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$pid" 2> /dev/null && fail "the program did not end when its window was closed"
pid=""
[ -z "$(find "$work/data" -mindepth 1 -maxdepth 1 -name '.tmp*')" ] || fail "closing mid-download left $running"
echo "no scratch folder outlives a download cut short"
