// mazekit race's figures: every solver on the same mazes of each algorithm, and their table, CSV
// and chart.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Batch.h"
#include "Mask.h"
#include "Solvers.h"

namespace mazekit {

// One solver on the mazes of one algorithm. Runs that did not reach the goal (the wall follower
// circling, the mouse at its limit) are counted in `failed` and left out of the figures.
struct RaceCell {
    int runs = 0;
    int failed = 0;
    Spread entered;  // cells entered per cell of the maze (on a mask: per inside cell)
    Spread visited;  // the share of the maze's cells visited (on a mask: of its inside cells)
    Spread detour;   // cells on its path per cell on a shortest path
};

struct RaceResult {
    int seeds = 0;
    double braid = 0;
    bool onMask = false;
    std::vector<PlannedAlgorithm> algorithms;
    std::vector<std::string> solvers;          // the solvers' labels ("wall-follower --hand right")
    std::vector<std::vector<RaceCell>> cells;  // [algorithm][solver]
};

// Builds `seeds` mazes of each planned algorithm, seeds 1..seeds, each as `mazekit generate ALGO
// W H --seed S --braid P` builds it, and runs every solver on it from the top-left to the
// bottom-right cell, a solver that draws from a source seeded with S. On a `mask` (empty: none)
// the mazes are built and braided on it, as generate's --mask does, the solvers run from its
// first cell to its last in row order and the figures are of its cells. Each maze and its runs
// are one job, on up to `jobs` threads; the result is the same whatever `jobs` is.
// `finished(done, total)` tells how many mazes are done.
RaceResult RunRace(const std::vector<PlannedAlgorithm>& plan,
                   const std::vector<registry::SolverVariant>& solvers, int seeds, double braid,
                   int jobs,
                   const std::function<void(std::size_t done, std::size_t total)>& finished = {},
                   const core::Mask& mask = {});

// A table for people: one row per algorithm and solver, each figure as mean ± sd.
std::string RaceTable(const RaceResult& race);
// The same as comma-separated values with a header line; a figure no run gave is left empty.
std::string RaceCsv(const RaceResult& race);
// A grid of algorithms (rows) by solvers (columns), each square coloured by its mean cells
// entered per cell on a logarithmic scale from 0.01 to 100 and showing the number, with the
// failed runs under it; a legend of the scale and a title.
std::string RaceChartSvg(const RaceResult& race);

}  // namespace mazekit
