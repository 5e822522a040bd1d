// How large a maze and a picture mazekit takes on; the windows keep their own, smaller limits.
#pragma once

#include "Generators.h"

namespace mazekit {

// The largest side mazekit reads from a file, and builds with prim and kruskal.
inline constexpr int kMaxSide = registry::kMaxSide;

// The most threads a batch command (survey) is told to run.
inline constexpr int kMaxJobs = 256;

// The largest PNG picture mazekit draws: 100 million pixels, 400 MB while it is
// drawn (a 1000 x 1000 maze at 8 pixels a cell is 64 million). SVG has no limit.
inline constexpr long long kMaxPngPixels = 100'000'000;

// The most candidates --difficulty builds, from consecutive seeds.
inline constexpr int kMaxCandidates = 200;

}  // namespace mazekit
