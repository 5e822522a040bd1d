// The lab program: one window, an optional maze file to open, the message loop.
#include <QApplication>

#include "Application.h"
#include "LabWindow.h"
#include "Translations.h"

int main(int argc, char** argv) {
    if (!platform::CheckDisplay("mazelab")) return 1;
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("maze-suite");
    QCoreApplication::setApplicationName("mazelab");
    platform::InstallTranslations();
    platform::SetApplicationTitle(mazelab::LabWindow::tr("Лаборатория лабиринтов"));
    mazelab::LabWindow window;
    window.show();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) window.OpenFile(arguments.at(1));
    return application.exec();
}
