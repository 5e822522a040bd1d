// The walls of a picture seen as runs of one colour, for the checks that every wall is drawn
// equally thick.
#pragma once

#include <QImage>
#include <set>

namespace testing_support {

// The lengths of the runs of `colour` pixels (0xRRGGBB, the pixels' alpha ignored) shorter than
// `shorterThan`, along the rows (across the vertical walls) or the columns (across the
// horizontal ones). A wall crossed is one such run; the long runs are walls run along.
std::set<int> ShortRuns(const QImage& image, QRgb colour, bool alongRows, int shorterThan);

}  // namespace testing_support
