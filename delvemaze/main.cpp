// Starts the depth-first program: one window and its message loop.
#include <QApplication>

#include "Application.h"
#include "Depth1.h"
#include "Translations.h"

int main(int argc, char** argv) {
    if (!platform::CheckDisplay("delvemaze")) return 1;
    QApplication app(argc, argv);
    platform::InstallTranslations();
    platform::SetApplicationTitle(QCoreApplication::translate("delvemaze", "Лабиринт Depth"));
    delvemaze::TForm1 form;
    form.show();
    return app.exec();
}
