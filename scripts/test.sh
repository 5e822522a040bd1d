#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
# With --sanitize the build uses AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build"
options=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-sanitize"
  options=(-DMAZE_SANITIZE=ON -DMAZE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$dir" "${options[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
