#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: page tests, then host tests (unit, shell and
# end-to-end) under a virtual display, a private D-Bus session and an unlocked keyring; then the host
# unit tests once more built with the sanitizers, and every fuzz target briefly on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
ZEPHLORA_TESTS=ON scripts/build.sh
npm run --silent typecheck
scripts/check-format.sh
npm test
scripts/with-desktop.sh ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/sanitize.sh
scripts/fuzz.sh --ci 15
