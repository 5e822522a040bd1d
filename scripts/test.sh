#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest (the
# development preset, in build/). With --sanitize it is the sanitize preset: a
# Debug build (asserts on) with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, in build-sanitize; leaks that come from outside the suite are
# listed in .ci/lsan.supp. The test presets set the offscreen platform and the
# sanitizers' options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=development
if [ "${1:-}" = "--sanitize" ]; then
  preset=sanitize
fi

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" -j"$(nproc)"
