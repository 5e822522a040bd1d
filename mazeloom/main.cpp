// The workbench program: one window, the message loop, nothing else.
#include <QApplication>

#include "Application.h"
#include "Translations.h"
#include "labir.h"

int main(int argc, char** argv) {
    if (!platform::CheckDisplay("mazeloom")) return 1;
    QApplication application(argc, argv);
    platform::InstallTranslations();
    platform::SetApplicationTitle(QCoreApplication::translate("mazeloom", "Лабиринты"));
    mazeloom::TForm1 Form1;
    Form1.show();
    return application.exec();
}
