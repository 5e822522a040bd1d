// The solvers' known properties, each on a table of mazes: Trémaux's two marks, the wall
// follower's bound and its walk round a perfect maze, dead-end filling's remainder, and A*
// taking no more cells than breadth first.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "AStar.h"
#include "DeadEndFilling.h"
#include "DistanceMap.h"
#include "SolverCases.h"
#include "Tremaux.h"
#include "WallFollower.h"

using solver_test::Corners;
using solver_test::Mazes;

namespace {

// The maze with one more column on its east side whose cells are walled in alone: a goal there
// cannot be reached, so a solver runs until it has done all it can.
registry::BuiltMaze WithWalledColumn(const registry::BuiltMaze& maze) {
    // The grid is built two larger in width and one larger in height than the old width and
    // height, and the task's width is one more than the old width. Copying West at x == maze.width
    // carries the old east boundary over, and that wall cuts the new column off from the rest.
    // North is copied only for the old columns, so the new column keeps the fresh grid's walls.
    registry::BuiltMaze wider{core::Maze(maze.width + 2, maze.height + 1), maze.width + 1,
                              maze.height};
    for (int x = 0; x <= maze.width; ++x)
        for (int y = 0; y <= maze.height; ++y) {
            if (x < maze.width) wider.grid(x, y).North = maze.grid(x, y).North;
            if (y < maze.height) wider.grid(x, y).West = maze.grid(x, y).West;
        }
    return wider;
}

solvers::Task ToTheWalledColumn(const registry::BuiltMaze& wider) {
    return {wider.grid, wider.width, wider.height, {0, 0}, {wider.width - 1, 0}};
}

// How often each passage was walked, from the cells a walker entered in turn.
class PassageCount {
  public:
    explicit PassageCount(core::CellPos start) : at_(start) {}
    bool Enter(core::CellPos cell) {
        // Each Enter counts the passage from the last cell entered (the start at first) to this
        // one.
        ++walked_[Key(at_, cell)];
        at_ = cell;
        // Always true, so counting never stops a run.
        return true;
    }
    const std::map<std::pair<int, int>, int>& Walked() const { return walked_; }

  private:
    static std::pair<int, int> Key(core::CellPos a, core::CellPos b) {
        // Packs a cell into one int, which stays distinct while y < 100000. The smaller value goes
        // first, so both directions through a passage share one key.
        const int p = a.x * 100000 + a.y, q = b.x * 100000 + b.y;
        return {std::min(p, q), std::max(p, q)};
    }
    core::CellPos at_;
    std::map<std::pair<int, int>, int> walked_;
};

core::StepFunction Counting(PassageCount& count) {
    return [&count](const core::Step& step) {
        // Steps other than Enter return true and are not counted.
        return step.kind != core::StepKind::Enter || count.Enter(step.cell);
    };
}

// Breadth first with the goal tested as A* tests it, when a cell is taken from the queue: how
// many cells are taken.
long long BreadthFirstTakenTestingOnTake(const solvers::Task& task) {
    const analysis::Passages passages(task.grid, task.width, task.height);
    std::vector<char> queued(static_cast<std::size_t>(passages.Cells()), 0);
    std::vector<int> queue{passages.Index(task.start)};
    queued[static_cast<std::size_t>(queue[0])] = 1;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // The count is the goal's position in queue order plus one; a start that is the goal gives
        // 1.
        if (queue[next] == passages.Index(task.goal)) return static_cast<long long>(next) + 1;
        for (int d = 0; d < 4; ++d) {
            // Bit d of Open marks side d of the cell as open.
            if (!(passages.Open(queue[next]) & (1u << d))) continue;
            const int neighbour = passages.Step(queue[next], d);
            if (!queued[static_cast<std::size_t>(neighbour)]) {
                queued[static_cast<std::size_t>(neighbour)] = 1;
                queue.push_back(neighbour);
            }
        }
    }
    // -1 when the goal is never taken, because the queue runs out first.
    return -1;
}

}  // namespace

TEST(SolverProperties, TremauxWalksNoPassageMoreThanTwice) {
    for (double braid : {0.0, 0.5, 1.0})
        for (const solver_test::MazeCase& maze : Mazes(braid)) {
            const registry::BuiltMaze wider = WithWalledColumn(maze.maze);
            // Two tasks per maze: the corners, and a goal in the walled column that cannot be
            // reached, so Trémaux runs until it has nowhere left to go.
            for (const solvers::Task& task : {Corners(maze.maze), ToTheWalledColumn(wider)}) {
                SCOPED_TRACE(maze.label);
                PassageCount count(task.start);
                const core::StepFunction observer = Counting(count);
                const solvers::Solution solution =
                    solvers::Tremaux(task, core::StepCallback(observer));
                // Counting always returns true, so the run must not end as Stopped.
                EXPECT_NE(solution.outcome, solvers::Outcome::Stopped);
                for (const auto& [passage, times] : count.Walked())
                    ASSERT_LE(times, 2);
            }
        }
}

TEST(SolverProperties, WallFollowerOnAPerfectMazeEntersAtMostTwiceTheCellsOfTheStartsPartLessOne) {
    for (const solver_test::MazeCase& maze : Mazes(0)) {
        const solvers::Task task = Corners(maze.maze);
        const analysis::DistanceMap part =
            analysis::DistancesFrom(task.grid, task.width, task.height, task.start);
        // cells counts only the cells reachable from the start; on such a tree of n cells a wall
        // walk enters at most 2(n - 1).
        const long long cells = std::count_if(part.steps.begin(), part.steps.end(),
                                              [](int s) { return s != analysis::kUnreachable; });
        for (solvers::Hand hand : {solvers::Hand::Left, solvers::Hand::Right}) {
            const solvers::Solution solution = solvers::WallFollower(task, hand);
            EXPECT_EQ(solution.outcome, solvers::Outcome::Reached) << maze.label;
            EXPECT_LE(solution.entered, 2 * (cells - 1)) << maze.label;
        }
    }
}

TEST(SolverProperties, WallFollowerBackAtItsFirstStepHasWalkedEveryPassageOfAPerfectMazeTwice) {
    for (const solver_test::MazeCase& maze : Mazes(0)) {
        const registry::BuiltMaze wider = WithWalledColumn(maze.maze);
        const solvers::Task task = ToTheWalledColumn(wider);
        // A perfect w x h maze has w*h - 1 passages. The goal cannot be reached, so the follower
        // walks each passage once each way, entering 2 * passages cells; a 6 x 4 maze gives 23
        // passages and 46 entries.
        const int passages = maze.maze.width * maze.maze.height - 1;
        for (solvers::Hand hand : {solvers::Hand::Left, solvers::Hand::Right}) {
            SCOPED_TRACE(maze.label + (hand == solvers::Hand::Left ? " left" : " right"));
            PassageCount count(task.start);
            const core::StepFunction observer = Counting(count);
            const solvers::Solution solution =
                solvers::WallFollower(task, hand, core::StepCallback(observer));
            EXPECT_EQ(solution.outcome,
                      passages == 0 ? solvers::Outcome::NoWay : solvers::Outcome::Circling);
            EXPECT_EQ(solution.entered, 2 * passages);
            EXPECT_EQ(static_cast<int>(count.Walked().size()), passages);
            for (const auto& [passage, times] : count.Walked())
                ASSERT_EQ(times, 2);
        }
    }
}

TEST(SolverProperties, DeadEndFillingOnAPerfectMazeLeavesExactlyThePath) {
    for (const solver_test::MazeCase& maze : Mazes(0)) {
        const solvers::Task task = Corners(maze.maze);
        const solvers::Solution solution = solvers::DeadEndFilling(task);
        ASSERT_EQ(solution.outcome, solvers::Outcome::Reached) << maze.label;
        // Visited: the cells filled, then the path's.
        const long long cells = static_cast<long long>(task.width) * task.height;
        // The filled cells and the path together cover the grid; in a 4 x 4 maze with a 7-cell
        // path, 9 cells are filled.
        EXPECT_EQ(solution.entered, cells - static_cast<long long>(solution.path.size()))
            << maze.label;
        std::set<std::pair<int, int>> all;
        for (const core::CellPos& cell : solution.visited)
            all.insert({cell.x, cell.y});
        // Visited must hold every cell of the grid at least once.
        EXPECT_EQ(static_cast<long long>(all.size()), cells) << maze.label;
        // The path's cells must be the last entries of visited, in the same order.
        EXPECT_TRUE(std::equal(solution.path.begin(), solution.path.end(),
                               solution.visited.end() - static_cast<long>(solution.path.size())));
    }
}

TEST(SolverProperties, AStarTakesNoMoreCellsThanBreadthFirstUnderTheSameGoalTest) {
    for (double braid : {0.0, 0.5, 1.0})
        for (const solver_test::MazeCase& maze : Mazes(braid)) {
            const int w = maze.maze.width, h = maze.maze.height;
            for (const solvers::Task& task :
                 {Corners(maze.maze),
                  solvers::Task{maze.maze.grid, w, h, {w / 2, 0}, {w / 3, h - 1}}}) {
                const long long breadthFirst = BreadthFirstTakenTestingOnTake(task);
                const solvers::Solution aStar = solvers::AStar(task);
                ASSERT_EQ(aStar.outcome, solvers::Outcome::Reached) << maze.label;
                // A*'s entered count is compared with the helper's count of cells taken from its
                // queue, so both test for the goal at the same moment.
                EXPECT_LE(aStar.entered, breadthFirst) << maze.label;
            }
        }
}
