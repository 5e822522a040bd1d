#include "GridView.h"

#include <algorithm>
#include <utility>

namespace core {

namespace {

// A line as the grid view draws it: from (x1, y1) towards (x2, y2), the end
// point left out. Every line of the picture is horizontal or vertical.
struct Line {
    int x1, y1, x2, y2;
};

// Where the lines of a grid fall: grid point (x, y) lies at pixel (At(x), At(y)).
struct GridGeometry {
    int cellSize;
    int mazeOffset;

    int At(int gridLine) const { return mazeOffset + gridLine * cellSize; }
    Line North(int x, int y) const { return {At(x), At(y), At(x + 1), At(y)}; }
    Line West(int x, int y) const { return {At(x), At(y), At(x), At(y + 1)}; }
    // The frame of a W x H maze: the bottom line from the canvas's left edge,
    // then on from its end, the right line up to the canvas's top edge.
    Line BottomFrame(int width, int height) const { return {0, At(height), At(width), At(height)}; }
    Line RightFrame(int width, int height) const { return {At(width), At(height), At(width), 0}; }
    // The cells whose lines may reach into the pixels [from, to) along one axis,
    // a cell to spare on each side; count cells in all.
    std::pair<int, int> CellsNear(int from, int to, int count) const {
        if (cellSize <= 0) return {0, count - 1};
        auto cellOf = [&](int pixel) {
            const int d = pixel - mazeOffset;
            return d >= 0 ? d / cellSize : -((-d + cellSize - 1) / cellSize);
        };
        return {std::max(cellOf(from) - 1, 0), std::min(cellOf(to) + 1, count - 1)};
    }
};

void Draw(canvas::Canvas& canvas, const Line& line) {
    canvas.MoveTo(line.x1, line.y1);
    canvas.LineTo(line.x2, line.y2);
}

// The pixels a line paints along its axis, [first, last), its end point left out.
std::pair<int, int> PaintedSpan(int from, int to) {
    return from <= to ? std::pair{from, to} : std::pair{to + 1, from + 1};
}

// Paints the pixels of `line` that lie in `box`, and no others.
void DrawClipped(canvas::Canvas& canvas, const Line& line, const canvas::Rect& box) {
    if (line.y1 == line.y2) {
        if (line.y1 < box.Top || line.y1 >= box.Bottom) return;
        const auto [first, last] = PaintedSpan(line.x1, line.x2);
        const int from = std::max(first, box.Left), to = std::min(last, box.Right);
        if (from < to) Draw(canvas, {from, line.y1, to, line.y1});
    } else if (line.x1 == line.x2) {
        if (line.x1 < box.Left || line.x1 >= box.Right) return;
        const auto [first, last] = PaintedSpan(line.y1, line.y2);
        const int from = std::max(first, box.Top), to = std::min(last, box.Bottom);
        if (from < to) Draw(canvas, {line.x1, from, line.x1, to});
    }
}

canvas::Rect ClipToCanvas(const canvas::Rect& box, const canvas::Canvas& canvas) {
    return {std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, canvas.Width()),
            std::min(box.Bottom, canvas.Height())};
}

bool IsEmpty(const canvas::Rect& box) {
    return box.Left >= box.Right || box.Top >= box.Bottom;
}

// The frame of a W x H maze as one pen stroke: the bottom line, then on from
// its end up the right line.
void DrawFrame(canvas::Canvas& canvas, const GridGeometry& geometry, int width, int height) {
    Draw(canvas, geometry.BottomFrame(width, height));
    const Line right = geometry.RightFrame(width, height);
    canvas.LineTo(right.x2, right.y2);
}

// Calls drawRun(first, end) for each run of consecutive walls among the
// positions 0..count - 1 of one grid line.
template <typename IsWall, typename DrawRun>
void ForEachRun(int count, IsWall isWall, DrawRun drawRun) {
    for (int i = 0; i < count;) {
        if (!isWall(i)) {
            ++i;
            continue;
        }
        const int first = i;
        while (i < count && isWall(i))
            ++i;
        drawRun(first, i);
    }
}

}  // namespace

int CellSizeFor(int width, int height) {
    if (width <= 50 && height <= 50) return 16;
    if (width <= 70 && height <= 70) return 11;
    return 8;
}

void ShowMaze(canvas::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
              int mazeOffset) {
    width = std::min(width, grid.Width());
    height = std::min(height, grid.Height());
    const GridGeometry geometry{cellSize, mazeOffset};
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (grid(x, y).North != 0) {
                canvas.SetPenColor(canvas::Colour::Black);
                Draw(canvas, geometry.North(x, y));
            }
            if (grid(x, y).West != 0) {
                canvas.SetPenColor(canvas::Colour::Black);
                Draw(canvas, geometry.West(x, y));
            }
        }
    canvas.SetPenColor(canvas::Colour::Black);
    DrawFrame(canvas, geometry, width, height);
}

void ShowMazeRuns(canvas::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
                  int mazeOffset) {
    width = std::min(width, grid.Width());
    height = std::min(height, grid.Height());
    const GridGeometry geometry{cellSize, mazeOffset};
    const auto at = [&](int gridLine) { return geometry.At(gridLine); };
    canvas.SetPenColor(canvas::Colour::Black);
    // A run ends at the first open side or at the end of the grid line.
    for (int y = 0; y < height; ++y)
        ForEachRun(
            width, [&](int x) { return grid(x, y).North != 0; },
            [&](int first, int end) {
                Draw(canvas, {at(first), at(y), at(end), at(y)});
            });
    for (int x = 0; x < width; ++x)
        ForEachRun(
            height, [&](int y) { return grid(x, y).West != 0; },
            [&](int first, int end) {
                Draw(canvas, {at(x), at(first), at(x), at(end)});
            });
    DrawFrame(canvas, geometry, width, height);
}

void DrawMaze(canvas::Canvas& back, canvas::Canvas& screen, bool mazeReady, const Maze& grid,
              int cellSize, int mazeOffset) {
    if (!mazeReady) return;
    back.FillRect({0, 0, back.Width(), back.Height()});
    ShowMaze(back, grid, grid.Width(), grid.Height(), cellSize, mazeOffset);
    const canvas::Rect whole{0, 0, screen.Width(), screen.Height()};
    screen.CopyRect(whole, back, whole);
}

canvas::Rect SideBox(int x, int y, int dx, int dy, int cellSize, int mazeOffset) {
    const GridGeometry geometry{cellSize, mazeOffset};
    if (dx != 0) {
        const int east = std::max(x, x + dx);
        return {geometry.At(east), geometry.At(y), geometry.At(east) + 1, geometry.At(y + 1) + 1};
    }
    if (dy != 0) {
        const int south = std::max(y, y + dy);
        return {geometry.At(x), geometry.At(south), geometry.At(x + 1) + 1, geometry.At(south) + 1};
    }
    return {geometry.At(x), geometry.At(y), geometry.At(x + 1) + 1, geometry.At(y + 1) + 1};
}

void ShowMazeRegion(canvas::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
                    int mazeOffset, const canvas::Rect& box) {
    const canvas::Rect clipped = ClipToCanvas(box, canvas);
    if (IsEmpty(clipped)) return;
    width = std::min(width, grid.Width());
    height = std::min(height, grid.Height());
    const GridGeometry geometry{cellSize, mazeOffset};
    canvas.FillRect(clipped);
    canvas.SetPenColor(canvas::Colour::Black);
    // Every line is one pixel wide and black on the brush, so the parts of the
    // lines that fall inside the box are all the box needs.
    const auto [firstX, lastX] = geometry.CellsNear(clipped.Left, clipped.Right, width);
    const auto [firstY, lastY] = geometry.CellsNear(clipped.Top, clipped.Bottom, height);
    for (int x = firstX; x <= lastX; ++x)
        for (int y = firstY; y <= lastY; ++y) {
            if (grid(x, y).North != 0) DrawClipped(canvas, geometry.North(x, y), clipped);
            if (grid(x, y).West != 0) DrawClipped(canvas, geometry.West(x, y), clipped);
        }
    DrawClipped(canvas, geometry.BottomFrame(width, height), clipped);
    DrawClipped(canvas, geometry.RightFrame(width, height), clipped);
}

void DrawMazeRegion(canvas::Canvas& back, canvas::Canvas& screen, bool mazeReady, const Maze& grid,
                    int cellSize, int mazeOffset, const canvas::Rect& box) {
    if (!mazeReady) return;
    ShowMazeRegion(back, grid, grid.Width(), grid.Height(), cellSize, mazeOffset, box);
    const canvas::Rect clipped = ClipToCanvas(ClipToCanvas(box, back), screen);
    if (!IsEmpty(clipped)) screen.CopyRect(clipped, back, clipped);
}

}  // namespace core
