#!/usr/bin/env bash
# Makes the README's pictures in docs/: the four windows (the real ones, on Qt's
# offscreen platform), a rendered maze and its heat map, a solver's visited cells,
# the survey's and the race's charts, and pages of printed sheets, a name and a heart among them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" development >/dev/null
export QT_QPA_PLATFORM=offscreen
docs="$root/docs"
mkdir -p "$docs"

for program in mazeloom delvemaze rowmaze; do
  "$root/build/tests/screenshots/${program}_screenshot" "$docs/$program.png"
done
# The lab in English: a build part-way, and the finished maze's heat map.
for shot in build heat; do
  LANG=en_GB.UTF-8 LC_ALL=en_GB.UTF-8 "$root/build/tests/screenshots/mazelab_screenshot" "$shot" \
    "$docs/mazelab-$shot.png"
done

mazekit="$root/build/tools/mazekit/mazekit"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$mazekit" generate kruskal 30 20 --seed 7 -o "$work/maze.txt"
"$mazekit" render "$work/maze.txt" --solve -o "$docs/maze.png"
"$mazekit" render "$work/maze.txt" --heat --longest -o "$docs/heat.png"
"$mazekit" survey --size 50 50 --seeds 20 --svg "$docs/survey.svg" >/dev/null
"$mazekit" generate kruskal 30 20 --seed 7 --braid 0.5 -o "$work/loops.txt"
"$mazekit" render "$work/loops.txt" --solve --method a-star -o "$docs/solve-a-star.png"
"$mazekit" race --size 50 50 --seeds 20 --svg "$docs/race.svg" >/dev/null
"$mazekit" race --size 50 50 --seeds 20 --braid 0.5 --svg "$docs/race-braided.svg" >/dev/null
"$mazekit" print kruskal 30 30 --seed 4 --count 6 --per-page 2 -o "$work/sheet.pdf"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/sheet.pdf" "$docs/sheet-page"
pdftoppm -png -r 60 -f 4 -l 4 -singlefile "$work/sheet.pdf" "$docs/sheet-answers"
# Shapes and difficulty: a text mask, and a picture mask drawn by docs/shapes/heart.py; each
# picture the part of its page that holds the title and the maze.
"$mazekit" print wilson 40 40 --mask-text "MAZE" --count 2 --seed 1 -o "$work/name.pdf"
for page in 1 3; do
  pdftoppm -png -r 80 -f $page -l $page -x 30 -y 170 -W 600 -H 490 -singlefile "$work/name.pdf" \
    "$docs/name-$([ $page = 1 ] && echo page || echo answers)"
done
python3 "$docs/shapes/heart.py" "$work/heart.png"
cmp "$work/heart.png" "$docs/shapes/heart.png"
"$mazekit" print depth 60 60 --mask "$docs/shapes/heart.png" --ends farthest --difficulty hard \
  --seed 1 -o "$work/heart.pdf"
for page in 1 2; do
  pdftoppm -png -r 80 -f $page -l $page -x 60 -y 150 -W 540 -H 560 -singlefile "$work/heart.pdf" \
    "$docs/heart-$([ $page = 1 ] && echo page || echo answers)"
done
ls -l "$docs"
