// The depth-first build: the walk, the two text-row steps, and all three together.
#include <benchmark/benchmark.h>

#include <memory>

#include "DepthFirstBuild.h"
#include "DepthFirstWalk.h"
#include "TextRows.h"

namespace {

void BM_DepthFirstBuild(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    // One DelveState on the heap is reused by every iteration, so its allocation is not timed.
    auto maze = std::make_unique<delvemaze::DelveState>();
    core::MersenneSource random(1);
    for (auto _ : state) {
        delvemaze::BuildMaze(*maze, side, side, random);
        benchmark::DoNotOptimize(maze->MazeGrid(0, 0));
    }
}
BENCHMARK(BM_DepthFirstBuild)->Arg(50)->Arg(100);

void BM_DepthFirstWalk(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    auto maze = std::make_unique<delvemaze::DelveState>();
    // RunWalk is called without BuildMaze, so the grid's extents are set here first, from
    // GridExtent of the side.
    maze->GridWidth = maze->GridHeight = delvemaze::GridExtent(side);
    core::MersenneSource random(1);
    for (auto _ : state) {
        delvemaze::RunWalk(*maze, random);
        // Reading a cell after the walk keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(maze->CellGrid[1][1]);
    }
}
BENCHMARK(BM_DepthFirstWalk)->Arg(50)->Arg(100);

void BM_TextRows(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    auto maze = std::make_unique<delvemaze::DelveState>();
    core::MersenneSource random(1);
    // The maze is built once before timing; each iteration then writes the text rows and reads
    // them back into the wall grid.
    delvemaze::BuildMaze(*maze, side, side, random);
    for (auto _ : state) {
        delvemaze::WriteTextRows(*maze);
        delvemaze::ReadTextRowsIntoWallGrid(*maze);
        benchmark::DoNotOptimize(maze->MazeGrid(0, 0));
    }
}
BENCHMARK(BM_TextRows)->Arg(50)->Arg(100);

}  // namespace
