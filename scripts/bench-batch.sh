#!/usr/bin/env bash
# Times mazekit's batch work as whole processes (hyperfine, installed when
# missing), each against its reference in the same run:
#   stats of 1000 small maze files in one call against 1000 calls of one file;
#   survey at 200 x 200, every algorithm, 10 seeds, on two threads against one.
# Builds the release preset first. Prints hyperfine's tables, with the ratios.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
if ! command -v hyperfine >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y hyperfine >/dev/null; else sudo apt-get install -y hyperfine >/dev/null; fi
fi
"$root/scripts/build.sh" --target mazekit release >/dev/null
mazekit="$root/build-release/tools/mazekit/mazekit"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for seed in $(seq 1 1000); do
  "$mazekit" generate kruskal 20 20 --seed "$seed" -o "$work/m$seed.txt"
done
echo "== stats of 1000 files of 20 x 20: one call against one call a file"
hyperfine --warmup 1 --runs 5 -N -n "one call" -n "1000 calls" \
  "$mazekit stats $(printf "$work/m%d.txt " $(seq 1 1000))" \
  "bash -c 'for f in $work/m*.txt; do $mazekit stats \"\$f\" >/dev/null; done'"
echo "== survey of 200 x 200 mazes, 10 seeds: --jobs 2 against --jobs 1"
hyperfine --warmup 1 --runs 5 -N \
  "$mazekit survey --size 200 200 --seeds 10 --jobs 2" \
  "$mazekit survey --size 200 200 --seeds 10 --jobs 1"
