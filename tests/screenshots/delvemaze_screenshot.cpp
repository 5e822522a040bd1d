// Saves a picture of the depth-first window after a build and SOLVE:
//   delvemaze_screenshot out.png   (on a display, or QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "Application.h"
#include "Depth1.h"
#include "WindowShot.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
        return 2;
    }
    if (!platform::CheckDisplay("delvemaze_screenshot")) return 1;
    QApplication application(argc, argv);
    platform::SetApplicationTitle("Лабиринт Depth");
    TForm1 form(7);  // a fixed seed: the same picture every time
    return screenshots::SaveWindowShot(
        form,
        [&] {
            form.SpinEdit1->SetValue(30);
            form.SpinEdit2->SetValue(20);
            QTest::mouseClick(form.BtGo, Qt::LeftButton);
            QTest::mouseClick(form.BtChemin, Qt::LeftButton);
        },
        argv[1]);
}
