#!/usr/bin/env bash
# Checks the layering the build relies on: canvas/, core/, classic/, analysis/, solvers/,
# registry/, the mask sources of shapes/ (all but the picture reader, the one file there that
# may use Qt) and every program's logic library (the lab's session and picture too) include no
# Qt header and hold no Russian text; core links nothing from platform/; the registry sits
# above the logic, classic/ and solvers/ and below every program, so nothing below it
# includes it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
files=(canvas/*.h core/*.h core/*.cpp classic/*.h classic/*.cpp analysis/*.h analysis/*.cpp
  solvers/*.h solvers/*.cpp registry/*.h registry/*.cpp)
for file in shapes/*.h shapes/*.cpp; do
  case $(basename "$file") in PictureMask.*) continue ;; esac
  files+=("$file")
done
for program in mazeloom delvemaze rowmaze mazelab; do
  # The window's sources (the WINDOW line of maze_add_program) and main.cpp are
  # the only Qt files of a program.
  window=$(sed -n 's/^\s*WINDOW \(.*\))$/\1/p' "$program/CMakeLists.txt")
  if [ -z "$window" ]; then
    echo "check-layers: no WINDOW line in $program/CMakeLists.txt" >&2
    exit 1
  fi
  for file in "$program"/*.h "$program"/*.cpp; do
    case " $window main.cpp " in *" $(basename "$file") "*) continue ;; esac
    files+=("$file")
  done
done
status=0
if grep -nE '^\s*#\s*include\s*[<"]Q' "${files[@]}"; then
  echo "check-layers: the files above include Qt below the windows" >&2
  status=1
fi
# Texts a user reads are worded at the edges (the window kit, mazekit); below
# them, what went wrong travels as values. Russian text there is a sign of a slip.
if LC_ALL=C.UTF-8 grep -nP '[\x{0400}-\x{04FF}]' "${files[@]}"; then
  echo "check-layers: the files above hold Russian text below the windows" >&2
  status=1
fi
if grep -nE '\b(platform|Qt6::)' core/CMakeLists.txt canvas/CMakeLists.txt classic/CMakeLists.txt \
  analysis/CMakeLists.txt solvers/CMakeLists.txt registry/CMakeLists.txt; then
  echo "check-layers: core/, canvas/, classic/, analysis/, solvers/ or registry/ links the toolkit" >&2
  status=1
fi
# shapes: the toolkit-free library links no Qt; only shapes_picture does.
if sed -n '/^add_library(shapes /,/^$/p' shapes/CMakeLists.txt | grep -nE '\b(platform|Qt6::)'; then
  echo "check-layers: the toolkit-free shapes library links the toolkit" >&2
  status=1
fi
below=()
for dir in canvas core classic analysis solvers shapes mazeloom delvemaze rowmaze; do
  below+=("$dir"/*.h)
  [ -z "$(compgen -G "$dir/*.cpp")" ] || below+=("$dir"/*.cpp)
done
# Every header of the registry, as "Generators|Option|...".
registry=$(for header in registry/*.h; do basename "$header" .h; done | paste -sd'|')
if grep -nE "^\s*#\s*include\s*\"($registry)\.h\"" "${below[@]}"; then
  echo "check-layers: the files above reach up into the registry" >&2
  status=1
fi
exit $status
