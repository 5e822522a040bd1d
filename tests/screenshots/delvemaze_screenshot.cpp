// Saves a picture of the depth-first window after a build and SOLVE:
//   delvemaze_screenshot out.png   (on a display, or QT_QPA_PLATFORM=offscreen)
#include <QTest>

#include "Depth1.h"
#include "WindowShot.h"

int main(int argc, char** argv) {
    return screenshots::ScreenshotMain<delvemaze::TForm1>(
        argc, argv, "delvemaze_screenshot", "Лабиринт Depth", [](delvemaze::TForm1& form) {
            form.SpinEdit1->SetValue(30);
            form.SpinEdit2->SetValue(20);
            QTest::mouseClick(form.BtGo, Qt::LeftButton);
            QTest::mouseClick(form.BtChemin, Qt::LeftButton);
        });
}
