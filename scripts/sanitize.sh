#!/usr/bin/env bash
# Builds the host unit tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ and
# runs them once under the scratch desktop; any fault the sanitizers see fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZEPHLORA_SANITIZE=ON > /dev/null
cmake --build build-sanitize --target zephlora_tests -j "${SANITIZE_JOBS:-$(nproc)}" > /dev/null
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
scripts/with-desktop.sh build-sanitize/zephlora_tests --gtest_brief=1
