// Printable sheets: mazes laid out on PDF pages, then the same pages again as the answer key.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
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
    // The lines of room above each maze for its title: TitleLinesFor the sheet's longest.
    int titleLines = 1;
};

// A group of a title's words that stays on one line, e.g. "30 × 30,". A title breaks between
// pieces only; the one piece that may be shortened (a shape's name) loses its middle to "…"
// where the title would not fit its room otherwise.
struct TitlePiece {
    QString text;
    bool mayShorten = false;
};

// The pieces as one line, a space between each two.
QString TitleText(const std::vector<TitlePiece>& pieces);

// One maze of the sheet and the path its answer shows.
struct SheetMaze {
    std::vector<TitlePiece> title;  // e.g. {"kruskal", "30 × 30,", "seed 4"}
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

// A sheet's maze is drawn in canvas units, this many to a cell; walls are one unit thick.
inline constexpr int kSheetCellUnits = 12;

// Where a maze goes on its page: grid point (0, 0) and the side of a cell, in
// points (1/72 inch) from the page's top-left corner.
struct MazePlacement {
    QPointF origin;
    double cell = 0;
};

// The box of slot 0..perPage - 1 of a page in points (slots run left to right, then top to
// bottom): the maze, its arrows and its title stay inside it.
QRectF SlotBox(const SheetSetup& setup, int slot);

// The place of a width x height maze in a slot, under the room its title is given.
MazePlacement PlaceMaze(const SheetSetup& setup, int slot, int width, int height);

// The most lines a title is given room for: two, four at 4 a page, where slots are narrow.
int MostTitleLines(const SheetSetup& setup);

// The lines to give the titles of a sheet, any of whose titles is at most as long as `longest`
// (the widest seed in it, say) for maze numbers up to `mazes`, on the maze page and the answer
// page with any difficulty: as many as the longest takes with its shape's name whole, but no
// more than MostTitleLines where shortening that name can fit it in them.
int TitleLinesFor(const SheetSetup& setup, const std::vector<TitlePiece>& longest, int mazes);

// One line of a title as drawn: its text and the box its glyphs advance through, in points.
struct TitleLine {
    QString text;
    QRectF box;
};

// The title of maze `number` (from 1) in `slot`: the number, the maze's pieces, and on the
// answer page "— answer" and its difficulty. Broken into lines as wide as the slot, and into no
// more than setup.titleLines where shortening the shape's name can make it so; never cut
// otherwise. Centred over the maze, the last line just above the maze and its arrows.
std::vector<TitleLine> LayOutTitle(const SheetSetup& setup, int slot, const SheetMaze& maze,
                                   int number, bool answer);

// The side of an end cell (0..3, as core::DirX and core::DirY) that its opening is cut in: one
// that leads out of the maze, to the border or to a cell outside the mask, tried west, north,
// east, south for the entrance and east, south, west, north for the exit. A side on an outside
// cell that joins the space around the grid comes before one on a hole inside the shape.
int OpeningSide(const SheetMaze& maze, core::CellPos cell, bool entrance);

// The entrance and exit cells the sheet draws: the corners, or the maze's own with Ends::Given.
std::pair<core::CellPos, core::CellPos> SheetEnds(const SheetSetup& setup, const SheetMaze& maze);

// A maze as the sheet draws it, kSheetCellUnits to a cell, grid point (0, 0) at the origin, in
// black: its walls, each straight run one line, with an opening in the outer wall at the
// entrance and the exit, and through each opening an arrow, into the entrance and out of the
// exit. On a mask nothing is drawn outside it but the arrows.
void DrawSheetMaze(canvas::Canvas& canvas, const SheetSetup& setup, const SheetMaze& maze);

// The largest sides whose cells stay at least kMinReadableCellMm in one slot.
QSize LargestReadable(const SheetSetup& setup);

// The maze pages, then as many answer pages.
int SheetPageCount(int mazes, int perPage);

// Called after each page with the pages done and the pages in all.
using PageProgress = std::function<void(int done, int pages)>;

// Draws every maze with its title and its entrance and exit, then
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
