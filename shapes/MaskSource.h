// What a mask source reports: the mask it made, or why it made none, as values
// that the edges word for people.
#pragma once

#include <cstdint>
#include <string>

#include "BoundedFile.h"
#include "Mask.h"

namespace shapes {

enum class MaskFailure {
    None,
    File,                  // the file was not read: status, errorNumber, kind, size
    AsciiLineTooLong,      // line `line` holds `count` cells, more than the maze's width
    AsciiTooManyLines,     // more lines than the maze's height: line `line` is the first too many
    AsciiTooFewLines,      // `count` lines, fewer than the maze's height
    AsciiNarrow,           // the longest line holds `count` cells, fewer than the maze's width
    AsciiBadCharacter,     // line `line`, column `column`: byte `character`, not X, # or .
    PictureTooLarge,       // the picture's header says `count` x `count2` pixels
    PictureUnreadable,     // the decoder refused the data; `detail` is its reason
    TextEmpty,             // no character to draw: none, or only blanks
    TextUnknownCharacter,  // `character` (a code point) is not in the font
    TextTooLong,           // the text needs at least `count` x `count2` cells (baseline included)
    WrongSize,             // the mask is `count` x `count2`, not the maze's size
    NoCell,                // no cell inside
    Pieces,                // the inside cells fall into `count` pieces
};

struct MaskResult {
    core::Mask mask;  // the mask, when there is no failure
    MaskFailure failure = MaskFailure::None;
    int line = 0;  // counted from 1
    int column = 0;
    long long count = 0;
    long long count2 = 0;
    char32_t character = 0;
    std::string detail;
    // File: why the file was not read.
    core::FileStatus fileStatus = core::FileStatus::Ok;
    int errorNumber = 0;
    core::FileKind fileKind = core::FileKind::Regular;
    std::uint64_t fileSize = 0;

    bool Ok() const { return failure == MaskFailure::None; }
};

// Every mask, whatever its source, is taken only when it is W x H, has a cell
// inside and is one piece (cells joined through their sides); otherwise the
// result says which of these fails.
MaskResult CheckedMask(core::Mask mask, int width, int height);

// What every source's result goes through last: a failure stays as it is; a mask is swapped
// (inside for outside) when `invert`, then checked by CheckedMask.
MaskResult Finished(MaskResult raw, int width, int height, bool invert);

// A failed result that carries the file's failure.
MaskResult FileFailure(const core::WholeFile& file);

}  // namespace shapes
