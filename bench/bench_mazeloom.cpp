// The workbench's Prim and Kruskal builds and the solvers, beside a plain
// union-find Kruskal over shuffled walls (no draw-for-draw constraint: the
// reference for what a build can cost) and the plain algorithms the shipped
// ones replace. Each build reports its time per cell; the second argument 1
// draws from a pool of 50 values, so that equal keys are common.
#include <benchmark/benchmark.h>

#include "KruskalGenerator.h"
#include "LiteralAlgorithms.h"
#include "PathSearch.h"
#include "PlainKruskal.h"
#include "PrimGenerator.h"
#include "WaveTracing.h"

namespace {

// A Mersenne source, or one that maps its draws onto 50 values.
class BenchSource : public core::MersenneSource {
  public:
    BenchSource(std::uint32_t seed, bool pooled) : core::MersenneSource(seed), pooled_(pooled) {}
    std::uint32_t Next() override {
        const std::uint32_t u = core::MersenneSource::Next();
        return pooled_ ? (u % 50u) * 85899345u : u;
    }

  private:
    bool pooled_;
};

void SetPerCell(benchmark::State& state, int side) {
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(side) * side,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

using Generator = bool (*)(core::Maze&, int, int, core::RandomSource&, const mazeloom::StepHook&);

void BM_Build(benchmark::State& state, Generator generate) {
    const int side = static_cast<int>(state.range(0));
    BenchSource source(1u, state.range(1) != 0);
    core::Maze grid;
    for (auto _ : state)
        benchmark::DoNotOptimize(generate(grid, side, side, source, {}));
    SetPerCell(state, side);
}
BENCHMARK_CAPTURE(BM_Build, prim, mazeloom::PrimGenerateMaze)
    ->ArgsProduct({{100, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Build, kruskal, mazeloom::KruskalGenerateMaze)
    ->ArgsProduct({{100, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Build, literal_prim, literal::PrimGenerateMaze)
    ->Args({100, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Build, literal_kruskal, literal::KruskalGenerateMaze)
    ->Args({100, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The plain union-find Kruskal (PlainKruskal.h).
BENCHMARK_CAPTURE(BM_Build, plain_union_find_kruskal, PlainKruskal)
    ->ArgsProduct({{100, 1000}, {0}})
    ->Unit(benchmark::kMillisecond);

// Corner to corner on a Prim maze: the wave solver and the path search.
template <typename Solve>
void BM_Solve(benchmark::State& state, Solve solve) {
    const int side = static_cast<int>(state.range(0));
    BenchSource source(3u, false);
    core::Maze grid;
    mazeloom::PrimGenerateMaze(grid, side, side, source);
    for (auto _ : state)
        benchmark::DoNotOptimize(solve(grid, {0, 0}, {side - 1, side - 1}));
    SetPerCell(state, side);
}
BENCHMARK_CAPTURE(BM_Solve, wave, mazeloom::WaveTracePath)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, literal_wave, literal::WaveTracePath)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, path_search,
                  [](const core::Maze& grid, core::CellPos start, core::CellPos goal) {
                      return core::SearchPath(grid, start, goal);
                  })
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
