// Starts the depth-first program: one window and its message loop.
#include <QApplication>

#include "Application.h"
#include "Depth1.h"

int main(int argc, char** argv) {
    if (!platform::CheckDisplay("delvemaze")) return 1;
    QApplication app(argc, argv);
    platform::SetApplicationTitle("Лабиринт Depth");
    delvemaze::TForm1 form;
    form.show();
    return app.exec();
}
