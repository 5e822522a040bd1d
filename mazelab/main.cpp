// The lab program: its command line, one window, an optional maze file to open, the message loop.
#include <QApplication>
#include <cstdio>

#include "Application.h"
#include "LabCommandLine.h"
#include "LabWindow.h"
#include "Translations.h"

int main(int argc, char** argv) {
    mazelab::CommandLine line;
    {
        // --help and --version are answered on the terminal, without a display.
        QCoreApplication terminal(argc, argv);
        QCoreApplication::setApplicationName("mazelab");
        platform::InstallTranslations();
        line = mazelab::ReadCommandLine(QCoreApplication::arguments());
        platform::RemoveTranslations();
    }
    if (line.answer != mazelab::CommandLine::Answer::Run) {
        const bool refused = line.answer == mazelab::CommandLine::Answer::Refuse;
        std::fputs(line.text.toLocal8Bit().constData(), refused ? stderr : stdout);
        return refused ? 2 : 0;
    }
    if (!platform::CheckDisplay("mazelab")) return 1;
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("maze-suite");
    QCoreApplication::setApplicationName("mazelab");
    platform::InstallTranslations();
    platform::SetApplicationTitle(mazelab::LabWindow::tr("Лаборатория лабиринтов"));
    mazelab::LabWindow window;
    window.show();
    if (!line.file.isEmpty()) window.OpenFile(line.file);
    return application.exec();
}
