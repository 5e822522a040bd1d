// SAVE, LOAD and ploh15_: the rows to and from the shared maze file and into the wall grid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EllerGenerator.h"
#include "EllerSolve.h"
#include "EllerTestSupport.h"
#include "HostileFiles.h"
#include "MazeDrawing.h"
#include "RecordingCanvas.h"
#include "RowFile.h"

using rowmaze::EllerState;

namespace {

// Each test gets a directory under the system temp path, named by process id, holding the maze
// file under its shared name; TearDown removes the directory and all in it.
class EllerFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs in separate processes from writing one file.
        dir_ = std::filesystem::temp_directory_path() /
               ("eller_file_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / core::kMazeFileName).string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Slurp() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Binary mode keeps CR LF as written, so the reader sees exactly the bytes given.
    void Spit(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }

    static EllerState Built(int width, int height, std::uint32_t seed) {
        EllerState state;
        core::MersenneSource random(seed);
        rowmaze::BuildEllerMaze(state, width, height, random);
        return state;
    }

    // LOAD as the window runs it, on `state`; returns the reader's result.
    core::ReadResult Load(EllerState& state) const {
        // As in the window, rows are loaded only when the reader reports Ok, so a refused file
        // leaves the state as it was; the refusal tests below depend on this.
        core::ReadResult file = rowmaze::ReadEllerFile(path_);
        if (file.Ok()) rowmaze::LoadRows(state, file);
        return file;
    }

    std::filesystem::path dir_;
    std::string path_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CR LF only; text after the last CR LF leaves start short of the size and fails the
    // check that follows.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// The characters that carry sides: north over each cell, west before each
// cell, and the bottom border.
std::vector<std::string> Sides(const EllerState& state) {
    std::vector<std::string> sides;
    const rowmaze::RowTable& rows = state.MazeRows;
    // Row 2i - 1 holds the north sides of cell row i and row 2i its west sides, three columns a
    // cell: north at 3c - 1 and 3c, west at 3c - 2, the east border at 3W + 1; for W = 2, " --
    // --|" has the two norths at 2-3 and 5-6 and the border at 7.
    for (int i = 1; i <= state.MazeHeight; ++i) {
        std::string north, west;
        for (int c = 1; c <= state.MazeWidth; ++c) {
            north += rows.At(2 * i - 1, 3 * c - 1);
            north += rows.At(2 * i - 1, 3 * c);
            west += rows.At(2 * i, 3 * c - 2);
        }
        west += rows.At(2 * i, 3 * state.MazeWidth + 1);
        sides.push_back(north);
        sides.push_back(west);
    }
    // The bottom border row 2H + 1 is taken whole.
    sides.push_back(rows.Row(2 * state.MazeHeight + 1));
    return sides;
}

}  // namespace

TEST_F(EllerFileTest, SaveOfABuilt8By8MazeWrites65Lines) {
    const EllerState state = Built(8, 8, 4);
    const core::WriteResult result = rowmaze::SaveMazeFile(state, path_);
    ASSERT_TRUE(result.ok && result.written) << result.error;
    const std::string text = Slurp();
    EXPECT_EQ(text, rowmaze::SaveText(state));
    const std::vector<std::string> lines = Lines(text);
    // One line for the size and one per cell: 1 + 8 x 8 = 65.
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[0], "8  8");
    EXPECT_EQ(lines[1], "1  1");
}

TEST_F(EllerFileTest, LoadThenSaveGivesTheSameFile) {
    for (std::uint32_t seed = 0; seed < 10; ++seed) {
        // Widths 9 to 18 and heights 50 to 41, each within the 50-cell limit the reader allows.
        const EllerState built =
            Built(9 + static_cast<int>(seed), 50 - static_cast<int>(seed), seed);
        ASSERT_TRUE(rowmaze::SaveMazeFile(built, path_).written);
        const std::string saved = Slurp();
        EllerState loaded;
        ASSERT_TRUE(Load(loaded).Ok());
        EXPECT_EQ(Sides(loaded), Sides(built)) << "seed " << seed;
        // A loaded state must save the very bytes it was loaded from, and saving it again to the
        // file must leave them unchanged.
        EXPECT_EQ(rowmaze::SaveText(loaded), saved) << "seed " << seed;
        ASSERT_TRUE(rowmaze::SaveMazeFile(loaded, path_).written);
        EXPECT_EQ(Slurp(), saved) << "seed " << seed;
    }
}

TEST_F(EllerFileTest, LoadedRowsHaveTheLoadedLayout) {
    Spit("2  2\r\n1  1\r\n1  0\r\n0  1\r\n0  1\r\n");
    EllerState state;
    // A nonzero solve step, to see LOAD put it back to 0.
    state.SolveStep = 3;
    ASSERT_TRUE(Load(state).Ok());
    const std::vector<std::string> rows = {" -- --|", "|     |", "      |", "|  |  |", "-------"};
    EXPECT_EQ(eller_test::Rows(state.MazeRows, 1, 5), rows);
    EXPECT_EQ(eller_test::Rows(state.PlainRows, 1, 4), eller_test::Rows(state.MazeRows, 1, 4));
    EXPECT_EQ(eller_test::Rows(state.FloodRows, 1, 4), eller_test::Rows(state.MazeRows, 1, 4));
    EXPECT_TRUE(state.MazeReady);
    EXPECT_EQ(state.MazeWidth, 2);
    EXPECT_EQ(state.MazeHeight, 2);
    EXPECT_EQ(state.SolveStep, 0);
}

// A maze another program saved (the core's writer), up to 50 cells a side,
// loads, turns into the same wall grid, and solves.
TEST_F(EllerFileTest, AMazeFromAnotherProgramLoadsDrawsAndSolves) {
    const core::Maze grid = testing_support::ParseDrawing({
        "+--+--+--+--+",
        "|     |     |",
        "+--+  +  +--+",
        "|  |     |  |",
        "+  +  +--+  +",
        "|           |",
        "+--+--+--+--+",
    });
    // The core's writer, not SAVE, writes this 4 x 3 file.
    ASSERT_TRUE(core::WriteMazeFile(path_, grid, 4, 3).written);
    EllerState state;
    ASSERT_TRUE(Load(state).Ok());
    // The wall grid is rebuilt from the rows, so it must follow LOAD.
    rowmaze::ploh15_(state);
    EXPECT_EQ(state.MazeGrid, grid);
    canvas::RecordingCanvas canvas;
    EXPECT_EQ(rowmaze::SolvePress(state, canvas), "SOLVE+");
    EXPECT_FALSE(canvas.Segments().empty());
    EXPECT_EQ(canvas.Ellipses().size(), 6u);  // (0, 0), (1, 0), (1, 1), (1, 2), (2, 2), (3, 2)
    // Solving leaves the saved text alone, and SAVE writes the same bytes as the core's writer
    // did.
    EXPECT_EQ(rowmaze::SaveText(state), Slurp());
}

TEST_F(EllerFileTest, OnlyAFlagOfOneIsAWall) {
    // A 2 x 1 maze: the first cell's north 2 leaves its top open and its west 1 draws the left
    // bar; the second cell's north 1 draws its top and its west 2 leaves the gap between them.
    Spit("2  1\r\n2  1\r\n1  2\r\n");
    EllerState state;
    ASSERT_TRUE(Load(state).Ok());
    EXPECT_EQ(eller_test::Rows(state.MazeRows, 1, 3),
              (std::vector<std::string>{"    --|", "|     |", "-------"}));
}

// The notices these refusals show are the window's: eller_window_test checks them.
TEST_F(EllerFileTest, SizesAboveFiftyOrBelowOneAreRefusedAndNothingChanges) {
    struct Case {
        const char* firstLine;
        core::ReadStatus status;
    };
    const Case cases[] = {
        {"51  10", core::ReadStatus::TooLarge},
        {"10  51", core::ReadStatus::TooLarge},
        {"0  10", core::ReadStatus::TooSmall},
        {"10  -3", core::ReadStatus::TooSmall},
    };
    // Each case starts from a copy of one built 8 x 8 maze, so any change a refused load makes
    // shows against it.
    const EllerState before = Built(8, 8, 9);
    for (const Case& c : cases) {
        Spit(std::string(c.firstLine) + "\r\n");
        EllerState state = before;
        const core::ReadResult file = Load(state);
        EXPECT_EQ(file.status, c.status) << c.firstLine;
        EXPECT_TRUE(file.IsRefusal()) << c.firstLine;
        EXPECT_EQ(state.MazeRows, before.MazeRows) << c.firstLine;
        EXPECT_EQ(state.MazeWidth, 8);
    }
    // 50 a side is still taken: all walls closed give a bottom row 2 x 50 + 1 = 101 of 3 x 50 + 1
    // = 151 dashes.
    core::Maze largest(51, 51, {1, 1});
    ASSERT_TRUE(core::WriteMazeFile(path_, largest, 50, 50).written);
    EllerState state;
    EXPECT_TRUE(Load(state).Ok());
    EXPECT_EQ(state.MazeRows.Row(101), std::string(151, '-'));
}

TEST_F(EllerFileTest, AFileCutShortIsRefusedAndNothingChanges) {
    const EllerState before = Built(8, 8, 9);
    // Each cut-off file names the line at which reading stops and how many cells were read by
    // then; both must match the reader's report.
    for (const testing_support::CutOffFile& cut : testing_support::CutOffFiles()) {
        SCOPED_TRACE(cut.name);
        Spit(cut.text);
        EllerState state = before;
        const core::ReadResult file = Load(state);
        EXPECT_EQ(file.status, core::ReadStatus::CutOff);
        EXPECT_EQ(file.line, cut.line);
        EXPECT_EQ(file.cellsRead, cut.cellsRead);
        EXPECT_EQ(state.MazeRows, before.MazeRows);
        EXPECT_EQ(state.PlainRows, before.PlainRows);
        EXPECT_EQ(state.MazeWidth, 8);
    }
    // These files, though not written as SAVE writes, load to the same 2 x 2 rows as the layout
    // test above.
    for (const testing_support::TakenFile& taken : testing_support::TakenFiles()) {
        Spit(taken.text);
        EllerState state;
        ASSERT_TRUE(Load(state).Ok()) << taken.name;
        EXPECT_EQ(eller_test::Rows(state.MazeRows, 1, 5),
                  (std::vector<std::string>{" -- --|", "|     |", "      |", "|  |  |", "-------"}))
            << taken.name;
    }
}

TEST_F(EllerFileTest, SaveWithoutAMazeWritesNothing) {
    // A default state holds no maze: SAVE gives empty text, reports success, writes nothing and
    // creates no file.
    const EllerState state;
    EXPECT_EQ(rowmaze::SaveText(state), "");
    const core::WriteResult result = rowmaze::SaveMazeFile(state, path_);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(core::FileExists(path_));
}

TEST(EllerWallGridTest, Ploh15ClosesTheOuterSidesAndBorderCellsOfABuiltMaze) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        EllerState state;
        core::MersenneSource random(seed);
        const int w = 8 + static_cast<int>(seed), h = 30 - static_cast<int>(seed);
        rowmaze::BuildEllerMaze(state, w, h, random);
        rowmaze::ploh15_(state);
        const core::Maze& grid = state.MazeGrid;
        ASSERT_EQ(grid.Width(), w);
        ASSERT_EQ(grid.Height(), h);
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(grid(x, 0).North, 1) << "seed " << seed << ", x " << x;
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(grid(0, y).West, 1) << "seed " << seed << ", y " << y;
        // The cells past the east and south edges hold both flags closed.
        for (int x = 0; x <= w; ++x)
            EXPECT_EQ(grid(x, h), (core::MazeCell{1, 1}));
        for (int y = 0; y <= h; ++y)
            EXPECT_EQ(grid(w, y), (core::MazeCell{1, 1}));
        // The same grid as SAVE stores, inside the area.
        const core::Maze saved = rowmaze::SaveGrid(state);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(grid(x, y), saved(x, y));
    }
}
