// The mask: its pieces, its first and last cells, its edge and the closing of outside walls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mask.h"
#include "MaskedMazes.h"

namespace {

// Rows of '.' (inside) and 'X' (outside).
core::Mask ParseMask(const std::vector<std::string>& rows) {
    // At least one row is needed, and every row must be as long as the first, since the width
    // comes from rows[0].
    core::Mask mask(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            mask.Set(x, y, rows[y][x] == '.');
    return mask;
}

// The name becomes the test's name through the lambda below, so each name must be a unique
// identifier.
struct PiecesCase {
    const char* name;
    std::vector<std::string> rows;
    int pieces;
};

class MaskPieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(MaskPieces, CountsCellsJoinedBySides) {
    EXPECT_EQ(core::CountPieces(ParseMask(GetParam().rows)), GetParam().pieces);
}

// Diagonal gives two pieces because only shared sides join cells, not corners. Ring stays one
// piece around its hole.
INSTANTIATE_TEST_SUITE_P(Shapes, MaskPieces,
                         testing::Values(PiecesCase{"Empty", {"XX", "XX"}, 0},
                                         PiecesCase{"OneCell", {"X.", "XX"}, 1},
                                         PiecesCase{"Diagonal", {".X", "X."}, 2},
                                         PiecesCase{"Ring", {"...", ".X.", "..."}, 1},
                                         PiecesCase{"Snake", {"...X", "XX.X", "....", ".XXX"}, 1},
                                         PiecesCase{"ThreeBars", {".X.X.", ".X.X."}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mask, FirstAndLastInsideGoInRowOrder) {
    const core::Mask mask = ParseMask({"XX.", ".XX", "X.X"});
    EXPECT_EQ(mask.InsideCount(), 3);
    EXPECT_EQ(mask.FirstInside(), (core::CellPos{2, 0}));
    EXPECT_EQ(mask.LastInside(), (core::CellPos{1, 2}));
    // With no inside cell, both ends are empty optionals.
    EXPECT_FALSE(ParseMask({"XX"}).FirstInside().has_value());
    EXPECT_FALSE(ParseMask({"XX"}).LastInside().has_value());
    // A maze's ends and cells: on a mask its own, without one the whole rectangle's.
    EXPECT_EQ(core::FirstMazeCell(mask), (core::CellPos{2, 0}));
    EXPECT_EQ(core::LastMazeCell(mask, 3, 3), (core::CellPos{1, 2}));
    EXPECT_EQ(core::MazeCellCount(mask, 3, 3), 3);
    // An empty mask stands for the whole rectangle: (0, 0) to (width - 1, height - 1), and 4 x 3
    // gives 12 cells.
    EXPECT_EQ(core::FirstMazeCell(core::Mask{}), (core::CellPos{0, 0}));
    EXPECT_EQ(core::LastMazeCell(core::Mask{}, 4, 3), (core::CellPos{3, 2}));
    EXPECT_EQ(core::MazeCellCount(core::Mask{}, 4, 3), 12);
}

TEST(Mask, EdgeCellsTouchTheBorderOrAnOutsideCell) {
    const core::Mask mask = ParseMask({".....", ".....", "..X..", ".....", "....."});
    EXPECT_TRUE(mask.OnEdge(0, 0));
    // (2, 1) is not on the border but has the outside cell (2, 2) below it.
    EXPECT_TRUE(mask.OnEdge(2, 1));  // beside the hole
    EXPECT_FALSE(mask.OnEdge(1, 1));
    EXPECT_FALSE(mask.OnEdge(2, 2));  // outside cells are no edge
}

TEST(Mask, CloseOutsideShutsEveryWallOfAnOutsideCell) {
    const core::Mask mask = ParseMask({"...", ".X.", "..."});
    core::Maze grid(4, 4, {0, 0});
    // All walls start open. The east and south directions from (1, 1) are tested too, so the
    // neighbours' sides toward it are shut as well, not only the cell's own flags.
    core::CloseOutside(grid, mask);
    for (int d = 0; d < 4; ++d)
        EXPECT_FALSE(core::CanPass(grid, 1, 1, core::DirX[d], core::DirY[d])) << d;
    EXPECT_EQ(grid(1, 1), (core::MazeCell{1, 1}));
    EXPECT_TRUE(core::CanPass(grid, 0, 0, 1, 0));  // walls between inside cells untouched
}

TEST(Mask, EmptyMaskMeansEveryCell) {
    EXPECT_TRUE(core::Mask().Empty());
    // Zero width makes a mask empty whatever its height.
    EXPECT_TRUE(core::Mask(0, 5).Empty());
    // An empty mask admits any cell, here one it was never sized for.
    EXPECT_TRUE(core::InMaze(core::Mask(), 7, 7));
    EXPECT_FALSE(core::InMaze(ParseMask({"X"}), 0, 0));
}

}  // namespace
