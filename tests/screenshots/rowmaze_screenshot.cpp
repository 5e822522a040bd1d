// Saves a picture of the Eller window after a build and the first SOLVE:
//   rowmaze_screenshot out.png   (on a display, or QT_QPA_PLATFORM=offscreen)
#include "Eller.h"
#include "WindowShot.h"

int main(int argc, char** argv) {
    using Window = rowmaze::TForm1;
    return screenshots::ScreenshotMain(argc, argv, "rowmaze_screenshot", "Эллер", &Window::Button1,
                                       &Window::Button5);
}
