// For tests only: a careful save that stops at its steps, to stand in for a
// crash there, or that makes its temporary as without O_TMPFILE.
#pragma once

#include <functional>

#include "SafeSave.h"

namespace core::save_testing {

enum class SaveStep {
    Written,  // the new contents are written and synced, not yet named
    Named,    // the temporary has its name, the rename comes next
    Renamed,  // the rename is done, the folder not yet synced
};

struct Hooks {
    std::function<void(SaveStep)> atStep;
    bool namedTemporaryOnly = false;  // as on a file system without O_TMPFILE
};

// SaveFileContents with these hooks.
SaveResult SaveFileContents(const std::string& path, std::string_view bytes, const Hooks& hooks);

}  // namespace core::save_testing
