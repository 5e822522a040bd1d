// Pictures of the real windows for the README, on any Qt platform (offscreen too).
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "Application.h"
#include "SpinEdit.h"

namespace screenshots {

// Shows the window, runs `press` (the clicks that build and solve a maze), lets
// the paints through and saves the window's picture. Returns the exit status.
int SaveWindowShot(QWidget& window, const std::function<void()>& press, const char* fileName);

// The whole of a screenshot program, `name out.png`: checks the arguments and
// the display, starts the application under the program's title, makes the
// window with a fixed seed (the same picture every time) and saves it after a
// 30 x 20 maze was built with its `build` button and solved with `solve`.
template <typename Window>
int ScreenshotMain(int argc, char** argv, const char* name, const QString& title,
                   QPushButton* Window::*build, QPushButton* Window::*solve) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png\n", name);
        return 2;
    }
    if (!platform::CheckDisplay(name)) return 1;
    QApplication application(argc, argv);
    platform::SetApplicationTitle(title);
    Window window(7);
    auto press = [&] {
        window.SpinEdit1->SetValue(30);
        window.SpinEdit2->SetValue(20);
        QTest::mouseClick(window.*build, Qt::LeftButton);
        QTest::mouseClick(window.*solve, Qt::LeftButton);
    };
    return SaveWindowShot(window, press, argv[1]);
}

}  // namespace screenshots
