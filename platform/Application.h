// The application-wide services the windows use: title, message pass and ending.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace platform {

// The name shown on the task bar; also the caption of the error box.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// Lets pending window messages (paints, clicks, keys) through.
void ProcessMessages();

// Lets messages through until the deadline, sleeping while none come; returns
// early once the program is ending.
void ProcessMessagesUntil(std::chrono::steady_clock::time_point deadline);

// Ends the program at once: the event loop is told to quit and EndRequested()
// turns true, so a long command that checks it can stop cleanly.
void EndProgram();
bool EndRequested();

// Replaces what EndProgram does besides raising the flag (tests use it to
// stay alive); returns the previous action. Empty restores the default.
using EndAction = std::function<void()>;
EndAction SetEndAction(EndAction action);
// Lowers the flag again (for tests that end several windows in one process).
void ResetEndRequest();

// Device pixels per logical pixel on the sharpest screen (1 on a plain
// screen, 1.25, 1.5, 2 ... on a scaled one); 1 without an application.
double DisplayPixelRatio();

// Whether a display is there to show windows on; prints how to get one if not.
bool CheckDisplay(const char* programName);

}  // namespace platform
