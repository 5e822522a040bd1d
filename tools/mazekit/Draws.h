// A fixed draw sequence as written for --draws: unsigned 32-bit decimals between blanks and line
// ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mazekit {

struct DrawsParse {
    bool ok = true;
    std::vector<std::uint32_t> values;
    int line = 0;       // when not ok: the line of the bad token, from 1
    std::string token;  // when not ok: the bad token
};

// Blanks are spaces and tabs; lines end in LF or CR LF. A token that is not
// 0..4294967295 written in plain decimal digits makes the whole text bad.
DrawsParse ParseDraws(std::string_view text);

}  // namespace mazekit
