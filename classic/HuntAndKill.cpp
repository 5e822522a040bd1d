#include "HuntAndKill.h"

#include <algorithm>
#include <vector>

#include "GridSteps.h"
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

}  // namespace

using core::Report;
using core::StepKind;

template <class Observer>
bool HuntAndKillWatched(core::Maze& grid, int W, int H, core::RandomSource& random,
                        Observer observe) {
    if (!CloseAllWalls(grid, W, H)) return true;
    Hunt hunt(W, H);
    int x = random.Random(W);
    int y = random.Random(H);
    hunt.Visit(x, y);
    std::vector<core::CellPos> walk;  // a watched build's walk since its last hunt
    if constexpr (core::kWatched<Observer>) walk.push_back({x, y});
    if (!Report(observe, StepKind::Enter, x, y)) return false;
    for (long long left = static_cast<long long>(W) * H - 1; left > 0; --left) {
        int directions[4];
        const int around = InAreaDirections(x, y, W, H, directions);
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
        const int aroundFound = InAreaDirections(x, y, W, H, directions);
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

template bool HuntAndKillWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver);
template bool HuntAndKillWatched(core::Maze&, int, int, core::RandomSource&, core::StepCallback);

void HuntAndKill(core::Maze& grid, int W, int H, core::RandomSource& random) {
    HuntAndKillWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
