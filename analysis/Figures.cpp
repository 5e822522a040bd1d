/*
 * Classifies each cell of a maze by its open sides and sums the counts into Figures. Measure
 * counts dead ends, straights, turns and junctions through Passages and walks each dead end's
 * branch with BranchSteps. It then turns the counts into shares of the cell count and adds
 * FindLongestPath's result.
 */
#include "Figures.h"

#include "Passages.h"

namespace analysis {

namespace {

// Open has bit d for direction d. These two masks are the opposite pairs, so any other two-side
// pattern is a turn.
constexpr std::uint8_t kEastWest = 0b0101, kNorthSouth = 0b1010;

// Steps from a dead end to the first cell that is not a corridor.
int BranchSteps(const Passages& passages, int deadEnd) {
    // previous keeps the walk from stepping back. A dead end has one open side and a corridor cell
    // two, so exactly one way onward remains.
    int previous = -1, cell = deadEnd, steps = 0;
    for (;;) {
        int next = -1;
        for (int d = 0; d < 4 && next < 0; ++d)
            if ((passages.Open(cell) & (1u << d)) && passages.Step(cell, d) != previous)
                next = passages.Step(cell, d);
        ++steps;
        // Stops at the first cell that is not a corridor, either a junction or the other dead end.
        // For example, a dead end followed by two corridor cells and then a junction gives 3.
        if (passages.Ways(next) != 2) return steps;
        previous = cell;
        cell = next;
    }
}

}  // namespace

Figures Measure(const core::Maze& grid, int width, int height, const core::Mask& mask) {
    Figures figures;
    if (width <= 0 || height <= 0) return figures;
    const Passages passages(grid, width, height);
    // With a mask, the shares are taken over inside cells only.
    figures.cells = mask.Empty() ? passages.Cells() : static_cast<int>(mask.InsideCount());
    long long branchSteps = 0;
    // An outside cell is closed: it has no way and counts as nothing.
    for (int cell = 0; cell < passages.Cells(); ++cell) {
        switch (passages.Ways(cell)) {
            case 1:
                ++figures.deadEnds;
                branchSteps += BranchSteps(passages, cell);
                break;
            case 2: {
                const std::uint8_t open = passages.Open(cell);
                if (open == kEastWest || open == kNorthSouth)
                    ++figures.straights;
                else
                    ++figures.turns;
                break;
            }
            case 3:
                ++figures.junctions3;
                break;
            case 4:
                ++figures.junctions4;
                break;
            default:
                break;
        }
    }
    const double cells = figures.cells;
    figures.deadEndShare = figures.deadEnds / cells;
    figures.straightShare = figures.straights / cells;
    figures.turnShare = figures.turns / cells;
    figures.junctionShare = (figures.junctions3 + figures.junctions4) / cells;
    if (figures.deadEnds > 0)
        figures.averageDeadEndBranch = static_cast<double>(branchSteps) / figures.deadEnds;
    figures.longest = FindLongestPath(grid, width, height, mask);
    return figures;
}

}  // namespace analysis
