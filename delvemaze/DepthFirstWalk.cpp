/*
 * Carves a perfect maze on CellGrid by a randomised depth-first walk. Positions with both
 * coordinates odd are cells, the rest are walls, and a ring of border bytes closes the grid.
 * Initialise, then CloseOutsideCells when there is a mask, then StartBuild must come before
 * CelluleSuite. CelluleSuite advances CurrentCell and CellStack until the stack is empty.
 * RunWalkWatched reports each step in maze-cell coordinates, where grid position 2x + 1 is cell x.
 */
#include "DepthFirstWalk.h"

#include "Maze.h"
#include "StepReport.h"

namespace delvemaze {

namespace {

// Up, right, down, left: the direction numbers 1..4 are indices 0..3 here.
constexpr int kStepX[4] = {0, 1, 0, -1};
constexpr int kStepY[4] = {-1, 0, 1, 0};

}  // namespace

void Initialise(DelveState& state) {
    auto& grid = state.CellGrid;
    const int width = state.GridWidth, height = state.GridHeight;
    // CellGrid must hold indices 0..GridWidth by 0..GridHeight, since both edges are written.
    for (int x = 0; x <= width; ++x) {
        grid[x][0] = kBorder;
        grid[x][height] = kBorder;
    }
    for (int y = 0; y <= height; ++y) {
        grid[0][y] = kBorder;
        grid[width][y] = kBorder;
    }
    // Column by column, as the grid lies in memory.
    for (int x = 1; x < width; ++x)
        for (int y = 1; y < height; ++y)
            grid[x][y] = (x % 2 == 1 && y % 2 == 1) ? kUnvisited : kWall;
}

void StartBuild(DelveState& state, core::RandomSource& random, const core::Mask* mask) {
    int x0 = 0, y0 = 0;
    do {
        do {
            // Drawing is repeated until odd, so the start is always a cell and never a wall.
            x0 = random.Random(state.GridWidth - 1) + 1;
        } while (x0 % 2 == 0);
        do {
            y0 = random.Random(state.GridHeight - 1) + 1;
        } while (y0 % 2 == 0);
    } while (mask && !mask->Inside(x0 / 2, y0 / 2));
    state.CellStack.clear();
    state.CellStack.push_back({x0, y0});
    // The start is opened, so no later step sees it as unvisited and walks back into it.
    state.CellGrid[x0][y0] = kOpen;
    state.CurrentCell = {x0, y0};
}

// Outside cells become border, so the test for an unvisited cell fails there and the walls around
// them stay set.
void CloseOutsideCells(DelveState& state, const core::Mask& mask) {
    for (int x = 0; x < mask.Width(); ++x)
        for (int y = 0; y < mask.Height(); ++y)
            if (!mask.Inside(x, y)) state.CellGrid[2 * x + 1][2 * y + 1] = kBorder;
}

void CelluleSuite(DelveState& state, core::RandomSource& random) {
    auto& grid = state.CellGrid;
    auto& weights = state.DirWeights;
    const auto [cx, cy] = state.CurrentCell;

    // A direction is eligible when a wall stands next to the walk and an
    // unvisited cell behind it; a border byte (255) stops the look at once.
    for (int k = 0; k < 4; ++k)
        weights[k] = grid[cx + kStepX[k]][cy + kStepY[k]] == kWall &&
                     grid[cx + 2 * kStepX[k]][cy + 2 * kStepY[k]] == kUnvisited;

    for (int k = 0; k < 4; ++k)
        if (weights[k] != 0) weights[k] = static_cast<std::uint8_t>(random.Random(5) + 1);

    // Strictly greater wins, so ties go to the earlier direction.
    int best = -1;
    int bestWeight = 0;
    // With weights {0, 3, 3, 1}, right (k = 1) is chosen over down.
    for (int k = 0; k < 4; ++k)
        if (weights[k] > bestWeight) {
            best = k;
            bestWeight = weights[k];
        }

    if (best >= 0) {
        // Both the wall between and the cell two positions away are opened, and the new cell
        // becomes the top of the stack.
        grid[cx + kStepX[best]][cy + kStepY[best]] = kOpen;
        const GridPos next{cx + 2 * kStepX[best], cy + 2 * kStepY[best]};
        grid[next.x][next.y] = kOpen;
        state.CellStack.push_back(next);
        state.CurrentCell = next;
        return;
    }
    // When the last entry is popped, CurrentCell keeps the start and the walk's loop ends.
    state.CellStack.pop_back();
    if (!state.CellStack.empty()) state.CurrentCell = state.CellStack.back();
}

template <class Observer>
bool RunWalkWatched(DelveState& state, core::RandomSource& random, Observer observe,
                    const core::Mask* mask) {
    using core::StepKind;
    Initialise(state);
    if (mask) CloseOutsideCells(state, *mask);
    StartBuild(state, random, mask);
    const auto report = [&](StepKind kind, GridPos at, int direction = -1) {
        return core::Report(observe, kind, at.x / 2, at.y / 2, direction);
    };
    // The start is reported as an Enter before any step.
    if (!report(StepKind::Enter, state.CurrentCell)) return false;
    while (state.StackCount() > 0) {
        const GridPos from = state.CurrentCell;
        const auto depth = state.CellStack.size();
        CelluleSuite(state, random);
        // For an observer that does not watch, this block is compiled out and the loop only
        // carves.
        if constexpr (core::kWatched<Observer>) {
            // A shorter stack means CelluleSuite backed up.
            if (state.CellStack.size() < depth) {
                if (!report(StepKind::Back, from)) return false;
                continue;
            }
            const GridPos to = state.CurrentCell;
            const int direction = core::DirectionOf(to.x - from.x, to.y - from.y);
            // DirectionOf gets a two-position difference, such as (2, 0) for a move right.
            if (!report(StepKind::Enter, to) || !report(StepKind::Open, from, direction))
                return false;
        }
    }
    return true;
}

// The template is defined here, so these instantiations are the only observer types the build can
// use.
template bool RunWalkWatched(DelveState&, core::RandomSource&, core::NoObserver, const core::Mask*);
template bool RunWalkWatched(DelveState&, core::RandomSource&, core::StepCallback,
                             const core::Mask*);

void RunWalk(DelveState& state, core::RandomSource& random) {
    RunWalkWatched(state, random, core::NoObserver{});
}

}  // namespace delvemaze
