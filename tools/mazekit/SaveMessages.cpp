/*
 * Builds the single line mazekit prints when a save fails: the file name escaped for printing, a
 * reason chosen by the failure's kind (with the system's error text where there is one), and a
 * sentence on what became of the file.
 */
#include "SaveMessages.h"

#include <cstring>

#include "PrintableText.h"

namespace mazekit {

std::string SaveFailureLine(const core::SaveFailure& failure, const std::string& path) {
    using core::SaveFailureKind;
    // Only a nonzero error code adds the system's text, made printable; with a zero code the
    // reason is empty.
    const std::string reason =
        failure.error == 0 ? "" : core::PrintableText(std::strerror(failure.error));
    std::string why;
    switch (failure.kind) {
        case SaveFailureKind::ReadOnlyFile:
            why = "the file is read-only";
            break;
        case SaveFailureKind::NotRegularFile:
            why = "not a regular file";
            break;
        case SaveFailureKind::DiskFull:
            why = "not enough room (" + reason + ")";
            break;
        case SaveFailureKind::FolderNotWritable:
            why = "its folder may not be written (" + reason + ")";
            break;
        case SaveFailureKind::NameTooLong:
            why = "the name is too long";
            break;
        case SaveFailureKind::UntrustedLink:
            why = "a symbolic link that someone else made in a shared folder";
            break;
        case SaveFailureKind::Other:
            // Other falls back to "unknown error" when no error code gave a reason.
            why = reason.empty() ? "unknown error" : reason;
            break;
    }
    // A partly written file takes precedence over the kind, so even a read-only file reported as
    // partly written gets the warning that it may be incomplete.
    const char* after = failure.partlyWritten
                            ? "It was being rewritten in place and may now be incomplete."
                        : failure.kind == SaveFailureKind::ReadOnlyFile ? "It was left as it was."
                                                                        : "Nothing was changed.";
    return "Cannot save \"" + core::PrintableText(path) + "\": " + why + ". " + after;
}

}  // namespace mazekit
