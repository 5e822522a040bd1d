// Every solver of the registry on mazes of every generator: the one path of a perfect maze, the
// shortest or a valid path of a braided one, the windows' search and the wave kept exactly, and
// the observer seeing every step without changing the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "BreadthFirst.h"
#include "DepthFirst.h"
#include "DistanceMap.h"
#include "PathSearch.h"
#include "SolverCases.h"
#include "WaveTracing.h"

using solver_test::Corners;
using solver_test::IsValidPath;
using solver_test::Mazes;
using solver_test::Solve;

namespace {

// The wave's path, start first.
std::vector<core::CellPos> WavePath(const solvers::Task& task) {
    // Reversed because WaveTracePath gives the goal first.
    std::vector<core::CellPos> path = mazeloom::WaveTracePath(task.grid, task.start, task.goal);
    std::reverse(path.begin(), path.end());
    return path;
}

// Some pairs of ends besides the corners, the same for every maze of a size.
std::vector<solvers::Task> Tasks(const registry::BuiltMaze& maze) {
    const int w = maze.width, h = maze.height;
    std::vector<solvers::Task> tasks{Corners(maze)};
    tasks.push_back({maze.grid, w, h, {w - 1, 0}, {0, h - 1}});
    // In a 1 x 1 maze all three tasks have the start equal to the goal; from 2 x 2 up, the middle
    // (1, 1) and the corner (0, 0) differ.
    tasks.push_back({maze.grid, w, h, {w / 2, h / 2}, {0, 0}});
    return tasks;
}

bool Named(const registry::SolverVariant& variant, const char* name) {
    // Compares names by their text, not by pointer.
    return std::string_view(variant.solver->name) == name;
}

}  // namespace

TEST(Solvers, OnPerfectMazesEverySolverThatReachesTheGoalEndsWithTheWavesPath) {
    for (const solver_test::MazeCase& maze : Mazes(0))
        for (const solvers::Task& task : Tasks(maze.maze)) {
            // A perfect maze has a single route between two cells, so every solver that reaches
            // the goal must give the wave's path.
            const std::vector<core::CellPos> wave = WavePath(task);
            for (const registry::SolverVariant& variant : registry::SolverVariants()) {
                SCOPED_TRACE(maze.label + ", " + variant.label);
                const solvers::Solution solution = Solve(variant, task);
                // Only the mouse may give up; the start is never the goal here but in a 1 x 1 maze.
                if (Named(variant, "random-mouse") &&
                    solution.outcome == solvers::Outcome::StepLimit)
                    continue;
                ASSERT_EQ(solution.outcome, solvers::Outcome::Reached);
                // A task whose start is its goal expects a path of one cell, not the wave's.
                if (task.start == task.goal)
                    EXPECT_EQ(solution.path, (std::vector<core::CellPos>{task.start}));
                else
                    EXPECT_EQ(solution.path, wave);
            }
        }
}

TEST(Solvers, DepthFirstIsTheWindowsSearchAndBreadthFirstTheWaveOnEveryMaze) {
    for (double braid : {0.0, 0.5, 1.0})
        for (const solver_test::MazeCase& maze : Mazes(braid))
            for (const solvers::Task& task : Tasks(maze.maze)) {
                SCOPED_TRACE(maze.label);
                // Depth first must return exactly the path of core::SearchPath, on braided mazes
                // as well as perfect ones.
                EXPECT_EQ(
                    solvers::DepthFirst(task).path,
                    core::SearchPath(task.grid, task.width, task.height, task.start, task.goal));
                // The wave comparison is made only when the two ends differ.
                if (task.start != task.goal) {
                    EXPECT_EQ(solvers::BreadthFirst(task).path, WavePath(task));
                }
            }
}

TEST(Solvers, OnBraidedMazesTheSearchesFindAShortestPathAndTheWalkersAValidOneOrSayWhyNot) {
    for (double braid : {0.5, 1.0})
        for (const solver_test::MazeCase& maze : Mazes(braid))
            for (const solvers::Task& task : Tasks(maze.maze)) {
                // Path length in cells is the step distance plus one; a distance of 9 means a path
                // of 10 cells.
                const int shortest =
                    analysis::DistancesFrom(task.grid, task.width, task.height, task.start)
                        .At(task.goal) +
                    1;
                for (const registry::SolverVariant& variant : registry::SolverVariants()) {
                    SCOPED_TRACE(maze.label + ", " + variant.label);
                    const solvers::Solution solution = Solve(variant, task);
                    if (Named(variant, "wall-follower")) {
                        // On braided mazes the follower may go round a loop, so Circling is
                        // accepted.
                        ASSERT_TRUE(solution.outcome == solvers::Outcome::Reached ||
                                    solution.outcome == solvers::Outcome::Circling);
                    } else if (Named(variant, "random-mouse")) {
                        ASSERT_TRUE(solution.outcome == solvers::Outcome::Reached ||
                                    solution.outcome == solvers::Outcome::StepLimit);
                        // Two more runs with the default seed must repeat the mouse's walk
                        // exactly.
                        EXPECT_EQ(Solve(variant, task).path, solution.path) << "the same seed";
                        EXPECT_EQ(Solve(variant, task).entered, solution.entered)
                            << "the same seed";
                    } else {
                        ASSERT_EQ(solution.outcome, solvers::Outcome::Reached);
                    }
                    // Any solver that stops short of the goal must leave its path empty.
                    if (solution.outcome != solvers::Outcome::Reached) {
                        EXPECT_TRUE(solution.path.empty());
                        continue;
                    }
                    EXPECT_TRUE(IsValidPath(task, solution.path));
                    // Only these four must match the shortest length; the others need only give a
                    // valid path.
                    for (const char* exact :
                         {"breadth-first", "bidirectional", "a-star", "dead-end-filling"})
                        if (Named(variant, exact)) {
                            EXPECT_EQ(static_cast<int>(solution.path.size()), shortest);
                        }
                }
            }
}

TEST(Solvers, TheObserverSeesEveryCellEnteredAndChangesNothingAndCanStopTheRun) {
    for (double braid : {0.0, 0.5})
        for (const solver_test::MazeCase& maze : Mazes(braid)) {
            const solvers::Task task = Corners(maze.maze);
            for (const registry::SolverVariant& variant : registry::SolverVariants()) {
                SCOPED_TRACE(maze.label + ", " + variant.label);
                long long steps = 0, entered = 0;
                const core::StepFunction count = [&](const core::Step& step) {
                    ++steps;
                    // Both Enter and Fill steps add to the tally, which must equal the solver's
                    // entered count.
                    entered +=
                        step.kind == core::StepKind::Enter || step.kind == core::StepKind::Fill;
                    return true;
                };
                const solvers::Solution unseen = Solve(variant, task);
                const solvers::Solution seen = Solve(variant, task, 1, &count);
                EXPECT_EQ(seen.outcome, unseen.outcome);
                EXPECT_EQ(seen.path, unseen.path);
                EXPECT_EQ(seen.visited, unseen.visited);
                EXPECT_EQ(seen.entered, unseen.entered);
                EXPECT_EQ(entered, unseen.entered);

                // With fewer than two steps there is no midpoint to stop at.
                if (steps < 2) continue;
                // allowed is half the steps; 9 steps gives 4, so the observer returns false on its
                // fourth call.
                long long allowed = steps / 2, told = 0;
                const core::StepFunction stop = [&](const core::Step&) {
                    ++told;
                    return told < allowed;
                };
                EXPECT_EQ(Solve(variant, task, 1, &stop).outcome, solvers::Outcome::Stopped);
                // told equal to allowed shows the solver made no further calls after the observer
                // returned false.
                EXPECT_EQ(told, allowed) << "no step after the one that stopped it";
            }
        }
}
