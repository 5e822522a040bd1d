#!/usr/bin/env bash
# Builds the maze file reader's libFuzzer target (the fuzz preset: clang, in
# build-fuzz) and runs it.
#   scripts/fuzz.sh SECONDS    fuzz for that many seconds
#   scripts/fuzz.sh --runs N   run exactly N inputs (what CI does)
# Seeds come from fuzz/corpus (never written to). A timed run keeps what it
# finds in build-fuzz/corpus for the next one; a counted run starts from the
# seeds alone with a fixed seed, so it does the same every time. A failing
# input goes to build-fuzz/artifacts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"

corpus="$dir/corpus"
case "${1:-}" in
  --runs)
    limit=(-runs="${2:?--runs needs a count}" -seed=1)
    corpus="$dir/corpus-counted"
    rm -rf "$corpus"
    ;;
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh SECONDS | --runs N" >&2; exit 2 ;;
  *) limit=(-max_total_time="$1") ;;
esac

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" fuzz
mkdir -p "$corpus" "$dir/artifacts"
"$dir/fuzz/maze_file_fuzz" "${limit[@]}" -max_len=4096 \
  -dict="$root/fuzz/maze_file.dict" -artifact_prefix="$dir/artifacts/" -print_final_stats=1 \
  "$corpus" "$root/fuzz/corpus"
