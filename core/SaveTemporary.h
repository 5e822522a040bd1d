// The careful save's temporaries: fresh files beside the one being replaced,
// made anonymous (O_TMPFILE) or under a short random hidden name, locked while
// a save uses them, and cleared away when a killed save left them behind.
#pragma once

#include <sys/types.h>

#include <string>

#include "PosixFile.h"

namespace core {

struct Temporary {
    UniqueFd fd;
    std::string name;  // empty while the file is anonymous
};

// Makes a fresh file in folder `dir` with `mode` and takes an exclusive lock on
// it before it has a name. With `anonymous` the file has no name (O_TMPFILE);
// otherwise it gets a fresh temporary name. False with `error` set when it
// cannot be made.
bool CreateTemporary(int dir, bool anonymous, mode_t mode, Temporary& temporary, int& error);

// Gives an anonymous temporary a fresh temporary name in `dir`.
bool NameTemporary(int dir, Temporary& temporary, int& error);

// Removes the temporary's name, if it has one, and closes it.
void DiscardTemporary(int dir, Temporary& temporary);

// Removes the temporaries that killed saves left in folder `dir`.
void RemoveStaleTemporaries(int dir);

}  // namespace core
