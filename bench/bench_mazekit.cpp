// mazekit's commands end to end (read the file, work, format the output) on
// 100 x 100 and 2000 x 2000 mazes: items_per_second counts cells, so the sizes
// compare per cell.
#include <benchmark/benchmark.h>

#include <QStringList>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "Cli.h"
#include "MazeFile.h"

namespace {

constexpr int kLargestSide = 2000;

// Every row open from end to end, rows joined at alternating ends: the path
// from corner to corner visits every cell, the longest output solve can give.
core::Maze Serpentine(int side) {
    core::Maze grid(side + 1, side + 1, {1, 1});
    for (int y = 0; y < side; ++y) {
        for (int x = 1; x < side; ++x)
            grid(x, y).West = 0;
        if (y > 0) grid(y % 2 == 1 ? side - 1 : 0, y).North = 0;
    }
    return grid;
}

// A perfect maze with many short runs of walls: each cell opens to its north
// or its west neighbour at random.
core::Maze BinaryTree(int side) {
    std::mt19937 random(1);
    core::Maze grid(side + 1, side + 1, {1, 1});
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y) {
            if (x == 0 && y == 0) continue;
            if (y > 0 && (x == 0 || random() % 2 == 0))
                grid(x, y).North = 0;
            else
                grid(x, y).West = 0;
        }
    return grid;
}

// Runs one command on a maze file written once beforehand; `{}` in the
// arguments stands for the file.
void BM_Command(benchmark::State& state, core::Maze (*build)(int), QStringList arguments) {
    const int side = static_cast<int>(state.range(0));
    const std::string path = "bench_mazekit_maze.txt";
    core::WriteMazeFile(path, build(side), side, side);
    arguments.replaceInStrings(QStringLiteral("{}"), QString::fromStdString(path));
    arguments.prepend(QStringLiteral("mazekit"));
    for (auto _ : state) {
        std::ostringstream out, err;
        if (mazekit::Run(arguments, out, err) != 0) state.SkipWithError(err.str().c_str());
        benchmark::DoNotOptimize(out.str().size());
    }
    std::remove(path.c_str());
    std::remove("bench_mazekit.svg");
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK_CAPTURE(BM_Command, solve, Serpentine, QStringList{"solve", "{}"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, solve_wave, Serpentine,
                  QStringList{"solve", "{}", "--method", "wave"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, stats, BinaryTree, QStringList{"stats", "{}"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, convert, BinaryTree, QStringList{"convert", "{}"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, render_svg, BinaryTree,
                  QStringList{"render", "{}", "-o", "bench_mazekit.svg", "--solve"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);

}  // namespace
