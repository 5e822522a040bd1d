/*
 * Turns failure values from the file and maze readers into English. FileFailureReason gives a few
 * words for an open or size refusal. ReadFailureLine builds one full line per ReadStatus, reusing
 * FileFailureReason for the file-level cases and MaskFaultReason for a bad mask section. File
 * names pass through PrintableText before they are quoted.
 */
#include "Messages.h"

#include <cstring>

#include "PrintableText.h"

namespace mazekit {

namespace {

// The name is made printable before the quotes go around it.
std::string Quoted(const std::string& fileName) {
    return "\"" + core::PrintableText(fileName) + "\"";
}

const char* KindOf(core::FileKind kind) {
    switch (kind) {
        case core::FileKind::Folder:
            return "a folder";
        case core::FileKind::NamedPipe:
            return "a named pipe";
        case core::FileKind::CharacterDevice:
            return "a character device";
        case core::FileKind::BlockDevice:
            return "a block device";
        case core::FileKind::Socket:
            return "a socket";
        // Regular and Other have no word of their own and fall to the generic text after the
        // switch.
        case core::FileKind::Regular:
        case core::FileKind::Other:
            break;
    }
    return "not a plain file";
}

// What is wrong with a mask section, as the middle of a sentence.
std::string MaskFaultReason(const core::ReadResult& result) {
    switch (result.maskFault) {
        case core::MaskFault::BadLine:
            return "expected " + std::to_string(result.width) +
                   " characters of '.' or 'X' in the mask";
        case core::MaskFault::Ends:
            return "the file ends before the mask's " + std::to_string(result.height) + " lines";
        case core::MaskFault::NoCell:
            return "the mask has no cell";
        case core::MaskFault::Pieces:
            return "the mask's cells fall into " + std::to_string(result.maskPieces) + " pieces";
        case core::MaskFault::OpenWall:
            return "cell (" + std::to_string(result.maskCell.x) + ", " +
                   std::to_string(result.maskCell.y) + ") outside the mask has an open wall";
        // None, or any value outside the enum, reaches the generic wording below.
        case core::MaskFault::None:
            break;
    }
    return "the mask after the cells is damaged";
}

}  // namespace

std::string FileFailureReason(core::FileStatus status, int errorNumber, core::FileKind kind,
                              std::uint64_t size, std::uint64_t maxBytes) {
    switch (status) {
        case core::FileStatus::Ok:
            return {};
        case core::FileStatus::NotFound:
        case core::FileStatus::CannotOpen:
            // errorNumber is taken as an errno value, and the text is the C library's as returned.
            return std::strerror(errorNumber);
        case core::FileStatus::NotRegular:
            return std::string("not a regular file (") + KindOf(kind) + ")";
        case core::FileStatus::TooLarge:
            // With a size of 0 only the limit is stated: a maxBytes of 4096 gives "file too large
            // (more than 4096 bytes)".
            if (size == 0)
                return "file too large (more than " + std::to_string(maxBytes) + " bytes)";
            return "file too large (" + std::to_string(size) + " bytes; at most " +
                   std::to_string(maxBytes) + ")";
    }
    return {};
}

std::string ReadFailureLine(const core::ReadResult& result, const std::string& fileName,
                            int maxSide) {
    using core::ReadStatus;
    // All three openings are built up front. cannot serves open failures, atLine serves faults met
    // while reading, and sizes serves a header whose sides are out of range.
    const std::string file = Quoted(fileName);
    const std::string cannot = "Cannot open the maze file " + file + ": ";
    const std::string atLine = "The maze file " + file + ", line " + std::to_string(result.line);
    const std::string sizes = "the maze file " + file + " is " + std::to_string(result.width) +
                              " x " + std::to_string(result.height) + " cells: ";
    switch (result.status) {
        case ReadStatus::Ok:
            return {};
        case ReadStatus::TooLarge:
            return sizes + "width or height greater than " + std::to_string(maxSide) + "!";
        case ReadStatus::TooSmall:
            return sizes + "width or height less than 1!";
        case ReadStatus::NotFound:
        case ReadStatus::CannotOpen:
            return cannot + core::PrintableText(std::strerror(result.errorNumber)) + ".";
        case ReadStatus::NotRegular:
            // The errno, size and limit are passed as 0 because the NotRegular case does not read
            // them.
            return cannot +
                   FileFailureReason(core::FileStatus::NotRegular, 0, result.fileKind, 0, 0) + ".";
        case ReadStatus::FileTooLarge:
            return cannot +
                   FileFailureReason(core::FileStatus::TooLarge, 0, core::FileKind::Regular,
                                     result.fileSize, core::MaxMazeFileBytes(maxSide)) +
                   ". Nothing was loaded.";
        case ReadStatus::OutOfMemory:
            return "Not enough memory to load the maze file " + file + ". Nothing was loaded.";
        case ReadStatus::BadNumber:
            return atLine + ": \"" + core::PrintableText(result.token) +
                   "\" is not a whole number. Nothing was loaded.";
        case ReadStatus::CutOff:
            // EndsBeforeSize tells a file that stopped before its width and height from one that
            // stopped partway through the cells.
            if (result.EndsBeforeSize())
                return atLine + ": the file ends before the width and height. Nothing was loaded.";
            return atLine + ": the file ends after " + std::to_string(result.cellsRead) + " of " +
                   std::to_string(static_cast<long long>(result.width) * result.height) +
                   " cells. Nothing was loaded.";
        case ReadStatus::BadMask:
            return atLine + ": " + MaskFaultReason(result) + ". Nothing was loaded.";
        case ReadStatus::BadFlag:
            return atLine + ": \"" + core::PrintableText(result.token) +
                   "\" is neither 0 (open) nor 1 (wall). Nothing was loaded.";
    }
    // This is reached only for a status outside the enum; the empty string means no message.
    return {};
}

}  // namespace mazekit
