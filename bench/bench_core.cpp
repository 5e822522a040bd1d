// The maze file reader and writer and the path search on 100 x 100 mazes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "MazeFile.h"
#include "PathSearch.h"

namespace {

// A serpentine maze: every row open from end to end, rows joined at
// alternating ends, so the one path from (0, 0) to the far corner visits all cells.
core::Maze Serpentine(int width, int height) {
    core::Maze grid(width + 1, height + 1, {1, 1});
    for (int y = 0; y < height; ++y) {
        for (int x = 1; x < width; ++x)
            grid(x, y).West = 0;
        if (y > 0) grid(y % 2 == 1 ? width - 1 : 0, y).North = 0;
    }
    return grid;
}

void BM_FormatMaze(benchmark::State& state) {
    const core::Maze grid = Serpentine(100, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::FormatMazeText(grid, 100, 100));
}
BENCHMARK(BM_FormatMaze);

void BM_ParseMaze(benchmark::State& state) {
    const std::string text = core::FormatMazeText(Serpentine(100, 100), 100, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ParseMazeText(text));
}
BENCHMARK(BM_ParseMaze);

void BM_WriteMazeFile(benchmark::State& state) {
    const core::Maze grid = Serpentine(100, 100);
    const std::string path = "bench_core_maze.txt";
    for (auto _ : state)
        benchmark::DoNotOptimize(core::WriteMazeFile(path, grid, 100, 100));
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteMazeFile);

void BM_ReadMazeFile(benchmark::State& state) {
    const std::string path = "bench_core_maze.txt";
    core::WriteMazeFile(path, Serpentine(100, 100), 100, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::ReadMazeFile(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadMazeFile);

void BM_SearchSerpentine(benchmark::State& state) {
    const core::Maze grid = Serpentine(100, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(core::SearchPath(grid, {0, 0}, {99, 99}));
}
BENCHMARK(BM_SearchSerpentine);

void BM_SearchOpenGrid(benchmark::State& state) {
    // No inner walls and a walled-in goal: the search gives up after seeing
    // every cell once, where the plain recursion would never finish.
    core::Maze grid(101, 101, {1, 1});
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y)
            grid(x, y) = {static_cast<uint8_t>(x == 0), static_cast<uint8_t>(y == 0)};
    grid(99, 0).West = 1;
    grid(99, 1).North = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(core::SearchPath(grid, {0, 99}, {99, 0}));
}
BENCHMARK(BM_SearchOpenGrid);

}  // namespace
