// Hostile things put where a program expects its maze file, for driving LOAD
// with them: each with the words its refusal must contain.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct HostileFile {
    const char* name;          // "pipe", "zero" or "huge"
    const char* needle;        // in the error the reader gives
    const char* windowNeedle;  // in the error box a window shows
};

// A named pipe no one writes to (an open that waited would block for ever), a
// link to /dev/zero (endless), and a 1 x 1 maze followed by 1 GiB of zero bytes
// (a sparse file).
const std::vector<HostileFile>& HostileFiles();

// Removes whatever is at `path` and puts the named hostile file there.
bool MakeHostileFile(const HostileFile& file, const std::string& path);

}  // namespace testing_support
