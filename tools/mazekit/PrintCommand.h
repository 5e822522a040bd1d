// mazekit print: a sheet of mazes and their answer key, as a PDF.
#pragma once

#include "Arguments.h"

namespace mazekit {

// "print ALGO W H ... -o OUT.pdf".
Command PrintCommand();

}  // namespace mazekit
