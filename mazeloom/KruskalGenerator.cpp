#include "KruskalGenerator.h"

#include <cstdint>
#include <vector>

#include "CellSets.h"
#include "StepReport.h"
#include "WallOrder.h"

namespace mazeloom {

template <class Observer>
bool KruskalGenerateMazeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                                Observer observe) {
    grid.Resize(W + 1, H + 1, {1, 1});
    if (W < 1 || H < 1) return true;
    random.Randomize();

    // All keys are drawn before any wall is looked at: key k belongs to index
    // k. Random() is u / 2^32 exactly, so ordering by the draw u is ordering
    // by the key, equal keys included.
    std::vector<std::uint32_t> keys(static_cast<std::size_t>(WallCount(W, H)));
    for (std::uint32_t& key : keys)
        key = random.Next();
    const std::vector<std::uint32_t> order = SortedWallOrder(keys);

    // Cells are numbered x * H + y. A wall joins two cells not yet joined
    // exactly when their sets differ.
    CellSets sets(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    int parts = W * H;
    for (std::size_t i = 0; parts > 1 && i < order.size(); ++i) {
        const WallEntry wall = WallAt(W, H, order[i]);
        if (!sets.Join(wall.X * H + wall.Y, (wall.X + wall.DX) * H + wall.Y + wall.DY)) continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
        if (!core::Report(observe, core::StepKind::Open, wall.X, wall.Y, DirectionOf(wall)))
            return false;
    }
    return true;
}

template bool KruskalGenerateMazeWatched(core::Maze&, int, int, core::RandomSource&,
                                         core::NoObserver);
template bool KruskalGenerateMazeWatched(core::Maze&, int, int, core::RandomSource&,
                                         core::StepCallback);

bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const StepHook& hook) {
    if (!hook) return KruskalGenerateMazeWatched(grid, W, H, random, core::NoObserver{});
    return KruskalGenerateMazeWatched(grid, W, H, random, OpenedWallHook(hook));
}

}  // namespace mazeloom
