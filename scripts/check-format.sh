#!/usr/bin/env bash
# Fails, listing the files, when C++, TypeScript or JavaScript is not formatted as scripts/format.sh would
# format it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/format-files.sh
status=0
unformatted=()
for file in "${cpp_files[@]}"; do
  clang-format --dry-run -Werror "$file" > /dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'not formatted (clang-format): %s\n' "${unformatted[@]}"
  status=1
fi
npx prettier --log-level warn --check "${page_files[@]}" || status=1
[ "$status" -eq 0 ] && echo "formatting: C++, TypeScript and JavaScript as scripts/format.sh leaves them"
[ "$status" -eq 0 ] || echo "run scripts/format.sh to format them"
exit "$status"
