#!/usr/bin/env bash
# Runs a command on a session bus of its own whose Secret Service is the stand-in of
# standin_secret_service.py; the command finds the stand-in's record and release files in
# ZEPHLORA_TEST_RECORD and ZEPHLORA_TEST_RELEASE. Usage: with_standin_secret_service.sh COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d -t zephlora-standin-secrets.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export ZEPHLORA_TEST_RECORD="$scratch/record" ZEPHLORA_TEST_RELEASE="$scratch/release"
# The stand-in writes its ready file once it owns the Secret Service's name; a guard of two minutes.
inner='
"${ZEPHLORA_PYTHON:-python3}" "$0" "$ZEPHLORA_TEST_RECORD" "$ZEPHLORA_TEST_RELEASE" "$ZEPHLORA_TEST_RECORD.ready" &
service=$!
for _ in $(seq 1 1200); do
  [ -e "$ZEPHLORA_TEST_RECORD.ready" ] && break
  kill -0 "$service" 2>/dev/null || { echo "the stand-in Secret Service ended" >&2; exit 1; }
  sleep 0.1
done
[ -e "$ZEPHLORA_TEST_RECORD.ready" ] || { echo "the stand-in Secret Service did not start" >&2; exit 1; }
status=0
"$@" || status=$?
kill "$service" 2>/dev/null
wait "$service" 2>/dev/null
exit "$status"'
dbus-run-session -- bash -c "$inner" "$here/standin_secret_service.py" "$@"
