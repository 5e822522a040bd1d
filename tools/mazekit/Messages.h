// The English mazekit prints for what the core and the programs' logic report
// as values: why a file was not read.
// Toolkit-free, so the reader's fuzzer checks these texts too.
#pragma once

#include <cstdint>
#include <string>

#include "BoundedFile.h"
#include "MazeFile.h"

namespace mazekit {

// "No such file or directory", "not a regular file (a named pipe)", "file too
// large (N bytes; at most M)": why a file was not read, in a few words.
std::string FileFailureReason(core::FileStatus status, int errorNumber, core::FileKind kind,
                              std::uint64_t size, std::uint64_t maxBytes);

// One line on why a maze file was not read: its name (escaped) and, for a size
// refusal, the sizes it gives; for a bad token or a cut-off, the line.
std::string ReadFailureLine(const core::ReadResult& result, const std::string& fileName,
                            int maxSide);

}  // namespace mazekit
