#include "WindowShot.h"

#include <QPixmap>
#include <QScrollArea>
#include <QTest>
#include <cstdio>

#include "ScreenFit.h"

namespace screenshots {

int SaveWindowShot(QWidget& window, const std::function<void()>& press, const char* fileName) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    press();
    QTest::qWait(200);
    // The window's own drawing, without the frame a window manager would add;
    // on a screen too small for it, its whole page.
    const QScrollArea* area = platform::FittingScrollArea(&window);
    QWidget* shown = area ? area->widget() : &window;
    if (!shown->grab().save(fileName)) {
        std::fprintf(stderr, "cannot write %s\n", fileName);
        return 1;
    }
    return 0;
}

}  // namespace screenshots
