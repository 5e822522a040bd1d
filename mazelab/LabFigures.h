// The figures panel's text: what mazekit stats prints, in the language the window speaks, with its
// numbers written as that language writes them.
#pragma once

#include <QLocale>
#include <QString>

#include "MazeStats.h"

namespace mazelab {

// The locale the lab writes numbers in: that of the language its texts are shown in, without
// group separators.
QLocale NumberLocale();

// One "name: value" line a figure, in the order of mazekit stats; in English its very text.
QString FiguresText(const analysis::MazeStats& stats);

}  // namespace mazelab
