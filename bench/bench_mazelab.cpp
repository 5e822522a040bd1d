// The lab: a recorded 500 x 500 build of each generator (its bytes per step, the most memory it
// takes beyond an unrecorded build, one step back with the repaint of a 1366 x 768 view at fit
// zoom), the repaint of a 1366 x 768 view of a 2000 x 2000
// maze at each zoom, a 2000 x 2000 Kruskal shown finished beside the registry's build,
// and the process time a played build takes for its wall time, at 100, 500 and 2000 a side and
// 1, 1000 and 20000 steps a second.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "LabPicture.h"
#include "LabWindow.h"
#include "MazeView.h"

namespace {

// The heap in use, and the most it reached since the last MarkHeap(), through the program's own
// operator new and delete below.
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void CountHeap(void* block, bool taken) {
    const std::size_t size = malloc_usable_size(block);
    if (!taken) {
        heapInUse -= size;
        return;
    }
    const std::size_t now = heapInUse += size;
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
}

// Starts a new peak from the heap in use now, which it returns.
std::size_t MarkHeap() {
    heapPeak = heapInUse.load();
    return heapPeak;
}

}  // namespace

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    CountHeap(block, true);
    return block;
}

void operator delete(void* block) noexcept {
    if (block == nullptr) return;
    CountHeap(block, false);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

namespace {

constexpr int kViewWidth = 1366;
constexpr int kViewHeight = 768;

// A 1366 x 768 view showing `session`, as the window shows it.
struct ShownView {
    explicit ShownView(const mazelab::LabSession& session) {
        view.resize(kViewWidth, kViewHeight);
        view.Show(&session, &overlays, mazelab::WorkingState::Marks);
        view.show();
        // Shown, so that a repaint paints.
        while (!view.windowHandle() || !view.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        view.Fit();
    }
    mazelab::Overlays overlays;
    mazelab::MazeView view;
};

// Times one step back and the repaint of a view at fit zoom, from the middle of the record on
// (back to the end when the start is reached); the record's steps and bytes a step. Returns the
// view's scale.
double TimeStepsBack(benchmark::State& state, mazelab::LabSession& session) {
    ShownView shown(session);
    session.Seek(session.StepCount() / 2);
    for (auto _ : state) {
        if (!session.Back()) session.ToEnd();
        shown.view.UpdateChanged(session.TakeChanges());
        shown.view.repaint();
    }
    const auto steps = static_cast<double>(session.StepCount());
    state.counters["steps"] = steps;
    state.counters["bytes_per_step"] =
        static_cast<double>(session.RecordBytes()) / std::max(steps, 1.0);
    return shown.view.Scale();
}

// The side of the square builds measured: the largest recorded, 500, or the generator's largest
// where it stops short of that (the row builder).
int RecordedSide(const registry::Generator& generator) {
    return std::min(500, generator.maxSide);
}

// One step back and the repaint of the view at fit zoom, from the middle of a recorded
// 500 x 500 build (or as large as the generator builds).
void BM_StepBack(benchmark::State& state, const registry::Generator* generator) {
    mazelab::LabSession session;
    const int side = RecordedSide(*generator);
    session.Build({generator, {}, side, side, 1});
    const double scale = TimeStepsBack(state, session);
    state.counters["bytes_per_change"] =
        static_cast<double>(session.RecordBytes()) / static_cast<double>(session.RecordCount());
    state.counters["scale"] = scale;
    state.counters["side"] = side;
}

// The most heap a recorded build takes beyond the same build unrecorded (the registry's build
// shown finished), a step: the cost of recording, told steps, record and all.
void BM_RecordPeak(benchmark::State& state, const registry::Generator* generator) {
    const int side = RecordedSide(*generator);
    double extra = 0, steps = 0;
    for (auto _ : state) {
        std::size_t from = MarkHeap();
        {
            mazelab::LabSession session;
            session.Build({generator, {}, side, side, 1});
            steps = static_cast<double>(session.StepCount());
        }
        const std::size_t recorded = heapPeak - from;
        from = MarkHeap();
        {
            core::MersenneSource random(1);
            random.Randomize();
            registry::BuiltMaze built = generator->build(side, side, random, {});
            mazelab::LabSession session;
            session.Show(std::move(built.grid), side, side);
        }
        const std::size_t plain = heapPeak - from;
        extra = static_cast<double>(recorded) - static_cast<double>(plain);
    }
    state.counters["steps"] = steps;
    state.counters["peak_bytes_per_step"] = extra / steps;
}

// A solver's recorded run over a 500 x 500 Kruskal maze from corner to corner: bytes per step
// and one step back with the repaint.
void BM_SolveStepBack(benchmark::State& state, const registry::SolverVariant* variant) {
    static const registry::BuiltMaze maze = [] {
        core::MersenneSource random(1);
        return registry::FindGenerator("kruskal")->build(500, 500, random, {});
    }();
    mazelab::LabSession session;
    session.Solve(maze.grid, maze.width, maze.height,
                  {variant->solver, variant->options, {0, 0}, {499, 499}, 1});
    TimeStepsBack(state, session);
}

// A repaint of a 1366 x 768 view of a 2000 x 2000 maze at range(0) / 1000 pixels a cell, 0 for
// the fit zoom; below three pixels the view draws a raster.
void BM_RepaintLargeMaze(benchmark::State& state) {
    static const mazelab::LabSession session = [] {
        mazelab::LabSession built;
        built.Build({registry::FindGenerator("kruskal"), {}, 2000, 2000, 1});
        return built;
    }();
    ShownView shown(session);
    if (state.range(0) > 0) shown.view.SetScale(static_cast<double>(state.range(0)) / 1000);
    for (auto _ : state)
        shown.view.repaint();
    state.counters["scale"] = shown.view.Scale();
}
BENCHMARK(BM_RepaintLargeMaze)
    ->Arg(0)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(3000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);

// A 2000 x 2000 Kruskal as the lab shows it (built finished, asked now and then
// whether to go on) and as the registry builds it for mazekit generate.
void BM_LargeKruskal(benchmark::State& state, bool lab) {
    const registry::Generator* kruskal = registry::FindGenerator("kruskal");
    for (auto _ : state) {
        if (lab) {
            mazelab::LabSession session;
            session.Build({kruskal, {}, 2000, 2000, 1}, [] { return true; });
            benchmark::DoNotOptimize(session.Finished()(0, 0));
        } else {
            core::MersenneSource random(1);
            const registry::BuiltMaze maze = kruskal->build(2000, 2000, random, {});
            benchmark::DoNotOptimize(maze.grid(0, 0));
        }
    }
}
BENCHMARK_CAPTURE(BM_LargeKruskal, registry, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargeKruskal, lab, true)->Unit(benchmark::kMillisecond);

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The generators the playback's load is measured with: a walk drawn cell by cell, and sets
// coloured all over the maze.
constexpr const char* kPlayedGenerators[] = {"wilson", "kruskal"};

// The real window playing a range(0) x range(0) build of kPlayedGenerators[range(2)] at about
// range(1) steps a second for three seconds: process time over wall time, as a share of one
// core. Above the recorded area the build is shown finished and nothing plays ("steps" 0).
void BM_PlaybackLoad(benchmark::State& state) {
    QStandardPaths::setTestModeEnabled(true);
    const int side = static_cast<int>(state.range(0));
    const auto wanted = static_cast<double>(state.range(1));
    mazelab::LabWindow window;
    window.resize(kViewWidth, kViewHeight);
    window.show();
    window.findChild<QComboBox*>("algorithm")->setCurrentText(kPlayedGenerators[state.range(2)]);
    window.findChild<QSpinBox*>("width")->setValue(side);
    window.findChild<QSpinBox*>("height")->setValue(side);
    // The slider's position nearest the rate wanted, whatever its scale.
    auto* speed = window.findChild<QSlider*>("speed");
    int nearest = speed->minimum();
    double nearestOff = HUGE_VAL;
    for (int position = speed->minimum(); position <= speed->maximum(); ++position) {
        speed->setValue(position);
        if (const double off = std::abs(std::log(window.Rate() / wanted)); off < nearestOff) {
            nearest = position;
            nearestOff = off;
        }
    }
    speed->setValue(nearest);
    double share = 0;
    for (auto _ : state) {
        window.Build();
        // A build shown finished computes its figures beside the window first.
        if (window.Session().AtEnd()) {
            QEventLoop figures;
            QObject::connect(&window, &mazelab::LabWindow::FiguresShown, &figures,
                             &QEventLoop::quit);
            if (window.FiguresText().isEmpty()) figures.exec();
        }
        QCoreApplication::processEvents();
        const double cpuFrom = ProcessSeconds();
        QElapsedTimer wall;
        wall.start();
        // The window's own pace, with the loop asleep between its frames.
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        share = (ProcessSeconds() - cpuFrom) / (static_cast<double>(wall.elapsed()) / 1000);
    }
    state.counters["core_share"] = share;
    state.counters["rate"] = window.Rate();
    state.counters["steps"] = static_cast<double>(window.Session().StepCount());
}
BENCHMARK(BM_PlaybackLoad)
    ->ArgsProduct({{100, 500, 2000}, {1, 1000, 20000}, {0, 1}})
    ->ArgNames({"side", "rate", "generator"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The window needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    for (const registry::Generator& generator : registry::Generators())
        if (generator.buildWatched)
            benchmark::RegisterBenchmark((std::string("BM_StepBack/") + generator.name).c_str(),
                                         BM_StepBack, &generator)
                ->Unit(benchmark::kMillisecond);
    static const std::vector<registry::SolverVariant> solverVariants = registry::SolverVariants();
    for (const registry::SolverVariant& variant : solverVariants)
        benchmark::RegisterBenchmark(("BM_SolveStepBack/" + variant.label).c_str(),
                                     BM_SolveStepBack, &variant)
            ->Unit(benchmark::kMillisecond);
    for (const registry::Generator& generator : registry::Generators())
        if (generator.buildWatched)
            benchmark::RegisterBenchmark((std::string("BM_RecordPeak/") + generator.name).c_str(),
                                         BM_RecordPeak, &generator)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
