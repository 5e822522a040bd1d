// mazekit's English for a save that failed.
#pragma once

#include <string>

#include "SafeSave.h"

namespace mazekit {

// `Cannot save "NAME": the file is read-only. It was left as it was.` and the
// like: one printable line, the name escaped.
std::string SaveFailureLine(const core::SaveFailure& failure, const std::string& path);

}  // namespace mazekit
