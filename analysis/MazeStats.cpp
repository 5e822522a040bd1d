/*
 * Counts the features of a maze, then formats them from one shared list of entries. ComputeStats
 * makes one pass for open inner walls and dead ends and an iterative depth-first flood for the
 * joined parts, and derives the loops from those. The path length comes from a distance map
 * between the mask's first and last cells, and the rest from Measure. StatsEntries feeds both
 * formatters, so the text and JSON keep the same keys in the same order.
 */
#include "MazeStats.h"

#include <vector>

#include "DistanceMap.h"
#include "KeyValues.h"

namespace analysis {

MazeStats ComputeStats(const core::Maze& grid, const core::Mask& mask) {
    MazeStats stats;
    const int width = grid.Width(), height = grid.Height();
    stats.width = width;
    stats.height = height;
    stats.cells = static_cast<int>(core::MazeCellCount(mask, width, height));
    // With no cells, only the size is set and every other count stays 0, so none of the searches
    // below starts from a missing cell.
    if (stats.cells == 0) return stats;

    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Only the east and south sides are tested, so each open side between two cells is
            // counted once, from its west or north cell.
            if (core::CanStep(grid, width, height, x, y, core::kEast)) ++stats.openInnerWalls;
            if (core::CanStep(grid, width, height, x, y, core::kSouth)) ++stats.openInnerWalls;
            int ways = 0;
            for (int d = 0; d < 4; ++d)
                if (core::CanStep(grid, width, height, x, y, d)) ++ways;
            if (ways == 1) ++stats.deadEnds;
        }

    std::vector<char> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Cells are numbered column by column: on a 3 x 2 area, (2, 1) is 2 * 2 + 1 = 5.
    auto index = [&](int x, int y) { return static_cast<std::size_t>(x) * height + y; };
    std::vector<core::CellPos> stack;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Each unseen cell of the mask starts a new part, and the stack then marks everything
            // reachable from it, so no later start falls in the same part.
            if (seen[index(x, y)] || !core::InMaze(mask, x, y)) continue;
            ++stats.parts;
            seen[index(x, y)] = 1;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const core::CellPos cell = stack.back();
                stack.pop_back();
                for (int d = 0; d < 4; ++d) {
                    const int nx = cell.x + core::DirX[d], ny = cell.y + core::DirY[d];
                    // The step test comes first, and a step out of the area is refused, so `seen`
                    // is never read past its end.
                    if (core::CanStep(grid, width, height, cell.x, cell.y, d) &&
                        !seen[index(nx, ny)]) {
                        seen[index(nx, ny)] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
        }
    // Edges minus cells plus parts: a 2 x 2 area with its four inner sides open gives 4 - 4 + 1 =
    // 1 loop, and a spanning tree gives 0.
    stats.loops = stats.openInnerWalls - stats.cells + stats.parts;
    const int steps = DistancesFrom(grid, width, height, core::FirstMazeCell(mask))
                          .At(core::LastMazeCell(mask, width, height));
    // A distance in steps becomes a count of cells on the way: 5 steps cover 6 cells, and an
    // unreachable end gives 0.
    stats.pathLength = steps == kUnreachable ? 0 : steps + 1;
    stats.figures = analysis::Measure(grid, width, height, mask);
    return stats;
}

namespace {

Entries StatsEntries(const MazeStats& stats) {
    const analysis::Figures& f = stats.figures;
    const analysis::LongestPath& longest = f.longest;
    return {
        {"size",
         {std::to_string(stats.width) + " x " + std::to_string(stats.height),
          "[" + std::to_string(stats.width) + ", " + std::to_string(stats.height) + "]"}},
        {"cells", Count(stats.cells)},
        {"open inner walls", Count(stats.openInnerWalls)},
        {"all joined", YesNo(stats.parts == 1)},
        {"parts", Count(stats.parts)},
        {"loops", Count(stats.loops)},
        {"dead ends", Count(stats.deadEnds)},
        {"path length", stats.pathLength > 0 ? Count(stats.pathLength) : Value{"none", "null"}},
        {"dead end share", Real(f.deadEndShare, 4)},
        {"junctions of 3", Count(f.junctions3)},
        {"junctions of 4", Count(f.junctions4)},
        {"junction share", Real(f.junctionShare, 4)},
        {"straight cells", Count(f.straights)},
        {"straight share", Real(f.straightShare, 4)},
        {"turning cells", Count(f.turns)},
        {"turning share", Real(f.turnShare, 4)},
        {"longest path", Count(longest.length)},
        {"longest path ends",
         {CellText(longest.from) + " " + CellText(longest.to),
          "[" + CellJson(longest.from) + ", " + CellJson(longest.to) + "]"}},
        {"longest path exact", YesNo(longest.exact)},
        {"longest path sweeps", Count(longest.sweeps)},
        {"average dead-end branch",
         f.deadEnds > 0 ? Real(f.averageDeadEndBranch, 2) : Value{"none", "null"}},
    };
}

}  // namespace

std::string FormatStats(const MazeStats& stats) {
    return EntriesText(StatsEntries(stats));
}

std::string FormatStatsJson(const MazeStats& stats) {
    return EntriesJson(StatsEntries(stats));
}

}  // namespace analysis
