// The classic generators at 100 x 100 and 1000 x 1000 beside the plain union-find Kruskal,
// each with its time per cell; the random walks (Wilson, Aldous-Broder) also with their steps
// per cell and time per step, and once at 2000 x 2000; the depth-first build from 100 x 100 to
// 2000 x 2000.
#include <benchmark/benchmark.h>

#include <memory>

#include "AldousBroder.h"
#include "BinaryTree.h"
#include "DepthFirstBuild.h"
#include "EllerClassic.h"
#include "GrowingTree.h"
#include "HuntAndKill.h"
#include "PlainKruskal.h"
#include "RecursiveDivision.h"
#include "Sidewinder.h"
#include "Wilson.h"

namespace {

// A Mersenne source that counts its draws.
class CountingSource : public core::MersenneSource {
  public:
    explicit CountingSource(std::uint32_t seed) : core::MersenneSource(seed) {}
    std::uint32_t Next() override {
        ++draws;
        return core::MersenneSource::Next();
    }
    long long draws = 0;
};

void SetPerCell(benchmark::State& state, int side) {
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(side) * side,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

using Generator = void (*)(core::Maze&, int, int, core::RandomSource&);

void BM_Classic(benchmark::State& state, Generator generate) {
    const int side = static_cast<int>(state.range(0));
    core::MersenneSource source(1u);
    core::Maze grid;
    for (auto _ : state) {
        generate(grid, side, side, source);
        benchmark::DoNotOptimize(grid(0, 0));
    }
    SetPerCell(state, side);
}

void GrowNewest(core::Maze& g, int w, int h, core::RandomSource& r) {
    classic::GrowingTree(g, w, h, r, *classic::ParseGrowingTreePick("newest"));
}
void GrowRandom(core::Maze& g, int w, int h, core::RandomSource& r) {
    classic::GrowingTree(g, w, h, r, *classic::ParseGrowingTreePick("random"));
}
void GrowMixed(core::Maze& g, int w, int h, core::RandomSource& r) {
    classic::GrowingTree(g, w, h, r, *classic::ParseGrowingTreePick("mixed:0.5"));
}
void Reference(core::Maze& g, int w, int h, core::RandomSource& r) {
    PlainKruskal(g, w, h, r);
}

#define CLASSIC_BENCH(name, function)             \
    BENCHMARK_CAPTURE(BM_Classic, name, function) \
        ->Arg(100)                                \
        ->Arg(1000)                               \
        ->Unit(benchmark::kMillisecond)

CLASSIC_BENCH(plain_union_find_kruskal, Reference);
CLASSIC_BENCH(binary_tree, classic::BinaryTree);
CLASSIC_BENCH(sidewinder, classic::Sidewinder);
CLASSIC_BENCH(hunt_and_kill, classic::HuntAndKill);
CLASSIC_BENCH(growing_tree_newest, GrowNewest);
CLASSIC_BENCH(growing_tree_random, GrowRandom);
CLASSIC_BENCH(growing_tree_mixed, GrowMixed);
CLASSIC_BENCH(recursive_division, classic::RecursiveDivision);
CLASSIC_BENCH(eller_classic, classic::EllerClassic);

// A random walk: its steps (one draw each, after the two of the start) per cell and the time of
// one.
void BM_Walk(benchmark::State& state, Generator generate) {
    const int side = static_cast<int>(state.range(0));
    CountingSource source(1u);
    core::Maze grid;
    for (auto _ : state) {
        generate(grid, side, side, source);
        benchmark::DoNotOptimize(grid(0, 0));
    }
    SetPerCell(state, side);
    const double cells = static_cast<double>(side) * side;
    const double steps = static_cast<double>(source.draws) - 2.0 * state.iterations();
    state.counters["steps_per_cell"] = steps / state.iterations() / cells;
    state.counters["per_step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_Walk, wilson, classic::Wilson)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Walk, aldous_broder, classic::AldousBroder)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Walk, wilson, classic::Wilson)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Walk, aldous_broder, classic::AldousBroder)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The depth-first build as mazekit runs it: a fresh program each time.
void BM_Depth(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    core::MersenneSource source(1u);
    for (auto _ : state) {
        auto program = std::make_unique<delvemaze::DelveState>();
        delvemaze::BuildMaze(*program, side, side, source);
        benchmark::DoNotOptimize(program->MazeGrid(0, 0));
    }
    SetPerCell(state, side);
}
BENCHMARK(BM_Depth)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
