// The lab's session: a recorded build ends on the registry's maze, and a step back undoes exactly
// one step.
#include <gtest/gtest.h>

#include <optional>

#include <random>
#include <set>
#include <string>
#include <tuple>

#include "Braid.h"
#include "LabSession.h"
#include "MaskedMazes.h"
#include "MazeFile.h"

namespace {

struct Case {
    const registry::GeneratorVariant* variant;
    int width, height;
    std::uint32_t seed;
    std::string Label() const {
        return variant->label + " " + std::to_string(width) + " x " + std::to_string(height) +
               " seed " + std::to_string(seed);
    }
    mazelab::BuildRequest Request() const {
        return {variant->generator, variant->options, width, height, seed};
    }
};

// Every variant on a few sizes within its range (odd sides included) and seeds.
std::vector<Case> Cases() {
    static const std::vector<registry::GeneratorVariant> variants = registry::GeneratorVariants();
    std::vector<Case> cases;
    for (const registry::GeneratorVariant& variant : variants) {
        const int low = variant.generator->minSide;
        for (auto [w, h] : {std::pair{low, low}, {low + 5, low + 2}, {low + 1, low + 12}})
            for (std::uint32_t seed : {1u, 77u})
                cases.push_back({&variant, w, h, seed});
    }
    return cases;
}

// What the picture shows at a position: the maze and the working state.
struct Picture {
    std::string maze;
    std::vector<mazelab::CellMark> marks;
    std::vector<int> labels;
    core::CellPos current;
    mazelab::Chamber chamber;
    friend bool operator==(const Picture&, const Picture&) = default;
};

// Every solver variant over a few mazes, perfect and braided, between corners and between two
// inner cells; the random mouse on two seeds.
struct SolveCase {
    const registry::SolverVariant* variant;
    const core::Maze* grid;
    int width, height;
    core::CellPos start, goal;
    std::uint32_t seed;
    std::string Label() const {
        return variant->label + " " + std::to_string(width) + " x " + std::to_string(height) +
               " from " + std::to_string(start.x) + "," + std::to_string(start.y) + " seed " +
               std::to_string(seed);
    }
    mazelab::SolveRequest Request() const {
        return {variant->solver, variant->options, start, goal, seed};
    }
};

std::vector<SolveCase> SolveCases() {
    static const std::vector<registry::SolverVariant> variants = registry::SolverVariants();
    static const std::vector<registry::BuiltMaze> mazes = [] {
        std::vector<registry::BuiltMaze> built;
        for (auto [name, w, h, braid] : {std::tuple{"prim", 12, 9, 0.0},
                                         {"kruskal", 15, 11, 0.6},
                                         {"recursive-division", 9, 14, 0.3}}) {
            core::MersenneSource random(5);
            built.push_back(registry::FindGenerator(name)->build(w, h, random, {}));
            if (braid > 0) analysis::Braid(built.back().grid, w, h, braid, random);
        }
        return built;
    }();
    std::vector<SolveCase> cases;
    for (const registry::SolverVariant& variant : variants)
        for (const registry::BuiltMaze& maze : mazes)
            for (auto [start, goal] :
                 {std::pair{core::CellPos{0, 0}, core::CellPos{maze.width - 1, maze.height - 1}},
                  {core::CellPos{maze.width / 2, 1}, core::CellPos{1, maze.height - 2}}})
                for (std::uint32_t seed : {3u, 41u}) {
                    if (seed != 3 && !variant.solver->draws) continue;
                    cases.push_back(
                        {&variant, &maze.grid, maze.width, maze.height, start, goal, seed});
                }
    return cases;
}

Picture PictureOf(const mazelab::LabSession& session) {
    Picture picture{core::FormatMazeText(session.Current(), session.Width(), session.Height()),
                    {},
                    {},
                    session.CurrentCell(),
                    session.CurrentChamber()};
    for (int x = 0; x < session.Width(); ++x)
        for (int y = 0; y < session.Height(); ++y) {
            picture.marks.push_back(session.Mark(x, y));
            picture.labels.push_back(session.Label(x, y));
        }
    return picture;
}

// The maze before a build's first step, found the plain way: the finished maze with every side a
// step told of set back to how it stood before the first such step.
std::string StartOf(const mazelab::BuildRequest& request) {
    std::vector<core::Step> told;
    const core::StepFunction observe = [&](const core::Step& step) {
        told.push_back(step);
        return true;
    };
    core::MersenneSource random(request.seed);
    registry::BuiltMaze built = request.generator->buildWatched(request.width, request.height,
                                                                random, request.options, observe);
    if (request.braid > 0) {
        const core::Maze plain = built.grid;
        analysis::Braid(built.grid, built.width, built.height, request.braid, random);
        for (int x = 0; x < built.width; ++x)
            for (int y = 0; y < built.height; ++y)
                for (int d : {0, 3})
                    if (core::CanStep(built.grid, built.width, built.height, x, y, d) &&
                        !core::CanStep(plain, built.width, built.height, x, y, d))
                        told.push_back({core::StepKind::Open, static_cast<std::int8_t>(d), {x, y}});
    }
    for (auto step = told.rbegin(); step != told.rend(); ++step) {
        if (step->kind != core::StepKind::Open && step->kind != core::StepKind::Close) continue;
        const int d = step->direction;
        const int x = step->cell.x + (d == 0), y = step->cell.y + (d == 3);
        (d % 2 == 0 ? built.grid(x, y).West : built.grid(x, y).North) =
            step->kind == core::StepKind::Open;
    }
    return core::FormatMazeText(built.grid, built.width, built.height);
}

// The first step a build tells.
core::Step FirstStepOf(const mazelab::BuildRequest& request) {
    std::optional<core::Step> first;
    const core::StepFunction observe = [&](const core::Step& step) {
        if (!first) first = step;
        return true;
    };
    core::MersenneSource random(request.seed);
    request.generator->buildWatched(request.width, request.height, random, request.options,
                                    observe);
    return first.value_or(core::Step{});
}

// At its start a session shows the maze before the first step and, of the algorithm, only the
// cell it tells of first when that is its first cell: the cell a walk stands on (a move) or the
// one a tree grows from (reached).
void ExpectStartIsBeforeTheFirstStep(mazelab::LabSession& session,
                                     const mazelab::BuildRequest& request) {
    session.ToStart();
    const Picture start = PictureOf(session);
    EXPECT_EQ(start.maze, StartOf(request));
    const core::Step first = FirstStepOf(request);
    const core::CellPos standsOn =
        first.kind == core::StepKind::Move ? first.cell : core::CellPos{-1, -1};
    EXPECT_EQ(start.current, standsOn);
    EXPECT_TRUE(start.chamber.Empty());
    const std::size_t reached =
        first.kind == core::StepKind::Reach
            ? static_cast<std::size_t>(first.cell.x) * static_cast<std::size_t>(session.Height()) +
                  static_cast<std::size_t>(first.cell.y)
            : start.marks.size();
    for (std::size_t i = 0; i < start.marks.size(); ++i) {
        EXPECT_EQ(start.marks[i],
                  i == reached ? mazelab::CellMark::Frontier : mazelab::CellMark::None);
        EXPECT_EQ(start.labels[i], 0);
    }
}

// After k steps forward and j back the session shows what k - j forward show, for random k, j.
void ExpectStepsBackUndoStepsForward(mazelab::LabSession& session, const std::string& label,
                                     std::mt19937& draw) {
    const std::size_t n = session.StepCount();
    if (n == 0) return;
    session.ToStart();
    std::size_t forward = 0;
    while (session.Forward())
        ++forward;
    ASSERT_EQ(forward, n) << label;
    mazelab::LabSession played = session;
    for (int trial = 0; trial < 4; ++trial) {
        const std::size_t k = draw() % (n + 1), j = draw() % (k + 1);
        SCOPED_TRACE(label + " k " + std::to_string(k) + " j " + std::to_string(j));
        session.Seek(k);
        for (std::size_t i = 0; i < j; ++i)
            ASSERT_TRUE(session.Back());
        EXPECT_EQ(session.Position(), k - j);
        played.ToStart();
        for (std::size_t i = 0; i < k - j; ++i)
            played.Forward();
        EXPECT_TRUE(PictureOf(session) == PictureOf(played));
        // The counts kept step by step are those of the maze shown.
        EXPECT_EQ(session.Counts(), mazelab::LabSession::CountCells(
                                        session.Current(), session.Width(), session.Height()));
    }
}

}  // namespace

TEST(LabSession, TheEndOfEveryBuildIsTheRegistrysMazeByteForByte) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Label());
        core::MersenneSource random(c.seed);
        const registry::BuiltMaze built =
            c.variant->generator->build(c.width, c.height, random, c.variant->options);
        mazelab::LabSession session;
        ASSERT_TRUE(session.Build(c.Request()));
        EXPECT_TRUE(session.AtEnd());
        const std::string text = core::FormatMazeText(built.grid, built.width, built.height);
        EXPECT_EQ(core::FormatMazeText(session.Finished(), session.Width(), session.Height()),
                  text);
        // The record played to its end is the maze too, not only the copy kept beside it.
        EXPECT_EQ(core::FormatMazeText(session.Current(), session.Width(), session.Height()), text);
        if (c.variant->generator->buildWatched == nullptr || c.width * c.height == 1) continue;
        EXPECT_GT(session.StepCount(), 0u);
        ExpectStartIsBeforeTheFirstStep(session, c.Request());
        session.ToEnd();
        EXPECT_EQ(core::FormatMazeText(session.Current(), session.Width(), session.Height()), text);
    }
}

TEST(LabSession, ABraidedBuildEndsOnWhatMazekitWritesWithBraid) {
    for (const char* name : {"prim", "wilson", "recursive-division"}) {
        SCOPED_TRACE(name);
        const registry::Generator& generator = *registry::FindGenerator(name);
        core::MersenneSource random(8);
        registry::BuiltMaze built = generator.build(20, 15, random, {});
        const std::string plain = core::FormatMazeText(built.grid, 20, 15);
        analysis::Braid(built.grid, 20, 15, 0.5, random);
        const std::string text = core::FormatMazeText(built.grid, 20, 15);
        ASSERT_NE(text, plain);
        mazelab::LabSession session;
        ASSERT_TRUE(session.Build({&generator, {}, 20, 15, 8, 0.5}));
        EXPECT_EQ(core::FormatMazeText(session.Current(), 20, 15), text);
        session.Back();
        EXPECT_NE(core::FormatMazeText(session.Current(), 20, 15), text);
    }
}

TEST(LabSession, KStepsForwardAndJBackShowWhatKMinusJForwardShow) {
    std::mt19937 draw(2718);
    for (const Case& c : Cases()) {
        mazelab::LabSession session;
        ASSERT_TRUE(session.Build(c.Request()));
        ExpectStepsBackUndoStepsForward(session, c.Label(), draw);
    }
}

// Long walls are kept as runs of sides, a run no longer than the record holds and never round a
// column's end; far jumps of the current cell and a braid's openings are kept as well.
TEST(LabSession, LongWallsJumpsAndBraidsStepBackExactly) {
    std::mt19937 draw(577);
    for (auto [name, w, h, braid] : {std::tuple{"recursive-division", 140, 150, 0.0},
                                     {"recursive-division", 151, 139, 0.0},
                                     {"recursive-division", 3, 290, 0.0},
                                     {"recursive-division", 40, 33, 0.7},
                                     {"hunt-and-kill", 150, 3, 0.0},
                                     {"growing-tree", 17, 61, 0.5}}) {
        const registry::Generator& generator = *registry::FindGenerator(name);
        const mazelab::BuildRequest request{&generator, {}, w, h, 12, braid};
        mazelab::LabSession session;
        ASSERT_TRUE(session.Build(request));
        ExpectStartIsBeforeTheFirstStep(session, request);
        ExpectStepsBackUndoStepsForward(
            session, std::string(name) + " " + std::to_string(w) + " x " + std::to_string(h), draw);
    }
}

// The largest recorded build, whose last cells need every bit the record gives a cell.
TEST(LabSession, TheLargestRecordedBuildPlaysBackToItsStartAndOnToItsEnd) {
    const registry::Generator& kruskal = *registry::FindGenerator("kruskal");
    mazelab::LabSession session;
    const mazelab::BuildRequest request{&kruskal, {}, 500, 500, 2};
    ASSERT_TRUE(session.Build(request));
    ASSERT_GT(session.StepCount(), 0u);
    const mazelab::RunningCounts end = session.Counts();
    ExpectStartIsBeforeTheFirstStep(session, request);
    EXPECT_EQ(session.Counts().joined, 0);
    session.ToEnd();
    EXPECT_EQ(session.Current(), session.Finished());
    EXPECT_EQ(session.Counts(), end);
}

TEST(LabSession, APlayedSolveEndsOnTheSolversOwnPathAndMarksWhatItVisited) {
    for (const SolveCase& c : SolveCases()) {
        SCOPED_TRACE(c.Label());
        core::MersenneSource random(c.seed);
        const solvers::Solution own = c.variant->solver->solve(
            {*c.grid, c.width, c.height, c.start, c.goal}, c.variant->options, random, nullptr);
        mazelab::LabSession session;
        session.Solve(*c.grid, c.width, c.height, c.Request());
        ASSERT_TRUE(session.IsSolve());
        EXPECT_EQ(session.Solution().outcome, own.outcome);
        EXPECT_EQ(session.Solution().path, own.path);
        EXPECT_EQ(session.Current(), session.Finished());
        ASSERT_GT(session.StepCount(), 0u);
        // Played to its end, the marks are the cells it visited (a walker's start it never
        // steps into, dead-end filling's path it never fills).
        session.ToStart();
        session.ToEnd();
        std::set<std::pair<int, int>> marked{{c.start.x, c.start.y}}, visited = marked;
        for (int x = 0; x < c.width; ++x)
            for (int y = 0; y < c.height; ++y)
                if (session.Mark(x, y) != mazelab::CellMark::None) marked.insert({x, y});
        for (const core::CellPos cell : own.visited)
            visited.insert({cell.x, cell.y});
        if (std::string(c.variant->solver->name) == "dead-end-filling")
            for (const core::CellPos cell : own.path)
                if (cell != c.start) visited.erase({cell.x, cell.y});
        EXPECT_EQ(marked, visited);
        if (std::string(c.variant->solver->name) == "depth-first" && !own.path.empty()) {
            // Its stack at the end is its path.
            std::size_t onStack = 0;
            for (const core::CellPos cell : own.path)
                onStack += session.Mark(cell.x, cell.y) == mazelab::CellMark::Active;
            EXPECT_EQ(onStack, own.path.size());
        }
    }
}

TEST(LabSession, SolvesStepBackAsBuildsDo) {
    std::mt19937 draw(1618);
    for (const SolveCase& c : SolveCases()) {
        mazelab::LabSession session;
        session.Solve(*c.grid, c.width, c.height, c.Request());
        ExpectStepsBackUndoStepsForward(session, c.Label(), draw);
    }
}

TEST(LabSession, AboveTheWalkLimitAWalkBetweenOpeningsIsOneStepAndStepsBackAlike) {
    std::mt19937 draw(31);
    for (const char* name : {"wilson", "aldous-broder"}) {
        const mazelab::BuildRequest request{registry::FindGenerator(name), {}, 110, 100, 4};
        mazelab::LabSession session, again;
        ASSERT_TRUE(session.Build(request));
        ASSERT_TRUE(again.Build(request));
        // Each step opens at least one wall, or (Wilson) wipes a walk.
        EXPECT_LT(session.StepCount(), 3u * 110 * 100) << name;
        for (int trial = 0; trial < 3; ++trial) {
            const std::size_t k = draw() % (session.StepCount() + 1), j = draw() % (k + 1);
            SCOPED_TRACE(std::string(name) + " k " + std::to_string(k) + " j " + std::to_string(j));
            session.Seek(k);
            for (std::size_t i = 0; i < j; ++i)
                session.Back();
            again.Seek(k - j);
            EXPECT_TRUE(PictureOf(session) == PictureOf(again));
        }
    }
}

TEST(LabSession, AStoppedBuildLeavesTheSessionEmptyAndLargeOnesAreShownFinished) {
    const registry::Generator& kruskal = *registry::FindGenerator("kruskal");
    mazelab::LabSession session;
    int asked = 0;
    EXPECT_FALSE(session.Build({&kruskal, {}, 200, 200, 5}, [&] { return ++asked < 2; }));
    EXPECT_FALSE(session.HasMaze());
    EXPECT_EQ(asked, 2);

    ASSERT_TRUE(session.Build({&kruskal, {}, 600, 500, 5}));
    EXPECT_EQ(session.StepCount(), 0u);
    EXPECT_TRUE(session.AtEnd());
    EXPECT_EQ(session.Current(), session.Finished());
}

// On a mask every generator that takes one ends on the registry's maze on it, keeps the mask,
// and steps back as it does on a rectangle; the request may point at the session's own mask.
TEST(LabSession, ABuildOnAMaskIsTheRegistrysAndStepsBackAsAnyOther) {
    std::mt19937 draw(3141);
    for (const testing_support::NamedMask& shape : testing_support::SampleMasks())
        for (const registry::Generator* generator : registry::GeneratorsTakingMask()) {
            const auto fits = [&](int side) {
                return side >= generator->minSide && side <= generator->maxSide;
            };
            if (!fits(shape.mask.Width()) || !fits(shape.mask.Height())) continue;
            const std::string label = std::string(generator->name) + " on " + shape.name;
            SCOPED_TRACE(label);
            registry::BuildOptions options;
            options.mask = &shape.mask;
            core::MersenneSource random(9);
            const registry::BuiltMaze built = generator->build(0, 0, random, options);
            mazelab::LabSession session;
            session.Show(core::Maze(1, 1), 1, 1, shape.mask);
            options.mask = &session.Mask();
            ASSERT_TRUE(session.Build({generator, options, 0, 0, 9}));
            EXPECT_EQ(session.Mask(), shape.mask);
            EXPECT_EQ(core::FormatMazeText(session.Current(), session.Width(), session.Height()),
                      core::FormatMazeText(built.grid, built.width, built.height));
            ExpectStepsBackUndoStepsForward(session, label, draw);
        }
}
