#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer, libFuzzer) in
# build-fuzz/ and runs every target for a number of seconds, at most four at a time.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   each target SECONDS long (default 60), its corpus growing in
#                                           build-fuzz/corpus/<target> from the seeds in fuzz/corpus/<target>
#   scripts/fuzz.sh --ci [SECONDS]          each target SECONDS long (default 15) from the seeds alone,
#                                           in a scratch corpus that is thrown away
#
# Findings are saved in build-fuzz/findings/<target>/; the exit status is 1 when a target found one.
# The executions of each target are printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

ci=0
if [ "${1:-}" = "--ci" ]; then
  ci=1
  shift
fi
seconds="${1:-$([ "$ci" = 1 ] && echo 15 || echo 60)}"
shift || true
jobs="${FUZZ_JOBS:-4}"
all_targets=(base64 settings_round_trip command_arguments export_picture portrait_picture art_archive replay_file)
targets=("${@:-${all_targets[@]}}")

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHLORA_FUZZ=ON > /dev/null
cmake --build build-fuzz --target fuzz_targets -j "$(nproc)" > /dev/null

logs=build-fuzz/logs
mkdir -p "$logs"
scratch=""
if [ "$ci" = 1 ]; then
  scratch=$(mktemp -d -t zephlora-fuzz-ci.XXXXXX)
  trap 'rm -rf "$scratch"' EXIT
fi

run_target() {
  local target=$1 corpus
  if [ -n "$scratch" ]; then corpus="$scratch/$target"; else corpus="build-fuzz/corpus/$target"; fi
  mkdir -p "$corpus" "build-fuzz/findings/$target"
  # The seeds are read, never written: new inputs go to the first folder.
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
    "build-fuzz/fuzz_$target" "$corpus" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$target/" > "$logs/$target.log" 2>&1
}

status=0
pids=()
names=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_target "$target" &
  pids+=($!)
  names+=("$target")
done
for index in "${!pids[@]}"; do
  target=${names[$index]}
  if wait "${pids[$index]}"; then verdict=clean; else verdict="FOUND A FAULT (see $logs/$target.log)"; status=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log" | tail -1)
  printf '%-20s %12s executions in %s s: %s\n' "$target" "${runs:-?}" "$seconds" "$verdict"
done
exit "$status"
