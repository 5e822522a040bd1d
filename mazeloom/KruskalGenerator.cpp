#include "KruskalGenerator.h"

#include <cstdint>
#include <utility>

#include "PathSearch.h"

namespace mazeloom {

int WallCount(int W, int H) {
    if (W < 1 || H < 1) return 0;
    return (W - 1) * H + (H - 1) * W;
}

std::vector<WallEntry> MakeWallList(int W, int H) {
    std::vector<WallEntry> walls;
    walls.reserve(static_cast<std::size_t>(WallCount(W, H)));
    for (int x = 1; x < W; ++x)
        for (int y = 0; y < H; ++y)
            walls.push_back({x, y, -1, 0});
    for (int x = 0; x < W; ++x)
        for (int y = 1; y < H; ++y)
            walls.push_back({x, y, 0, -1});
    return walls;
}

void SortWalls(std::vector<double>& keys, std::vector<WallEntry>& walls) {
    const std::size_t count = keys.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i; j < count; ++j)
            if (!(keys[i] < keys[j])) {  // also on equal keys: the last one met wins
                std::swap(keys[i], keys[j]);
                std::swap(walls[i], walls[j]);
            }
}

bool CellsConnected(const core::Maze& grid, int X1, int Y1, int X2, int Y2) {
    std::uint8_t Connected = 0;
    core::IsConnected3(grid, X1, Y1, X2, Y2, Connected);
    return Connected == 1;
}

bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const StepHook& hook) {
    grid.Resize(W + 1, H + 1, {1, 1});
    if (W < 1 || H < 1) return true;
    const int count = WallCount(W, H);
    random.Randomize();

    // All keys are drawn before the list is filled: key k belongs to index k.
    std::vector<double> keys(static_cast<std::size_t>(count));
    for (double& key : keys)
        key = random.Random();
    std::vector<WallEntry> walls = MakeWallList(W, H);
    SortWalls(keys, walls);

    int parts = W * H;
    for (std::size_t i = 0; parts > 1 && i < walls.size(); ++i) {
        const WallEntry& wall = walls[i];
        if (CellsConnected(grid, wall.X, wall.Y, wall.X + wall.DX, wall.Y + wall.DY)) continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
        if (!ContinueBuild(hook, wall)) return false;
    }
    return true;
}

}  // namespace mazeloom
