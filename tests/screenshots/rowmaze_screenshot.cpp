// Saves a picture of the Eller window after a build and the first SOLVE:
//   rowmaze_screenshot out.png   (on a display, or QT_QPA_PLATFORM=offscreen)
#include <QTest>

#include "Eller.h"
#include "WindowShot.h"

int main(int argc, char** argv) {
    return screenshots::ScreenshotMain<rowmaze::TForm1>(
        argc, argv, "rowmaze_screenshot", "Эллер", [](rowmaze::TForm1& form) {
            form.SpinEdit1->SetValue(30);
            form.SpinEdit2->SetValue(20);
            QTest::mouseClick(form.Button1, Qt::LeftButton);
            QTest::mouseClick(form.Button5, Qt::LeftButton);
        });
}
