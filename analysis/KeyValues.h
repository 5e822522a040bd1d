// Figures told as "key: value" lines or as one JSON object with the same keys, as stats and
// solve --stats tell them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CellPos.h"

namespace analysis {

// A value as text and as JSON.
struct Value {
    std::string text;
    std::string json;
};

Value Count(long long n);
Value Real(double value, int decimals);
Value YesNo(bool yes);
// Any text as a JSON string: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& text);
// Words as they are, and as a JSON string.
Value Words(const std::string& words);

std::string CellText(core::CellPos cell);  // "x,y"
std::string CellJson(core::CellPos cell);  // "[x, y]"

using Entries = std::vector<std::pair<const char*, Value>>;

// One "key: value" line each.
std::string EntriesText(const Entries& entries);
// One JSON object, a key to a line.
std::string EntriesJson(const Entries& entries);

}  // namespace analysis
