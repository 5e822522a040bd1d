/*
 * Holds the last steps every mask source passes through. Finished keeps a failure as it is,
 * inverts when asked, then hands the mask to CheckedMask, which tests size, then emptiness, then
 * pieces, and stops at the first failure. FileFailure copies a failed read's details into a
 * result.
 */
#include "MaskSource.h"

#include <utility>

namespace shapes {

MaskResult CheckedMask(core::Mask mask, int width, int height) {
    MaskResult result;
    if (mask.Width() != width || mask.Height() != height) {
        result.failure = MaskFailure::WrongSize;
        result.count = mask.Width();
        result.count2 = mask.Height();
        return result;
    }
    // This comes after the size test, so an empty mask of the right size reports NoCell, not
    // WrongSize.
    if (mask.InsideCount() == 0) {
        result.failure = MaskFailure::NoCell;
        return result;
    }
    if (const int pieces = core::CountPieces(mask); pieces > 1) {
        result.failure = MaskFailure::Pieces;
        result.count = pieces;
        return result;
    }
    result.mask = std::move(mask);
    return result;
}

MaskResult Finished(MaskResult raw, int width, int height, bool invert) {
    if (!raw.Ok()) return raw;
    core::Mask& mask = raw.mask;
    // The inversion comes before the check, so pieces are counted on the new inside cells; an
    // all-outside text becomes all inside.
    if (invert)
        for (int y = 0; y < mask.Height(); ++y)
            for (int x = 0; x < mask.Width(); ++x)
                mask.Set(x, y, !mask.Inside(x, y));
    return CheckedMask(std::move(mask), width, height);
}

MaskResult FileFailure(const core::WholeFile& file) {
    MaskResult result;
    result.failure = MaskFailure::File;
    result.fileStatus = file.status;
    result.errorNumber = file.errorNumber;
    result.fileKind = file.kind;
    result.fileSize = file.size;
    return result;
}

}  // namespace shapes
