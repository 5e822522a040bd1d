#include "GridView.h"

#include <algorithm>

namespace core {

int CellSizeFor(int width, int height) {
    if (width <= 50 && height <= 50) return 16;
    if (width <= 70 && height <= 70) return 11;
    return 8;
}

void ShowMaze(platform::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
              int mazeOffset) {
    width = std::min(width, grid.Width());
    height = std::min(height, grid.Height());
    auto px = [&](int x) { return mazeOffset + x * cellSize; };
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (grid(x, y).North != 0) {
                canvas.SetPenColor(platform::Colour::Black);
                canvas.MoveTo(px(x), px(y));
                canvas.LineTo(px(x + 1), px(y));
            }
            if (grid(x, y).West != 0) {
                canvas.SetPenColor(platform::Colour::Black);
                canvas.MoveTo(px(x), px(y));
                canvas.LineTo(px(x), px(y + 1));
            }
        }
    canvas.SetPenColor(platform::Colour::Black);
    canvas.MoveTo(0, px(height));
    canvas.LineTo(px(width), px(height));
    canvas.LineTo(px(width), 0);
}

void ShowMazeRuns(platform::Canvas& canvas, const Maze& grid, int width, int height, int cellSize,
                  int mazeOffset) {
    width = std::min(width, grid.Width());
    height = std::min(height, grid.Height());
    auto px = [&](int i) { return mazeOffset + i * cellSize; };
    canvas.SetPenColor(platform::Colour::Black);
    // A run ends at the first open side or at the end of the grid line.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            if (grid(x, y).North == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && grid(x, y).North != 0)
                ++x;
            canvas.MoveTo(px(start), px(y));
            canvas.LineTo(px(x), px(y));
        }
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height;) {
            if (grid(x, y).West == 0) {
                ++y;
                continue;
            }
            const int start = y;
            while (y < height && grid(x, y).West != 0)
                ++y;
            canvas.MoveTo(px(x), px(start));
            canvas.LineTo(px(x), px(y));
        }
    canvas.MoveTo(0, px(height));
    canvas.LineTo(px(width), px(height));
    canvas.LineTo(px(width), 0);
}

void DrawMaze(platform::Canvas& back, platform::Canvas& screen, bool mazeReady, const Maze& grid,
              int cellSize, int mazeOffset) {
    if (!mazeReady) return;
    back.FillRect({0, 0, back.Width(), back.Height()});
    ShowMaze(back, grid, grid.Width(), grid.Height(), cellSize, mazeOffset);
    const platform::Rect whole{0, 0, screen.Width(), screen.Height()};
    screen.CopyRect(whole, back, whole);
}

}  // namespace core
