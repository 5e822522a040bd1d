#include "HuntAndKill.h"

#include <algorithm>
#include <vector>

#include "GridSteps.h"
#include "OrderStatisticSet.h"
#include "StepReport.h"

namespace classic {

namespace {

class Hunt {
  public:
    Hunt(int W, int H)
        : W_(W),
          H_(H),
          visited_(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0),
          westmostVisited_(static_cast<std::size_t>(H), W),
          topVisitedRow_(H) {}

    bool Visited(int x, int y) const { return visited_[CellIndex(x, y, H_)] != 0; }

    void Visit(int x, int y) {
        visited_[CellIndex(x, y, H_)] = 1;
        int& westmost = westmostVisited_[static_cast<std::size_t>(y)];
        westmost = std::min(westmost, x);
        topVisitedRow_ = std::min(topVisitedRow_, y);
    }

    // The first cell in row order that is unvisited and has a visited
    // neighbour; some cell must be left unvisited.
    void Next(int& x, int& y) {
        if (!Visited(0, 0)) {
            // Rows above the topmost visited one are wholly unvisited, so the
            // first candidate is above that row's westmost visited cell, or,
            // on the top row, west of it or above a visited cell of row 1.
            if (topVisitedRow_ > 0) {
                x = westmostVisited_[static_cast<std::size_t>(topVisitedRow_)];
                y = topVisitedRow_ - 1;
                return;
            }
            x = westmostVisited_[0] - 1;
            if (H_ > 1) x = std::min(x, westmostVisited_[1]);
            y = 0;
            return;
        }
        // Every cell before the first unvisited one is visited, so that one
        // has a visited neighbour: west of it, or north when it opens a row.
        while (Visited(static_cast<int>(resume_ % W_), static_cast<int>(resume_ / W_)))
            ++resume_;
        x = static_cast<int>(resume_ % W_);
        y = static_cast<int>(resume_ / W_);
    }

  private:
    int W_, H_;
    std::vector<std::uint8_t> visited_;
    std::vector<int> westmostVisited_;  // per row; W when none is visited
    int topVisitedRow_;                 // H when none is visited
    long long resume_ = 0;              // row-order position: all before it are visited
};

// On a mask a cell's west or north neighbour may be outside, so the shortcuts
// above do not hold: the hunt keeps the cells it may find (unvisited inside
// cells next to a visited one) in a set by row-order position and takes the
// first.
class MaskHunt {
  public:
    explicit MaskHunt(const core::Mask& mask)
        : mask_(mask),
          W_(mask.Width()),
          H_(mask.Height()),
          visited_(static_cast<std::size_t>(W_) * static_cast<std::size_t>(H_), 0),
          candidates_(visited_.size()) {}

    bool Visited(int x, int y) const { return visited_[CellIndex(x, y, H_)] != 0; }

    void Visit(int x, int y) {
        visited_[CellIndex(x, y, H_)] = 1;
        if (candidates_.Contains(RowOrder(x, y))) candidates_.Erase(RowOrder(x, y));
        for (int d = 0; d < 4; ++d) {
            const int nx = x + core::DirX[d], ny = y + core::DirY[d];
            if (mask_.Contains(nx, ny) && !Visited(nx, ny) &&
                !candidates_.Contains(RowOrder(nx, ny)))
                candidates_.Insert(RowOrder(nx, ny));
        }
    }

    // The first cell in row order that is unvisited and has a visited
    // neighbour; some inside cell must be left unvisited.
    void Next(int& x, int& y) const {
        const std::size_t first = candidates_.Kth(1);
        x = static_cast<int>(first % static_cast<std::size_t>(W_));
        y = static_cast<int>(first / static_cast<std::size_t>(W_));
    }

  private:
    std::size_t RowOrder(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(W_) +
               static_cast<std::size_t>(x);
    }

    const core::Mask& mask_;
    int W_, H_;
    std::vector<std::uint8_t> visited_;
    core::OrderStatisticSet candidates_;
};

using core::Report;
using core::StepKind;

template <class Area, class Finder, class Observer>
bool Build(core::Maze& grid, Area area, Finder& hunt, core::RandomSource& random,
           Observer& observe) {
    const int W = area.W, H = area.H;
    const core::CellPos start = DrawStartCell(W, H, area.mask, random);
    int x = start.x, y = start.y;
    hunt.Visit(x, y);
    std::vector<core::CellPos> walk;  // a watched build's walk since its last hunt
    if constexpr (core::kWatched<Observer>) walk.push_back({x, y});
    if (!Report(observe, StepKind::Enter, x, y)) return false;
    for (long long left = area.Cells() - 1; left > 0; --left) {
        int directions[4];
        const int around = area.Directions(x, y, directions);
        int unvisited[4];
        int n = 0;
        for (int i = 0; i < around; ++i)
            if (!hunt.Visited(x + core::DirX[directions[i]], y + core::DirY[directions[i]]))
                unvisited[n++] = directions[i];
        if (n > 0) {
            const int d = unvisited[random.Random(n)];
            core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
            x += core::DirX[d];
            y += core::DirY[d];
            hunt.Visit(x, y);
            if constexpr (core::kWatched<Observer>) walk.push_back({x, y});
            if (!Report(observe, StepKind::Enter, x, y) ||
                !Report(observe, StepKind::Open, x - core::DirX[d], y - core::DirY[d], d))
                return false;
            continue;
        }
        if constexpr (core::kWatched<Observer>) {
            for (const core::CellPos cell : walk)
                if (!Report(observe, StepKind::Back, cell.x, cell.y)) return false;
            walk.clear();
        }
        hunt.Next(x, y);
        int visited[4];
        int m = 0;
        const int aroundFound = area.Directions(x, y, directions);
        for (int i = 0; i < aroundFound; ++i)
            if (hunt.Visited(x + core::DirX[directions[i]], y + core::DirY[directions[i]]))
                visited[m++] = directions[i];
        const int d = visited[random.Random(m)];
        core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
        hunt.Visit(x, y);
        if constexpr (core::kWatched<Observer>) walk.push_back({x, y});
        if (!Report(observe, StepKind::Enter, x, y) || !Report(observe, StepKind::Open, x, y, d))
            return false;
    }
    return true;
}

}  // namespace

template <class Observer>
bool HuntAndKillWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                        Observer observe, const core::Mask* mask) {
    if (!CloseAllWalls(grid, W, H)) return true;
    if (mask) {
        MaskHunt hunt(*mask);
        return Build(grid, MaskArea(*mask, InsideNeighbours(*mask)), hunt, random, observe);
    }
    Hunt hunt(W, H);
    return Build(grid, WholeArea{W, H}, hunt, random, observe);
}

template bool HuntAndKillWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver,
                                 const core::Mask*);
template bool HuntAndKillWatched(core::Maze&, int, int, core::RandomSource&, core::StepCallback,
                                 const core::Mask*);

void HuntAndKill(core::Maze& grid, int W, int H, core::RandomSource& random) {
    HuntAndKillWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
