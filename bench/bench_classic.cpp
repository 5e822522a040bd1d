// Every generator of the registry at 100 x 100 and 1000 x 1000 beside the plain union-find
// Kruskal, each with its time per cell, and those that take a mask on a disc and on a full mask;
// the random walks (Wilson, Aldous-Broder) also with their steps per cell and time per step, and
// once at 2000 x 2000; the depth-first build at 2000 x 2000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "AldousBroder.h"
#include "DepthFirstBuild.h"
#include "Generators.h"
#include "PlainKruskal.h"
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

// One generator of the registry with one choice of its options, as mazekit builds it.
void BM_Generate(benchmark::State& state, const registry::GeneratorVariant& variant) {
    const int side = static_cast<int>(state.range(0));
    core::MersenneSource source(1u);
    for (auto _ : state) {
        registry::BuiltMaze maze = variant.generator->build(side, side, source, variant.options);
        benchmark::DoNotOptimize(maze.grid(0, 0));
    }
    SetPerCell(state, side);
}

// The plain union-find Kruskal every build is measured against.
void BM_Reference(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    core::MersenneSource source(1u);
    core::Maze grid;
    for (auto _ : state) {
        PlainKruskal(grid, side, side, source);
        benchmark::DoNotOptimize(grid(0, 0));
    }
    SetPerCell(state, side);
}
BENCHMARK(BM_Reference)
    ->Name("BM_PlainUnionFindKruskal")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// Every generator of the registry at 100 and 1000 a side, or the largest side it builds.
const bool kRegistered = [] {
    for (const registry::GeneratorVariant& variant : registry::GeneratorVariants()) {
        auto* bench = benchmark::RegisterBenchmark(("BM_Generate/" + variant.label).c_str(),
                                                   BM_Generate, variant);
        for (int side : {100, 1000})
            bench->Arg(std::min(side, variant.generator->maxSide));
        bench->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// A disc inscribed in the side x side square: about 79 % of its cells.
core::Mask Disc(int side) {
    core::Mask disc(side, side, false);
    const double r = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            disc.Set(x, y, (x + 0.5 - r) * (x + 0.5 - r) + (y + 0.5 - r) * (y + 0.5 - r) < r * r);
    return disc;
}

// A generator that takes a mask, on a disc and on a mask with every cell inside, time per
// inside cell: beside BM_Generate, what building on a mask costs.
void BM_GenerateOnMask(benchmark::State& state, const registry::GeneratorVariant& variant,
                       bool disc) {
    const int side = static_cast<int>(state.range(0));
    const core::Mask mask = disc ? Disc(side) : core::Mask(side, side);
    registry::BuildOptions options = variant.options;
    options.mask = &mask;
    core::MersenneSource source(1u);
    for (auto _ : state) {
        registry::BuiltMaze maze = variant.generator->build(side, side, source, options);
        benchmark::DoNotOptimize(maze.grid(0, 0));
    }
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(mask.InsideCount()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
const bool kRegisteredOnMask = [] {
    for (const registry::GeneratorVariant& variant : registry::GeneratorVariants()) {
        if (!variant.generator->takesMask) continue;
        for (const bool disc : {true, false})
            benchmark::RegisterBenchmark(
                ((disc ? "BM_GenerateOnDisc/" : "BM_GenerateOnFullMask/") + variant.label).c_str(),
                BM_GenerateOnMask, variant, disc)
                ->Arg(1000)
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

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
BENCHMARK(BM_Depth)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
