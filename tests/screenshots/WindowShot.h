// Pictures of the real windows for the README, on any Qt platform (offscreen too).
#pragma once

#include <QWidget>
#include <functional>

namespace screenshots {

// Shows the window, runs `press` (the clicks that build and solve a maze), lets
// the paints through and saves the window's picture. Returns the exit status.
int SaveWindowShot(QWidget& window, const std::function<void()>& press, const char* fileName);

}  // namespace screenshots
