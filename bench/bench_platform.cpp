// What keeping the shapes costs the windows' pictures: the workbench's double
// buffer drawn on recorded canvases next to plain Qt canvases, a whole 100 x 100
// maze at a time and a 50 x 50 build's box-by-box redraws; and drawing a kept
// picture again as SVG, as "save picture" does.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "GridView.h"
#include "MazeShapes.h"
#include "PainterCanvas.h"
#include "RecordedCanvas.h"

namespace {

constexpr int kSide = 817;  // the workbench's picture
constexpr int kOffset = 10;

template <class Picture>
void BM_DrawWholeMaze(benchmark::State& state) {
    const core::Maze grid = testing_support::Serpentine(100, 100);
    Picture back(kSide, kSide), screen(kSide, kSide);
    for (auto _ : state)
        core::DrawMaze(back, screen, true, grid, 8, kOffset);
}
BENCHMARK(BM_DrawWholeMaze<platform::QtCanvas>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWholeMaze<platform::RecordedCanvas>)->Unit(benchmark::kMillisecond);

// One redraw of a wall's box for each of the 50 x 50 build's 2499 steps.
template <class Picture>
void BM_GrowthRedraws(benchmark::State& state) {
    const core::Maze grid = testing_support::Serpentine(50, 50);
    Picture back(kSide, kSide), screen(kSide, kSide);
    for (auto _ : state) {
        core::DrawMaze(back, screen, true, grid, 16, kOffset);
        for (int step = 1; step < 50 * 50; ++step)
            core::DrawMazeRegion(back, screen, true, grid, 16, kOffset,
                                 core::SideBox(step % 50, step / 50, 1, 0, 16, kOffset));
    }
}
BENCHMARK(BM_GrowthRedraws<platform::QtCanvas>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrowthRedraws<platform::RecordedCanvas>)->Unit(benchmark::kMillisecond);

void BM_ReplayAsSvg(benchmark::State& state) {
    const core::Maze grid = testing_support::Serpentine(100, 100);
    platform::RecordedCanvas back(kSide, kSide), screen(kSide, kSide);
    core::DrawMaze(back, screen, true, grid, 8, kOffset);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize({kSide, kSide});
        QPainter painter(&svg);
        platform::PainterCanvas canvas(painter, kSide, kSide);
        screen.Replay(canvas);
        painter.end();
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_ReplayAsSvg)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The SVG writer needs fonts, so an application; no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
