// The colours of a heat map: distance from a start cell, near to far, in a fixed palette.
#pragma once

#include <cstdint>

namespace analysis {

// The palette's colours, 0xRRGGBB: viridis (the perceptually uniform map of
// matplotlib, public domain) sampled at kHeatSteps even points, dark violet
// (near) through blue and green to yellow (far).
inline constexpr int kHeatSteps = 64;
std::uint32_t HeatPaletteRgb(int step);

// Cells the start cannot reach: a neutral grey, unlike any palette colour.
inline constexpr std::uint32_t kUnreachableRgb = 0xb8b8b8;

// A map whose farthest cell is `farthest` steps away uses min(kHeatSteps,
// farthest + 1) levels: distance d gets level d x levels / (farthest + 1), so
// the start gets level 0, the farthest cell the last level, and one step
// changes the level by at most one. The levels are spread evenly over the
// palette, first and last colour included.
int HeatLevels(int farthest);
int HeatLevel(int distance, int farthest);
std::uint32_t HeatLevelRgb(int level, int levels);

// The colour of a cell `distance` steps away (negative: unreachable).
std::uint32_t HeatRgb(int distance, int farthest);

}  // namespace analysis
