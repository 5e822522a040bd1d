/*
 * Builds mazes with Prim and Kruskal and traces paths with a wave search, each done step by step
 * over plain grids. Prim keeps a per-cell state in a CellGrid, picks a random frontier cell by
 * counting and scanning, and opens a wall to a random in-maze neighbour. Kruskal opens walls in
 * random-key order when CellsConnected finds their cells apart. Both pass each opened wall to the
 * hook and stop when it declines.
 */
#include "LiteralAlgorithms.h"

#include <algorithm>
#include <utility>

#include "PathSearch.h"

namespace literal {

namespace {

using mazeloom::WallEntry;

// A cell becomes frontier only beside a cell just put in the maze, so each frontier cell has at
// least one in-maze neighbour.
constexpr std::uint8_t kInMaze = 0;
constexpr std::uint8_t kUntouched = 1;
constexpr std::uint8_t kFrontier = 2;

// W columns by H rows of one value per cell, [x][y], stored column by column.
template <typename T>
class CellGrid {
  public:
    CellGrid(int width, int height, T fill)
        : width_(width),
          height_(height),
          cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    T& operator()(int x, int y) {
        // Column by column: with height 3, (2, 1) is index 7.
        return cells_[static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
                      static_cast<std::size_t>(y)];
    }

  private:
    int width_;
    int height_;
    std::vector<T> cells_;
};

int CountFrontier(CellGrid<std::uint8_t>& state) {
    int count = 0;
    for (int x = 0; x < state.Width(); ++x)
        for (int y = 0; y < state.Height(); ++y)
            if (state(x, y) == kFrontier) ++count;
    return count;
}

// k counts from 1 in the same scan order as CountFrontier, so any k in 1..count finds a cell; {-1,
// -1} means fewer than k.
core::CellPos KthFrontierCell(CellGrid<std::uint8_t>& state, int k) {
    for (int x = 0; x < state.Width(); ++x)
        for (int y = 0; y < state.Height(); ++y)
            if (state(x, y) == kFrontier && --k == 0) return {x, y};
    return {-1, -1};
}

// Returns how many neighbours are already in the maze, for the caller to pick one, and turns
// untouched neighbours into frontier.
int JoinNeighbours(CellGrid<std::uint8_t>& state, int x, int y) {
    int inMaze = 0;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + core::DirX[d], ny = y + core::DirY[d];
        if (!core::InArea(nx, ny, state.Width(), state.Height())) continue;
        if (state(nx, ny) == kInMaze) ++inMaze;
        if (state(nx, ny) == kUntouched) state(nx, ny) = kFrontier;
    }
    return inMaze;
}

// j counts from 1 over in-maze neighbours in direction order 0..3; {x, y, 0, 0} means fewer than j
// exist and nothing opened.
WallEntry OpenTowardsMaze(core::Maze& grid, CellGrid<std::uint8_t>& state, int x, int y, int j) {
    for (int d = 0; d < 4; ++d) {
        const int nx = x + core::DirX[d], ny = y + core::DirY[d];
        if (!core::InArea(nx, ny, state.Width(), state.Height()) || state(nx, ny) != kInMaze)
            continue;
        if (--j == 0) {
            core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
            return {x, y, core::DirX[d], core::DirY[d]};
        }
    }
    return {x, y, 0, 0};
}

bool CellsConnected(const core::Maze& grid, int X1, int Y1, int X2, int Y2) {
    std::uint8_t Connected = 0;
    core::IsConnected3(grid, X1, Y1, X2, Y2, Connected);
    return Connected == 1;
}

// Each pass finds cells numbered n and gives n + 1 to unnumbered cells reachable through an open
// wall; false when a pass adds none.
bool PropagateWave(const core::Maze& grid, CellGrid<int>& waves, core::CellPos goal) {
    const int width = waves.Width(), height = waves.Height();
    for (int n = 1;; ++n) {
        bool progress = false;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y) {
                if (waves(x, y) != n) continue;
                for (int d = 0; d < 4; ++d) {
                    if (!core::CanStep(grid, width, height, x, y, d)) continue;
                    const int nx = x + core::DirX[d], ny = y + core::DirY[d];
                    if (waves(nx, ny) != 0) continue;
                    progress = true;
                    waves(nx, ny) = n + 1;
                    if (core::CellPos{nx, ny} == goal) return true;
                }
            }
        if (!progress) return false;
    }
}

}  // namespace

std::vector<WallEntry> MakeWallList(int W, int H) {
    std::vector<WallEntry> walls;
    // Walls between (x, y) and (x - 1, y) come first, then between (x, y) and (x, y - 1); W = 3, H
    // = 2 gives 2 * 2 + 1 * 3 = 7.
    if (W > 0 && H > 0) walls.reserve(static_cast<std::size_t>((W - 1) * H + (H - 1) * W));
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

bool PrimGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                      const mazeloom::StepHook& hook) {
    grid.Resize(W + 1, H + 1, {1, 1});
    // The grid is resized before the size check, so even an empty size leaves it resized.
    if (W < 1 || H < 1) return true;
    CellGrid<std::uint8_t> state(W, H, kUntouched);
    random.Randomize();
    const int x0 = random.Random(W);
    const int y0 = random.Random(H);
    state(x0, y0) = kInMaze;
    JoinNeighbours(state, x0, y0);

    bool done = KthFrontierCell(state, 1).x < 0;
    while (!done) {
        const int frontier = CountFrontier(state);
        // Draws come in a fixed order, Random(W), Random(H), then Random(frontier) and
        // Random(inMaze) each step; reordering them changes the maze from a given source state.
        const core::CellPos cell = KthFrontierCell(state, random.Random(frontier) + 1);
        if (cell.x < 0) break;  // cannot happen: Random(N) + 1 is at most N
        state(cell.x, cell.y) = kInMaze;
        // inMaze is at least 1 because the cell was frontier, so the pick lands in 1..inMaze.
        const int inMaze = JoinNeighbours(state, cell.x, cell.y);
        const WallEntry opened =
            OpenTowardsMaze(grid, state, cell.x, cell.y, random.Random(inMaze) + 1);
        done = KthFrontierCell(state, 1).x < 0;
        if (!mazeloom::ContinueBuild(hook, opened)) return false;
    }
    return true;
}

bool KruskalGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                         const mazeloom::StepHook& hook) {
    grid.Resize(W + 1, H + 1, {1, 1});
    if (W < 1 || H < 1) return true;
    random.Randomize();
    // Same count as MakeWallList(W, H), so keys and walls pair one to one.
    std::vector<double> keys(static_cast<std::size_t>((W - 1) * H + (H - 1) * W));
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
        if (!mazeloom::ContinueBuild(hook, wall)) return false;
    }
    return true;
}

std::vector<core::CellPos> WaveTracePath(const core::Maze& grid, core::CellPos start,
                                         core::CellPos goal) {
    const int width = grid.Width(), height = grid.Height();
    if (!core::InArea(start.x, start.y, width, height) ||
        !core::InArea(goal.x, goal.y, width, height))
        return {};
    CellGrid<int> waves(width, height, 0);
    waves(start.x, start.y) = 1;
    if (!PropagateWave(grid, waves, goal)) return {};

    std::vector<core::CellPos> path;
    core::CellPos cell = goal;
    // The goal's number is the path length counting both ends, and the walk down the numbers gives
    // goal first; a goal two steps away has 3, giving goal, middle, start.
    for (int k = waves(goal.x, goal.y); k >= 1; --k) {
        path.push_back(cell);
        for (int d = 0; d < 4; ++d) {
            if (!core::CanStep(grid, width, height, cell.x, cell.y, d)) continue;
            const core::CellPos next{cell.x + core::DirX[d], cell.y + core::DirY[d]};
            if (waves(next.x, next.y) == k - 1) {
                cell = next;
                break;
            }
        }
    }
    return path;
}

}  // namespace literal
