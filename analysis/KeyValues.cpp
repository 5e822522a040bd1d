/*
 * Builds paired text and JSON renderings of values and joins key-value lists into either output,
 * so one Entries list serves both formats.
 */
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
    // The text form reads yes or no, while the JSON form is a JSON boolean.
    return {yes ? "yes" : "no", yes ? "true" : "false"};
}

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            json += escape;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

Value Words(const std::string& words) {
    return {words, JsonString(words)};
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
    // The first entry is preceded only by a newline and indent, and every later one by a comma as
    // well. An empty list gives an opening brace, a newline and a closing brace line.
    const char* separator = "\n  ";
    for (const auto& [key, value] : entries) {
        json += separator + ("\"" + std::string(key) + "\": ") + value.json;
        separator = ",\n  ";
    }
    return json + "\n}\n";
}

}  // namespace analysis
