// The growing tree's --pick values as text: how they read and how they are told.
#pragma once

#include <optional>
#include <string_view>

#include "GrowingTree.h"

namespace registry {

// "newest", "random" or "mixed:P" with P a decimal from 0 to 1 ("mixed:0.25",
// "mixed:1"); nothing for anything else.
std::optional<classic::GrowingTreePick> ParseGrowingTreePick(std::string_view text);

// The values ParseGrowingTreePick takes, for messages.
inline constexpr const char* kGrowingTreePickValues = "newest, random or mixed:P (P from 0 to 1)";

}  // namespace registry
