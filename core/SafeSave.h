// Replacing a file's contents the way a careful editor does: through symbolic
// links, never over a file the user may not write, atomically where the folder
// allows it, and without leaving temporaries behind after a crash.
#pragma once

#include <string>
#include <string_view>

namespace core {

struct SaveResult {
    bool ok = true;
    std::string error;  // why it failed, file name included, safe to print
};

// Replaces the contents of the file at `path` (following symbolic links to the
// file they name) with `bytes`, or creates it.
//
// - A file the user may not write, or that has no write permission at all, is
//   refused; so is anything that is not a regular file.
// - Normally the new contents go to a fresh file in the same folder, which is
//   synced and then renamed over the old one: readers see the old file or the
//   new one, whole. On Linux the fresh file is anonymous (O_TMPFILE) until the
//   end; it gets a short hidden name (see IsSaveTemporaryName) only for the
//   one step before the rename.
// - Where the folder may not be written but the file may, the file is
//   rewritten in place (see the comment in the source for what that loses).
// - The new file keeps the old one's permission bits, but never set-user-ID,
//   set-group-ID or sticky; it keeps the old group where the user may set it.
// - Temporaries of that pattern left in the folder by a save that was killed
//   are removed; one that a running save still holds is left alone.
SaveResult SaveFileContents(const std::string& path, std::string_view bytes);

// Whether a file name has the pattern of the save's temporaries:
// ".mazesave-" and 12 lowercase letters or digits.
bool IsSaveTemporaryName(std::string_view name);

// For tests only: stops a save at its steps, to stand in for a crash there.
namespace save_testing {

enum class SaveStep {
    Written,  // the new contents are written and synced, not yet named
    Named,    // the temporary has its name, the rename comes next
    Renamed,  // the rename is done, the folder not yet synced
};

struct Hooks {
    void (*atStep)(SaveStep) = nullptr;
    bool namedTemporaryOnly = false;  // as on a file system without O_TMPFILE
};

// Replaces the hooks; the default ones do nothing.
void SetHooks(const Hooks& hooks);

}  // namespace save_testing

}  // namespace core
