// One cell of a maze by column and row: the one type every path, route and mark names cells by.
#pragma once

namespace core {

// One cell of a maze, by column and row.
struct CellPos {
    int x = 0;
    int y = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

}  // namespace core
