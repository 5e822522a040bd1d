#include "KruskalGenerator.h"

#include <cstdint>
#include <vector>

#include "CellSets.h"
#include "StepReport.h"
#include "WallOrder.h"

namespace mazeloom {

namespace {

// All keys are drawn before any wall is looked at: key k belongs to index k.
// Random() is u / 2^32 exactly, so ordering by the draw u is ordering by the
// key, equal keys included.
std::vector<std::uint32_t> DrawKeys(std::size_t count, core::RandomSource& random) {
    std::vector<std::uint32_t> keys(count);
    for (std::uint32_t& key : keys)
        key = random.Next();
    return keys;
}

// On a mask the list holds only the walls between two inside cells, in list
// order; gives their indices in the full list, in the order they are taken.
std::vector<std::uint32_t> MaskWallOrder(const core::Mask& mask, core::RandomSource& random) {
    const int W = mask.Width(), H = mask.Height();
    std::vector<std::uint32_t> inside;
    for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(WallCount(W, H)); ++index) {
        const WallEntry wall = WallAt(W, H, index);
        if (mask.Inside(wall.X, wall.Y) && mask.Inside(wall.X + wall.DX, wall.Y + wall.DY))
            inside.push_back(index);
    }
    std::vector<std::uint32_t> order = SortedWallOrder(DrawKeys(inside.size(), random));
    for (std::uint32_t& index : order)
        index = inside[index];
    return order;
}

}  // namespace

template <class Observer>
bool KruskalGenerateMazeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                                Observer observe, const core::Mask* mask) {
    grid.Resize(W + 1, H + 1, {1, 1});
    if (W < 1 || H < 1) return true;
    random.Randomize();

    const std::vector<std::uint32_t> order =
        mask ? MaskWallOrder(*mask, random)
             : SortedWallOrder(DrawKeys(static_cast<std::size_t>(WallCount(W, H)), random));
    int parts = mask ? static_cast<int>(mask->InsideCount()) : W * H;

    // Cells are numbered x * H + y. A wall joins two cells not yet joined
    // exactly when their sets differ.
    CellSets sets(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    for (std::size_t i = 0; parts > 1 && i < order.size(); ++i) {
        const WallEntry wall = WallAt(W, H, order[i]);
        if (!sets.Join(wall.X * H + wall.Y, (wall.X + wall.DX) * H + wall.Y + wall.DY)) continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
        if (!core::Report(observe, core::StepKind::Open, wall.X, wall.Y,
                          core::DirectionOf(wall.DX, wall.DY)))
            return false;
    }
    return true;
}

template bool KruskalGenerateMazeWatched(core::Maze&, int, int, core::RandomSource&,
                                         core::NoObserver, const core::Mask*);
template bool KruskalGenerateMazeWatched(core::Maze&, int, int, core::RandomSource&,
                                         core::StepCallback, const core::Mask*);

bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const StepHook& hook) {
    if (!hook) return KruskalGenerateMazeWatched(grid, W, H, random, core::NoObserver{});
    return KruskalGenerateMazeWatched(grid, W, H, random, OpenedWallHook(hook));
}

}  // namespace mazeloom
