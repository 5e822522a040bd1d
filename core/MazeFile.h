// The shared maze file: its reader, with the classic text-file number rules, and its writer.
//
// Format: "W  H" on line 1, then one line "North  West" per cell, row by row,
// every line ending in CR LF. The border cells are not stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Maze.h"
#include "SafeSave.h"

namespace core {

// The one file all three programs exchange mazes through, in the current directory.
inline constexpr const char* kMazeFileName = "mazeloom.txt";
// The caption of the programs' own message boxes.
inline constexpr const char* kMazeCaption = "Лабиринт";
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
    BadNumber      // a token that is not a 32-bit integer
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    Maze maze;      // W + 1 by H + 1, border cells closed; only when Ok
    int width = 0;  // the sizes from line 1 (also for TooLarge and TooSmall)
    int height = 0;
    int line = 0;        // BadNumber: the line the token stands on, from 1
    std::string detail;  // BadNumber: the token; CannotOpen and NotFound: the system's reason;
                         // NotRegular: what the file is
    std::uint64_t fileSize = 0;  // FileTooLarge: the bytes the file holds, 0 when not known

    bool Ok() const { return status == ReadStatus::Ok; }
    // TooLarge and TooSmall are the programs' own notices; the others are file errors.
    bool IsRefusal() const {
        return status == ReadStatus::TooLarge || status == ReadStatus::TooSmall;
    }
};

// Reads a maze from the file's text. Each number: skip every character of code
// 0..32; at the end of the text (or at character 26) the number is 0; else take
// up to 32 characters above the blank as a decimal integer with an optional sign.
// Skipping to the next line reads through the next line feed. Flags keep their
// low 8 bits. Nothing is returned unless the whole text is good.
ReadResult ParseMazeText(std::string_view text, int maxSide = kMaxMazeFileSide);

// The most bytes a maze file of at most maxSide x maxSide cells may take: room
// for every cell line padded far beyond the 6 bytes the programs write.
std::uint64_t MaxMazeFileBytes(int maxSide);

// Reads and parses the file, never blocking and never holding more than a small
// buffer besides the maze: it is opened without waiting (a pipe or device is
// refused once fstat says it is not a regular file), refused at once when it is
// larger than MaxMazeFileBytes(maxSide), and read piece by piece up to that
// many bytes. No allocation failure escapes: it is OutOfMemory.
ReadResult ReadMazeFile(const std::string& path, int maxSide = kMaxMazeFileSide);

// The text to show for a result that is not Ok: the size notice for a refusal,
// or the file name, line and reason for a file error. The file name and any
// token from the file are escaped to be safe to print.
std::string ReadFailureText(const ReadResult& result, const std::string& fileName,
                            int maxSide = kMaxMazeFileSide);

// The programs' notice for a LOAD that finds no maze file: nothing was saved yet.
std::string MissingFileNotice(const std::string& fileName);

// ReadFailureText, with the file's name and the sizes read put before the size
// notice of a refusal, for output where the notice alone does not say which
// file it is about.
std::string ReadFailureLine(const ReadResult& result, const std::string& fileName,
                            int maxSide = kMaxMazeFileSide);

// The file's text for the W x H cells of the grid; empty when W or H is below 1.
std::string FormatMazeText(const Maze& grid, int width, int height);

struct WriteResult {
    bool ok = true;
    bool written = false;  // false when there was nothing to write
    SaveFailure failure;   // why it failed, when !ok
};

// Writes the maze through SaveFileContents (SafeSave.h): beside the old file
// and renamed into place, so the old file stays whole when anything fails.
// Writes nothing when W or H is below 1. A grid smaller than the stated size
// is refused as Other with EINVAL, no room for the text as Other with ENOMEM.
WriteResult WriteMazeFile(const std::string& path, const Maze& grid, int width, int height);

// Whether `path` names a regular file. For tests and tools: the programs learn
// that the maze file is missing from ReadMazeFile.
bool FileExists(const std::string& path);

}  // namespace core
