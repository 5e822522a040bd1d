// mazekit survey: the figures of many mazes of each algorithm, side by side.
#pragma once

#include "Arguments.h"

namespace mazekit {

// "survey [ALGO ...] --size W H --seeds N [--csv] [--svg CHART.svg]".
Command SurveyCommand();

}  // namespace mazekit
