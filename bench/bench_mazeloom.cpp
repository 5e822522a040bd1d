// Prim and Kruskal builds without drawing, a union-find Kruskal and a
// comparison sort beside them (what a faster Kruskal could gain), and the wave solver.
#include <benchmark/benchmark.h>

#include "KruskalGenerator.h"
#include "KruskalModel.h"
#include "PrimGenerator.h"
#include "WaveTracing.h"

namespace {

void BM_Prim(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    core::MersenneSource source(1u);
    core::Maze grid;
    for (auto _ : state)
        benchmark::DoNotOptimize(mazeloom::PrimGenerateMaze(grid, side, side, source));
}
BENCHMARK(BM_Prim)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Kruskal(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    core::MersenneSource source(1u);
    core::Maze grid;
    for (auto _ : state)
        benchmark::DoNotOptimize(mazeloom::KruskalGenerateMaze(grid, side, side, source));
}
BENCHMARK(BM_Kruskal)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The same maze with a comparison sort and a union-find of the cells.
void BM_KruskalUnionFind(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    core::MersenneSource source(1u);
    core::Maze grid;
    for (auto _ : state) {
        model::UnionFindKruskal(grid, side, side, source);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_KruskalUnionFind)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

std::vector<double> Keys(int side) {
    core::MersenneSource source(2u);
    std::vector<double> keys(static_cast<std::size_t>(mazeloom::WallCount(side, side)));
    for (double& key : keys)
        key = source.Random();
    return keys;
}

// One wall sort on the same keys: the shipped exchange sort or the tests' model.
using WallSort = void (*)(std::vector<double>&, std::vector<mazeloom::WallEntry>&);

void BM_SortWalls(benchmark::State& state, WallSort sort) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<double> keys = Keys(side);
    const std::vector<mazeloom::WallEntry> walls = mazeloom::MakeWallList(side, side);
    for (auto _ : state) {
        std::vector<double> k = keys;
        std::vector<mazeloom::WallEntry> w = walls;
        sort(k, w);
        benchmark::DoNotOptimize(w.data());
    }
}
BENCHMARK_CAPTURE(BM_SortWalls, exchange, mazeloom::SortWalls)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortWalls, model, model::OrderWalls)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

void BM_WaveTrace(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    core::MersenneSource source(3u);
    core::Maze grid;
    mazeloom::PrimGenerateMaze(grid, side, side, source);
    for (auto _ : state)
        benchmark::DoNotOptimize(mazeloom::WaveTracePath(grid, {0, 0}, {side - 1, side - 1}));
}
BENCHMARK(BM_WaveTrace)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
