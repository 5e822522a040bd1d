// mazekit: builds, solves, converts, draws and measures mazes without a window.
#include <QCoreApplication>
#include <iostream>

#include "Cli.h"
#include "FileNames.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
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
