// Saves a picture of the depth-first window after a build and SOLVE:
//   delvemaze_screenshot out.png   (on a display, or QT_QPA_PLATFORM=offscreen)
#include "Depth1.h"
#include "WindowShot.h"

int main(int argc, char** argv) {
    using Window = delvemaze::TForm1;
    return screenshots::ScreenshotMain(argc, argv, "delvemaze_screenshot", "Лабиринт Depth",
                                       &Window::BtGo, &Window::BtChemin);
}
