#include "KeyValues.h"

#include <cstdio>

namespace analysis {

Value Count(long long n) {
    return {std::to_string(n), std::to_string(n)};
}

Value Real(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return {buffer, buffer};
}

Value YesNo(bool yes) {
    return {yes ? "yes" : "no", yes ? "true" : "false"};
}

Value Words(const std::string& words) {
    return {words, "\"" + words + "\""};
}

std::string CellText(core::CellPos cell) {
    return std::to_string(cell.x) + "," + std::to_string(cell.y);
}

std::string CellJson(core::CellPos cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

std::string EntriesText(const Entries& entries) {
    std::string text;
    for (const auto& [key, value] : entries)
        text += std::string(key) + ": " + value.text + "\n";
    return text;
}

std::string EntriesJson(const Entries& entries) {
    std::string json = "{";
    const char* separator = "\n  ";
    for (const auto& [key, value] : entries) {
        json += separator + ("\"" + std::string(key) + "\": ") + value.json;
        separator = ",\n  ";
    }
    return json + "\n}\n";
}

}  // namespace analysis
