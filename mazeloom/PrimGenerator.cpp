#include "PrimGenerator.h"

#include <algorithm>

namespace mazeloom {

namespace {

// Marks every untouched neighbour of (x, y) inside the area as frontier and
// answers how many of its neighbours are already in the maze.
int JoinNeighbours(PrimCellState& state, int x, int y) {
    int inMaze = 0;
    for (int d = 0; d < 4; ++d) {
        const int nx = x + core::DirX[d], ny = y + core::DirY[d];
        if (!core::InArea(nx, ny, state.Width(), state.Height())) continue;
        if (state(nx, ny) == PrimCellState::InMaze) ++inMaze;
        if (state(nx, ny) == PrimCellState::Untouched) state(nx, ny) = PrimCellState::Frontier;
    }
    return inMaze;
}

// Opens the wall from (x, y) to its j-th neighbour (j from 1) already in the maze.
WallEntry OpenTowardsMaze(core::Maze& grid, const PrimCellState& state, int x, int y, int j) {
    for (int d = 0; d < 4; ++d) {
        const int nx = x + core::DirX[d], ny = y + core::DirY[d];
        if (!core::InArea(nx, ny, state.Width(), state.Height())) continue;
        if (state(nx, ny) != PrimCellState::InMaze) continue;
        if (--j == 0) {
            core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
            return {x, y, core::DirX[d], core::DirY[d]};
        }
    }
    return {x, y, 0, 0};
}

bool HasFrontier(const PrimCellState& state) {
    const std::vector<std::uint8_t>& cells = state.InScanOrder();
    return std::find(cells.begin(), cells.end(), PrimCellState::Frontier) != cells.end();
}

}  // namespace

int CountFrontier(const PrimCellState& state) {
    const std::vector<std::uint8_t>& cells = state.InScanOrder();
    return static_cast<int>(std::count(cells.begin(), cells.end(), PrimCellState::Frontier));
}

core::CellPos KthFrontierCell(const PrimCellState& state, int k) {
    // The cells are stored in scan order, so a walk through memory is the scan.
    const std::vector<std::uint8_t>& cells = state.InScanOrder();
    for (std::size_t index = 0; index < cells.size(); ++index)
        if (cells[index] == PrimCellState::Frontier && --k == 0) {
            const auto height = static_cast<std::size_t>(state.Height());
            return {static_cast<int>(index / height), static_cast<int>(index % height)};
        }
    return {-1, -1};
}

bool PrimGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                      const StepHook& hook) {
    grid.Resize(W + 1, H + 1, {1, 1});
    if (W < 1 || H < 1) return true;
    PrimCellState state(W, H);
    random.Randomize();

    const int x0 = random.Random(W);
    const int y0 = random.Random(H);
    state(x0, y0) = PrimCellState::InMaze;
    JoinNeighbours(state, x0, y0);

    // The frontier is found again by scanning at every step; no list is kept.
    bool done = !HasFrontier(state);
    while (!done) {
        const int frontier = CountFrontier(state);
        const core::CellPos cell = KthFrontierCell(state, random.Random(frontier) + 1);
        if (cell.x < 0) break;  // cannot happen: Random(N) + 1 is at most N
        state(cell.x, cell.y) = PrimCellState::InMaze;
        const int inMaze = JoinNeighbours(state, cell.x, cell.y);
        const WallEntry opened =
            OpenTowardsMaze(grid, state, cell.x, cell.y, random.Random(inMaze) + 1);
        done = !HasFrontier(state);
        if (!ContinueBuild(hook, opened)) return false;
    }
    return true;
}

}  // namespace mazeloom
