// mazekit: builds, solves, converts, draws, prints and measures mazes without a window.
#include <QGuiApplication>
#include <iostream>
#include <vector>

#include "Cli.h"
#include "FileNames.h"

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
    // The arguments as the shell passed them: Qt would turn bytes that are not
    // UTF-8 into U+FFFD and lose the file's name.
    const int status = mazekit::Run(mazekit::DecodeArguments(argc, argv), std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "mazekit: cannot write to standard output\n";
        return mazekit::kBadInput;
    }
    return status;
}
