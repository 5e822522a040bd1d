#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# With --sanitize it is a Debug build (asserts on) with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, in build-sanitize; leaks that
# come from outside the suite are listed in .ci/lsan.supp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build"
options=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-sanitize"
  options=(-DMAZE_SANITIZE=ON -DMAZE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$dir" "${options[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
