# Sourced by the end-to-end scripts that start the real program as $pid: waits for what it does, each
# bounded by two minutes against a hang.

# Polls every tenth of a second, for at most two minutes, until the command succeeds; gives up at once
# when the program has ended.
await() {
  for _ in $(seq 1 1200); do
    "$@" && return 0
    kill -0 "$pid" 2> /dev/null || return 1
    sleep 0.1
  done
  return 1
}
# Sets $status to the program's exit status once it has ended by itself (within two minutes), else to
# "still running".
await_exit() {
  for _ in $(seq 1 1200); do
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2> /dev/null; then
    status="still running"
    return 0
  fi
  status=0
  wait "$pid" || status=$?
  pid=""
}
