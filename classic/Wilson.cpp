#include "Wilson.h"

#include <vector>

#include "GridSteps.h"
#include "StepReport.h"

namespace classic {

namespace {

// A cell's state: the direction (0..3) the current walk last left it by, or one of these.
constexpr std::uint8_t kInMaze = 4;
constexpr std::uint8_t kNotInMaze = 5;

using core::Report;
using core::StepKind;

// Every cell starts as kNotInMaze, but a cell outside a mask as kInMaze, so
// that no walk starts there; none goes there either, since the area leads only
// to cells inside.
template <class Area, class Observer>
bool Build(core::Maze& grid, Area area, core::RandomSource& random, Observer& observe) {
    const int W = area.W, H = area.H;
    std::vector<std::uint8_t> state(static_cast<std::size_t>(W) * static_cast<std::size_t>(H),
                                    kNotInMaze);
    if (area.mask)
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y)
                if (!area.Inside(x, y)) state[CellIndex(x, y, H)] = kInMaze;
    const auto [firstX, firstY] = DrawStartCell(W, H, area.mask, random);
    state[CellIndex(firstX, firstY, H)] = kInMaze;
    // The first cell is told as reached, so a watcher can show it in the maze before any walk
    // meets it.
    if (!Report(observe, StepKind::Reach, firstX, firstY)) return false;
    std::vector<core::CellPos> trail;  // the cells a watched walk entered, loops and all
    for (int startY = 0; startY < H; ++startY)
        for (int startX = 0; startX < W; ++startX) {
            if (state[CellIndex(startX, startY, H)] == kInMaze) continue;
            // Walk until the maze is met, noting at each cell the way it was left
            // last: following those ways from the start is the walk without its loops.
            int x = startX, y = startY;
            if constexpr (core::kWatched<Observer>) {
                trail.assign(1, {x, y});
                if (!Report(observe, StepKind::Enter, x, y)) return false;
            }
            for (std::uint8_t* here = &state[CellIndex(x, y, H)]; *here != kInMaze;
                 here = &state[CellIndex(x, y, H)]) {
                int directions[4];
                const int d = directions[random.Random(area.Directions(x, y, directions))];
                *here = static_cast<std::uint8_t>(d);
                x += core::DirX[d];
                y += core::DirY[d];
                if constexpr (core::kWatched<Observer>) {
                    const bool met = state[CellIndex(x, y, H)] == kInMaze;
                    if (!met) trail.push_back({x, y});
                    if (!Report(observe, met ? StepKind::Move : StepKind::Enter, x, y))
                        return false;
                }
            }
            x = startX;
            y = startY;
            for (std::uint8_t* here = &state[CellIndex(x, y, H)]; *here != kInMaze;
                 here = &state[CellIndex(x, y, H)]) {
                const int d = *here;
                *here = kInMaze;
                core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
                if (!Report(observe, StepKind::Back, x, y) ||
                    !Report(observe, StepKind::Open, x, y, d))
                    return false;
                x += core::DirX[d];
                y += core::DirY[d];
            }
            // The loops the path left out are wiped from the picture.
            if constexpr (core::kWatched<Observer>)
                for (const core::CellPos cell : trail)
                    if (state[CellIndex(cell.x, cell.y, H)] != kInMaze &&
                        !Report(observe, StepKind::Back, cell.x, cell.y))
                        return false;
        }
    return true;
}

}  // namespace

template <class Observer>
bool WilsonWatched(core::Maze& grid, int W, int H, core::RandomSource& random, Observer observe,
                   const core::Mask* mask) {
    if (!CloseAllWalls(grid, W, H)) return true;
    if (mask) return Build(grid, MaskArea(*mask, InsideNeighbours(*mask)), random, observe);
    return Build(grid, WholeArea{W, H}, random, observe);
}

template bool WilsonWatched(core::Maze&, int, int, core::RandomSource&, core::NoObserver,
                            const core::Mask*);
template bool WilsonWatched(core::Maze&, int, int, core::RandomSource&, core::StepCallback,
                            const core::Mask*);

void Wilson(core::Maze& grid, int W, int H, core::RandomSource& random) {
    WilsonWatched(grid, W, H, random, core::NoObserver{});
}

}  // namespace classic
