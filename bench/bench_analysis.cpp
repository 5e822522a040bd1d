// The analysis library: the exact longest path of perfect and braided mazes
// against one breadth-first sweep of the same maze, the figures of a large
// maze, and the farthest edge ends.
#include <benchmark/benchmark.h>

#include <map>
#include <utility>
#include <vector>

#include "Braid.h"
#include "DistanceMap.h"
#include "EdgeEnds.h"
#include "Figures.h"
#include "KruskalGenerator.h"
#include "LongestPath.h"
#include "MazeShapes.h"
#include "Passages.h"

namespace {

// A Kruskal maze braided at range(1) / 10 (0: perfect), built once per size
// and share for every benchmark that asks.
const core::Maze& Braided(const benchmark::State& state) {
    static std::map<std::pair<int, int>, core::Maze> built;
    const int side = static_cast<int>(state.range(0));
    const int tenths = static_cast<int>(state.range(1));
    auto [at, fresh] = built.try_emplace({side, tenths});
    if (fresh) {
        core::MersenneSource random(7);
        mazeloom::KruskalGenerateMaze(at->second, side, side, random);
        analysis::Braid(at->second, side, side, tenths / 10.0, random);
    }
    return at->second;
}

void LongestPathSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({{100, 500, 2000}, {0, 1, 5, 10}})->Unit(benchmark::kMillisecond);
}

// "sweeps" counts the breadth-first sweeps the search took; BM_OneSweep times
// one on the same maze.
void BM_LongestPath(benchmark::State& state) {
    const core::Maze& grid = Braided(state);
    const int side = static_cast<int>(state.range(0));
    int sweeps = 0;
    for (auto _ : state) {
        const analysis::LongestPath longest = analysis::FindLongestPath(grid, side, side);
        if (!longest.exact) state.SkipWithError("not exact");
        sweeps = longest.sweeps;
    }
    state.counters["sweeps"] = sweeps;
}
BENCHMARK(BM_LongestPath)->Apply(LongestPathSizes);

void BM_OneSweep(benchmark::State& state) {
    const core::Maze& grid = Braided(state);
    const int side = static_cast<int>(state.range(0));
    const analysis::Passages passages(grid, side, side);
    std::vector<int> steps(static_cast<std::size_t>(passages.Cells()), analysis::kUnreachable);
    std::vector<int> queue(steps.size());
    for (auto _ : state) {
        const int reached = analysis::Sweep(passages, 0, steps, queue);
        for (int i = 0; i < reached; ++i)
            steps[static_cast<std::size_t>(queue[static_cast<std::size_t>(i)])] =
                analysis::kUnreachable;
    }
}
BENCHMARK(BM_OneSweep)->Apply(LongestPathSizes);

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
