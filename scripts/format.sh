#!/usr/bin/env bash
# Formats the C++ (clang-format, .clang-format) and the TypeScript and JavaScript (Prettier,
# .prettierrc.json) in place. scripts/check-format.sh checks the same without changing anything.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/format-files.sh
clang-format -i "${cpp_files[@]}"
npx prettier --log-level warn --write "${page_files[@]}"
