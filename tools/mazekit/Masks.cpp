/*
 * Reads --mask, --mask-text and --mask-invert into a mask for a build, and --difficulty into a
 * band. A command first calls ReadMask. MaskAsked refuses options that do not go together, and the
 * generator overload refuses an algorithm without a mask before any file is read. The picture or
 * ASCII file and the text in the font each give a MaskResult. Its failure becomes one line through
 * MaskFailureLine and ends the command with status 2. This file also holds the help texts of these
 * options, naming the rows of the generator table that take a mask.
 */
#include "Masks.h"

#include <QFileInfo>
#include <cstdio>

#include "CommandLine.h"
#include "FileNames.h"
#include "Messages.h"
#include "PictureMask.h"
#include "TextMask.h"

namespace mazekit {

namespace {

// One spelling of each option name, shared by the option declarations and the lookups, so what is
// declared is what is read.
const QString kMask = QStringLiteral("mask"), kMaskText = QStringLiteral("mask-text"),
              kMaskInvert = QStringLiteral("mask-invert");

std::string Cells(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// A character as the user typed it, escaped, with its code point: "\"é\" (U+00E9)".
std::string CharacterText(char32_t c) {
    char code[16];
    // Four hex digits at least; the buffer holds the longest code point's form and its terminator.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return "\"" + Text(QString::fromUcs4(&c, 1)) + "\" (" + code + ")";
}

}  // namespace

std::string MaskTakers() {
    QStringList takers;
    for (const registry::Generator& generator : registry::Generators())
        if (generator.takesMask) takers << generator.name;
    return Text(Listed(takers, QStringLiteral(" and ")));
}

QList<QCommandLineOption> MaskOptions() {
    const QString takers = QString::fromStdString(MaskTakers());
    const QString only =
        takers.isEmpty()
            ? QStringLiteral(" No algorithm builds on a mask yet.")
            : QStringLiteral(" For %1 only; the maze is perfect on the mask's cells.").arg(takers);
    return {
        QCommandLineOption(
            kMask,
            "Build on the cells of SOURCE, W x H, in one piece. SOURCE is a picture when its "
            "name ends in a format Qt reads (.png, .jpg, ...) or Qt recognises its content, else "
            "ASCII art: H lines, X or # outside, . inside, the longest W long (shorter ones "
            "padded outside). A picture of at most 8192 x 8192 pixels is laid on white and "
            "scaled: each cell takes the mean lightness (0.299 R + 0.587 G + 0.114 B) of its "
            "pixel box and is inside when that is below 50 % (dark)." +
                only,
            "SOURCE"),
        QCommandLineOption(
            kMaskText,
            "Build on TEXT drawn in the suite's own 5 x 7 font (Latin and Cyrillic letters, "
            "lower case as upper, digits, space, . , + / ( ) and a heart, U+2665) on a one-cell "
            "baseline that joins the letters: stretched to the width and to the height less "
            "the baseline, but never more than 2:1 from the font's shape, and centred. n "
            "characters need W >= 6n - 1 and H >= 8." +
                only,
            "TEXT"),
        QCommandLineOption(kMaskInvert,
                           "Swap the mask's inside and outside (for a picture: light cells "
                           "inside)."),
    };
}

void RequireMaskTaker(const registry::Generator& generator) {
    // The message names what can build on a mask instead: "<name> builds only whole rectangles,
    // not on a mask; a and b build on masks".
    if (generator.takesMask) return;
    const std::string takers = MaskTakers();
    Fail(std::string(generator.name) + " builds only whole rectangles, not on a mask; " +
         (takers.empty() ? std::string("no algorithm builds on one yet")
                         : takers + " build on masks"));
}

namespace {

// Whether a mask is asked for; fails on options that do not go together.
bool MaskAsked(const CommandLine& line) {
    // --mask-invert alone is refused, not ignored, since it would have nothing to invert.
    const bool file = line.IsSet(kMask), text = line.IsSet(kMaskText);
    if (file && text) Fail("give --mask or --mask-text, not both");
    if (!file && !text && line.IsSet(kMaskInvert))
        Fail("--mask-invert needs --mask or --mask-text");
    return file || text;
}

}  // namespace

ChosenMask ReadMask(const CommandLine& line, const registry::Generator& generator, int width,
                    int height) {
    // The algorithm is checked before the source is read, so a wrong algorithm is reported even
    // when the mask file is also bad.
    if (MaskAsked(line)) RequireMaskTaker(generator);
    return ReadMask(line, width, height);
}

ChosenMask ReadMask(const CommandLine& line, int width, int height) {
    // No mask options give a default ChosenMask; MaskAsked runs again here, which only repeats the
    // same checks.
    if (!MaskAsked(line)) return {};
    const bool file = line.IsSet(kMask);
    const bool invert = line.IsSet(kMaskInvert);
    ChosenMask chosen;
    shapes::MaskResult result;
    std::string source;
    if (file) {
        const QString name = line.Value(kMask);
        // The file name goes back to its argument bytes; the maze size and invert are applied
        // while the file is read.
        result = shapes::MaskFromFile(EncodeFileName(name), width, height, invert);
        source = "the mask \"" + Text(name) + "\"";
        // Only the last path component is kept, with no directories.
        chosen.source = QFileInfo(name).fileName();
    } else {
        const QString given = line.Value(kMaskText);
        const std::u32string characters = given.toStdU32String();
        result =
            shapes::Finished(shapes::TextMask(characters, width, height), width, height, invert);
        source = "--mask-text \"" + Text(given) + "\"";
        // The text is kept as typed, in quotes, as the name of its source.
        chosen.source = QStringLiteral("\"%1\"").arg(given);
    }
    // Every failure kind ends the command with status 2 and the one line built below.
    if (!result.Ok()) Fail(MaskFailureLine(result, source, width, height));
    // The mask is moved into the result so the caller owns it.
    chosen.mask = std::move(result.mask);
    return chosen;
}

std::string MaskFailureLine(const shapes::MaskResult& result, const std::string& source, int width,
                            int height) {
    using shapes::MaskFailure;
    // Used only by the failure kinds that point at a line of an ASCII file.
    const std::string atLine = source + ", line " + std::to_string(result.line);
    switch (result.failure) {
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
            return source + " is a picture of " + Cells(result.count, result.count2) +
                   " pixels; at most " + Cells(shapes::kMaxPictureSide, shapes::kMaxPictureSide) +
                   " are read";
        case MaskFailure::PictureUnreadable:
            return source + " is not a picture that can be read: " + result.detail;
        case MaskFailure::TextEmpty:
            // The font is asked for a character that none of the text provides.
            return "--mask-text needs at least one character";
        case MaskFailure::TextUnknownCharacter:
            return source + ": the font has no " + CharacterText(result.character) +
                   "; it draws Latin and Cyrillic letters, digits, space, . , + / ( ) and a "
                   "heart (U+2665)";
        case MaskFailure::TextTooLong:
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
    // A value outside the listed kinds gives an empty line.
    return {};
}

QCommandLineOption DifficultyOption(const QString& count) {
    return QCommandLineOption(
        "difficulty",
        QStringLiteral(
            "Take %1 whose difficulty falls in the band, among at most %2 built from "
            "consecutive seeds from --seed on (or a drawn one). Difficulty = floor(100 x the "
            "solution's cells / the cells of the maze's longest path), 0..100: easy below "
            "%3, medium %3..%4, hard %5 and above. Fewer found is refused with the counts.")
            .arg(count)
            .arg(kMaxCandidates)
            .arg(analysis::kMediumFrom)
            .arg(analysis::kHardFrom - 1)
            .arg(analysis::kHardFrom),
        "easy|medium|hard");
}

std::optional<analysis::DifficultyBand> ReadDifficulty(const CommandLine& line) {
    if (!line.IsSet(QStringLiteral("difficulty"))) return std::nullopt;
    const QString name = line.Value(QStringLiteral("difficulty"));
    // FindBand matches the argument's own bytes; any other word ends the command, quoting the word
    // as given.
    const std::optional<analysis::DifficultyBand> band = analysis::FindBand(Text(name));
    if (!band) Fail("--difficulty is easy, medium or hard, not \"" + Text(name) + "\"");
    return band;
}

}  // namespace mazekit
