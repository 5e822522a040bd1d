/*
 * Builds a binary-tree maze. Cells are visited row by row, and each one opens either north or
 * east. The top row always opens east, the east column always opens north, and every other cell
 * decides with one Random(2) draw.
 */
#include "BinaryTree.h"

#include "GridSteps.h"
#include "StepReport.h"

namespace classic {

using core::Report;
using core::StepKind;

template <class Observer>
bool BinaryTreeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                       Observer observe) {
    if (!CloseAllWalls(grid, W, H)) return true;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool topRow = y == 0, eastColumn = x == W - 1;
            // The corner cell has neither a north nor an east neighbour, so it opens nothing and
            // draws nothing.
            if (topRow && eastColumn) continue;
            if (!Report(observe, StepKind::Move, x, y)) return false;
            // Only inner cells draw a value; a draw of 0 opens north.
            const bool north = topRow ? false : eastColumn ? true : random.Random(2) == 0;
            if (north)
                grid(x, y).North = 0;
            else
                grid(x + 1, y).West = 0;
            if (!Report(observe, StepKind::Open, x, y, north ? core::kNorth : core::kEast))
                return false;
        }
    return true;
}

template bool BinaryTreeWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver);
template bool BinaryTreeWatched(core::Maze&, int, int, core::RandomSource&, core::StepCallback);

void BinaryTree(core::Maze& grid, int W, int H, core::RandomSource& random) {
    BinaryTreeWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
