// Every solver on mazes in a shape: it stays on the mask's cells, and a start
// outside the mask leads nowhere.
#include <gtest/gtest.h>

#include "MaskedMazes.h"
#include "RandomSource.h"
#include "Solvers.h"

namespace {

// Requires a Manhattan distance of exactly one, so a repeated cell (0) or a diagonal step (2)
// fails.
bool Adjacent(core::CellPos a, core::CellPos b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

}  // namespace

TEST(SolversOnMasks, ReachTheLastMaskCellWithoutLeavingTheMask) {
    for (const testing_support::NamedMask& sample : testing_support::SampleMasks()) {
        const core::Mask& mask = sample.mask;
        const core::Maze maze = testing_support::SpanningTreeOn(mask);
        const solvers::Task task{
            maze, mask.Width(), mask.Height(), *mask.FirstInside(), *mask.LastInside(), &mask};
        for (const registry::SolverVariant& variant : registry::SolverVariants()) {
            SCOPED_TRACE(std::string(sample.name) + ": " + variant.label);
            // Reseeded for each variant so that every solver that draws starts from the same
            // numbers.
            core::MersenneSource random(3u);
            const solvers::Solution solution =
                variant.solver->solve(task, variant.options, random, nullptr);
            EXPECT_EQ(solution.outcome, solvers::Outcome::Reached);
            // ASSERT ends this variant's checks before front() and back() could be read on an
            // empty path.
            ASSERT_FALSE(solution.path.empty());
            EXPECT_EQ(solution.path.front(), task.start);
            EXPECT_EQ(solution.path.back(), task.goal);
            for (std::size_t i = 0; i < solution.path.size(); ++i) {
                EXPECT_TRUE(mask.Contains(solution.path[i].x, solution.path[i].y));
                if (i > 0) {
                    EXPECT_TRUE(Adjacent(solution.path[i - 1], solution.path[i]));
                }
            }
            // Every visited cell must lie on the mask, not only the cells of the path.
            for (const core::CellPos& cell : solution.visited)
                EXPECT_TRUE(mask.Contains(cell.x, cell.y)) << cell.x << "," << cell.y;
        }
    }
}

TEST(SolversOnMasks, AStartOutsideTheMaskFindsNoWay) {
    // The L's corner (3, 0) is outside: closed on every side.
    const core::Mask mask = testing_support::SampleMasks()[1].mask;
    // Checks the premise that the second sample mask leaves (3, 0) outside.
    ASSERT_FALSE(mask.Inside(3, 0));
    const core::Maze maze = testing_support::SpanningTreeOn(mask);
    // Width and height are written as 4 rather than read from the mask.
    const solvers::Task task{maze, 4, 4, {3, 0}, *mask.LastInside(), &mask};
    for (const registry::SolverVariant& variant : registry::SolverVariants()) {
        SCOPED_TRACE(variant.label);
        core::MersenneSource random(3u);
        const solvers::Solution solution =
            variant.solver->solve(task, variant.options, random, nullptr);
        // Any outcome but Reached passes, since solvers may report being stuck in different ways.
        EXPECT_NE(solution.outcome, solvers::Outcome::Reached);
        EXPECT_TRUE(solution.path.empty());
    }
}
