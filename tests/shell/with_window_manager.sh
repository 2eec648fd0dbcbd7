#!/usr/bin/env bash
# Runs a command on the current display under a minimal window manager (evilwm, without borders), which,
# like a desktop's, carries a window's resize out after the request has returned.
# Usage: with_window_manager.sh COMMAND...
set -uo pipefail
evilwm --bw 0 >/dev/null 2>&1 &
manager=$!
sleep 0.5
status=0
"$@" || status=$?
kill "$manager" 2>/dev/null
exit "$status"
