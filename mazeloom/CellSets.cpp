/*
 * Finds each cell's set root with path halving and joins two sets by size, keeping parents and
 * negated root sizes in one array.
 */
#include "CellSets.h"

namespace mazeloom {

std::int32_t CellSets::Find(std::int32_t cell) {
    while (links_[static_cast<std::size_t>(cell)] >= 0) {
        std::int32_t& parent = links_[static_cast<std::size_t>(cell)];
        const std::int32_t grandparent = links_[static_cast<std::size_t>(parent)];
        // When parent is a root, grandparent holds a negative size, so parent is left unchanged.
        if (grandparent >= 0) parent = grandparent;
        cell = parent;
    }
    return cell;
}

bool CellSets::Join(std::int32_t a, std::int32_t b) {
    a = Find(a);
    b = Find(b);
    if (a == b) return false;
    std::int32_t& sizeA = links_[static_cast<std::size_t>(a)];
    std::int32_t& sizeB = links_[static_cast<std::size_t>(b)];
    if (sizeA > sizeB) {  // sizes are negative: b's set is the larger
        sizeB += sizeA;
        // For example, sizes -2 and -5 give b's root -7, and a then points to b.
        sizeA = b;
    } else {
        sizeA += sizeB;
        sizeB = a;
    }
    return true;
}

}  // namespace mazeloom
