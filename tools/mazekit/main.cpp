// mazekit: builds, solves, converts, draws and measures mazes without a window.
#include <QCoreApplication>
#include <iostream>

#include "Cli.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mazekit"));
    const int status = mazekit::Run(QCoreApplication::arguments(), std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "mazekit: cannot write to standard output\n";
        return mazekit::kBadInput;
    }
    return status;
}
