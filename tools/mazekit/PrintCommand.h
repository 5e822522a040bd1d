// mazekit print: a sheet of mazes and their answer key, as a PDF.
#pragma once

#include <QStringList>
#include <ostream>

namespace mazekit {

// Runs "print ALGO W H ..." (arguments[0] is the program's name, arguments[1]
// "print"). Bad arguments throw Failure; returns the exit status.
int Print(const QStringList& arguments, std::ostream& out, std::ostream& err);

}  // namespace mazekit
