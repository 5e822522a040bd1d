/*
 * For each row or column, counts consecutive pixels of one RGB colour and collects the lengths of
 * runs shorter than the limit into a set, so walls of equal thickness leave one length.
 */
#include "PixelRuns.h"

namespace testing_support {

std::set<int> ShortRuns(const QImage& image, QRgb colour, bool alongRows, int shorterThan) {
    std::set<int> lengths;
    const int lines = alongRows ? image.height() : image.width();
    const int length = alongRows ? image.width() : image.height();
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        // The extra pass at i == length ends a run that reaches the image's edge.
        for (int i = 0; i <= length; ++i) {
            if (i < length &&
                (image.pixel(alongRows ? i : line, alongRows ? line : i) & 0xFFFFFF) == colour) {
                ++run;
                continue;
            }
            if (run > 0 && run < shorterThan) lengths.insert(run);
            run = 0;
        }
    }
    return lengths;
}

}  // namespace testing_support
