// A 50 x 50 build shown growing in the real workbench window (offscreen, not
// paced, a message pass after every step): each step redrawing only the box of
// the wall it opened, next to each step redrawing the whole grid.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "SpinEdit.h"
#include "labir.h"

namespace {

using mazeloom::TForm1;

using Growth = TForm1::Growth;
using Command = void (TForm1::*)();

void BM_BuildShownGrowing(benchmark::State& state, Command build, Growth growth) {
    TForm1 form(1u);
    form.SetGrowth(growth);
    form.show();
    form.SpinEdit1->SetValue(10);
    form.SpinEdit2->SetValue(10);
    (form.*build)();  // a maze is held from now on, so the builds below are shown growing
    form.SpinEdit1->SetValue(50);
    form.SpinEdit2->SetValue(50);
    QApplication::processEvents();
    for (auto _ : state) {
        (form.*build)();
        benchmark::DoNotOptimize(form.MazeGrid(0, 0));
    }
}
BENCHMARK_CAPTURE(BM_BuildShownGrowing, prim_box, &TForm1::Button1Click, Growth::EveryStep)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildShownGrowing, prim_whole, &TForm1::Button1Click,
                  Growth::EveryStepFullRedraw)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildShownGrowing, kruskal_box, &TForm1::Button2Click, Growth::EveryStep)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildShownGrowing, kruskal_whole, &TForm1::Button2Click,
                  Growth::EveryStepFullRedraw)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The window needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
