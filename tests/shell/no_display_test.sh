#!/usr/bin/env bash
# The real program started where no display can be opened: the fatal "Run zephlora" start-up failure, exit
# code 101, naming the cause; in the smoke-test mode too, whose own failure code (1) it must not be taken for.
# Needs no display. Usage: no_display_test.sh <path to zephlora>
set -uo pipefail
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zephlora-no-display.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0

# Runs the program with its data and profile folders in the scratch folder and the display variables given.
expect_fatal() {
  local label=$1 line=$2
  shift 2
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME="$work/share" XDG_CACHE_HOME="$work/cache" \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" ZEPHLORA_DATA="$work/data" \
    timeout 120 "$@" > "$work/out" 2> "$work/err" || status=$?
  if [ "$status" -ne 101 ]; then
    echo "FAILED: $label exited with $status, not 101"
    cat "$work/err"
    failed=1
  elif ! grep -qxF "$line" "$work/err"; then
    echo "FAILED: $label did not write: $line"
    cat "$work/err"
    failed=1
  else
    echo "$label: exit 101, $line"
  fi
}

mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
unset_both="Run zephlora: Cannot open a display: DISPLAY and WAYLAND_DISPLAY are not set"
expect_fatal "no display" "$unset_both" "$program"
expect_fatal "no display, smoke-test mode" "$unset_both" "$program" --native-smoke
expect_fatal "a display that is not there" 'Run zephlora: Cannot open a display: DISPLAY is ":65000"' \
  env DISPLAY=:65000 "$program"
exit "$failed"
