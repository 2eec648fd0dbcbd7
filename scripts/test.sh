#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: page tests, then host tests (unit, shell and
# end-to-end) under a virtual display, a private D-Bus session and an unlocked keyring.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
npm run --silent typecheck
npm test
scripts/with-desktop.sh ctest --test-dir build --output-on-failure -j "$(nproc)"
