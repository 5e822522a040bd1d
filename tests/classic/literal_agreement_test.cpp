// The hunt-and-kill hunt, the growing tree's list and the classic Eller's sets agree draw for
// draw with their plain forms: a full rescan per hunt, a list erased in place, sets relabelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ClassicGenerators.h"
#include "EllerClassic.h"
#include "HuntAndKill.h"

namespace {

using Cell = std::pair<int, int>;

// Holds one mark byte per cell of a W x H area in row order, at index y * W + x. It serves as the
// visited flags for the plain forms below.
struct Marks {
    int W, H;
    std::vector<char> marks;
    Marks(int w, int h) : W(w), H(h), marks(static_cast<std::size_t>(w * h), 0) {}
    char& operator()(int x, int y) { return marks[static_cast<std::size_t>(y * W + x)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < W && y < H; }
    // The directions from (x, y) to cells inside whose mark is `wanted`, east, north, west, south.
    std::vector<int> Ways(int x, int y, char wanted) {
        // The fixed order east, north, west, south decides which direction a draw of
        // Random(ways.size()) selects, so the plain and shipped forms must list directions alike.
        std::vector<int> ways;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + core::DirX[d], ny = y + core::DirY[d];
            if (Inside(nx, ny) && (*this)(nx, ny) == wanted) ways.push_back(d);
        }
        return ways;
    }
};

// Walks from a random start into random unvisited neighbours. When stuck, it rescans the whole
// area row by row for the first unvisited cell beside a visited one, joins it to a random visited
// neighbour and walks on from there.
void PlainHuntAndKill(core::Maze& grid, int W, int H, core::RandomSource& random) {
    grid.Resize(W + 1, H + 1, {1, 1});
    Marks visited(W, H);
    // The start is drawn x first, then y. Draws must come in the same order as in the shipped
    // form, or the two forms part ways.
    int x = random.Random(W), y = random.Random(H);
    visited(x, y) = 1;
    // Each pass visits exactly one new cell, so W * H - 1 passes cover the area.
    for (int left = W * H - 1; left > 0; --left) {
        std::vector<int> ways = visited.Ways(x, y, 0);
        if (ways.empty()) {
            bool found = false;
            for (int hy = 0; hy < H && !found; ++hy)
                for (int hx = 0; hx < W && !found; ++hx)
                    if (!visited(hx, hy) && !visited.Ways(hx, hy, 1).empty()) {
                        x = hx;
                        y = hy;
                        found = true;
                    }
            // After the hunt, (x, y) is the newly found unvisited cell, and its ways lead back to
            // visited cells.
            ways = visited.Ways(x, y, 1);
            const int d =
                ways[static_cast<std::size_t>(random.Random(static_cast<int>(ways.size())))];
            core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
        } else {
            const int d =
                ways[static_cast<std::size_t>(random.Random(static_cast<int>(ways.size())))];
            core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
            x += core::DirX[d];
            y += core::DirY[d];
        }
        visited(x, y) = 1;
    }
}

// Keeps a list of active cells. With the newest pick it takes the last one without a draw, and
// with the random pick it takes a uniform index. The mixed pick first draws a fraction and takes
// the newest only when that fraction is below newestChance.
void PlainGrowingTree(core::Maze& grid, int W, int H, core::RandomSource& random,
                      const classic::GrowingTreePick& pick) {
    using Kind = classic::GrowingTreePick::Kind;
    grid.Resize(W + 1, H + 1, {1, 1});
    Marks visited(W, H);
    const int x0 = random.Random(W);
    std::vector<Cell> active{{x0, random.Random(H)}};
    visited(active[0].first, active[0].second) = 1;
    while (!active.empty()) {
        const int n = static_cast<int>(active.size());
        int index = n - 1;
        // Short-circuiting means Random() is drawn only for the mixed pick. Under mixed:0 the
        // fraction is never below zero, so every pick is uniform.
        if (pick.kind == Kind::Random ||
            (pick.kind == Kind::Mixed && !(random.Random() < pick.newestChance)))
            index = random.Random(n);
        const auto [x, y] = active[static_cast<std::size_t>(index)];
        const std::vector<int> ways = visited.Ways(x, y, 0);
        if (ways.empty()) {
            // Erasing in place keeps the order of the remaining cells, which shifts every later
            // index down by one.
            active.erase(active.begin() + index);
            continue;
        }
        const int d = ways[static_cast<std::size_t>(random.Random(static_cast<int>(ways.size())))];
        core::RemoveWall(grid, x, y, core::DirX[d], core::DirY[d]);
        // The neighbour is marked when it is pushed, so each cell enters the list once.
        visited(x + core::DirX[d], y + core::DirY[d]) = 1;
        active.push_back({x + core::DirX[d], y + core::DirY[d]});
    }
}

// Keeps one set label per column of the current row, where -1 means that column needs a fresh set.
void PlainEllerClassic(core::Maze& grid, int W, int H, core::RandomSource& random) {
    grid.Resize(W + 1, H + 1, {1, 1});
    int nextSet = 0;
    std::vector<int> set(static_cast<std::size_t>(W), -1);
    auto at = [&](int x) -> int& { return set[static_cast<std::size_t>(x)]; };
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x)
            if (at(x) < 0) at(x) = nextSet++;
        const bool last = y == H - 1;
        for (int x = 0; x + 1 < W; ++x) {
            // Sets are compared before any draw, so cells already in the same set draw nothing. On
            // the last row nothing is drawn either, and every wall between different sets opens.
            if (at(x) == at(x + 1) || (!last && random.Random(2) == 0)) continue;
            grid(x + 1, y).West = 0;
            const int gone = at(x + 1);
            // Relabels the whole row, so every cell of the absorbed set takes the label of at(x).
            std::replace(set.begin(), set.end(), gone, at(x));
        }
        if (last) break;
        // One draw per cell, and a draw of 1 opens that cell downward.
        std::vector<char> down(static_cast<std::size_t>(W));
        for (int x = 0; x < W; ++x)
            down[static_cast<std::size_t>(x)] = random.Random(2) == 1;
        std::vector<int> handled;
        // Each set is handled once, in order of its leftmost cell. If none of its cells opened
        // down, one is chosen uniformly from its cells in left-to-right order.
        for (int x = 0; x < W; ++x) {
            if (std::find(handled.begin(), handled.end(), at(x)) != handled.end()) continue;
            handled.push_back(at(x));
            std::vector<int> cells;
            bool opened = false;
            for (int c = 0; c < W; ++c)
                if (at(c) == at(x)) {
                    cells.push_back(c);
                    opened = opened || down[static_cast<std::size_t>(c)];
                }
            if (!opened)
                down[static_cast<std::size_t>(cells[static_cast<std::size_t>(
                    random.Random(static_cast<int>(cells.size())))])] = 1;
        }
        // Cells that did not open down lose their label and get fresh sets on the next row.
        for (int x = 0; x < W; ++x) {
            if (down[static_cast<std::size_t>(x)])
                grid(x, y + 1).North = 0;
            else
                at(x) = -1;
        }
    }
}

struct Pair {
    std::string name;
    classic_test::Build shipped, plain;
};

}  // namespace

TEST(ClassicLiteralAgreement, ShippedAndPlainFormsBuildTheSameMazeFromTheSameDraws) {
    std::vector<Pair> pairs = {
        {"hunt-and-kill", classic::HuntAndKill, PlainHuntAndKill},
        {"eller-classic", classic::EllerClassic, PlainEllerClassic},
    };
    // The picks include the edge chances 0 and 1 alongside ordinary mixes.
    for (const char* pick : {"newest", "random", "mixed:0.7", "mixed:0", "mixed:1", "mixed:0.97"})
        pairs.push_back({std::string("growing-tree ") + pick, classic_test::GrowingTreeWith(pick),
                         [parsed = *registry::ParseGrowingTreePick(pick)](
                             core::Maze& g, int w, int h, core::RandomSource& r) {
                             PlainGrowingTree(g, w, h, r, parsed);
                         }});
    struct Case {
        int w, h, seeds;
    };
    for (const Pair& pair : pairs)
        // The larger sizes keep thousands of cells active at once under the mixed picks.
        for (const Case& c :
             {Case{1, 1, 2}, Case{1, 8, 4}, Case{8, 1, 4}, Case{2, 2, 20}, Case{7, 5, 40},
              Case{24, 24, 20}, Case{61, 13, 5}, Case{90, 70, 2}, Case{1, 300, 2}})
            for (int seed = 1; seed <= c.seeds; ++seed) {
                // Both forms get identically seeded sources, so any difference in the mazes comes
                // from the code, not the draws.
                core::MersenneSource a(static_cast<std::uint32_t>(seed));
                core::MersenneSource b(static_cast<std::uint32_t>(seed));
                core::Maze shipped, plain;
                pair.shipped(shipped, c.w, c.h, a);
                pair.plain(plain, c.w, c.h, b);
                ASSERT_EQ(shipped, plain)
                    << pair.name << " " << c.w << " x " << c.h << " seed " << seed;
                // Equal next draws show that both forms used up the same number of draws.
                EXPECT_EQ(a.Next(), b.Next()) << pair.name;  // as many draws
            }
}
