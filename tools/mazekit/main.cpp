// mazekit: builds, solves, converts, draws, prints and measures mazes without a window.
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <vector>

#include "Cli.h"
#include "FileNames.h"

namespace {

void Ignore(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
    // The arguments as the shell passed them: Qt would turn bytes that are not
    // UTF-8 into U+FFFD and lose the file's name.
    const QStringList arguments = mazekit::DecodeArguments(argc, argv);
    // Its start-up notes (a missing XDG_RUNTIME_DIR and the like) are not mazekit's to print.
    const QtMessageHandler previous = qInstallMessageHandler(Ignore);
    // The application takes the options it knows (-platform, -reverse, ...) out
    // of the list it is given: it gets a copy, mazekit reads every argument.
    int qtArgc = argc;
    std::vector<char*> qtArgv(argv, argv + argc + 1);
    std::unique_ptr<QCoreApplication> app;
    if (mazekit::NeedsFonts(arguments)) {
        // The printed sheets' titles need the fonts of a GUI application; no
        // window is ever shown, so no display is needed either.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(qtArgc, qtArgv.data());
    } else {
        // Everything else draws on images and writes text: no platform plugin,
        // no display, a much quicker start.
        app = std::make_unique<QCoreApplication>(qtArgc, qtArgv.data());
    }
    qInstallMessageHandler(previous);
    QCoreApplication::setApplicationName(QStringLiteral("mazekit"));
    const int status = mazekit::Run(arguments, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "mazekit: cannot write to standard output\n";
        return mazekit::kBadInput;
    }
    return status;
}
