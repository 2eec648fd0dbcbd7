#!/usr/bin/env bash
# Runs a command on the current display under a minimal window manager (evilwm, without borders, drawing
# with the X core font "fixed" of xfonts-base), which, like a desktop's, carries a window's resize out after
# the request has returned. The command starts once the manager has announced itself on the display's root
# window (_NET_SUPPORTING_WM_CHECK), which it does after taking over the management of windows.
# Usage: with_window_manager.sh COMMAND...
set -uo pipefail
evilwm --bw 0 -fn fixed >/dev/null 2>&1 &
manager=$!
# A guard far beyond the moment it takes: two minutes.
for _ in $(seq 1 1200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$manager" 2>/dev/null || { echo "with_window_manager: evilwm ended" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "with_window_manager: evilwm did not start" >&2; exit 1; }
status=0
"$@" || status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit "$status"
