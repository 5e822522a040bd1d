// Saves a picture of the workbench window after a Prim build and Solve:
//   mazeloom_screenshot out.png   (on a display, or QT_QPA_PLATFORM=offscreen)
#include "WindowShot.h"
#include "labir.h"

int main(int argc, char** argv) {
    using Window = mazeloom::TForm1;
    return screenshots::ScreenshotMain(argc, argv, "mazeloom_screenshot", "Лабиринты",
                                       &Window::Button1, &Window::Button3);
}
