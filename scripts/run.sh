#!/usr/bin/env bash
# Sets everything up, builds, and starts zephlora. Installs only what building and running need; a build
# folder that scripts/test.sh has set up keeps its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
tests=OFF
grep -qx 'ZEPHLORA_TESTS:BOOL=ON' build/CMakeCache.txt 2> /dev/null && dpkg-query -W -f='${Status}' libgtest-dev 2> /dev/null | grep -q "install ok installed" && tests=ON
ZEPHLORA_TESTS=$tests scripts/build.sh --target zephlora
exec build/zephlora "$@"
