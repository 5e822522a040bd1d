// Printable sheets: mazes laid out on PDF pages, then the same pages again as the answer key.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "CellPos.h"
#include "Mask.h"
#include "Maze.h"
#include "SafeSave.h"

namespace mazekit {

enum class Paper { A4, Letter };

// Where the arrows into and out of each maze go: the top-left and bottom-right
// cells, or the cells each maze gives (on any side, so a slot keeps room for
// an arrow above and below the maze as well as beside it; a masked maze's).
enum class Ends { Corners, Given };

struct SheetSetup {
    Paper paper = Paper::A4;
    int perPage = 1;  // 1 (whole page), 2 (one above the other) or 4 (two by two)
    Ends ends = Ends::Corners;
    // Every maze's mask leaves the grid's outer ring of cells outside, so the arrows fall on
    // outside cells: the ring is their room, and its columns may reach into the margin.
    bool arrowsInside = false;
};

// One maze of the sheet and the path its answer shows.
struct SheetMaze {
    QString title;  // the title line, e.g. "kruskal 30 × 30, seed 4"
    core::Maze grid;
    int width = 0;  // the first width x height cells of grid are the maze
    int height = 0;
    std::vector<core::CellPos> path;
    core::Mask mask;  // empty, or width x height: nothing of the maze is drawn outside it
    // With Ends::Given, the entrance and the exit: cells with a side on the border or on a
    // cell outside the mask.
    core::CellPos entrance;
    core::CellPos exit;
    // The difficulty figure (analysis::Difficulty), printed on the answer page.
    std::optional<int> difficulty;
};

// An answer on a canvas of cells `cellSize` units across, grid point (0, 0) at
// the origin: one line through the centres of the path's cells from the first
// to the last (each straight run one stroke), and a dot three units across on
// each end, all in black.
void DrawAnswerPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize);

// Cells smaller than this on paper are too small to solve with a pencil.
inline constexpr double kMinReadableCellMm = 3.0;

// Where a maze goes on its page: grid point (0, 0) and the side of a cell, in
// points (1/72 inch) from the page's top-left corner.
struct MazePlacement {
    QPointF origin;
    double cell = 0;
};

// The place of a width x height maze in slot 0..perPage - 1 of a page (slots
// run left to right, then top to bottom).
MazePlacement PlaceMaze(const SheetSetup& setup, int slot, int width, int height);

// The largest sides whose cells stay at least kMinReadableCellMm in one slot.
QSize LargestReadable(const SheetSetup& setup);

// The maze pages, then as many answer pages.
int SheetPageCount(int mazes, int perPage);

// Called after each page with the pages done and the pages in all.
using PageProgress = std::function<void(int done, int pages)>;

// Draws every maze with its title line and its entrance and exit marks, then
// the answer pages with each path marked: the PDF's bytes, empty when the
// sheet could not be drawn. The same mazes give the same bytes.
QByteArray SheetPdf(const SheetSetup& setup, const std::vector<SheetMaze>& mazes,
                    const PageProgress& progress = {});

// SheetPdf saved to `fileName` (the name's bytes as the system takes them)
// through platform::SavePictureFile; a sheet that cannot be drawn is Other with
// ENOMEM and touches no file.
core::SaveResult WriteSheet(const std::string& fileName, const SheetSetup& setup,
                            const std::vector<SheetMaze>& mazes, const PageProgress& progress = {});

}  // namespace mazekit
