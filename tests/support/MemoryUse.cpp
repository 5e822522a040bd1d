#include "MemoryUse.h"

#include <fstream>
#include <string>
#include <string_view>

namespace testing_support {

namespace {

// The value of one "Name:   1234 kB" line of /proc/self/status.
long StatusKiB(std::string_view name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == ':')
            return std::stol(line.substr(name.size() + 1));
    return -1;
}

}  // namespace

long ResidentMemoryKiB() {
    return StatusKiB("VmRSS");
}

long PeakMemoryKiB() {
    return StatusKiB("VmHWM");
}

void ResetPeakMemory() {
    // 5 resets the peak resident size the kernel keeps for the process.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace testing_support
