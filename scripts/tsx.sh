#!/usr/bin/env bash
# Runs a TypeScript file with tsx, as `npx tsx` does, on the project's own Node (node_modules/.bin, not the
# system's), with what tsx keeps in the temporary folder (its caches and its processes' sockets) in a scratch
# folder of its own, removed when it ends.
# Usage: scripts/tsx.sh FILE.ts [arguments...]
set -euo pipefail
bin="$(cd "$(dirname "$0")/.." && pwd)/node_modules/.bin"
tsx="$bin/tsx"
scratch=$(mktemp -d -t zephlora-tsx.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
status=0
PATH="$bin:$PATH" TMPDIR="$scratch" "$tsx" "$@" || status=$?
exit "$status"
