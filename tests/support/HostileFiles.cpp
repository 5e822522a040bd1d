/*
 * Builds the tables of bad and borderline maze files and puts one on disk. CutOffFiles and
 * TakenFiles are static texts made from the format's 2 x 2 example. HostileFiles adds three
 * special files to one entry per cut-off file, whose expected messages, in English and in the
 * window's wording, are made from that file's line, cells read and sizes. MakeHostileFile then
 * creates an entry at a path, from its cut-off text or by its name.
 */
#include "HostileFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace testing_support {

namespace {

// The format's 2 x 2 example, line by line.
const std::string kHeader = "2  2\r\n";
const std::string kCells = "1  1\r\n1  0\r\n0  1\r\n0  1\r\n";

}  // namespace

const std::vector<CutOffFile>& CutOffFiles() {
    static const std::vector<CutOffFile> files = {
        {"after the header", kHeader, 2, 0, 2, 2},
        {"inside a cell line", kHeader + "1  1\r\n1  0\r\n0", 4, 2, 2, 2},
        {"after whole cell lines", kHeader + "1  1\r\n1  0\r\n0  1\r\n", 5, 3, 2, 2},
        // The one-number line takes its second number from the next line,
        // whose rest is skipped: the cells shift and the last one is missing.
        {"after a one-number line", kHeader + "1  1\r\n1\r\n0  1\r\n0  1\r\n", 6, 3, 2, 2},
        // A CR alone ends no line: skipping line 1 runs to the end of the text.
        {"with CR-only line ends", "2  2\r1  1\r1  0\r0  1\r0  1\r", 1, 0, 2, 2},
        {"at an early character 26", kHeader + "1  1\r\n1  0\r\n\x1a" + "0  1\r\n0  1\r\n", 4, 2, 2,
         2},
        {"with only its header", "50  50", 1, 0, 50, 50},
        {"empty", "", 1, 0, 0, 0},
        {"with a width alone", "50\r\n", 2, 0, 0, 0},
    };
    return files;
}

const std::vector<TakenFile>& TakenFiles() {
    static const std::vector<TakenFile> files = {
        {"the format itself", kHeader + kCells},
        {"text after the last cell", kHeader + kCells + "0  1\r\nnot a maze any more\r\n"},
        {"no line end after the last number", kHeader + "1  1\r\n1  0\r\n0  1\r\n0  1"},
        {"extra numbers on the lines", "2 2 7\r\n1 1 5 5\r\n1 0 9\r\n0 1 0 0 0\r\n0 1 1\r\n"},
        {"character 26 after the last number", kHeader + "1  1\r\n1  0\r\n0  1\r\n0  1\x1a 5"},
    };
    return files;
}

const std::vector<HostileFile>& HostileFiles() {
    // Built once, on the first call, by the lambda; the cutOff pointers point into the static
    // vector of CutOffFiles, which stays in place for the rest of the run.
    static const std::vector<HostileFile> files = [] {
        std::vector<HostileFile> all = {
            {"pipe", "not a regular file (a named pipe)", "не обычный файл (именованный канал)"},
            {"zero", "not a regular file (a character device)",
             "не обычный файл (символьное устройство)"},
            {"huge", "file too large (1073741824 bytes", "слишком велик (1073741824 байт"},
        };
        for (const CutOffFile& file : CutOffFiles()) {
            const std::string line = std::to_string(file.line);
            HostileFile hostile{std::string("cut off: ") + file.name, {}, {}, &file};
            if (file.width == 0) {
                hostile.needle = "line " + line + ": the file ends before the width and height";
                hostile.windowNeedle =
                    "строка " + line + ": файл обрывается раньше ширины и высоты";
            } else {
                const std::string cells = std::to_string(file.width * file.height);
                const std::string read = std::to_string(file.cellsRead);
                hostile.needle =
                    "line " + line + ": the file ends after " + read + " of " + cells + " cells";
                hostile.windowNeedle =
                    "строка " + line + ": файл обрывается, клеток в нём: " + read + " из " + cells;
            }
            all.push_back(hostile);
        }
        return all;
    }();
    return files;
}

bool MakeHostileFile(const HostileFile& file, const std::string& path) {
    std::error_code error;
    // Clearing the path first lets mkfifo and symlink succeed where something already stands.
    std::filesystem::remove_all(path, error);
    if (file.cutOff) {
        std::ofstream out(path, std::ios::binary);
        out << file.cutOff->text;
        return static_cast<bool>(out.flush());
    }
    if (file.name == "pipe") return ::mkfifo(path.c_str(), 0666) == 0;
    if (file.name == "zero") return ::symlink("/dev/zero", path.c_str()) == 0;
    if (file.name == "huge") {
        // Writes a 1 x 1 maze, then truncate grows the file to 1 GiB of zero bytes without writing
        // them.
        std::ofstream(path, std::ios::binary) << "1  1\r\n1  1\r\n";
        return ::truncate(path.c_str(), off_t{1} << 30) == 0;
    }
    return false;
}

}  // namespace testing_support
