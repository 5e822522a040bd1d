// The Eller program: whole builds with the repair, the rows alone, and the
// conversions to the file text, from it, and to the wall grid with a solve.
#include <benchmark/benchmark.h>

#include "EllerGenerator.h"
#include "EllerSolve.h"
#include "RecordingCanvas.h"
#include "RowFile.h"

namespace {

// A whole =Eller= build, a new seed each time; reports the mean number of
// repair iterations per build.
void BM_EllerBuild(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::uint32_t seed = 0;
    double iterations = 0;
    for (auto _ : state) {
        core::MersenneSource random(seed++);
        rowmaze::EllerState eller;
        rowmaze::BuildEllerMaze(eller, width, height, random);
        iterations += eller.RepairIterations;
        benchmark::DoNotOptimize(eller.MazeRows);
    }
    state.counters["repair_iterations"] =
        benchmark::Counter(iterations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EllerBuild)->Args({50, 50})->Args({8, 8})->Unit(benchmark::kMicrosecond);

// The rows without the repair, for the repair's share of a build.
void BM_EllerRowsOnly(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        core::MersenneSource random(seed++);
        rowmaze::EllerState eller;
        eller.MazeWidth = width;
        eller.MazeHeight = height;
        rowmaze::BuildFirstRow(eller, random);
        rowmaze::BuildLowerRows(eller, random);
        benchmark::DoNotOptimize(eller.MazeRows);
    }
}
BENCHMARK(BM_EllerRowsOnly)->Args({50, 50})->Unit(benchmark::kMicrosecond);

rowmaze::EllerState Built50() {
    core::MersenneSource random(1);
    rowmaze::EllerState eller;
    rowmaze::BuildEllerMaze(eller, 50, 50, random);
    return eller;
}

void BM_EllerSaveText(benchmark::State& state) {
    const rowmaze::EllerState eller = Built50();
    for (auto _ : state)
        benchmark::DoNotOptimize(rowmaze::SaveText(eller));
}
BENCHMARK(BM_EllerSaveText)->Unit(benchmark::kMicrosecond);

void BM_EllerLoadRows(benchmark::State& state) {
    const core::ReadResult file = core::ParseMazeText(rowmaze::SaveText(Built50()), 50);
    for (auto _ : state) {
        rowmaze::EllerState eller;
        rowmaze::LoadRows(eller, file);
        benchmark::DoNotOptimize(eller.MazeRows);
    }
}
BENCHMARK(BM_EllerLoadRows)->Unit(benchmark::kMicrosecond);

// One SOLVE press showing both corner paths: rows to grid, redraw, two searches.
void BM_EllerSolveBoth(benchmark::State& state) {
    rowmaze::EllerState eller = Built50();
    for (auto _ : state) {
        eller.SolveStep = 1;
        canvas::RecordingCanvas canvas(770, 730);
        benchmark::DoNotOptimize(rowmaze::SolvePress(eller, canvas));
    }
}
BENCHMARK(BM_EllerSolveBoth)->Unit(benchmark::kMicrosecond);

}  // namespace
