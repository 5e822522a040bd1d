// Every solver of the registry, corner to corner, on a perfect (Wilson) and a braided maze of
// 100 x 100 and 1000 x 1000 cells, each with its time and cells entered per cell of the maze; the
// random mouse at 100 x 100 only. Breadth first, the reference, runs in the same binary, beside
// the workbench's wave it keeps and breadth first told every step through a callback.
#include <benchmark/benchmark.h>

#include <map>

#include "Braid.h"
#include "BreadthFirst.h"
#include "Generators.h"
#include "Solvers.h"
#include "WaveTracing.h"

namespace {

// The maze of that side, perfect (braid 0) or braided, built once.
const registry::BuiltMaze& Maze(int side, double braid) {
    static std::map<std::pair<int, double>, registry::BuiltMaze> mazes;
    auto [at, fresh] = mazes.try_emplace({side, braid});
    if (fresh) {
        core::MersenneSource random(1u);
        at->second = registry::FindGenerator("wilson")->build(side, side, random, {});
        analysis::Braid(at->second.grid, side, side, braid, random);
    }
    return at->second;
}

solvers::Task Corners(const registry::BuiltMaze& maze) {
    return {maze.grid, maze.width, maze.height, {0, 0}, {maze.width - 1, maze.height - 1}};
}

void SetPerCell(benchmark::State& state, int side, long long entered) {
    const double cells = static_cast<double>(side) * side;
    state.counters["per_cell"] = benchmark::Counter(
        cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["entered_per_cell"] = static_cast<double>(entered) / cells;
}

// range(0): the side; range(1): the braid in percent.
void BM_Solve(benchmark::State& state, const registry::Solver* solver) {
    const int side = static_cast<int>(state.range(0));
    const registry::BuiltMaze& maze = Maze(side, static_cast<double>(state.range(1)) / 100);
    const solvers::Task task = Corners(maze);
    long long entered = 0;
    for (auto _ : state) {
        core::MersenneSource random(1u);
        const solvers::Solution solution = solver->solve(task, {}, random, nullptr);
        entered = solution.entered;
        benchmark::DoNotOptimize(solution.path.data());
    }
    SetPerCell(state, side, entered);
}

const bool kRegistered = [] {
    for (const registry::Solver& solver : registry::Solvers()) {
        auto* bench = benchmark::RegisterBenchmark(("BM_Solve/" + std::string(solver.name)).c_str(),
                                                   BM_Solve, &solver);
        for (int side : {100, 1000}) {
            // The mouse walks some hundred steps a cell: at 1000 a side, minutes.
            if (solver.draws && side > 100) continue;
            for (int braid : {0, 50})
                bench->Args({side, braid});
        }
        bench->ArgNames({"side", "braid"})->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// The workbench's wave, whose path breadth first gives start first.
void BM_WorkbenchWave(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const registry::BuiltMaze& maze = Maze(side, static_cast<double>(state.range(1)) / 100);
    for (auto _ : state) {
        const std::vector<core::CellPos> path =
            mazeloom::WaveTracePath(maze.grid, {0, 0}, {side - 1, side - 1});
        benchmark::DoNotOptimize(path.data());
    }
    SetPerCell(state, side, 0);
}
BENCHMARK(BM_WorkbenchWave)
    ->ArgNames({"side", "braid"})
    ->Args({100, 0})
    ->Args({100, 50})
    ->Args({1000, 0})
    ->Args({1000, 50})
    ->Unit(benchmark::kMillisecond);

// Breadth first told every step through a run-time callback, as the lab records a run.
void BM_BreadthFirstWatched(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const solvers::Task task = Corners(Maze(side, 0));
    long long steps = 0;
    const core::StepFunction count = [&steps](const core::Step&) {
        ++steps;
        return true;
    };
    long long entered = 0;
    for (auto _ : state) {
        const solvers::Solution solution = solvers::BreadthFirst(task, core::StepCallback(count));
        entered = solution.entered;
        benchmark::DoNotOptimize(solution.path.data());
    }
    benchmark::DoNotOptimize(steps);
    SetPerCell(state, side, entered);
}
BENCHMARK(BM_BreadthFirstWatched)
    ->ArgNames({"side"})
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
