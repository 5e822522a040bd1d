// Hostile things put where a program expects its maze file, for driving LOAD
// with them: each with the words its refusal must contain.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A maze file cut short: it ends (or reaches character 26) before the last
// number of its last cell, and is refused with where it ends.
struct CutOffFile {
    const char* name;
    std::string text;
    int line;             // the line the text ends on
    long long cellsRead;  // whole cells before the end
    int width;            // the sizes on line 1; 0 and 0 when it ends within line 1
    int height;
};

// After the header, inside a cell line, after whole cell lines, after a cell
// line with a single number, with CR-only line ends, at an early character 26,
// a header without its line end, an empty file, a width without its height.
const std::vector<CutOffFile>& CutOffFiles();

// Texts the reader takes although they look unfinished or overfull: text after
// the last cell, no final line end, extra numbers on a line, character 26 after
// the last number. Each is the 2 x 2 maze of the format's example.
struct TakenFile {
    const char* name;
    std::string text;
};
const std::vector<TakenFile>& TakenFiles();

struct HostileFile {
    std::string name;          // "pipe", "zero", "huge", or "cut off: " and the cut-off file's name
    std::string needle;        // in the error mazekit gives
    std::string windowNeedle;  // in the error box a window shows
    const CutOffFile* cutOff = nullptr;
};

// A named pipe no one writes to (an open that waited would block for ever), a
// link to /dev/zero (endless), a 1 x 1 maze followed by 1 GiB of zero bytes
// (a sparse file), and every cut-off file.
const std::vector<HostileFile>& HostileFiles();

// Removes whatever is at `path` and puts the named hostile file there.
bool MakeHostileFile(const HostileFile& file, const std::string& path);

}  // namespace testing_support
