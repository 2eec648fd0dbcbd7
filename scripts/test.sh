#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: page tests, then host tests (unit, shell and
# end-to-end) under a virtual display, a private D-Bus session and an unlocked keyring; then the host
# unit tests once more built with the sanitizers, and every fuzz target briefly on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the run puts in the temporary folder (the tests' scratch folders, Node's and tsx's caches) goes into
# one folder of its own, removed when the run ends, so the machine's temporary folder is left as it was.
run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/zephlora-test-run.XXXXXX")
trap 'rm -rf "$run_tmp"' EXIT
export TMPDIR="$run_tmp"
scripts/setup.sh --tests
ZEPHLORA_TESTS=ON scripts/build.sh
npm run --silent typecheck
scripts/check-format.sh
npm test
scripts/with-desktop.sh ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/sanitize.sh
scripts/fuzz.sh --ci 15
