// Replacing a file's contents the way a careful editor does: through symbolic
// links, never over a file the user may not write, atomically where that keeps
// everything the old file had, and without leaving temporaries behind after a
// crash.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Why a save failed, as the user would put it.
enum class SaveFailureKind {
    ReadOnlyFile,       // the file may not be written (permissions, read-only mount)
    NotRegularFile,     // a folder, pipe, device or socket is in the way
    DiskFull,           // no room: full disk, quota or file size limit
    FolderNotWritable,  // a new file cannot be made in the folder
    NameTooLong,        // the file name, or the path, is longer than the system takes
    UntrustedLink,      // someone else's symbolic link in a shared sticky folder
    Other,              // anything else; `error` says what
};

struct SaveFailure {
    SaveFailureKind kind = SaveFailureKind::Other;
    int error = 0;  // the system's errno, 0 when there is none
    // An in-place rewrite failed part-way: the file may hold part of the new
    // contents. Otherwise the old file (or the lack of one) is as it was.
    bool partlyWritten = false;
};

struct SaveResult {
    bool ok = true;
    SaveFailure failure;  // only when !ok
};

// Replaces the contents of the file at `path` (following symbolic links to the
// file they name) with `bytes`, or creates it.
//
// - A file the user may not write, or that has no write permission at all, is
//   refused; so is anything that is not a regular file.
// - Normally the new contents go to a fresh file in the same folder, which
//   gets the old file's owner and group, permission bits (never set-user-ID,
//   set-group-ID or sticky), extended attributes of the user namespace and
//   access control lists, is synced and then renamed over the old one: readers
//   see the old file or the new one, whole. On Linux the fresh file is
//   anonymous (O_TMPFILE) until the end; it gets a short hidden name (see
//   IsSaveTemporaryName) only for the one step before the rename.
// - The old file is rewritten in place instead where a rename would lose
//   something: it has more than one hard link, its owner, group, attributes or
//   lists cannot be given to a new file, or its folder may not be written.
//   The room for the new contents is reserved first, so a full disk fails
//   before the old file changes (see the source for what else that loses).
// - Temporaries of that pattern left in the folder by a save that was killed
//   are removed; one that a running save still holds is left alone.
SaveResult SaveFileContents(const std::string& path, std::string_view bytes);

// Whether a file name has the pattern of the save's temporaries:
// ".mazesave-" and 12 lowercase letters or digits.
bool IsSaveTemporaryName(std::string_view name);

}  // namespace core
