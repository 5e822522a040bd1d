// The workbench's algorithms worked the plain way, step for step as first
// written: Prim rescanning the whole grid for its frontier at every step,
// Kruskal with an exchange sort and one path search per wall, and the wave
// solver rescanning the grid for every wave. The shipped routines must agree
// with these draw for draw; they are far too slow to ship.
#pragma once

#include <cstdint>
#include <vector>

#include "CellPos.h"
#include "Maze.h"
#include "RandomSource.h"
#include "StepHook.h"

namespace literal {

// Every wall between two cells: first the West walls, X = 1..W - 1 outer and
// Y = 0..H - 1 inner, then the North walls, X = 0..W - 1 outer, Y = 1..H - 1 inner.
std::vector<mazeloom::WallEntry> MakeWallList(int W, int H);

// The exchange sort of keys and walls (moved together): for i, for j >= i,
// exchange i and j when keys[j] <= keys[i]. C (C + 1) / 2 comparisons.
void SortWalls(std::vector<double>& keys, std::vector<mazeloom::WallEntry>& walls);

// Randomised Prim: each step counts the frontier by a scan, picks the k-th
// frontier cell by a second scan, and checks for a frontier by a third.
bool PrimGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                      const mazeloom::StepHook& hook = {});

// Randomised Kruskal: keys drawn with Random(), SortWalls, and a path search
// over the grid for every wall examined.
bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const mazeloom::StepHook& hook = {});

// Wave tracing with one full scan of the grid per wave number; the path in
// marking order, goal first.
std::vector<core::CellPos> WaveTracePath(const core::Maze& grid, core::CellPos start,
                                         core::CellPos goal);

}  // namespace literal
