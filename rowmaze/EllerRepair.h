// The connectivity repair: a flood from the top-left cell marks what it reaches
// in FloodRows, and while cells stay unmarked one wall between a marked and an
// unmarked neighbour of the same cell row is opened and the flood runs again.
#pragma once

#include "EllerState.h"
#include "RandomSource.h"

namespace rowmaze {

inline constexpr int kRepairIterations = 264;
inline constexpr int kFloodPasses = 350;
// A flood ends on its sixth pass that marks nothing.
inline constexpr int kIdleFloodPasses = 5;

// The repair loop on FloodRows: at most 264 iterations of flood, count and
// opening. Leaves the number of iterations made in RepairIterations. Tells the
// state's watcher, if any, of each wall it opens (Open, west side of cell
// (c - 1, i - 1)) and, after each flood and each opening, of the cells they
// marked (Reach).
void RepairConnectivity(EllerState& state, core::RandomSource& random);

// Floods FloodRows from cell 1 of cell row 1, marking reached cells with "*".
// Returns the number of passes made.
int FloodFromTopLeft(EllerState& state);
// Counts the marked cells into MarkedCells.
void CountMarkedCells(EllerState& state);
// Opens the first wall between a marked and an unmarked neighbour in its scan
// (every such wall when BreakAll is set); the scan start takes one or two draws.
void OpenWallToUnreachedCell(EllerState& state, core::RandomSource& random);

// The first scanned row of OpenWallToUnreachedCell less 2, from its draws: 4..7 after a first
// draw below 0.4 (from the second draw), else 2 * trunc(0.48 * H).
int ScanStart(int height, core::RandomSource& random);

// The traced names, each an alias of the routine it stands for.
inline constexpr auto& ploh18_ = FloodFromTopLeft;
inline constexpr auto& ploh33_ = CountMarkedCells;
inline constexpr auto& ploh32_ = OpenWallToUnreachedCell;

}  // namespace rowmaze
