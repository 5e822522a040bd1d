#include "PrimGenerator.h"

#include <array>
#include <cstdint>
#include <vector>

#include "CellPos.h"
#include "OrderStatisticSet.h"
#include "StepReport.h"

namespace mazeloom {

namespace {

// Each cell is in the maze, untouched, or frontier (untouched but next to the
// maze); a cell outside a mask is none of them and never joins.
enum CellState : std::uint8_t { kInMaze, kUntouched, kFrontier, kOutside };

// The build's work state: each cell's state and the frontier in scan order
// (column by column, each column top to bottom: position x * H + y).
class PrimBuild {
  public:
    PrimBuild(core::Maze& grid, int width, int height, const core::Mask* mask)
        : grid_(grid),
          width_(width),
          height_(height),
          state_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kUntouched),
          frontier_(state_.size()) {
        if (mask)
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < height; ++y)
                    if (!mask->Inside(x, y)) state_[Position(x, y)] = kOutside;
    }

    const core::OrderStatisticSet& Frontier() const { return frontier_; }

    core::CellPos CellAt(std::size_t position) const {
        const auto height = static_cast<std::size_t>(height_);
        return {static_cast<int>(position / height), static_cast<int>(position % height)};
    }

    // Takes the cell into the maze and turns its untouched neighbours into
    // frontier. Afterwards InMazeCount() and InMazeDirection(j) tell which of
    // its neighbours were in the maze already, in the order east, north, west, south.
    template <class Observer>
    bool Join(core::CellPos cell, Observer& observe) {
        if (!core::Report(observe, core::StepKind::Enter, cell.x, cell.y)) return false;
        const std::size_t position = Position(cell.x, cell.y);
        if (state_[position] == kFrontier) frontier_.Erase(position);
        state_[position] = kInMaze;
        inMaze_ = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = cell.x + core::DirX[d], ny = cell.y + core::DirY[d];
            if (!core::InArea(nx, ny, width_, height_)) continue;
            std::uint8_t& state = state_[Position(nx, ny)];
            if (state == kInMaze) inMazeDirections_[inMaze_++] = d;
            if (state == kUntouched) {
                state = kFrontier;
                frontier_.Insert(Position(nx, ny));
                if (!core::Report(observe, core::StepKind::Reach, nx, ny)) return false;
            }
        }
        return true;
    }

    int InMazeCount() const { return inMaze_; }

    // Opens the wall from the cell to its j-th neighbour (j from 1) that was
    // in the maze; gives its direction.
    int OpenTowardsMaze(core::CellPos cell, int j) {
        const int d = inMazeDirections_[static_cast<std::size_t>(j - 1)];
        core::RemoveWall(grid_, cell.x, cell.y, core::DirX[d], core::DirY[d]);
        return d;
    }

  private:
    std::size_t Position(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(y);
    }

    core::Maze& grid_;
    int width_;
    int height_;
    std::vector<std::uint8_t> state_;
    core::OrderStatisticSet frontier_;  // the frontier cells' positions
    std::array<int, 4> inMazeDirections_{};
    int inMaze_ = 0;
};

}  // namespace

template <class Observer>
bool PrimGenerateMazeWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                             Observer observe, const core::Mask* mask) {
    grid.Resize(W + 1, H + 1, {1, 1});
    if (W < 1 || H < 1) return true;
    PrimBuild build(grid, W, H, mask);
    random.Randomize();

    core::CellPos start;
    do {
        start.x = random.Random(W);
        start.y = random.Random(H);
    } while (mask && !mask->Inside(start.x, start.y));
    if (!build.Join(start, observe)) return false;
    while (build.Frontier().Count() > 0) {
        const int k = random.Random(build.Frontier().Count()) + 1;
        const core::CellPos cell = build.CellAt(build.Frontier().Kth(k));
        if (!build.Join(cell, observe)) return false;
        const int d = build.OpenTowardsMaze(cell, random.Random(build.InMazeCount()) + 1);
        if (!core::Report(observe, core::StepKind::Open, cell.x, cell.y, d)) return false;
    }
    return true;
}

template bool PrimGenerateMazeWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver,
                                      const core::Mask*);
template bool PrimGenerateMazeWatched(core::Maze&, int, int, core::RandomSource&,
                                      core::StepCallback, const core::Mask*);

bool PrimGenerateMaze(core::Maze& grid, int W, int H, core::RandomSource& random,
                      const StepHook& hook) {
    if (!hook) return PrimGenerateMazeWatched(grid, W, H, random, core::NoObserver{});
    return PrimGenerateMazeWatched(grid, W, H, random, OpenedWallHook(hook));
}

}  // namespace mazeloom
