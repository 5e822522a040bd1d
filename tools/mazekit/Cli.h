// The mazekit command line: parsing, the commands, errors as one line and the exit status.
#pragma once

#include <QStringList>
#include <ostream>

#include "Failure.h"

namespace mazekit {

// Runs one command line (arguments[0] is the program's name). Results go to
// `out`, errors and warnings to `err`, one line each; returns the exit status.
int Run(const QStringList& arguments, std::ostream& out, std::ostream& err);

// Whether running this command line needs a GUI application: only a command
// that lays out text does, and not when it is only asked for its help.
bool NeedsFonts(const QStringList& arguments);

}  // namespace mazekit
