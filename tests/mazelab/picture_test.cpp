// The lab's picture on a recording canvas: which cells carry which colour at a step, the walls
// of the maze at that step, the overlays only on a finished maze.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "HeatPalette.h"
#include "LabPicture.h"
#include "MaskedMazes.h"
#include "RecordingCanvas.h"

namespace {

constexpr int kCell = 10;
constexpr int kOrigin = 5;

// The colour each cell was filled with, by its top-left corner; a later fill wins.
std::map<std::pair<int, int>, canvas::Colour> CellFills(const canvas::RecordingCanvas& canvas) {
    std::map<std::pair<int, int>, canvas::Colour> fills;
    for (const canvas::RecordingCanvas::Call& call : canvas.Calls())
        if (call.op == canvas::RecordingCanvas::Op::FillRect &&
            call.box.Right - call.box.Left == kCell + 1)
            fills[{(call.box.Left - kOrigin) / kCell, (call.box.Top - kOrigin) / kCell}] =
                call.brush;
    return fills;
}

canvas::RecordingCanvas Draw(const mazelab::LabSession& session, const mazelab::Overlays& overlays,
                             mazelab::WorkingState working = mazelab::WorkingState::Marks) {
    canvas::RecordingCanvas canvas(400, 400);
    mazelab::DrawLabPicture(canvas, session, {kCell, kOrigin, kOrigin, {0, 0, 400, 400}}, overlays,
                            working);
    return canvas;
}

long SegmentsIn(const canvas::RecordingCanvas& canvas, canvas::Colour pen) {
    return std::count_if(canvas.Segments().begin(), canvas.Segments().end(),
                         [pen](const auto& segment) { return segment.pen == pen; });
}

mazelab::LabSession Built(const char* name, int width, int height, std::size_t position) {
    mazelab::LabSession session;
    session.Build({registry::FindGenerator(name), {}, width, height, 3});
    session.Seek(position);
    return session;
}

// A shape with outside cells wider than a cell's neighbours on all sides: a cut-off corner and a
// hole.
core::Mask CornerAndHole() {
    return testing_support::ParseMask({"XXXXXX..........", "XXXXXX..........", "XXXXXX..........",
                                       "XXXXXX..........", "................", "................",
                                       "......XXXXX.....", "......XXXXX.....", "......XXXXX.....",
                                       "......XXXXX.....", "................", "................"});
}

mazelab::LabSession ShownOnMask(const core::Mask& mask) {
    mazelab::LabSession session;
    session.Show(testing_support::SpanningTreeOn(mask), mask.Width(), mask.Height(), mask);
    return session;
}

// Whether the cell and the eight round it all lie outside the mask (or off the grid).
bool FarOutside(const core::Mask& mask, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (mask.Contains(x + dx, y + dy)) return false;
    return true;
}

}  // namespace

TEST(LabPicture, PrimsFrontierAndMazeCellsAndTheCurrentCellCarryTheirColours) {
    const mazelab::LabSession session = Built("prim", 10, 10, 6);
    const auto fills = CellFills(Draw(session, {}));
    int frontier = 0;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            const auto fill = fills.find({x, y});
            switch (session.Mark(x, y)) {
                case mazelab::CellMark::Frontier:
                    ++frontier;
                    ASSERT_NE(fill, fills.end());
                    EXPECT_EQ(fill->second, mazelab::colours::kFrontier);
                    break;
                case mazelab::CellMark::Active:
                    ASSERT_NE(fill, fills.end());
                    EXPECT_EQ(fill->second, mazelab::colours::kActive);
                    break;
                case mazelab::CellMark::None:
                    EXPECT_EQ(fill, fills.end());
                    break;
                case mazelab::CellMark::Visited:
                case mazelab::CellMark::Filled:
                    ADD_FAILURE() << "a build marks no cell as a solver does";
            }
        }
    EXPECT_GT(frontier, 0);
    // The current cell is filled last, inset within its box.
    const canvas::RecordingCanvas canvas = Draw(session, {});
    const core::CellPos current = session.CurrentCell();
    const auto last = std::find_if(canvas.Calls().rbegin(), canvas.Calls().rend(), [](auto& c) {
        return c.op == canvas::RecordingCanvas::Op::FillRect &&
               c.brush == mazelab::colours::kCurrent;
    });
    ASSERT_NE(last, canvas.Calls().rend());
    EXPECT_EQ(last->box.Left, kOrigin + current.x * kCell + kCell / 5);
    EXPECT_EQ(last->box.Top, kOrigin + current.y * kCell + kCell / 5);
}

TEST(LabPicture, KruskalsJoinedCellsShareAColourAndLoneCellsHaveNone) {
    const mazelab::LabSession session = Built("kruskal", 12, 12, 30);
    const auto fills = CellFills(Draw(session, {}, mazelab::WorkingState::Sets));
    const std::vector<int> parts =
        mazelab::PartLabels(session.Current(), session.Width(), session.Height());
    std::map<int, canvas::Colour> colourOfPart;
    int lone = 0;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y) {
            const int part = parts[static_cast<std::size_t>(x * 12 + y)];
            const auto fill = fills.find({x, y});
            const bool alone = std::count(parts.begin(), parts.end(), part) == 1;
            if (alone) {
                ++lone;
                EXPECT_EQ(fill, fills.end()) << x << ", " << y;
                continue;
            }
            ASSERT_NE(fill, fills.end()) << x << ", " << y;
            const auto [known, added] = colourOfPart.emplace(part, fill->second);
            EXPECT_EQ(known->second, fill->second) << x << ", " << y;
        }
    EXPECT_GT(lone, 0);
    EXPECT_GT(colourOfPart.size(), 1u);
}

TEST(LabPicture, TheDivisionsChamberIsOutlinedAndItsWallsDrawnAsFarAsTheyStand) {
    mazelab::LabSession session = Built("recursive-division", 8, 6, 3);
    const mazelab::Chamber chamber = session.CurrentChamber();
    ASSERT_FALSE(chamber.Empty());
    const canvas::RecordingCanvas canvas = Draw(session, {});
    EXPECT_GE(SegmentsIn(canvas, mazelab::colours::kChamber), 4);
    // The walls drawn are those standing at this step: fewer than at the end.
    session.ToEnd();
    const canvas::RecordingCanvas atEnd = Draw(session, {});
    EXPECT_EQ(SegmentsIn(atEnd, mazelab::colours::kChamber), 0);
    EXPECT_LT(SegmentsIn(canvas, mazelab::colours::kWall),
              SegmentsIn(atEnd, mazelab::colours::kWall));
}

TEST(LabPicture, OverlaysShowOnlyOnAFinishedMaze) {
    mazelab::LabSession session = Built("wilson", 8, 8, 0);
    const analysis::DistanceMap heat =
        analysis::DistancesFrom(session.Finished(), 8, 8, core::CellPos{0, 0});
    const mazelab::Overlays overlays{&heat, {{0, 0}, {1, 0}}, {}, false};
    session.Seek(session.StepCount() / 2);
    for (const auto& [cell, colour] : CellFills(Draw(session, overlays)))
        EXPECT_NE(colour, canvas::Rgb(analysis::HeatRgb(heat.At({cell.first, cell.second}),
                                                        heat.Farthest())));
    session.ToEnd();
    const canvas::RecordingCanvas finished = Draw(session, overlays);
    EXPECT_EQ(CellFills(finished).size(), 64u);
    EXPECT_EQ(CellFills(finished).at({7, 7}),
              canvas::Rgb(analysis::HeatRgb(heat.At({7, 7}), heat.Farthest())));
    EXPECT_GT(SegmentsIn(finished, mazelab::colours::kLongestPath), 0);
}

TEST(LabPicture, EllersRowShowsItsRunsByLabelThenTheRepairsFloodShows) {
    mazelab::LabSession session = Built("eller", 10, 9, 0);
    // Part-way through a cell row: its labelled cells carry a colour per run, neighbours in one
    // run the same, neighbours across a wall another.
    while (session.Label(6, 2) == 0)
        ASSERT_TRUE(session.Forward());
    const auto fills = CellFills(Draw(session, {}));
    int runs = 0;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 9; ++y) {
            if (session.Label(x, y) == 0) continue;
            ASSERT_TRUE(fills.count({x, y})) << x << ", " << y;
            if (x == 0 || session.Label(x - 1, y) == 0) continue;
            const bool joined = session.Current()(x, y).West == 0;
            EXPECT_EQ(joined, session.Label(x, y) == session.Label(x - 1, y)) << x << ", " << y;
            EXPECT_EQ(joined, fills.at({x, y}) == fills.at({x - 1, y})) << x << ", " << y;
            runs += !joined;
        }
    EXPECT_GT(runs, 0);
    // Once the rows are done no label is left, and the flood colours what it reached.
    const auto anyFlooded = [&] {
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 9; ++y)
                if (session.Mark(x, y) == mazelab::CellMark::Frontier) return true;
        return false;
    };
    while (!anyFlooded())
        ASSERT_TRUE(session.Forward());
    const auto flooded = CellFills(Draw(session, {}));
    ASSERT_FALSE(flooded.empty());
    for (const auto& [cell, colour] : flooded) {
        EXPECT_EQ(colour, mazelab::colours::kFrontier);
        EXPECT_EQ(session.Mark(cell.first, cell.second), mazelab::CellMark::Frontier);
        EXPECT_EQ(session.Label(cell.first, cell.second), 0);
    }
}

TEST(LabPicture, ASolveShowsWhatItSearchedAndAtItsEndThePathItFound) {
    mazelab::LabSession built = Built("prim", 10, 10, 0);
    built.ToEnd();
    mazelab::LabSession solve;
    solve.Solve(built.Finished(), 10, 10,
                {registry::FindSolver("breadth-first"), {}, {0, 0}, {9, 9}});
    solve.Seek(solve.StepCount() / 2);
    const canvas::RecordingCanvas half = Draw(solve, {});
    EXPECT_EQ(SegmentsIn(half, mazelab::colours::kFound), 0);
    for (const auto& [cell, colour] : CellFills(half))
        EXPECT_EQ(colour, solve.Mark(cell.first, cell.second) == mazelab::CellMark::Frontier
                              ? mazelab::colours::kFrontier
                              : mazelab::colours::kActive);
    solve.ToEnd();
    const canvas::RecordingCanvas end = Draw(solve, {});
    EXPECT_GT(SegmentsIn(end, mazelab::colours::kFound), 0);
    EXPECT_FALSE(CellFills(end).empty());  // what it searched stays shown
}

// A solver's start and goal are marked from its first step to its end, in the picture and in the
// raster, over the cells it searched.
TEST(LabPicture, ASolversStartAndGoalAreMarkedAllAlong) {
    mazelab::LabSession built = Built("prim", 10, 10, 0);
    built.ToEnd();
    mazelab::LabSession solve;
    solve.Solve(built.Finished(), 10, 10,
                {registry::FindSolver("depth-first"), {}, {2, 7}, {8, 1}});
    // The fill of each end, inset within its cell.
    const auto endFills = [](const canvas::RecordingCanvas& canvas) {
        std::map<canvas::Colour, std::pair<int, int>> ends;
        for (const canvas::RecordingCanvas::Call& call : canvas.Calls())
            if (call.op == canvas::RecordingCanvas::Op::FillRect &&
                (call.brush == mazelab::colours::kStart || call.brush == mazelab::colours::kGoal))
                ends[call.brush] = {(call.box.Left - kOrigin) / kCell,
                                    (call.box.Top - kOrigin) / kCell};
        return ends;
    };
    const std::map<canvas::Colour, std::pair<int, int>> expected = {
        {mazelab::colours::kStart, {2, 7}}, {mazelab::colours::kGoal, {8, 1}}};
    for (const std::size_t position : {std::size_t{0}, solve.StepCount() / 2, solve.StepCount()}) {
        SCOPED_TRACE(position);
        solve.Seek(position);
        EXPECT_EQ(endFills(Draw(solve, {})), expected);
        // In the raster at two pixels a cell: each end's pixels in its colour.
        std::vector<std::uint32_t> pixels(40 * 40);
        mazelab::DrawLabRaster(pixels.data(), 40, solve, {0, 0, 2, {0, 0, 40, 40}}, {},
                               mazelab::WorkingState::Marks);
        EXPECT_EQ(pixels[7 * 2 * 40 + 2 * 2 + 1],
                  0xff000000u | canvas::RgbValue(mazelab::colours::kStart));
        EXPECT_EQ(pixels[1 * 2 * 40 + 8 * 2 + 1],
                  0xff000000u | canvas::RgbValue(mazelab::colours::kGoal));
    }
    // A build marks no ends.
    EXPECT_TRUE(endFills(Draw(built, {})).empty());
}

// A Wilson walk carved into the maze, or wiped, once left the current cell where the walk had met
// the maze, drawn away from the tinted walk (step 1981 of this build): the current cell is drawn
// on a cell the step just changed, at every step of the walkers and the backing-out search.
TEST(LabPicture, TheCurrentCellIsDrawnWhereTheStepActed) {
    mazelab::LabSession built = Built("prim", 12, 10, 0);
    mazelab::LabSession solve;
    solve.Solve(built.Finished(), 12, 10,
                {registry::FindSolver("depth-first"), {}, {0, 0}, {11, 9}});
    mazelab::LabSession wilson;
    wilson.Build({registry::FindGenerator("wilson"), {}, 30, 20, 7});
    std::vector<std::pair<std::string, mazelab::LabSession>> sessions;
    sessions.emplace_back("wilson", std::move(wilson));
    sessions.emplace_back("depth", Built("depth", 12, 10, 0));
    sessions.emplace_back("hunt-and-kill", Built("hunt-and-kill", 12, 10, 0));
    sessions.emplace_back("depth-first solve", std::move(solve));
    for (auto& [name, session] : sessions) {
        session.ToStart();
        session.TakeChanges();
        while (session.Forward()) {
            const std::vector<core::CellPos> changed = session.TakeChanges().cells;
            const canvas::RecordingCanvas canvas = Draw(session, {});
            const auto current =
                std::find_if(canvas.Calls().begin(), canvas.Calls().end(), [](auto& c) {
                    return c.op == canvas::RecordingCanvas::Op::FillRect &&
                           c.brush == mazelab::colours::kCurrent;
                });
            if (current == canvas.Calls().end()) continue;
            const core::CellPos drawn{(current->box.Left - kOrigin) / kCell,
                                      (current->box.Top - kOrigin) / kCell};
            ASSERT_NE(std::find(changed.begin(), changed.end(), drawn), changed.end())
                << name << " step " << session.Position() << " current " << drawn.x << ", "
                << drawn.y;
        }
    }
}

// Below two pixels a cell each pixel is the average of the cells under it: white darkened by the
// share of their north and west sides that are walls; the route's cells go over it.
TEST(LabPicture, TheRasterAveragesTheWallsOfTheCellsUnderEachPixel) {
    mazelab::LabSession session = Built("kruskal", 12, 10, 0);
    session.ToEnd();
    const core::Maze& grid = session.Current();
    std::vector<std::uint32_t> pixels(6 * 5, 0);
    mazelab::DrawLabRaster(pixels.data(), 6, session, {0, 0, 0.5, {0, 0, 6, 5}}, {},
                           mazelab::WorkingState::Marks);
    const auto shade = [](int walls, int cells) {
        const int share = walls * 128 / cells;
        std::uint32_t argb = 0xff000000u;
        for (int shift : {16, 8, 0}) {
            const int back = (canvas::RgbValue(mazelab::colours::kBackground) >> shift) & 0xff;
            const int wall = (canvas::RgbValue(mazelab::colours::kWall) >> shift) & 0xff;
            argb |= static_cast<std::uint32_t>((back * (256 - share) + wall * share) >> 8) << shift;
        }
        return argb;
    };
    for (int px = 0; px < 6; ++px)
        for (int py = 0; py < 5; ++py) {
            int walls = 0;
            for (int x = 2 * px; x < 2 * px + 2; ++x)
                for (int y = 2 * py; y < 2 * py + 2; ++y)
                    walls += grid(x, y).North + grid(x, y).West;
            EXPECT_EQ(pixels[static_cast<std::size_t>(py * 6 + px)], shade(walls, 4))
                << px << ", " << py;
        }
    mazelab::Overlays route;
    route.route = {{0, 0}, {11, 9}};
    mazelab::DrawLabRaster(pixels.data(), 6, session, {0, 0, 0.5, {0, 0, 6, 5}}, route,
                           mazelab::WorkingState::Marks);
    EXPECT_EQ(pixels[0], 0xff000000u | canvas::RgbValue(mazelab::colours::kRoute));
    EXPECT_EQ(pixels[4 * 6 + 5], 0xff000000u | canvas::RgbValue(mazelab::colours::kRoute));
}

// On a mask the walls drawn are exactly the closed sides with a mask cell on one side: the
// outline and the inner walls, nothing between outside cells or along the border outside it;
// the overlays colour no outside cell.
TEST(LabPicture, OnAMaskOnlyTheSidesOfItsCellsAreDrawn) {
    const core::Mask mask = CornerAndHole();
    const mazelab::LabSession session = ShownOnMask(mask);
    const core::Maze& grid = session.Current();
    const int w = mask.Width(), h = mask.Height();
    const analysis::DistanceMap heat = analysis::DistancesFrom(grid, w, h, *mask.FirstInside());
    const canvas::RecordingCanvas canvas = Draw(session, {&heat, {}, {}, true});

    // Sides as (x, y, north?) from the wall segments, each a run of whole sides.
    std::set<std::tuple<int, int, bool>> drawn, expected;
    for (const auto& segment : canvas.Segments()) {
        if (segment.pen != mazelab::colours::kWall) continue;
        const bool north = segment.y1 == segment.y2;
        const int from = ((north ? segment.x1 : segment.y1) - kOrigin) / kCell;
        const int to = ((north ? segment.x2 : segment.y2) - 1 - kOrigin) / kCell;
        const int line = ((north ? segment.y1 : segment.x1) - kOrigin) / kCell;
        for (int i = from; i < to; ++i)
            drawn.insert(north ? std::tuple{i, line, true} : std::tuple{line, i, false});
    }
    for (int x = 0; x <= w; ++x)
        for (int y = 0; y <= h; ++y) {
            if (x < w && grid(x, y).North == 1 && (mask.Contains(x, y) || mask.Contains(x, y - 1)))
                expected.insert({x, y, true});
            if (y < h && grid(x, y).West == 1 && (mask.Contains(x, y) || mask.Contains(x - 1, y)))
                expected.insert({x, y, false});
        }
    EXPECT_EQ(drawn, expected);
    for (const auto& [cell, colour] : CellFills(canvas))
        EXPECT_TRUE(mask.Inside(cell.first, cell.second)) << cell.first << ", " << cell.second;
}

// The raster, with walls as lines and averaged below two pixels a cell, leaves the background
// wherever no mask cell is near, and still draws the maze.
TEST(LabPicture, TheRasterDrawsNothingFarFromTheMask) {
    const core::Mask mask = CornerAndHole();
    const mazelab::LabSession session = ShownOnMask(mask);
    const std::uint32_t background = 0xff000000u | canvas::RgbValue(mazelab::colours::kBackground);
    for (const double scale : {4.0, 1.0, 0.5}) {
        SCOPED_TRACE(scale);
        const int pw = static_cast<int>(mask.Width() * scale) + 1;
        const int ph = static_cast<int>(mask.Height() * scale) + 1;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pw * ph), 0);
        mazelab::DrawLabRaster(pixels.data(), pw, session, {0, 0, scale, {0, 0, pw, ph}},
                               {nullptr, {}, {}, true}, mazelab::WorkingState::Marks);
        int drawn = 0;
        for (int px = 0; px < pw; ++px)
            for (int py = 0; py < ph; ++py) {
                const std::uint32_t pixel = pixels[static_cast<std::size_t>(py * pw + px)];
                drawn += pixel != background;
                if (FarOutside(mask, static_cast<int>(px / scale), static_cast<int>(py / scale))) {
                    EXPECT_EQ(pixel, background) << px << ", " << py;
                }
            }
        EXPECT_GT(drawn, pw * ph / 10);
    }
}
