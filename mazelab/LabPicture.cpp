/*
 * Draws a maze session in two ways. DrawLabPicture uses canvas pen and brush calls at a
 * whole-pixel cell size. DrawLabRaster writes into a 32-bit ARGB pixel buffer at any scale,
 * averaging several cells into one pixel when a cell is narrower than two pixels. Both first fill
 * the visible area with the background, then colour cell insides through CellColours and draw
 * closed North and West sides as walls. Finally they lay paths, the current cell and a solver's
 * ends on top. CellColours chooses between the session's working state while it plays and the heat
 * and dead-end overlays afterwards. PartLabels feeds it connected parts for the Sets view.
 */
#include "LabPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "HeatPalette.h"

namespace mazelab {

namespace {

// Cells are numbered column by column as x·height+y, so (2, 3) in a maze 5 high is 13. The product
// is taken in size_t rather than int.
std::size_t Index(int x, int y, int height) {
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(height) +
           static_cast<std::size_t>(y);
}

// Whether the side between two cells is drawn: on a mask only where one of them is a mask cell,
// so nothing shows between two outside cells or between an outside cell and the border.
bool SideShown(const core::Mask& mask, int x1, int y1, int x2, int y2) {
    // An empty mask stands for no mask, so every side is shown.
    return mask.Empty() || mask.Contains(x1, y1) || mask.Contains(x2, y2);
}

// Counts the directions, of the four, in which CanStep allows a move. A count of 1 marks a dead
// end; 0 marks a cell closed on every side.
int OpenWays(const core::Maze& grid, int width, int height, int x, int y) {
    int ways = 0;
    for (int d = 0; d < 4; ++d)
        ways += core::CanStep(grid, width, height, x, y, d);
    return ways;
}

// The first and one past the last cell of the visible part, on one axis.
std::pair<int, int> VisibleCells(int from, int to, int origin, int cell, int count) {
    // One extra cell on each side, clamped to [0, count], so walls touching the visible edge still
    // get drawn. With origin 10, cell 8 and a visible range of 0..100, the first cell is (−10)/8−1
    // = −2, clamped to 0. The last is 90/8+1 = 12, clamped to count.
    const int first = std::clamp((from - origin) / cell - 1, 0, count);
    const int last = std::clamp((to - origin) / cell + 1, 0, count);
    return {first, last};
}

// Draws a line that covers its end point too.
void Line(canvas::Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    // The end is pushed one pixel further along each axis on which it increases: (0,0) to (5,0) is
    // drawn to (6,0). A line drawn towards smaller coordinates is not extended.
    canvas.LineTo(x1 + (x1 > x0), y1 + (y1 > y0));
}

void DrawPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path,
              const Placement& placement, canvas::Colour colour) {
    // An empty path draws nothing, neither line nor end dots.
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
        // At cell ≥ 6 the polyline is drawn twice, the second copy shifted one pixel right and
        // down. The first LineTo repeats the starting point, a zero-length step.
        canvas.MoveTo(centreX(path.front()) + offset, centreY(path.front()) + offset);
        for (const core::CellPos cell : path)
            canvas.LineTo(centreX(cell) + offset, centreY(cell) + offset);
    }
    // End dots have a radius of cell/4, at least 1. The +1 on the right and bottom bounds makes
    // the ellipse reach its far edge: at cell 8, r is 2 and the box spans 5 pixels.
    const int r = std::max(1, placement.cell / 4);
    for (const core::CellPos end : {path.front(), path.back()})
        canvas.Ellipse(centreX(end) - r, centreY(end) - r, centreX(end) + r + 1,
                       centreY(end) + r + 1);
}

// The colour of a cell's inside: the working state while the session plays, else the overlays.
class CellColours {
  public:
    // playing_ follows the same rule as the drawing functions. Part labels are computed once per
    // drawing, and only while playing in the Sets state, since PartLabels walks the whole maze.
    // farthest_ is read once from the heat map to scale every heat colour.
    CellColours(const LabSession& session, const Overlays& overlays, WorkingState working)
        : session_(session),
          overlays_(overlays),
          playing_(!session.AtEnd() || session.IsSolve()),
          farthest_(overlays.heat ? overlays.heat->Farthest() : 0) {
        if (playing_ && working == WorkingState::Sets)
            parts_ = PartLabels(session.Current(), session.Width(), session.Height());
    }

    // Whether every cell is the background.
    bool Plain() const { return !playing_ && !overlays_.heat && !overlays_.deadEnds; }

    // Precedence: a cell outside the mask is always background. While playing, later checks
    // overwrite earlier ones, so a set label beats a mark and a part colour beats both. Otherwise
    // the dead-end colour overwrites heat.
    canvas::Colour operator()(int x, int y) const {
        const core::Maze& grid = session_.Current();
        const int width = session_.Width(), height = session_.Height();
        canvas::Colour colour = colours::kBackground;
        if (!core::InMaze(session_.Mask(), x, y)) return colour;
        if (playing_) {
            const CellMark mark = session_.Mark(x, y);
            if (mark == CellMark::Frontier) colour = colours::kFrontier;
            if (mark == CellMark::Active) colour = colours::kActive;
            if (mark == CellMark::Visited) colour = colours::kVisited;
            if (mark == CellMark::Filled) colour = colours::kFilled;
            if (const int label = session_.Label(x, y); label != 0)
                colour =
                    colours::kSets[static_cast<std::size_t>(label) % std::size(colours::kSets)];
            if (!parts_.empty()) {
                // A part id picks a colour from the table modulo its size, so two different parts
                // can share a colour.
                const int part = parts_[Index(x, y, height)];
                // A cell alone is no set worth a colour yet.
                if (part != static_cast<int>(Index(x, y, height)) ||
                    OpenWays(grid, width, height, x, y) > 0)
                    colour =
                        colours::kSets[static_cast<std::size_t>(part) % std::size(colours::kSets)];
            }
        } else {
            if (overlays_.heat)
                colour = canvas::Rgb(analysis::HeatRgb(overlays_.heat->At({x, y}), farthest_));
            if (overlays_.deadEnds && OpenWays(grid, width, height, x, y) == 1)
                colour = colours::kDeadEnd;
        }
        return colour;
    }

  private:
    // Held by reference: a CellColours must not outlive the session and overlays it was built
    // from.
    const LabSession& session_;
    const Overlays& overlays_;
    bool playing_;
    int farthest_;
    std::vector<int> parts_;
};

}  // namespace

// Flood fill over open passages, with queue used as a stack. Every cell gets the index of the
// first cell of its part in the column-major scan, which is also the part's smallest index, since
// the scan goes in Index order. −1 means not yet reached. In a 2×2 maze with every inner wall
// closed, the labels are 0, 1, 2 and 3; with them all open, every cell gets 0.
std::vector<int> PartLabels(const core::Maze& grid, int width, int height) {
    std::vector<int> label(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
    std::vector<core::CellPos> queue;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            if (label[Index(x, y, height)] >= 0) continue;
            const int part = static_cast<int>(Index(x, y, height));
            label[Index(x, y, height)] = part;
            // queue is refilled with the new start cell and reused for each part.
            queue.assign(1, {x, y});
            while (!queue.empty()) {
                const core::CellPos cell = queue.back();
                queue.pop_back();
                for (int d = 0; d < 4; ++d) {
                    if (!core::CanStep(grid, width, height, cell.x, cell.y, d)) continue;
                    // next is indexed with no bounds check, so CanStep must only allow steps that
                    // stay within width × height.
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

// Layers in paint order: background, cell insides, the chamber outline and current cell while
// playing, walls, paths, then a solver's ends. Each layer paints over the ones before it. With no
// maze, only the background is drawn.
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
    // A cell's square runs from its left and top grid lines to its right and bottom ones inclusive
    // (the +1), shrunk by inset on every side. At cell 10 with inset 2, it starts 2 pixels in and
    // is 7 pixels wide.
    const auto box = [&](int x, int y, int inset) {
        const int left = placement.originX + x * cell, top = placement.originY + y * cell;
        return canvas::Rect{left + inset, top + inset, left + cell - inset + 1,
                            top + cell - inset + 1};
    };

    const core::Mask& mask = session.Mask();
    const CellColours colourOf(session, overlays, working);
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) {
            const canvas::Colour colour = colourOf(x, y);
            // Background cells are skipped, since the whole visible rectangle was already filled
            // with that colour.
            if (colour == colours::kBackground) continue;
            canvas.SetBrushColor(colour);
            canvas.FillRect(box(x, y, 0));
        }

    if (playing) {
        const Chamber& chamber = session.CurrentChamber();
        if (!chamber.Empty()) {
            canvas.SetPenColor(colours::kChamber);
            // The outline spans from the chamber's top-left cell to its bottom-right one. The far
            // edge is pulled back 2 pixels from box's exclusive bound. At cell ≥ 6, a second
            // outline is drawn one pixel further in.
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
        // A negative x means there is no current cell.
        if (current.x >= 0) {
            canvas.SetBrushColor(colours::kCurrent);
            // At cell ≥ 6 the current cell's square is inset by cell/5 on each side; smaller cells
            // are filled whole.
            canvas.FillRect(box(current.x, current.y, cell >= 6 ? cell / 5 : 0));
        }
    }

    // Walls in runs: one line for each stretch of closed sides along a row or
    // a column, far fewer calls than one a side on a large maze.
    canvas.SetPenColor(colours::kWall);
    // For each line `a` across, b scans along it and groups consecutive closed sides into one line
    // call. b advances inside the loop body, so the for loop has no increment. Closed sides at b =
    // 2, 3 and 4 with b = 5 open give a single line from 2 to 5.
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
        [&](int y, int x) { return grid(x, y).North == 1 && SideShown(mask, x, y, x, y - 1); },
        [&](int y, int from, int to) {
            // `to` is one past the last closed side, so the run ends on the far grid line of its
            // last cell.
            Line(canvas, left + from * cell, top + y * cell, left + to * cell, top + y * cell);
        });
    runs(
        x0, std::min(x1 + 1, width + 1), y0, y1,
        [&](int x, int y) { return grid(x, y).West == 1 && SideShown(mask, x, y, x - 1, y); },
        [&](int x, int from, int to) {
            Line(canvas, left + x * cell, top + from * cell, left + x * cell, top + to * cell);
        });

    // The analysis overlays are drawn only once a build has ended. A finished solve draws its
    // found path instead.
    if (!playing) {
        DrawPath(canvas, overlays.longestPath, placement, colours::kLongestPath);
        DrawPath(canvas, overlays.route, placement, colours::kRoute);
    } else if (session.IsSolve() && session.AtEnd()) {
        DrawPath(canvas, session.Solution().path, placement, colours::kFound);
    }
    // A solver's ends from its first step on: smaller than the current cell's mark, so
    // both show where they meet.
    if (session.IsSolve()) {
        const int inset = cell >= 6 ? cell / 3 : 0;
        for (const auto& [end, colour] : {std::pair{session.SolveStart(), colours::kStart},
                                          std::pair{session.SolveGoal(), colours::kGoal}}) {
            // Ends outside the visible cell range are skipped, so box is never called for them.
            if (end.x < x0 || end.x >= x1 || end.y < y0 || end.y >= y1) continue;
            canvas.SetBrushColor(colour);
            canvas.FillRect(box(end.x, end.y, inset));
        }
    }
}

}  // namespace mazelab

namespace mazelab {

namespace {

// The RGB value with its alpha byte set fully opaque.
std::uint32_t Argb(canvas::Colour colour) {
    return 0xff000000u | canvas::RgbValue(colour);
}

// The device pixel a grid line lies on.
int PixelOf(double origin, double scale, int line) {
    return static_cast<int>(std::floor(origin + line * scale));
}

}  // namespace

void DrawLabRaster(std::uint32_t* pixels, std::ptrdiff_t stride, const LabSession& session,
                   const RasterPlacement& placement, const Overlays& overlays,
                   WorkingState working) {
    const canvas::Rect& v = placement.visible;
    // An empty or inverted visible rectangle draws nothing, not even the background.
    if (v.Right <= v.Left || v.Bottom <= v.Top) return;
    // stride counts uint32 elements per row, not bytes, since it is added to a uint32 pointer.
    const auto row = [&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * stride; };
    const std::uint32_t background = Argb(colours::kBackground);
    for (int y = v.Top; y < v.Bottom; ++y)
        std::fill(row(y) + v.Left, row(y) + v.Right, background);
    if (!session.HasMaze()) return;
    const int width = session.Width(), height = session.Height();
    const core::Maze& grid = session.Current();
    const core::Mask& mask = session.Mask();
    const double ox = placement.originX, oy = placement.originY, scale = placement.scale;
    const CellColours colourOf(session, overlays, working);
    const auto fill = [&](int left, int top, int right, int bottom, std::uint32_t argb) {
        left = std::max(left, v.Left);
        top = std::max(top, v.Top);
        right = std::min(right, v.Right);
        bottom = std::min(bottom, v.Bottom);
        if (right <= left) return;
        for (int y = top; y < bottom; ++y)
            std::fill(row(y) + left, row(y) + right, argb);
    };
    // The cells whose lines fall within the visible pixels, on one axis: from the one before,
    // whose wall ends on the first visible grid line.
    const auto cells = [&](int from, int to, double origin, int count) {
        // With origin 0 and scale 4, pixels 0..100 give cells floor(0)−1 = −1, clamped to 0, up to
        // ceil(25) = 25, both clamped to count.
        return std::pair{
            std::clamp(static_cast<int>(std::floor((from - origin) / scale)) - 1, 0, count),
            std::clamp(static_cast<int>(std::ceil((to - origin) / scale)), 0, count)};
    };
    const auto [x0, x1] = cells(v.Left, v.Right, ox, width);
    const auto [y0, y1] = cells(v.Top, v.Bottom, oy, height);
    const std::uint32_t wall = Argb(colours::kWall);

    // At scale ≥ 2 a cell spans at least two pixels, so a one-pixel wall still leaves part of its
    // inside visible. When CellColours is Plain, every inside is background and the inside pass is
    // skipped.
    if (scale >= 2) {
        // Each cell a few pixels: its inside, then its walls as one-pixel lines.
        if (!colourOf.Plain())
            for (int x = x0; x < x1; ++x)
                for (int y = y0; y < y1; ++y)
                    if (const canvas::Colour colour = colourOf(x, y);
                        colour != colours::kBackground)
                        fill(PixelOf(ox, scale, x), PixelOf(oy, scale, y),
                             PixelOf(ox, scale, x + 1), PixelOf(oy, scale, y + 1), Argb(colour));
        // y runs up to height inclusive, for the bottom border. Each horizontal wall reaches one
        // pixel past the next cell's line, so walls overlap at the corners.
        for (int y = y0; y <= std::min(y1, height); ++y)
            for (int x = x0; x < x1; ++x)
                if (grid(x, y).North == 1 && SideShown(mask, x, y, x, y - 1))
                    fill(PixelOf(ox, scale, x), PixelOf(oy, scale, y),
                         PixelOf(ox, scale, x + 1) + 1, PixelOf(oy, scale, y) + 1, wall);
        for (int x = x0; x <= std::min(x1, width); ++x)
            for (int y = y0; y < y1; ++y)
                if (grid(x, y).West == 1 && SideShown(mask, x, y, x - 1, y))
                    fill(PixelOf(ox, scale, x), PixelOf(oy, scale, y), PixelOf(ox, scale, x) + 1,
                         PixelOf(oy, scale, y + 1) + 1, wall);
    } else {
        // Each pixel the average of the cells under it: their insides' colour, darkened by the
        // share of their north and west sides that are walls. Down the columns, as the grid
        // lies in memory.
        const auto span = [&](int p, double origin, int count) {
            // The cells whose top-left line falls within pixel p, that is p ≤ origin + i·scale < p
            // + 1. With origin 0 and scale 0.5, pixel 3 covers cells 6 and 7. With scale 1.5,
            // pixel 2 gives an empty range and falls back to cell floor(2.5/1.5) = 1.
            int first = static_cast<int>(std::ceil((p - origin) / scale));
            int last = static_cast<int>(std::ceil((p + 1 - origin) / scale));
            if (last <= first) {  // a cell wider than a pixel: the one under its middle
                first = static_cast<int>(std::floor((p + 0.5 - origin) / scale));
                last = first + 1;
            }
            return std::pair{std::clamp(first, 0, count), std::clamp(last, 0, count)};
        };
        // Pixels are limited to the maze's extent plus its last grid line.
        const int top = std::max(v.Top, PixelOf(oy, scale, 0));
        const int bottom = std::min(v.Bottom, PixelOf(oy, scale, height) + 1);
        const int left = std::max(v.Left, PixelOf(ox, scale, 0));
        const int right = std::min(v.Right, PixelOf(ox, scale, width) + 1);
        std::vector<std::pair<int, int>> rows;
        for (int p = top; p < bottom; ++p)
            rows.push_back(span(p, oy, height));
        // Per pixel of a column: the walls, then the coloured cells and their colours' sums.
        std::vector<int> walls(rows.size()), coloured(rows.size());
        std::vector<std::array<int, 3>> tint(rows.size());
        const bool plain = colourOf.Plain();
        const std::uint32_t back = canvas::RgbValue(colours::kBackground);
        const std::uint32_t dark = canvas::RgbValue(colours::kWall);
        const auto channel = [](std::uint32_t rgb, int shift) {
            return static_cast<int>((rgb >> shift) & 0xff);
        };
        // The colour of `inside` darkened by a share of walls, in 256ths.
        const auto darken = [&](std::uint32_t inside, int share) {
            std::uint32_t argb = 0xff000000u;
            for (int shift : {16, 8, 0})
                argb |= static_cast<std::uint32_t>((channel(inside, shift) * (256 - share) +
                                                    channel(dark, shift) * share) >>
                                                   8)
                        << shift;
            return argb;
        };
        // With Plain colours every pixel is the background darkened by some share, so all 257
        // shades, 0 to 256, are computed once up front.
        std::array<std::uint32_t, 257> plainShades{};
        if (plain)
            for (int share = 0; share <= 256; ++share)
                plainShades[static_cast<std::size_t>(share)] = darken(back, share);
        for (int p = left; p < right; ++p) {
            std::fill(walls.begin(), walls.end(), 0);
            if (!plain) {
                std::fill(coloured.begin(), coloured.end(), 0);
                std::fill(tint.begin(), tint.end(), std::array<int, 3>{});
            }
            const auto [xa, xb] = span(p, ox, width);
            for (int x = xa; x < xb; ++x) {
                // column[y] is read as cell (x, y), which needs a column's cells to be contiguous
                // in memory.
                const core::MazeCell* column = &grid(x, 0);
                for (std::size_t i = 0; i < rows.size(); ++i) {
                    int closed = 0;
                    if (mask.Empty())
                        for (int y = rows[i].first; y < rows[i].second; ++y)
                            closed += column[y].North + column[y].West;
                    else
                        for (int y = rows[i].first; y < rows[i].second; ++y)
                            closed += (column[y].North == 1 && SideShown(mask, x, y, x, y - 1)) +
                                      (column[y].West == 1 && SideShown(mask, x, y, x - 1, y));
                    walls[i] += closed;
                }
                if (plain) continue;
                for (std::size_t i = 0; i < rows.size(); ++i)
                    for (int y = rows[i].first; y < rows[i].second; ++y) {
                        const canvas::Colour colour = colourOf(x, y);
                        if (colour == colours::kBackground) continue;
                        ++coloured[i];
                        for (int c = 0; c < 3; ++c)
                            tint[i][static_cast<std::size_t>(c)] +=
                                channel(canvas::RgbValue(colour), 16 - 8 * c);
                    }
            }
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // A span clamped to empty gives zero cells and leaves that pixel as background.
                const int cells = (xb - xa) * (rows[i].second - rows[i].first);
                if (cells == 0) continue;
                // The walls' share of the sides, in 256ths.
                const int share = walls[i] * 128 / cells;
                std::uint32_t argb;
                if (plain) {
                    argb = plainShades[static_cast<std::size_t>(share)];
                } else {
                    // Uncoloured cells count as background in the average. With one cell of four
                    // at channel 255 and background channel b, the result is (255 + 3b)/4.
                    std::uint32_t inside = 0;
                    for (int c = 0; c < 3; ++c) {
                        const int shift = 16 - 8 * c;
                        inside |= static_cast<std::uint32_t>(
                                      (tint[i][static_cast<std::size_t>(c)] +
                                       (cells - coloured[i]) * channel(back, shift)) /
                                      cells)
                                  << shift;
                    }
                    argb = darken(inside, share);
                }
                // Written directly rather than through fill, since p and top+i already lie within
                // the visible range.
                row(top + static_cast<int>(i))[p] = argb;
            }
        }
    }

    // The current cell and the paths' cells over the rest, each at least a pixel.
    const auto mark = [&](core::CellPos cell, canvas::Colour colour) {
        // Cells 3 pixels or more across get a one-pixel margin at the top and left, leaving their
        // wall lines visible. Smaller cells are filled whole, at least 1×1.
        const int l = PixelOf(ox, scale, cell.x), t = PixelOf(oy, scale, cell.y);
        const int r = PixelOf(ox, scale, cell.x + 1), b = PixelOf(oy, scale, cell.y + 1);
        if (r - l >= 3 && b - t >= 3)
            fill(l + 1, t + 1, r, b, Argb(colour));
        else
            fill(l, t, std::max(r, l + 1), std::max(b, t + 1), Argb(colour));
    };
    // Same playing rule as DrawLabPicture: a solve always plays, a build only before its end.
    const bool playing = !session.AtEnd() || session.IsSolve();
    const auto path = [&](const std::vector<core::CellPos>& cells, canvas::Colour colour) {
        for (const core::CellPos cell : cells)
            mark(cell, colour);
    };
    if (!playing) {
        path(overlays.longestPath, colours::kLongestPath);
        path(overlays.route, colours::kRoute);
    } else if (session.IsSolve() && session.AtEnd()) {
        path(session.Solution().path, colours::kFound);
    }
    // The current cell goes on after the paths, and the start and goal after it, so where they
    // coincide the solver's ends show.
    if (playing && session.CurrentCell().x >= 0) mark(session.CurrentCell(), colours::kCurrent);
    if (session.IsSolve()) {
        mark(session.SolveStart(), colours::kStart);
        mark(session.SolveGoal(), colours::kGoal);
    }
}

}  // namespace mazelab
