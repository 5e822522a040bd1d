// The maze file reader and writer and the path search, on 100 x 100 and on
// 2000 x 2000 mazes: items_per_second counts cells, so the two sizes compare per cell.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "MazeFile.h"
#include "MazeShapes.h"
#include "PathSearch.h"

using testing_support::Serpentine;

namespace {

constexpr int kLargestSide = 2000;

void CountCells(benchmark::State& state, int side) {
    state.SetItemsProcessed(state.iterations() * side * side);
}

void BM_FormatMaze(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    // The maze is built outside the loop, so only the formatting is timed.
    const core::Maze grid = Serpentine(side, side);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::FormatMazeText(grid, side, side));
    CountCells(state, side);
}
BENCHMARK(BM_FormatMaze)->Arg(100)->Arg(kLargestSide)->Unit(benchmark::kMillisecond);

void BM_ParseMaze(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    // The text is made once, before the loop, so each iteration times only the parse.
    const std::string text = core::FormatMazeText(Serpentine(side, side), side, side);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ParseMazeText(text, side));
    CountCells(state, side);
}
BENCHMARK(BM_ParseMaze)->Arg(100)->Arg(kLargestSide)->Unit(benchmark::kMillisecond);

void BM_WriteMazeFile(benchmark::State& state) {
    const core::Maze grid = Serpentine(100, 100);
    // A fixed 100 x 100 maze and no cell count: this covers the write to disk alone, and the file
    // is removed after the run.
    const std::string path = "bench_core_maze.txt";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::WriteMazeFile(path, grid, 100, 100));
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteMazeFile);

void BM_ReadMazeFile(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::string path = "bench_core_maze.txt";
    // The file is written once before timing, so each iteration only reads it.
    core::WriteMazeFile(path, Serpentine(side, side), side, side);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ReadMazeFile(path, side));
    std::remove(path.c_str());
    CountCells(state, side);
}
BENCHMARK(BM_ReadMazeFile)->Arg(100)->Arg(kLargestSide)->Unit(benchmark::kMillisecond);

void BM_SearchSerpentine(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const core::Maze grid = Serpentine(side, side);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::SearchPath(grid, {0, 0}, {side - 1, side - 1}));
    CountCells(state, side);
}
BENCHMARK(BM_SearchSerpentine)->Arg(100)->Arg(kLargestSide)->Unit(benchmark::kMillisecond);

void BM_SearchOpenGrid(benchmark::State& state) {
    // No inner walls and a walled-in goal: the search gives up after seeing
    // every cell once, where the plain recursion would never finish.
    const int side = static_cast<int>(state.range(0));
    // One extra column and row sit past the cells with every side set to 1, so the area's east and
    // south edges are walls.
    core::Maze grid(side + 1, side + 1, {1, 1});
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            grid(x, y) = {static_cast<uint8_t>(x == 0), static_cast<uint8_t>(y == 0)};
    // These two lines close the goal (side - 1, 0) on its west and south; its north is the top
    // edge and its east the extra column, so no way leads in.
    grid(side - 1, 0).West = 1;
    grid(side - 1, 1).North = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::SearchPath(grid, {0, side - 1}, {side - 1, 0}));
    CountCells(state, side);
}
BENCHMARK(BM_SearchOpenGrid)->Arg(100)->Arg(kLargestSide)->Unit(benchmark::kMillisecond);

}  // namespace
