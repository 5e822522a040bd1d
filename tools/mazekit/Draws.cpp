/*
 * Splits the text into tokens at spaces, tabs, CRs and LFs, and counts lines by LF only, so a CR
 * LF pair ends one line. Each token must be at most 10 plain decimal digits with a value no
 * greater than 4294967295. The first bad token stops the parse, records its line and text, and
 * empties the values, so a bad file never yields a partial sequence. Empty or all-blank text is ok
 * and has no values.
 */
#include "Draws.h"

namespace mazekit {

DrawsParse ParseDraws(std::string_view text) {
    DrawsParse result;
    int line = 1;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (c == '\n') ++line;
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t' && text[pos] != '\r' &&
               text[pos] != '\n')
            ++pos;
        const std::string_view token = text.substr(start, pos - start);
        std::uint64_t value = 0;
        // The 10-digit cap keeps value within std::uint64_t (9999999999 at most), so the range
        // test below can be exact. For example, "4294967296" passes the cap but fails the range
        // test.
        bool good = token.size() <= 10;
        for (char digit : token) {
            if (!good) break;
            good = digit >= '0' && digit <= '9';
            value = value * 10 + static_cast<std::uint64_t>(digit - '0');
        }
        if (!good || value > 0xFFFFFFFFull) {
            result.ok = false;
            result.line = line;
            result.token = std::string(token);
            result.values.clear();
            return result;
        }
        result.values.push_back(static_cast<std::uint32_t>(value));
    }
    return result;
}

}  // namespace mazekit
