#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program:
#   run.sh [mazeloom|delvemaze|rowmaze|mazelab [FILE]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-mazeloom}
shift || true
case "$program" in
  mazeloom|delvemaze|rowmaze|mazelab) ;;
  *) echo "run.sh: unknown program '$program' (choose mazeloom, delvemaze, rowmaze or mazelab)" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target "$program" development

binary="$root/build/$program/$program"
if [ ! -x "$binary" ]; then
  echo "run.sh: $program is not part of this build yet." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: there is no display to show the window on (DISPLAY is not set)." >&2
  echo "Run it inside a desktop session, or on a virtual display:" >&2
  echo "  xvfb-run -a scripts/run.sh $program" >&2
  exit 1
fi
# The programs share their maze file in the current directory.
exec "$binary" "$@"
