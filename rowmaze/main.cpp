// rowmaze: builds mazes row by row with a modified Eller method, in one window.
#include <QApplication>

#include "Application.h"
#include "Eller.h"

int main(int argc, char** argv) {
    if (!platform::CheckDisplay("rowmaze")) return 1;
    QApplication application(argc, argv);
    platform::SetApplicationTitle(QString::fromUtf8("Эллер"));
    rowmaze::TForm1 form;
    form.show();
    return application.exec();
}
