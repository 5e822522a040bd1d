// The shared maze file: its reader, with the classic text-file number rules, and its writer.
//
// Format: "W  H" on line 1, then one line "North  West" per cell, row by row,
// every line ending in CR LF. The border cells are not stored. A maze in a
// shape adds, after the last cell, a line "MASK" and H lines of W characters,
// '.' for a cell of the maze and 'X' for one outside it, whose cells are
// stored closed; readers that know only the cells stop before it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "BoundedFile.h"
#include "Mask.h"
#include "Maze.h"
#include "SafeSave.h"

namespace core {

// The one file all three programs exchange mazes through, in the current directory.
inline constexpr const char* kMazeFileName = "mazeloom.txt";
inline constexpr int kMaxMazeFileSide = 100;

enum class ReadStatus {
    Ok,
    NotFound,      // there is no file of that name
    CannotOpen,    // the file could not be opened or read
    NotRegular,    // a folder, pipe, device or socket: never read
    FileTooLarge,  // more bytes than any maze within the limit needs
    OutOfMemory,   // no room for the maze
    TooLarge,      // a side above the reader's limit
    TooSmall,      // a side below 1
    BadNumber,     // a token that is not a 32-bit integer
    CutOff,        // the text ends (or reaches character 26) before the last number
    BadMask,       // the section after the cells names a mask that cannot be read
    BadFlag        // a wall flag other than 0 or 1, under FlagRule::WallOrOpen only
};

// Whether a read takes the mask section after the cells or leaves it unread,
// as the three windows do.
enum class MaskSection { Skip, Read };

// How a wall flag is taken. The three windows keep its low 8 bits and each
// reads the rest in its own way (a search passes where it is not 1, a drawing
// draws a wall where it is not 0). The suite's own programs take only 0 and 1,
// so every solver, figure and picture sees the same maze.
enum class FlagRule { LowByte, WallOrOpen };

// What a reader takes beyond the cells the windows read.
struct ReadOptions {
    MaskSection mask = MaskSection::Skip;
    FlagRule flags = FlagRule::LowByte;
    // A UTF-8 byte order mark (EF BB BF) at the very start is left out, as
    // editors put one there; the windows read it as part of the first number.
    bool skipByteOrderMark = false;
};

// The reading of mazekit and the lab: the mask section, flags 0 and 1 only,
// a byte order mark left out.
inline constexpr ReadOptions kSuiteReading{MaskSection::Read, FlagRule::WallOrOpen, true};

// What is wrong with a mask section (BadMask).
enum class MaskFault {
    None,
    BadLine,   // a line that is not exactly W characters of '.' or 'X'
    Ends,      // the text ends before the H lines
    NoCell,    // no cell is inside
    Pieces,    // the inside cells fall into `maskPieces` pieces
    OpenWall,  // the outside cell `maskCell` has a wall that is not closed
};

// What a read gave: the maze, or what stopped it, as values; the programs word it.
struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    Maze maze;  // W + 1 by H + 1, border cells closed; only when Ok
    Mask mask;  // W x H when the file holds a mask and it was read; empty otherwise
    // The sizes from line 1; also for TooLarge, TooSmall and a CutOff after
    // line 1 (0 and 0 for one within it).
    int width = 0;
    int height = 0;
    // From 1. BadNumber and BadFlag: the line the token stands on; CutOff: the
    // line the text ends on; BadMask: the line of the mask section that is
    // wrong (the line "MASK" for a fault of the whole mask).
    int line = 0;
    std::string token;        // BadNumber, BadFlag: the token as it stands in the file
    long long cellsRead = 0;  // CutOff: the whole cells before the end, of width x height
    int errorNumber = 0;      // NotFound, CannotOpen: the system's error number (errno)
    FileKind fileKind = FileKind::Regular;  // NotRegular: what stands there instead
    std::uint64_t fileSize = 0;  // FileTooLarge: the bytes the file holds, 0 when not known
    MaskFault maskFault = MaskFault::None;  // BadMask: what is wrong; width and height are set
    int maskPieces = 0;                     // MaskFault::Pieces: how many
    CellPos maskCell;                       // MaskFault::OpenWall: which cell

    bool Ok() const { return status == ReadStatus::Ok; }
    // TooLarge and TooSmall are the programs' own notices; the others are file errors.
    bool IsRefusal() const {
        return status == ReadStatus::TooLarge || status == ReadStatus::TooSmall;
    }
    // A CutOff within line 1, before the width and height were read.
    bool EndsBeforeSize() const { return status == ReadStatus::CutOff && width == 0; }
};

// Reads a maze from the file's text. Each number: skip every character of code
// 0..32; then take up to 32 characters above the blank as a decimal integer
// with an optional sign. A number that meets the end of the text (or character
// 26) instead is a CutOff: the file was cut short, and its missing numbers are
// not taken as 0. Skipping to the next line reads through the next line feed,
// or to the end. Flags keep their low 8 bits (FlagRule::LowByte). Nothing is
// returned unless the whole text is good.
//
// With MaskSection::Read, the first text after the last cell line, past
// blanks and line ends, may be the line "MASK"; then exactly H lines of
// exactly W characters '.' or 'X' must follow (each ending in CR LF or LF,
// the last one may end the text), in one piece with at least one cell
// inside, and every outside cell closed on all four sides; else BadMask.
// Any other text there is ignored, as it always is with MaskSection::Skip.
//
// With FlagRule::WallOrOpen a flag whose number is not 0 or 1 stops the read
// as BadFlag, before any later fault; with skipByteOrderMark a text that
// starts with EF BB BF is read from the byte after it.
ReadResult ParseMazeText(std::string_view text, int maxSide = kMaxMazeFileSide,
                         ReadOptions options = {});
// The windows' reading, with or without the mask section.
ReadResult ParseMazeText(std::string_view text, int maxSide, MaskSection mask);

// The most bytes a maze file of at most maxSide x maxSide cells may take: room
// for every cell line padded far beyond the 6 bytes the programs write, and
// for a mask section.
std::uint64_t MaxMazeFileBytes(int maxSide);

// Reads and parses the file, never blocking and never holding more than a small
// buffer besides the maze: it is opened without waiting (a pipe or device is
// refused once fstat says it is not a regular file), refused at once when it is
// larger than MaxMazeFileBytes(maxSide), and read piece by piece up to that
// many bytes. No allocation failure escapes: it is OutOfMemory.
ReadResult ReadMazeFile(const std::string& path, int maxSide = kMaxMazeFileSide,
                        ReadOptions options = {});
ReadResult ReadMazeFile(const std::string& path, int maxSide, MaskSection mask);

// The file's text for the W x H cells of the grid, and the mask section when
// `mask` is not empty (it must then be W x H); empty when W or H is below 1.
std::string FormatMazeText(const Maze& grid, int width, int height, const Mask& mask = {});

struct WriteResult {
    bool ok = true;
    bool written = false;  // false when there was nothing to write
    SaveFailure failure;   // why it failed, when !ok
};

// Writes the maze through SaveFileContents (SafeSave.h): beside the old file
// and renamed into place, so the old file stays whole when anything fails.
// Writes nothing when W or H is below 1. A grid smaller than the stated size
// is refused as Other with EINVAL, no room for the text as Other with ENOMEM.
WriteResult WriteMazeFile(const std::string& path, const Maze& grid, int width, int height,
                          const Mask& mask = {});

// Whether `path` names a regular file. For tests and tools: the programs learn
// that the maze file is missing from ReadMazeFile.
bool FileExists(const std::string& path);

}  // namespace core
