// Small drawn mazes where a solver must fail, or where its rules decide what it does.
#include <gtest/gtest.h>

#include "AStar.h"
#include "Bidirectional.h"
#include "BreadthFirst.h"
#include "MazeDrawing.h"
#include "RandomMouse.h"
#include "SolverCases.h"
#include "WallFollower.h"

using core::CellPos;
using solvers::Outcome;
using testing_support::ParseDrawing;

namespace {

solvers::Task TaskIn(const core::Maze& grid, CellPos start, CellPos goal) {
    return {grid, grid.Width(), grid.Height(), start, goal};
}

// A corridor of three cells with a dead end under the middle one.
core::Maze Tee() {
    return ParseDrawing({
        "+--+--+--+",
        "|        |",
        "+--+  +--+",
        "|  |  |  |",
        "+--+--+--+",
    });
}

// The draws that make Random(n) give each k in turn.
core::SequenceSource Picks(std::initializer_list<std::pair<int, int>> picks) {
    std::vector<std::uint32_t> values;
    for (auto [k, n] : picks)
        values.push_back(core::SequenceSource::ForInt(k, n));
    return core::SequenceSource(values);
}

}  // namespace

TEST(SolverFixtures, AGoalInAnOpenFieldIsCircledByEitherHandAndFoundByTheSearches) {
    const core::Maze field = ParseDrawing({
        "+--+--+--+--+--+",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+  +  +  +  +  +",
        "|              |",
        "+--+--+--+--+--+",
    });
    const solvers::Task task = TaskIn(field, {0, 0}, {2, 2});
    // The left hand runs round the outer wall, 16 cells; the right round the corner's four.
    const solvers::Solution left = solvers::WallFollower(task, solvers::Hand::Left);
    EXPECT_EQ(left.outcome, Outcome::Circling);
    EXPECT_EQ(left.entered, 16);
    EXPECT_EQ(left.visited.size(), 16u);
    EXPECT_TRUE(left.path.empty());
    const solvers::Solution right = solvers::WallFollower(task, solvers::Hand::Right);
    EXPECT_EQ(right.outcome, Outcome::Circling);
    EXPECT_EQ(right.entered, 4);
    EXPECT_EQ(right.visited, (std::vector<CellPos>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    for (const registry::SolverVariant& variant : registry::SolverVariants())
        if (!variant.solver->draws && std::string_view(variant.solver->name) != "wall-follower") {
            const solvers::Solution found = solver_test::Solve(variant, task);
            EXPECT_EQ(found.outcome, Outcome::Reached) << variant.label;
            EXPECT_TRUE(solver_test::IsValidPath(task, found.path)) << variant.label;
        }
}

TEST(SolverFixtures, AStarBreaksTiesBySmallerDistanceToGoThenByTheCellQueuedLast) {
    // Every cell of the open room ties on f = 4 with one of its neighbours.
    const core::Maze room = ParseDrawing({
        "+--+--+--+",
        "|        |",
        "+  +  +  +",
        "|        |",
        "+  +  +  +",
        "|        |",
        "+--+--+--+",
    });
    const solvers::Solution aStar = solvers::AStar(TaskIn(room, {0, 0}, {2, 2}));
    // East (1,0) and south (0,1) both have f 4 and h 3; south was queued last.
    EXPECT_EQ(aStar.path, (std::vector<CellPos>{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(aStar.entered, 5);
    EXPECT_EQ(aStar.visited,
              (std::vector<CellPos>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}}));
    // Breadth first takes the room ring by ring.
    EXPECT_EQ(solvers::BreadthFirst(TaskIn(room, {0, 0}, {2, 2})).entered, 7);
}

TEST(SolverFixtures, BidirectionalMeetsWhereTheWavesFirstTouchAndTakesBothLevelsInTurn) {
    // One corridor of six cells: the start's wave takes (0,0), (1,0), (2,0) and the goal's
    // (5,0), (4,0) before the start's third level reaches (3,0), which the goal's has reached.
    const core::Maze corridor = ParseDrawing({
        "+--+--+--+--+--+--+",
        "|                 |",
        "+--+--+--+--+--+--+",
    });
    const solvers::Solution met = solvers::Bidirectional(TaskIn(corridor, {0, 0}, {5, 0}));
    EXPECT_EQ(met.outcome, Outcome::Reached);
    EXPECT_EQ(met.path.size(), 6u);
    EXPECT_EQ(met.entered, 5);
    EXPECT_EQ(met.visited, (std::vector<CellPos>{{0, 0}, {5, 0}, {1, 0}, {4, 0}, {2, 0}, {3, 0}}));
}

TEST(SolverFixtures, RandomMouseDrawsOnlyWhereItHasAChoiceAndTurnsBackOnlyAtDeadEnds) {
    const core::Maze tee = Tee();
    const solvers::Task task = TaskIn(tee, {0, 0}, {1, 1});
    // At (1, 0) it picks east, the first of east and south; back from the dead end it picks
    // south, the second of west and south.
    core::SequenceSource draws = Picks({{0, 2}, {1, 2}});
    const solvers::Solution mouse = solvers::RandomMouse(task, draws);
    EXPECT_EQ(mouse.outcome, Outcome::Reached);
    EXPECT_EQ(mouse.entered, 4);
    EXPECT_EQ(mouse.path, (std::vector<CellPos>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(mouse.visited, (std::vector<CellPos>{{0, 0}, {1, 0}, {2, 0}, {1, 1}}));
    EXPECT_EQ(draws.Remaining(), 0u);
}

TEST(SolverFixtures, RandomMouseStopsAtItsLimitAndTheSolversTellAGoalOutOfReach) {
    const core::Maze split = ParseDrawing({
        "+--+--+--+",
        "|     |  |",
        "+--+--+--+",
    });
    const solvers::Task task = TaskIn(split, {0, 0}, {2, 0});
    core::SequenceSource none({});
    const solvers::Solution mouse = solvers::RandomMouse(task, none);
    EXPECT_EQ(mouse.outcome, Outcome::StepLimit);
    EXPECT_EQ(mouse.entered, solvers::kMouseStepsPerCell * 3);
    EXPECT_TRUE(mouse.path.empty());
    for (const registry::SolverVariant& variant : registry::SolverVariants()) {
        if (variant.solver->draws) continue;
        const solvers::Solution solution = solver_test::Solve(variant, task);
        EXPECT_EQ(solution.outcome, std::string_view(variant.solver->name) == "wall-follower"
                                        ? Outcome::Circling
                                        : Outcome::NoWay)
            << variant.label;
        EXPECT_TRUE(solution.path.empty()) << variant.label;
    }
    // Walled in at the start, nobody moves.
    for (const registry::SolverVariant& variant : registry::SolverVariants()) {
        const solvers::Solution solution =
            solver_test::Solve(variant, TaskIn(split, {2, 0}, {0, 0}));
        EXPECT_EQ(solution.outcome, Outcome::NoWay) << variant.label;
        EXPECT_TRUE(solution.path.empty()) << variant.label;
    }
}

TEST(SolverFixtures, StartAtTheGoalIsAPathOfOneCellForEverySolver) {
    const core::Maze tee = Tee();
    for (const registry::SolverVariant& variant : registry::SolverVariants()) {
        const solvers::Solution solution = solver_test::Solve(variant, TaskIn(tee, {1, 0}, {1, 0}));
        EXPECT_EQ(solution.outcome, Outcome::Reached) << variant.label;
        EXPECT_EQ(solution.path, (std::vector<CellPos>{{1, 0}})) << variant.label;
    }
}
