/*
 * Turns a mask source's failure report into the one line mazekit prints before ending the command.
 * MaskFailureLine picks the wording from the failure kind and fills in the counts, line, column or
 * character that the report carries. The caller names the source and passes the maze's size. The
 * helpers format sizes and show a character both as typed and by its code point.
 */
#include "MaskMessages.h"

#include <QString>
#include <cstdio>

#include "Help.h"
#include "Messages.h"
#include "PictureMask.h"

namespace mazekit {

namespace {

std::string Cells(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// A character as the user typed it, escaped, with its code point: "\"é\" (U+00E9)".
std::string CharacterText(char32_t c) {
    char code[16];
    // At least four hex digits: U+2665 as is, U+00E9 padded; 16 bytes hold the longest form,
    // "U+10FFFF", with room to spare.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    // Text writes the character as bytes, so an escaped byte the user typed prints as that byte.
    return "\"" + Text(QString::fromUcs4(&c, 1)) + "\" (" + code + ")";
}

}  // namespace

std::string MaskFailureLine(const shapes::MaskResult& result, const std::string& source, int width,
                            int height) {
    using shapes::MaskFailure;
    // Built for every kind, but only the ASCII kinds that point at a line use it.
    const std::string atLine = source + ", line " + std::to_string(result.line);
    switch (result.failure) {
        // No failure gives an empty line.
        case MaskFailure::None:
            return {};
        case MaskFailure::File:
            return "cannot read " + source + ": " +
                   FileFailureReason(result.fileStatus, result.errorNumber, result.fileKind,
                                     result.fileSize, shapes::kMaxMaskFileBytes);
        case MaskFailure::AsciiLineTooLong:
            return atLine + ": " + std::to_string(result.count) + " cells, more than the " +
                   std::to_string(width) + " of the maze's width";
        case MaskFailure::AsciiTooManyLines:
            return atLine + ": more lines than the " + std::to_string(height) +
                   " of the maze's height";
        case MaskFailure::AsciiTooFewLines:
            return source + " has " + std::to_string(result.count) + " lines; the maze is " +
                   std::to_string(height) + " cells high";
        case MaskFailure::AsciiNarrow:
            return source + " is " + std::to_string(result.count) +
                   " cells wide at its widest; the maze is " + std::to_string(width);
        case MaskFailure::AsciiBadCharacter:
            return atLine + ", column " + std::to_string(result.column) + ": " +
                   CharacterText(result.character) + " is not X, # (outside) or . (inside)";
        case MaskFailure::PictureTooLarge:
            // count and count2 carry the picture's width and height in pixels.
            return source + " is a picture of " + Cells(result.count, result.count2) +
                   " pixels; at most " + Cells(shapes::kMaxPictureSide, shapes::kMaxPictureSide) +
                   " are read";
        case MaskFailure::PictureUnreadable:
            return source + " is not a picture that can be read: " + result.detail;
        case MaskFailure::TextEmpty:
            return "--mask-text needs at least one character other than a space";
        case MaskFailure::TextUnknownCharacter:
            return source + ": the font has no " + CharacterText(result.character) +
                   "; it draws Latin and Cyrillic letters, digits, space, . , + / ( ) and a "
                   "heart (U+2665)";
        case MaskFailure::TextTooLong:
            // count and count2 are the smallest width and height the text needs; for n characters
            // the help states W >= 6n - 1 and H >= 8.
            return source + " is too long for a " + Cells(width, height) +
                   " maze: it needs at least " + Cells(result.count, result.count2) + " cells";
        case MaskFailure::WrongSize:
            return source + " is " + Cells(result.count, result.count2) + " cells, not " +
                   Cells(width, height);
        case MaskFailure::NoCell:
            return source + " has no cell inside";
        case MaskFailure::Pieces:
            return source + " falls into " + std::to_string(result.count) +
                   " pieces; a maze needs its cells in one, joined through their sides";
    }
    // Reached only by a value outside the listed kinds, which gets an empty line.
    return {};
}

}  // namespace mazekit
