/*
 * Builds a perfect maze the common Kruskal way, as a baseline: shuffled walls joined through a
 * union-find, with the hook left unused.
 */
#include "PlainKruskal.h"

#include <utility>
#include <vector>

#include "CellSets.h"
#include "LiteralAlgorithms.h"

bool PlainKruskal(core::Maze& grid, int W, int H, core::RandomSource& random,
                  const mazeloom::StepHook&) {
    grid.Resize(W + 1, H + 1, {1, 1});
    std::vector<mazeloom::WallEntry> walls = literal::MakeWallList(W, H);
    for (std::size_t i = walls.size(); i > 1; --i)
        std::swap(walls[i - 1],
                  walls[static_cast<std::size_t>(random.Random(static_cast<int>(i)))]);
    mazeloom::CellSets sets(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    int parts = W * H;
    for (std::size_t i = 0; parts > 1; ++i) {
        const mazeloom::WallEntry& wall = walls[i];
        // Join fails when both cells are already in one set, so that wall stays and no loop forms;
        // cells are numbered x * H + y.
        if (!sets.Join(wall.X * H + wall.Y, (wall.X + wall.DX) * H + wall.Y + wall.DY)) continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
    }
    return true;
}
