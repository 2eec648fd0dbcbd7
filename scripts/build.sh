#!/usr/bin/env bash
# Builds the page and the host into build/. Run scripts/setup.sh first (the two README commands do).
# Arguments go to `cmake --build`: scripts/build.sh --target zephlora builds only the program and its bridge.
# ZEPHLORA_TESTS=OFF configures without the tests and benchmarks (scripts/run.sh, without the test tools).
set -euo pipefail
cd "$(dirname "$0")/.."
# The build's page steps run on the project's pinned Node (see scripts/setup.sh), as npm's commands do.
export PATH="$PWD/node_modules/.bin:$PATH"
npm run --silent build
options=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
[ -z "${ZEPHLORA_TESTS:-}" ] || options+=(-DZEPHLORA_TESTS="$ZEPHLORA_TESTS")
cmake -S . -B build "${options[@]}"
cmake --build build -j "$(nproc)" "$@"
