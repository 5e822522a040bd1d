#!/usr/bin/env bash
# Configures and builds into a build folder:
#   build.sh [--target NAME] [folder] [extra cmake options...]
# With --target only that target and what it needs are built. MAZE_WERROR=ON in
# the environment makes every warning an error (CI sets it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "${2:?--target needs a name}")
  shift 2
fi
dir=${1:-"$root/build"}
shift || true
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAZE_WERROR="${MAZE_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${target[@]}"
