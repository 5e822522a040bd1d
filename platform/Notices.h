// What the windows tell the user, in Russian: the programs' own notices (the
// caption of their message boxes, the missing file, the size refusals, the
// odd size) and why a maze file could not be read. Every text is written
// inside tr() (context "MazeNotices"), so a translation can replace it.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "MazeFile.h"

namespace platform {

// "Лабиринт": the caption of the programs' own message boxes.
QString MazeCaption();
// The programs' notice for a LOAD that finds no maze file: nothing was saved yet.
QString MissingFileNotice(const std::string& fileName);
// The size refusals: a side above `maxSide`, or a side below 1.
QString SizeTooLargeNotice(int maxSide);
QString SizeTooSmallNotice();
// The depth-first program's warning before a build of an odd width or height.
QString OddSizeWarning();

// Shows OddSizeWarning as the program's own notice, captioned "Лабиринт".
void ShowOddSizeWarning();

// What a window shows when the maze file is missing: its own notice or the
// error box a file that cannot be opened gets.
enum class MissingFile { Notice, Error };

// Tells the user why the maze file was not read: a size refusal and (when
// asked) a missing file as the program's own notice, captioned "Лабиринт",
// every other failure in the error box.
void ShowReadFailure(const core::ReadResult& result, const std::string& fileName,
                     MissingFile missing, int maxSide = core::kMaxMazeFileSide);

// Why a file was not read whole (core::ReadWholeFile), as the end of a sentence: "такого
// файла нет", "это не обычный файл (папка)", "он слишком велик (…)".
QString FileFailureReason(core::FileStatus status, int errorNumber, core::FileKind kind,
                          std::uint64_t size, std::uint64_t maxBytes);

// The text for a failed read: a refusal is the program's notice, a file error
// names the file (escaped) and, where there is one, the line.
QString ReadFailureMessage(const core::ReadResult& result, const std::string& fileName,
                           int maxSide = core::kMaxMazeFileSide);

}  // namespace platform
