// Saves a picture of the workbench window after a Prim build and Solve:
//   mazeloom_screenshot out.png [width height]   (run it on a display, e.g. xvfb-run -a)
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "SpinEdit.h"
#include "labir.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png [width height]\n", argv[0]);
        return 2;
    }
    if (!platform::CheckDisplay("mazeloom_screenshot")) return 1;
    QApplication application(argc, argv);
    platform::SetApplicationTitle("Лабиринты");
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    form.SpinEdit1->SetValue(argc > 3 ? std::atoi(argv[2]) : 30);
    form.SpinEdit2->SetValue(argc > 3 ? std::atoi(argv[3]) : 20);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QTest::qWait(200);
    const QPixmap shot = form.screen()->grabWindow(form.winId());
    return shot.save(argv[1]) ? 0 : 1;
}
