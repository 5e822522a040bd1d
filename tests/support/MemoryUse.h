// How much memory this process holds, from /proc/self/status (Linux).
#pragma once

namespace testing_support {

// Resident memory now, in KiB; -1 when it cannot be read.
long ResidentMemoryKiB();

// The most resident memory since the last ResetPeakMemory, in KiB; -1 when it cannot be read.
long PeakMemoryKiB();

// Starts the peak over from the memory resident now.
void ResetPeakMemory();

}  // namespace testing_support
