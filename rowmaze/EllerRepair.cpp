#include "EllerRepair.h"

#include <cstdint>
#include <vector>

namespace rowmaze {

namespace {

constexpr char kMark = '*';

// Tells the watcher of every cell marked since it was last told (`told`, per cell), column by
// column: the flood itself stays as it is, free of any watcher.
void TellNewMarks(const EllerState& state, std::vector<std::uint8_t>& told) {
    if (!state.Watcher) return;
    std::size_t cell = 0;
    for (int c = 1; c <= state.MazeWidth; ++c)
        for (int i = 1; i <= state.MazeHeight; ++i, ++cell)
            if (!told[cell] && state.FloodRows.Is(2 * i, MarkPos(c), kMark)) {
                told[cell] = 1;
                Tell(state, {core::StepKind::Reach, -1, {c - 1, i - 1}});
            }
}

// Whether the still unmarked cell c of cell row i is reached from a marked
// neighbour through an open side: from below, above, the left, the right.
bool ReachedFromNeighbour(const RowTable& rows, int c, int i, int width, int height) {
    const int r = 2 * i, p = MarkPos(c);
    if (i < height && rows.Is(r + 2, p, kMark) && rows.Is(r + 1, p, ' ')) return true;
    if (i > 1 && rows.Is(r - 2, p, kMark) && rows.Is(r - 1, p, ' ')) return true;
    if (rows.Is(r, p - 3, kMark) && rows.Is(r, WestPos(c), ' ') && c > 1) return true;
    if (rows.Is(r, p + 3, kMark) && rows.Is(r, WestPos(c + 1), ' ') && c < width) return true;
    return false;
}

// Opens the wall at WestPos(c) of row r of FloodRows when exactly one of cells
// c - 1 and c is marked, marking both. Returns whether it opened it.
bool OpenIfEdge(EllerState& state, int r, int c) {
    RowTable& rows = state.FloodRows;
    const int p = MarkPos(c - 1);  // the four characters p..p + 3
    auto reads = [&](const char* four) {
        for (int k = 0; k < 4; ++k)
            if (!rows.Is(r, p + k, four[k])) return false;
        return true;
    };
    auto open = [&] {
        rows.Put(r, p, kMark);
        rows.Put(r, p + 1, ' ');
        rows.Put(r, p + 2, ' ');
        rows.Put(r, p + 3, kMark);
        Tell(state, {core::StepKind::Open, core::kWest, {c - 1, r / 2 - 1}});
    };
    if (reads("* | ")) {
        open();
        return true;
    }
    if (reads("  |*")) {
        open();
        return true;
    }
    return false;
}

}  // namespace

void OpenWallToUnreachedCell(EllerState& state, core::RandomSource& random) {
    const int start = ScanStart(state.MazeHeight, random);
    const int lastRow = 2 * state.MazeHeight + 1;
    // Rows from start + 2 in steps of 2 up to the first at 2H or beyond, and
    // never past the bottom border.
    for (int r = start + 2; r <= lastRow; r += 2) {
        for (int c = 2; c <= state.MazeWidth; ++c)
            if (OpenIfEdge(state, r, c) && state.BreakAll == 0) return;
        if (r >= 2 * state.MazeHeight) break;
    }
}

void RepairConnectivity(EllerState& state, core::RandomSource& random) {
    const int cells = state.MazeWidth * state.MazeHeight;
    std::vector<std::uint8_t> told;  // per cell: the watcher knows of its mark
    if (state.Watcher) told.assign(static_cast<std::size_t>(cells), 0);
    state.BreakAll = 0;
    for (int iteration = 1; iteration <= kRepairIterations; ++iteration) {
        state.RepairIterations = iteration;
        state.ExitReached = 0;
        FloodFromTopLeft(state);
        TellNewMarks(state, told);
        if (state.ExitReached == 1) state.BreakAll = 1;
        CountMarkedCells(state);
        if (state.MarkedCells == cells) return;
        OpenWallToUnreachedCell(state, random);
        TellNewMarks(state, told);
    }
}

int FloodFromTopLeft(EllerState& state) {
    RowTable& rows = state.FloodRows;
    const int width = state.MazeWidth, height = state.MazeHeight;
    const int farCorner = 2 * height, farMark = MarkPos(width);
    rows.Put(2, MarkPos(1), kMark);
    int idlePasses = 0;
    for (int pass = 1; pass <= kFloodPasses; ++pass) {
        bool marked = false;
        for (int c = 1; c <= width; ++c)
            for (int i = 1; i <= height; ++i) {
                if (!rows.Is(2 * i, MarkPos(c), ' ')) continue;
                if (ReachedFromNeighbour(rows, c, i, width, height)) {
                    rows.Put(2 * i, MarkPos(c), kMark);
                    marked = true;
                }
                if (rows.Is(farCorner, farMark, kMark)) state.ExitReached = 1;
            }
        if (!marked && ++idlePasses > kIdleFloodPasses) {
            state.ExitReached = 0;
            return pass;
        }
    }
    return kFloodPasses;
}

void CountMarkedCells(EllerState& state) {
    int count = 0;
    for (int c = 1; c <= state.MazeWidth; ++c)
        for (int i = 1; i <= state.MazeHeight; ++i)
            if (state.FloodRows.Is(2 * i, MarkPos(c), kMark)) ++count;
    state.MarkedCells = count;
}

int ScanStart(int height, core::RandomSource& random) {
    if (random.Random() < 0.4) return 4 + static_cast<int>(4 * random.Random());
    return 2 * (48 * height / 100);
}

}  // namespace rowmaze
