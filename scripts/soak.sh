#!/usr/bin/env bash
# Drives each program (the three windows on Qt's offscreen platform, and
# mazekit) through thousands of commands and fails when its resident memory
# grows by more than 1 MB after the warm-up:
#   soak.sh [COMMANDS]              COMMANDS per program, 5000 unless given
#   soak.sh --sanitize [COMMANDS]   a shorter run (300) in the sanitize preset
#                                   (build-sanitize/): it must report no leak
# Only the soak driver (tests/soak) is built. Not part of .ci/run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=development
dir="$root/build"
commands=5000
if [ "${1:-}" = "--sanitize" ]; then
  shift
  preset=sanitize
  dir="$root/build-sanitize"
  commands=300
  # As the sanitize test preset runs the tests.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi
commands=${1:-$commands}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target maze_soak "$preset" >/dev/null
export QT_QPA_PLATFORM=offscreen
status=0
for program in mazeloom delvemaze rowmaze mazekit; do
  "$dir/tests/soak/maze_soak" "$program" "$commands" || status=1
done
if [ $status -eq 0 ]; then echo "soak: passed"; else echo "soak: FAILED" >&2; fi
exit $status
