// Saves a picture of the workbench window after a Prim build and Solve:
//   mazeloom_screenshot out.png [width height]   (on a display, or QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "SpinEdit.h"
#include "WindowShot.h"
#include "labir.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [width height]\n", argv[0]);
        return 2;
    }
    if (!platform::CheckDisplay("mazeloom_screenshot")) return 1;
    QApplication application(argc, argv);
    platform::SetApplicationTitle("Лабиринты");
    TForm1 form(7);  // a fixed seed: the same picture every time
    return screenshots::SaveWindowShot(
        form,
        [&] {
            form.SpinEdit1->SetValue(argc > 3 ? std::atoi(argv[2]) : 30);
            form.SpinEdit2->SetValue(argc > 3 ? std::atoi(argv[3]) : 20);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            QTest::mouseClick(form.Button3, Qt::LeftButton);
        },
        argv[1]);
}
