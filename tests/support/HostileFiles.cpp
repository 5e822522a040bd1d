#include "HostileFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace testing_support {

const std::vector<HostileFile>& HostileFiles() {
    static const std::vector<HostileFile> files = {
        {"pipe", "not a regular file (a named pipe)", "не обычный файл (именованный канал)"},
        {"zero", "not a regular file (a character device)",
         "не обычный файл (символьное устройство)"},
        {"huge", "file too large (1073741824 bytes", "слишком велик (1073741824 байт"},
    };
    return files;
}

bool MakeHostileFile(const HostileFile& file, const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    const std::string_view name = file.name;
    if (name == "pipe") return ::mkfifo(path.c_str(), 0666) == 0;
    if (name == "zero") return ::symlink("/dev/zero", path.c_str()) == 0;
    if (name == "huge") {
        std::ofstream(path, std::ios::binary) << "1  1\r\n1  1\r\n";
        return ::truncate(path.c_str(), off_t{1} << 30) == 0;
    }
    return false;
}

}  // namespace testing_support
