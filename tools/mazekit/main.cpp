// mazekit: builds, solves, converts, draws, prints and measures mazes without a window.
#include <QGuiApplication>
#include <iostream>
#include <vector>

#include "Cli.h"

namespace {

void Ignore(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
    // The printed sheets' titles need the fonts of a GUI application; no window
    // is ever shown, so no display is needed either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Its start-up notes (a missing XDG_RUNTIME_DIR and the like) are not mazekit's to print.
    const QtMessageHandler previous = qInstallMessageHandler(Ignore);
    // The application takes the options it knows (-platform, -reverse, ...) out
    // of the list it is given: it gets a copy, mazekit reads every argument.
    int qtArgc = argc;
    std::vector<char*> qtArgv(argv, argv + argc + 1);
    QGuiApplication app(qtArgc, qtArgv.data());
    qInstallMessageHandler(previous);
    QCoreApplication::setApplicationName(QStringLiteral("mazekit"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const int status = mazekit::Run(arguments, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "mazekit: cannot write to standard output\n";
        return mazekit::kBadInput;
    }
    return status;
}
