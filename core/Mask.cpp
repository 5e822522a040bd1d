/*
 * Keeps one flag per cell of a W x H grid, row by row. An empty mask stands for the whole
 * rectangle, and MazeCellCount, FirstMazeCell and LastMazeCell fall back to that case. CountPieces
 * flood-fills the inside cells, and CloseOutside walls off the outside cells in a Maze one column
 * and one row larger.
 */
#include "Mask.h"

namespace core {

// A non-positive width or height gives a 0 x 0 mask. cells_ is sized from width_ and height_,
// which are declared before it and so are set first.
Mask::Mask(int width, int height, bool inside)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), inside ? 1 : 0) {
}

long long Mask::InsideCount() const {
    long long count = 0;
    // The plain sum works because every flag is stored as 0 or 1.
    for (std::uint8_t cell : cells_)
        count += cell;
    return count;
}

std::optional<CellPos> Mask::FirstInside() const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i]) return CellPos{static_cast<int>(i % width_), static_cast<int>(i / width_)};
    return std::nullopt;
}

std::optional<CellPos> Mask::LastInside() const {
    // Counts down with i-- > 0 so that the unsigned index never wraps below zero.
    for (std::size_t i = cells_.size(); i-- > 0;)
        if (cells_[i]) return CellPos{static_cast<int>(i % width_), static_cast<int>(i / width_)};
    return std::nullopt;
}

bool Mask::OnEdge(int x, int y) const {
    if (!Inside(x, y)) return false;
    for (int d = 0; d < 4; ++d)
        if (!Contains(x + DirX[d], y + DirY[d])) return true;
    return false;
}

long long MazeCellCount(const Mask& mask, int width, int height) {
    return mask.Empty() ? static_cast<long long>(width) * height : mask.InsideCount();
}

CellPos FirstMazeCell(const Mask& mask) {
    // Dereferences without a check, so a non-empty mask must have an inside cell.
    return mask.Empty() ? CellPos{0, 0} : *mask.FirstInside();
}

CellPos LastMazeCell(const Mask& mask, int width, int height) {
    return mask.Empty() ? CellPos{width - 1, height - 1} : *mask.LastInside();
}

int CountPieces(const Mask& mask) {
    const int width = mask.Width(), height = mask.Height();
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(width) * height, 0);
    std::vector<CellPos> pending;
    int pieces = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Cells are marked seen when pushed, so each is pushed at most once. Every unseen
            // inside cell reached here starts a new piece.
            if (!mask.Inside(x, y) || seen[static_cast<std::size_t>(y) * width + x]) continue;
            ++pieces;
            seen[static_cast<std::size_t>(y) * width + x] = 1;
            pending.push_back({x, y});
            while (!pending.empty()) {
                const CellPos cell = pending.back();
                pending.pop_back();
                for (int d = 0; d < 4; ++d) {
                    const int nx = cell.x + DirX[d], ny = cell.y + DirY[d];
                    if (!mask.Contains(nx, ny)) continue;
                    std::uint8_t& mark = seen[static_cast<std::size_t>(ny) * width + nx];
                    if (mark) continue;
                    mark = 1;
                    pending.push_back({nx, ny});
                }
            }
        }
    return pieces;
}

void CloseOutside(Maze& grid, const Mask& mask) {
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.Inside(x, y)) continue;
            grid(x, y) = {1, 1};
            // Writing the east and south neighbours closes all four sides of the cell, so the grid
            // needs the extra column and row.
            grid(x + 1, y).West = 1;
            grid(x, y + 1).North = 1;
        }
}

}  // namespace core
