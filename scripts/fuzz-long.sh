#!/bin/bash
# The long fuzz run CI does not do: every target for RUNS inputs (10 million by default), PARALLEL
# targets at a time. Prints one line a target: inputs run, seconds, and whether it crashed.
#   bash scripts/fuzz-long.sh [RUNS] [PARALLEL]
set -eu
cd "$(dirname "$0")/.."
RUNS="${1:-10000000}"
PARALLEL="${2:-4}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDG_BUILD_FUZZ=ON \
  -DDG_BUILD_TESTS=OFF -DDG_BUILD_BENCH=OFF >/dev/null
mapfile -t targets < <(for f in fuzz/*_fuzz.cpp; do basename "$f" .cpp; done)
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}" >/dev/null
mkdir -p build-fuzz/long

run_one() {
  local t="$1" start result runs
  start=$(date +%s)
  if "build-fuzz/fuzz/$t" -runs="$RUNS" -rss_limit_mb=2048 -print_final_stats=1 >"build-fuzz/long/$t.log" 2>&1; then
    result=ok
  else
    result="CRASH, see build-fuzz/long/$t.log"
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/long/$t.log" | grep -o '[0-9]*$' || echo "?")
  echo "$t: $runs inputs in $(( $(date +%s) - start )) s, $result"
}

for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$PARALLEL" ]; do wait -n || true; done
  run_one "$t" &
done
wait
if grep -l "CRASH\|ERROR: libFuzzer" build-fuzz/long/*.log >/dev/null 2>&1; then exit 1; fi
