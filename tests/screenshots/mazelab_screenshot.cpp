// Saves pictures of the lab for the README:
//   mazelab_screenshot build out.png   a 30 x 20 Wilson build part-way, paused
//   mazelab_screenshot heat out.png    the finished maze's heat map and longest path
// (on a display, or QT_QPA_PLATFORM=offscreen), in the locale's language. Settings stay out of
// the user's.
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QStandardPaths>

#include "LabWindow.h"
#include "MazeView.h"
#include "Translations.h"
#include "WindowShot.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mazelab_screenshot build|heat out.png\n");
        return 2;
    }
    if (!platform::CheckDisplay("mazelab_screenshot")) return 1;
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    platform::InstallTranslations();
    platform::SetApplicationTitle(mazelab::LabWindow::tr("Лаборатория лабиринтов"));
    mazelab::LabWindow window;
    window.resize(1280, 760);
    const bool heat = QString(argv[1]) == "heat";
    auto press = [&] {
        window.findChild<QComboBox*>("algorithm")->setCurrentText("wilson");
        window.findChild<QSpinBox*>("width")->setValue(30);
        window.findChild<QSpinBox*>("height")->setValue(20);
        window.findChild<QSpinBox*>("seed")->setValue(7);
        window.Build();
        auto& session = const_cast<mazelab::LabSession&>(window.Session());
        if (heat) {
            window.findChild<QAction*>("toEnd")->trigger();
            window.findChild<QCheckBox*>("longest")->setChecked(true);
            QTest::mouseClick(window.View(), Qt::LeftButton, {}, window.View()->CentreOf({3, 4}));
        } else {
            window.findChild<QAction*>("play")->trigger();
            session.Seek(session.StepCount() * 2 / 5);
            window.findChild<QAction*>("forward")->trigger();
        }
    };
    return screenshots::SaveWindowShot(window, press, argv[2]);
}
