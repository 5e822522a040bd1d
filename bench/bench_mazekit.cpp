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
#include "MazeShapes.h"

namespace {

constexpr int kLargestSide = 2000;

// The path from corner to corner visits every cell: the longest output solve can give.
core::Maze SquareSerpentine(int side) {
    return testing_support::Serpentine(side, side);
}

// Many short runs of walls.
core::Maze SquareBinaryTree(int side) {
    return testing_support::BinaryTree(side, side, 1);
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
BENCHMARK_CAPTURE(BM_Command, solve, SquareSerpentine, QStringList{"solve", "{}"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, solve_wave, SquareSerpentine,
                  QStringList{"solve", "{}", "--method", "wave"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, stats, SquareBinaryTree, QStringList{"stats", "{}"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, convert, SquareBinaryTree, QStringList{"convert", "{}"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Command, render_svg, SquareBinaryTree,
                  QStringList{"render", "{}", "-o", "bench_mazekit.svg", "--solve"})
    ->Arg(100)
    ->Arg(kLargestSide)
    ->Unit(benchmark::kMillisecond);

// A survey of 200 x 200 mazes, every algorithm that builds that size, 10 seeds
// each, on one thread and on two: the wall clock and the process's CPU time,
// whose ratios tell what the second core gives.
void BM_SurveyJobs(benchmark::State& state) {
    const QStringList arguments = {
        "mazekit", "survey", "--size", "200",    "200",
        "--seeds", "10",     "--csv",  "--jobs", QString::number(state.range(0))};
    for (auto _ : state) {
        std::ostringstream out, err;
        if (mazekit::Run(arguments, out, err) != 0) state.SkipWithError(err.str().c_str());
    }
}
BENCHMARK(BM_SurveyJobs)
    ->Arg(1)
    ->Arg(2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
