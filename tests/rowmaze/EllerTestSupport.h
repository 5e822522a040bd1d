// Helpers for the Eller program's tests: draws at the thresholds, row fixtures.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EllerState.h"
#include "MazeFile.h"
#include "RandomSource.h"
#include "RowFile.h"

namespace eller_test {

// The largest draw below t, and the smallest draw at or above t.
inline std::uint32_t Below(double t) {
    return static_cast<std::uint32_t>(std::ceil(t * 4294967296.0) - 1);
}
inline std::uint32_t NotBelow(double t) {
    return static_cast<std::uint32_t>(std::ceil(t * 4294967296.0));
}
// A draw far from every threshold on either side.
inline constexpr std::uint32_t kLow = 0;
inline constexpr std::uint32_t kHigh = 0xFFFFFFFFu;

// `count` copies of one draw appended to `draws`.
// (One at a time: GCC 12 mistakes a counted insert after earlier ones for an
// out-of-bounds memset at -O2.)
inline void Repeat(std::vector<std::uint32_t>& draws, int count, std::uint32_t draw) {
    for (int i = 0; i < count; ++i)
        draws.push_back(draw);
}

// Replays a fixed prefix of draws, then continues with std::mt19937 from a seed.
class PrefixSource : public core::RandomSource {
  public:
    PrefixSource(std::vector<std::uint32_t> prefix, std::uint32_t seed)
        : prefix_(std::move(prefix)), engine_(seed) {}
    void Randomize() override {}
    std::uint32_t Next() override {
        return used_ < prefix_.size() ? prefix_[used_++] : static_cast<std::uint32_t>(engine_());
    }

  private:
    std::vector<std::uint32_t> prefix_;
    std::size_t used_ = 0;
    std::mt19937 engine_;
};

inline std::vector<std::string> Rows(const rowmaze::RowTable& table, int first, int last) {
    std::vector<std::string> rows;
    for (int r = first; r <= last; ++r)
        rows.push_back(table.Row(r));
    return rows;
}

// A state holding `rows` (rows 1..2H + 1 of a W x H maze) in all three tables.
inline rowmaze::EllerState StateFromRows(int width, int height,
                                         const std::vector<std::string>& rows) {
    rowmaze::EllerState state;
    state.MazeWidth = width;
    state.MazeHeight = height;
    state.MazeReady = true;
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        state.MazeRows.SetRow(r, rows[static_cast<std::size_t>(r - 1)]);
        state.PlainRows.SetRow(r, rows[static_cast<std::size_t>(r - 1)]);
        state.FloodRows.SetRow(r, rows[static_cast<std::size_t>(r - 1)]);
    }
    return state;
}

// A state holding a wall grid as LOAD would bring it in.
inline rowmaze::EllerState StateFromMaze(const core::Maze& grid) {
    core::ReadResult file;
    file.maze = grid;
    file.width = grid.Width();
    file.height = grid.Height();
    rowmaze::EllerState state;
    rowmaze::LoadRows(state, file);
    return state;
}

}  // namespace eller_test
