// rowmaze: builds mazes row by row with a modified Eller method, in one window.
#include <QApplication>

#include "Application.h"
#include "Eller.h"
#include "Translations.h"

int main(int argc, char** argv) {
    if (!platform::CheckDisplay("rowmaze")) return 1;
    QApplication application(argc, argv);
    platform::InstallTranslations();
    platform::SetApplicationTitle(QCoreApplication::translate("rowmaze", "Эллер"));
    rowmaze::TForm1 form;
    form.show();
    return application.exec();
}
