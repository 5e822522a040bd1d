/*
 * Keeps the process-wide state behind the application services (the title, the end flag and the
 * action EndProgram runs), each in a function-local static created on first use. EndProgram raises
 * the flag before running the action. Code polling EndRequested therefore sees the end even when a
 * test's action keeps the event loop running.
 */
#include "Application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QString& Title() {
    static QString title;
    return title;
}

bool& EndFlag() {
    static bool ending = false;
    return ending;
}

void QuitLoop() {
    QCoreApplication::exit(0);
}

EndAction& Action() {
    // The default action makes the running event loop return 0.
    static EndAction action = QuitLoop;
    return action;
}

}  // namespace

void SetApplicationTitle(const QString& title) {
    Title() = title;
    QCoreApplication::setApplicationName(title);
}

QString ApplicationTitle() {
    return Title();
}

void ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ProcessMessagesUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    ProcessMessages();
    QTimer wake;  // ends each wait below at the deadline at the latest
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!EndRequested()) {
        // Rounded up so the wait never ends before the deadline: with 2.3 ms left it waits 3 ms,
        // where truncating to 2 ms would wake early for another round.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now());
        if (left <= milliseconds::zero()) break;
        // Restarting the single-shot timer bounds each blocking pass: with no other event, its
        // timeout wakes processEvents at the deadline.
        wake.start(left);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void EndProgram() {
    EndFlag() = true;
    Action()();
}

bool EndRequested() {
    return EndFlag();
}

EndAction SetEndAction(EndAction action) {
    EndAction previous = Action();
    Action() = action ? std::move(action) : EndAction(QuitLoop);
    return previous;
}

void ResetEndRequest() {
    EndFlag() = false;
}

double DisplayPixelRatio() {
    // Without a QGuiApplication, qGuiApp has nothing to ask, so the ratio is 1.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1.0;
    return qGuiApp->devicePixelRatio();
}

bool CheckDisplay(const char* programName) {
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    // Any non-empty platform name, such as offscreen, is enough without checking DISPLAY.
    if (platformName && *platformName) return true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display && *display) || (wayland && *wayland)) return true;
    std::fprintf(stderr,
                 "%s: no display to open a window on (DISPLAY is not set).\n"
                 "Start it inside a desktop session, or with a virtual display:\n"
                 "  xvfb-run -a %s\n",
                 programName, programName);
    return false;
}

}  // namespace platform
