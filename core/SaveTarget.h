// The first half of a careful save: which file a path names once its symbolic
// links are followed, and whether the user may replace it.
#pragma once

#include <sys/stat.h>

#include <string>

#include "PosixFile.h"
#include "SafeSave.h"

namespace core {

struct SaveTarget {
    std::string folder;  // where the file lies, links followed
    std::string name;    // its name there
    UniqueFd dir;        // the folder, open
    UniqueFd old;        // the old file open for writing; not Valid() when there is none
    struct stat oldStat {};
};

// A SaveFailure of `kind`, unless `error` says the disk is full or the name too
// long, which are told as such wherever they come.
SaveFailure FailureFor(int error, SaveFailureKind kind);

// Follows the links `path` ends in, opens the folder, and opens the old file
// for writing when there is one. Refuses a file the user may not write, one
// without any write permission (root may write anything, but such a file is
// meant to stay as it is), anything that is not a regular file, and a link that
// someone else made in a sticky folder anyone may write. Returns false with
// `failure` set when the save may not go on.
bool OpenSaveTarget(const std::string& path, SaveTarget& target, SaveFailure& failure);

}  // namespace core
