// The English mazekit prints for what the mask sources report.
#pragma once

#include <string>

#include "MaskSource.h"

namespace mazekit {

// One line on why a mask source gave no mask; `source` names it: "the mask \"heart.png\"".
std::string MaskFailureLine(const shapes::MaskResult& result, const std::string& source, int width,
                            int height);

}  // namespace mazekit
