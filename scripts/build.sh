#!/usr/bin/env bash
# Configures and builds one of the presets in CMakePresets.json (cmake --list-presets):
#   build.sh [--target NAME] [PRESET] [extra cmake options...]
# PRESET is development (the default: RelWithDebInfo in build/), release,
# sanitize, fuzz or package. With --target only that target and what it needs
# are built. MAZE_WERROR=ON in the environment makes every warning an error
# (CI sets it); every preset passes it on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "${2:?--target needs a name}")
  shift 2
fi
preset=${1:-development}
shift || true
cd "$root"
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" "${target[@]}"
