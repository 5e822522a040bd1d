// Saves a picture of the workbench window after a Prim build and Solve:
//   mazeloom_screenshot out.png   (on a display, or QT_QPA_PLATFORM=offscreen)
#include <QPushButton>
#include <QTest>

#include "SpinEdit.h"
#include "WindowShot.h"
#include "labir.h"

int main(int argc, char** argv) {
    return screenshots::ScreenshotMain<mazeloom::TForm1>(
        argc, argv, "mazeloom_screenshot", "Лабиринты", [](mazeloom::TForm1& form) {
            form.SpinEdit1->SetValue(30);
            form.SpinEdit2->SetValue(20);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            QTest::mouseClick(form.Button3, Qt::LeftButton);
        });
}
