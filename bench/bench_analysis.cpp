// The analysis library: the longest path of a braided maze (a sweep from every
// cell up to kExactLongestPathCells, two sweeps above) against a perfect one's
// two sweeps, the figures of a large maze, and the farthest edge ends.
#include <benchmark/benchmark.h>

#include "Braid.h"
#include "EdgeEnds.h"
#include "Figures.h"
#include "LongestPath.h"
#include "MazeShapes.h"

namespace {

core::Maze Braided(int side) {
    core::Maze grid = testing_support::BinaryTree(side, side, 7);
    core::MersenneSource random(7);
    analysis::Braid(grid, side, side, 1, random);
    return grid;
}

// Side 50, 70 and 100: 2500, 4900 and 10 000 cells, every cell swept from.
void BM_ExactLongestPathWithLoops(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const core::Maze grid = Braided(side);
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::FindLongestPath(grid, side, side, side * side));
}
BENCHMARK(BM_ExactLongestPathWithLoops)->Arg(50)->Arg(70)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_TwoSweepLongestPath(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const core::Maze grid = testing_support::BinaryTree(side, side, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::FindLongestPath(grid, side, side));
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_TwoSweepLongestPath)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_Figures(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const core::Maze grid = testing_support::BinaryTree(side, side, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::Measure(grid, side, side));
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_Figures)->Arg(50)->Arg(2000)->Unit(benchmark::kMillisecond);

// Print's largest maze: 58 x 86 cells on a whole A4 page.
void BM_FarthestEdgeEnds(benchmark::State& state) {
    const core::Maze grid = testing_support::BinaryTree(58, 86, 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::FarthestEdgeEnds(grid, 58, 86));
}
BENCHMARK(BM_FarthestEdgeEnds)->Unit(benchmark::kMillisecond);

}  // namespace
