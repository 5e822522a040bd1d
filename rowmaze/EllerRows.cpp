/*
 * Holds the maze as 1-based rows of text. Put and SetRow assert their row in debug builds and
 * otherwise skip a write that is out of range, while Row returns an empty string for a bad row.
 */
#include "EllerRows.h"

#include <cassert>

namespace rowmaze {

namespace {

bool ValidRow(int r) {
    return r >= 1 && r <= RowTable::kRows;
}

}  // namespace

void RowTable::Put(int r, int p, char c) {
    assert(ValidRow(r) && p >= 1 && p <= static_cast<int>(Row(r).size()));
    if (!ValidRow(r) || p < 1) return;
    std::string& row = rows_[static_cast<std::size_t>(r - 1)];
    if (p <= static_cast<int>(row.size())) row[static_cast<std::size_t>(p - 1)] = c;
}

void RowTable::PutTwo(int r, int p, const std::string& two) {
    Put(r, p, two[0]);
    Put(r, p + 1, two[1]);
}

const std::string& RowTable::Row(int r) const {
    static const std::string none;
    return ValidRow(r) ? rows_[static_cast<std::size_t>(r - 1)] : none;
}

void RowTable::SetRow(int r, std::string text) {
    assert(ValidRow(r));
    if (ValidRow(r)) rows_[static_cast<std::size_t>(r - 1)] = std::move(text);
}

// 7 gives " 7" and 42 gives "42"; 123 is cut to "12".
std::string SetLabel(int value) {
    std::string digits = std::to_string(value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), ' ');
    return digits.substr(0, 2);
}

std::string Hyphens(int width) {
    return std::string(static_cast<std::size_t>(3 * width + 1), '-');
}

// For width 8: a bar, 23 spaces and a bar, 25 characters in all, as long as Hyphens(8).
std::string OpenWallRow(int width) {
    return "|" + std::string(static_cast<std::size_t>(3 * width - 1), ' ') + "|";
}

}  // namespace rowmaze
