#!/usr/bin/env bash
# Sets everything up, builds, and starts zephlora.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --target zephlora
exec build/zephlora "$@"
