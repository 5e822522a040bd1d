// Masks in tests written as rows of text: '.' inside, 'X' outside.
#pragma once

#include <string>
#include <vector>

#include "Mask.h"

namespace shapes_test {

inline std::vector<std::string> Rows(const core::Mask& mask) {
    std::vector<std::string> rows;
    for (int y = 0; y < mask.Height(); ++y) {
        std::string row;
        for (int x = 0; x < mask.Width(); ++x)
            row += mask.Inside(x, y) ? '.' : 'X';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace shapes_test
