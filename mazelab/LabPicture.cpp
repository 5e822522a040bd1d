#include "LabPicture.h"

#include <algorithm>
#include <iterator>

#include "HeatPalette.h"

namespace mazelab {

namespace {

std::size_t Index(int x, int y, int height) {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(height) +
           static_cast<std::size_t>(y);
}

int OpenWays(const core::Maze& grid, int width, int height, int x, int y) {
    int ways = 0;
    for (int d = 0; d < 4; ++d)
        ways += core::CanStep(grid, width, height, x, y, d);
    return ways;
}

// The first and one past the last cell of the visible part, on one axis.
std::pair<int, int> VisibleCells(int from, int to, int origin, int cell, int count) {
    const int first = std::clamp((from - origin) / cell - 1, 0, count);
    const int last = std::clamp((to - origin) / cell + 1, 0, count);
    return {first, last};
}

// Draws a line that covers its end point too.
void Line(canvas::Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1 + (x1 > x0), y1 + (y1 > y0));
}

void DrawPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path,
              const Placement& placement, canvas::Colour colour) {
    if (path.empty()) return;
    canvas.SetPenColor(colour);
    canvas.SetBrushColor(colour);
    const int half = placement.cell / 2;
    const auto centreX = [&](core::CellPos cell) {
        return placement.originX + cell.x * placement.cell + half;
    };
    const auto centreY = [&](core::CellPos cell) {
        return placement.originY + cell.y * placement.cell + half;
    };
    // Two lines side by side, so the path stays visible over the heat map.
    for (int offset = 0; offset < (placement.cell >= 6 ? 2 : 1); ++offset) {
        canvas.MoveTo(centreX(path.front()) + offset, centreY(path.front()) + offset);
        for (const core::CellPos cell : path)
            canvas.LineTo(centreX(cell) + offset, centreY(cell) + offset);
    }
    const int r = std::max(1, placement.cell / 4);
    for (const core::CellPos end : {path.front(), path.back()})
        canvas.Ellipse(centreX(end) - r, centreY(end) - r, centreX(end) + r + 1,
                       centreY(end) + r + 1);
}

}  // namespace

std::vector<int> PartLabels(const core::Maze& grid, int width, int height) {
    std::vector<int> label(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
    std::vector<core::CellPos> queue;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (label[Index(x, y, height)] >= 0) continue;
            const int part = static_cast<int>(Index(x, y, height));
            label[Index(x, y, height)] = part;
            queue.assign(1, {x, y});
            while (!queue.empty()) {
                const core::CellPos cell = queue.back();
                queue.pop_back();
                for (int d = 0; d < 4; ++d) {
                    if (!core::CanStep(grid, width, height, cell.x, cell.y, d)) continue;
                    const core::CellPos next{cell.x + core::DirX[d], cell.y + core::DirY[d]};
                    int& seen = label[Index(next.x, next.y, height)];
                    if (seen >= 0) continue;
                    seen = part;
                    queue.push_back(next);
                }
            }
        }
    return label;
}

void DrawLabPicture(canvas::Canvas& canvas, const LabSession& session, const Placement& placement,
                    const Overlays& overlays, WorkingState working) {
    canvas.SetBrushColor(colours::kBackground);
    canvas.FillRect(placement.visible);
    if (!session.HasMaze()) return;
    const int width = session.Width(), height = session.Height(), cell = placement.cell;
    const core::Maze& grid = session.Current();
    // A build shows its working state until its end; a solver's run keeps what it searched.
    const bool playing = !session.AtEnd() || session.IsSolve();
    const auto [x0, x1] = VisibleCells(placement.visible.Left, placement.visible.Right,
                                       placement.originX, cell, width);
    const auto [y0, y1] = VisibleCells(placement.visible.Top, placement.visible.Bottom,
                                       placement.originY, cell, height);
    const auto box = [&](int x, int y, int inset) {
        const int left = placement.originX + x * cell, top = placement.originY + y * cell;
        return canvas::Rect{left + inset, top + inset, left + cell - inset + 1,
                            top + cell - inset + 1};
    };

    std::vector<int> parts;
    if (playing && working == WorkingState::Sets) parts = PartLabels(grid, width, height);
    const int farthest = overlays.heat ? overlays.heat->Farthest() : 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) {
            canvas::Colour colour = colours::kBackground;
            if (playing) {
                const CellMark mark = session.Mark(x, y);
                if (mark == CellMark::Frontier) colour = colours::kFrontier;
                if (mark == CellMark::Active) colour = colours::kActive;
                if (mark == CellMark::Visited) colour = colours::kVisited;
                if (mark == CellMark::Filled) colour = colours::kFilled;
                if (const int label = session.Label(x, y); label != 0)
                    colour =
                        colours::kSets[static_cast<std::size_t>(label) % std::size(colours::kSets)];
                if (!parts.empty()) {
                    const int part = parts[Index(x, y, height)];
                    // A cell alone is no set worth a colour yet.
                    if (part != static_cast<int>(Index(x, y, height)) ||
                        OpenWays(grid, width, height, x, y) > 0)
                        colour = colours::kSets[static_cast<std::size_t>(part) %
                                                std::size(colours::kSets)];
                }
            } else {
                if (overlays.heat)
                    colour = canvas::Rgb(analysis::HeatRgb(overlays.heat->At({x, y}), farthest));
                if (overlays.deadEnds && OpenWays(grid, width, height, x, y) == 1)
                    colour = colours::kDeadEnd;
            }
            if (colour == colours::kBackground) continue;
            canvas.SetBrushColor(colour);
            canvas.FillRect(box(x, y, 0));
        }

    if (playing) {
        const Chamber& chamber = session.CurrentChamber();
        if (!chamber.Empty()) {
            canvas.SetPenColor(colours::kChamber);
            const canvas::Rect from = box(chamber.left, chamber.top, 1);
            const canvas::Rect to = box(chamber.right, chamber.bottom, 1);
            for (int inset = 0; inset < (cell >= 6 ? 2 : 1); ++inset) {
                const int l = from.Left + inset, t = from.Top + inset;
                const int r = to.Right - 2 - inset, b = to.Bottom - 2 - inset;
                Line(canvas, l, t, r, t);
                Line(canvas, r, t, r, b);
                Line(canvas, l, b, r, b);
                Line(canvas, l, t, l, b);
            }
        }
        const core::CellPos current = session.CurrentCell();
        if (current.x >= 0) {
            canvas.SetBrushColor(colours::kCurrent);
            canvas.FillRect(box(current.x, current.y, cell >= 6 ? cell / 5 : 0));
        }
    }

    // Walls in runs: one line for each stretch of closed sides along a row or
    // a column, far fewer calls than one a side on a large maze.
    canvas.SetPenColor(colours::kWall);
    const auto runs = [&](int across0, int across1, int along0, int along1, auto closed,
                          auto line) {
        for (int a = across0; a < across1; ++a)
            for (int b = along0; b < along1;) {
                if (!closed(a, b)) {
                    ++b;
                    continue;
                }
                const int start = b;
                while (b < along1 && closed(a, b))
                    ++b;
                line(a, start, b);
            }
    };
    const int left = placement.originX, top = placement.originY;
    // North sides of rows y0..y1 (row `height` is the bottom border), then West
    // sides of columns x0..x1 (column `width` the east border).
    runs(
        y0, std::min(y1 + 1, height + 1), x0, x1,
        [&](int y, int x) { return grid(x, y).North == 1; },
        [&](int y, int from, int to) {
            Line(canvas, left + from * cell, top + y * cell, left + to * cell, top + y * cell);
        });
    runs(
        x0, std::min(x1 + 1, width + 1), y0, y1, [&](int x, int y) { return grid(x, y).West == 1; },
        [&](int x, int from, int to) {
            Line(canvas, left + x * cell, top + from * cell, left + x * cell, top + to * cell);
        });

    if (!playing) {
        DrawPath(canvas, overlays.longestPath, placement, colours::kLongestPath);
        DrawPath(canvas, overlays.route, placement, colours::kRoute);
    } else if (session.IsSolve() && session.AtEnd()) {
        DrawPath(canvas, session.Solution().path, placement, colours::kFound);
    }
}

}  // namespace mazelab
