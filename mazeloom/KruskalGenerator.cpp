#include "KruskalGenerator.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "PathSearch.h"

namespace mazeloom {

namespace {

// Sets of cells joined so far, with path halving and union by size.
class CellSets {
  public:
    explicit CellSets(int cells)
        : parent_(static_cast<std::size_t>(cells)), size_(parent_.size(), 1) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    int Find(int cell) {
        while (parent_[static_cast<std::size_t>(cell)] != cell) {
            int& parent = parent_[static_cast<std::size_t>(cell)];
            parent = parent_[static_cast<std::size_t>(parent)];
            cell = parent;
        }
        return cell;
    }

    // Joins the sets of a and b; false when they were one set already.
    bool Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return false;
        if (size_[static_cast<std::size_t>(a)] < size_[static_cast<std::size_t>(b)])
            std::swap(a, b);
        parent_[static_cast<std::size_t>(b)] = a;
        size_[static_cast<std::size_t>(a)] += size_[static_cast<std::size_t>(b)];
        return true;
    }

  private:
    std::vector<int> parent_;
    std::vector<int> size_;
};

}  // namespace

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
    // The exchange sort never changes the order in which walls of one key
    // stand until their turn comes (each pass moves those it picks up one
    // place of their kind further on, in order), and then takes the last of
    // them first. So its result is: ascending keys, and on equal keys the
    // higher list index first.
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        return keys[a] < keys[b] || (keys[a] == keys[b] && a > b);
    });
    std::vector<double> sortedKeys;
    std::vector<WallEntry> sortedWalls;
    sortedKeys.reserve(keys.size());
    sortedWalls.reserve(walls.size());
    for (std::size_t index : order) {
        sortedKeys.push_back(keys[index]);
        sortedWalls.push_back(walls[index]);
    }
    keys = std::move(sortedKeys);
    walls = std::move(sortedWalls);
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

    CellSets sets(W * H);
    auto cellIndex = [H](int x, int y) { return x * H + y; };
    int parts = W * H;
    for (std::size_t i = 0; parts > 1 && i < walls.size(); ++i) {
        const WallEntry& wall = walls[i];
        if (!sets.Join(cellIndex(wall.X, wall.Y), cellIndex(wall.X + wall.DX, wall.Y + wall.DY)))
            continue;
        core::RemoveWall(grid, wall.X, wall.Y, wall.DX, wall.DY);
        --parts;
        if (!ContinueBuild(hook)) return false;
    }
    return true;
}

}  // namespace mazeloom
