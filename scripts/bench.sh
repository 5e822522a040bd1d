#!/usr/bin/env bash
# Builds the release preset (build-release/) and runs every benchmark, printing
# one table each (medians of 5 repetitions).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
log="$root/build-bench.log"
if ! "$root/scripts/build.sh" release >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
for binary in "$root"/build-release/bench/bench_*; do
  [ -f "$binary" ] && [ -x "$binary" ] || continue
  echo "== $(basename "$binary")"
  "$binary" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_filter="${1:-.}" 2>/dev/null | grep -E '^(Benchmark|-|BM_.*_median)' || true
done
