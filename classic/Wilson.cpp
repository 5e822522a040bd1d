#include "Wilson.h"

#include <vector>

#include "GridSteps.h"

namespace classic {

namespace {

// A cell's state: the direction (0..3) the current walk last left it by, or one of these.
constexpr std::uint8_t kInMaze = 4;
constexpr std::uint8_t kOutside = 5;

}  // namespace

void Wilson(core::Maze& grid, int W, int H, core::RandomSource& random) {
    if (!CloseAllWalls(grid, W, H)) return;
    std::vector<std::uint8_t> state(static_cast<std::size_t>(W) * static_cast<std::size_t>(H),
                                    kOutside);
    const int firstX = random.Random(W);
    state[CellIndex(firstX, random.Random(H), H)] = kInMaze;
    for (int startY = 0; startY < H; ++startY)
        for (int startX = 0; startX < W; ++startX) {
            if (state[CellIndex(startX, startY, H)] == kInMaze) continue;
            // Walk until the maze is met, noting at each cell the way it was left
            // last: following those ways from the start is the walk without its loops.
            int x = startX, y = startY;
            for (std::uint8_t* here = &state[CellIndex(x, y, H)]; *here != kInMaze;
                 here = &state[CellIndex(x, y, H)]) {
                int directions[4];
                const int d = directions[random.Random(InAreaDirections(x, y, W, H, directions))];
                *here = static_cast<std::uint8_t>(d);
                x += core::DirX[d];
                y += core::DirY[d];
            }
            x = startX;
            y = startY;
            for (std::uint8_t* here = &state[CellIndex(x, y, H)]; *here != kInMaze;
                 here = &state[CellIndex(x, y, H)]) {
                const int d = *here;
                *here = kInMaze;
                core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
                x += core::DirX[d];
                y += core::DirY[d];
            }
        }
}

}  // namespace classic
