#include "Sheet.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "Difficulty.h"
#include "GridView.h"
#include "PainterCanvas.h"
#include "Picture.h"
#include "PictureFile.h"

namespace mazekit {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMarginMm = 15;
constexpr double kSlotGapMm = 10;
constexpr double kMaxCellMm = 12;    // small mazes on a big slot stay a sensible size
constexpr double kTitleHeight = 20;  // points above each maze for its title line
constexpr int kTitleSize = 11;
constexpr int kFooterSize = 8;
constexpr int kMarkCells = 1;  // room for the entrance and exit arrows on either side

// Arrows above and below a maze only come with ends on any side. When its arrows fall on the
// outside cells of a mask's outer ring, the ring is their room: above and below it stays in the
// slot, clear of the title; beside it, it may reach a cell into the margin, which is empty.
int VerticalMarkCells(const SheetSetup& setup) {
    return setup.ends == Ends::Given && !setup.arrowsInside ? kMarkCells : 0;
}
int HorizontalMarkCells(const SheetSetup& setup) {
    return setup.arrowsInside ? -1 : kMarkCells;
}

// The maze is drawn in canvas units, kCellUnits to a cell, then scaled to its
// place: walls one unit thick; the answer's line kAnswerUnits thick, with dots
// six units across at its ends.
constexpr int kCellUnits = 12;
constexpr int kAnswerUnits = 2;
static_assert(kCellUnits % kAnswerUnits == 0);
constexpr int kDpi = 1200;

QSizeF PageSize(Paper paper) {
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter).size(QPageSize::Point);
}

// The box of slot `slot` in points.
QRectF SlotBox(const SheetSetup& setup, int slot) {
    const QSizeF page = PageSize(setup.paper);
    const double margin = kMarginMm * kPointsPerMm, gap = kSlotGapMm * kPointsPerMm;
    const int columns = setup.perPage == 4 ? 2 : 1;
    const int rows = setup.perPage == 1 ? 1 : 2;
    const double width = (page.width() - 2 * margin - (columns - 1) * gap) / columns;
    const double height = (page.height() - 2 * margin - (rows - 1) * gap) / rows;
    const int column = slot % columns, row = slot / columns;
    return {margin + column * (width + gap), margin + row * (height + gap), width, height};
}

// An arrow from (tailX, tailY) to the tip, along one axis, its head two short
// strokes back from the tip.
void Arrow(canvas::Canvas& canvas, int tailX, int tailY, int tipX, int tipY) {
    const int dx = (tipX > tailX) - (tipX < tailX), dy = (tipY > tailY) - (tipY < tailY);
    canvas.MoveTo(tailX, tailY);
    canvas.LineTo(tipX + dx, tipY + dy);
    for (int side : {-1, 1}) {
        canvas.MoveTo(tipX - 4 * dx + 4 * side * dy, tipY - 4 * dy + 4 * side * dx);
        canvas.LineTo(tipX, tipY);
    }
}

// An arrow into (`in`) or out of a cell across a side that leads out of the maze (to the
// border or to a cell outside its mask): west, north, east or south, tried in the order that
// puts the top-left cell's entrance on the west and the bottom-right cell's exit on the east.
void EdgeArrow(canvas::Canvas& canvas, const SheetMaze& maze, core::CellPos cell, bool in) {
    enum Side { East, North, West, South };  // as core::DirX and core::DirY
    const Side order[2][4] = {{East, South, West, North}, {West, North, East, South}};
    Side side = order[in][3];
    for (Side candidate : order[in]) {
        const int x = cell.x + core::DirX[candidate], y = cell.y + core::DirY[candidate];
        if (!core::InArea(x, y, maze.width, maze.height) || !core::InMaze(maze.mask, x, y)) {
            side = candidate;
            break;
        }
    }
    const int cx = core::CellCentre(cell.x, kCellUnits), cy = core::CellCentre(cell.y, kCellUnits);
    const int left = kCellUnits * cell.x, right = left + kCellUnits;
    const int top = kCellUnits * cell.y, bottom = top + kCellUnits;
    const int near = 2, far = kCellUnits - 2;  // the arrow's ends off the wall
    // Entering, the arrow runs from one unit further out to just off the wall.
    const int outer = in ? far + 1 : far, inner = in ? near + 1 : near;
    switch (side) {
        case West:
            in ? Arrow(canvas, left - outer, cy, left - inner, cy)
               : Arrow(canvas, left - inner, cy, left - outer, cy);
            break;
        case North:
            in ? Arrow(canvas, cx, top - outer, cx, top - inner)
               : Arrow(canvas, cx, top - inner, cx, top - outer);
            break;
        case East:
            in ? Arrow(canvas, right + outer, cy, right + inner, cy)
               : Arrow(canvas, right + inner, cy, right + outer, cy);
            break;
        case South:
            in ? Arrow(canvas, cx, bottom + outer, cx, bottom + inner)
               : Arrow(canvas, cx, bottom + inner, cx, bottom + outer);
            break;
    }
}

// Entrance and exit: by default an arrow into the top-left cell from the left
// and one out of the bottom-right cell to the right, the corners the programs
// solve between.
void DrawEntranceAndExit(canvas::Canvas& canvas, const SheetSetup& setup, const SheetMaze& maze) {
    canvas.SetPenColor(canvas::Colour::Black);
    const bool given = setup.ends == Ends::Given;
    EdgeArrow(canvas, maze, given ? maze.entrance : core::CellPos{0, 0}, true);
    EdgeArrow(canvas, maze, given ? maze.exit : core::CellPos{maze.width - 1, maze.height - 1},
              false);
}

void DrawMaze(QPainter& painter, const SheetSetup& setup, const MazePlacement& place,
              const SheetMaze& maze, bool answer) {
    painter.save();
    painter.translate(place.origin);
    painter.scale(place.cell / kCellUnits, place.cell / kCellUnits);
    platform::PainterCanvas canvas(painter, maze.width * kCellUnits + 1,
                                   maze.height * kCellUnits + 1);
    if (maze.mask.Empty())
        core::ShowMaze(canvas, maze.grid, maze.width, maze.height, kCellUnits, 0);
    else
        ShowMaskedMaze(canvas, maze.grid, maze.mask, kCellUnits, 0);
    DrawEntranceAndExit(canvas, setup, maze);
    if (answer) {
        // On a canvas kAnswerUnits times coarser, a one-unit pen is that thick
        // here; moved back, the line's middle falls midway between the walls'.
        constexpr double kBack = (kAnswerUnits - 1) / 2.0;
        painter.translate(-kBack, -kBack);
        painter.scale(kAnswerUnits, kAnswerUnits);
        platform::PainterCanvas coarse(painter, canvas.Width() / kAnswerUnits + 1,
                                       canvas.Height() / kAnswerUnits + 1);
        DrawAnswerPath(coarse, maze.path, kCellUnits / kAnswerUnits);
    }
    painter.restore();
}

// A font `size` points high: the painter's units are points.
QFont TextFont(int size) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("sans-serif")});
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void DrawPage(QPainter& painter, const SheetSetup& setup, const std::vector<SheetMaze>& mazes,
              int first, bool answer, int page, int pages) {
    painter.setPen(Qt::black);
    for (int slot = 0; slot < setup.perPage && first + slot < static_cast<int>(mazes.size());
         ++slot) {
        const SheetMaze& maze = mazes[static_cast<std::size_t>(first + slot)];
        const MazePlacement place = PlaceMaze(setup, slot, maze.width, maze.height);
        const QRectF box = SlotBox(setup, slot);
        QString title = QStringLiteral("%1. %2").arg(first + slot + 1).arg(maze.title);
        if (answer) {
            title += QStringLiteral(" — answer");
            if (maze.difficulty)
                title += QStringLiteral(", difficulty %1 (%2)")
                             .arg(*maze.difficulty)
                             .arg(QString::fromUtf8(
                                 analysis::BandName(analysis::BandOf(*maze.difficulty))));
        }
        painter.setFont(TextFont(kTitleSize));
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(box.left(), place.origin.y() - kTitleHeight, box.width(), kTitleHeight - 5),
            Qt::AlignHCenter | Qt::AlignBottom, title);
        DrawMaze(painter, setup, place, maze, answer);
    }
    const QSizeF size = PageSize(setup.paper);
    const double margin = kMarginMm * kPointsPerMm;
    painter.setFont(TextFont(kFooterSize));
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(margin, size.height() - margin * 0.75, size.width() - 2 * margin, margin / 2),
        Qt::AlignHCenter | Qt::AlignVCenter,
        QStringLiteral("%1 %2 of %3")
            .arg(answer ? QStringLiteral("Answers, page") : QStringLiteral("Page"))
            .arg(page)
            .arg(pages));
}

// The writer stamps the time of writing into the document; a fixed date keeps
// the same sheet byte for byte the same. The digits keep their length, so the
// cross-reference offsets stay right.
void FixCreationDate(QByteArray& pdf) {
    static const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    if (at < 0) return;
    const qsizetype digits = at + key.size();
    static const QByteArray fixed = "19700101000000";
    for (qsizetype i = 0; i < fixed.size() && digits + i < pdf.size(); ++i) {
        if (pdf[digits + i] < '0' || pdf[digits + i] > '9') return;
        pdf[digits + i] = fixed[i];
    }
}

}  // namespace

void DrawAnswerPath(canvas::Canvas& canvas, const std::vector<core::CellPos>& path, int cellSize) {
    if (path.empty()) return;
    struct Point {
        int x, y;
    };
    const auto centre = [cellSize](core::CellPos cell) {
        return Point{core::CellCentre(cell.x, cellSize), core::CellCentre(cell.y, cellSize)};
    };
    canvas.SetPenColor(canvas::Colour::Black);
    canvas.SetBrushColor(canvas::Colour::Black);
    const Point first = centre(path.front()), last = centre(path.back());
    canvas.MoveTo(first.x, first.y);
    // A line to each cell where the path turns, and to the last one.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const bool turns = i + 1 == path.size() ||
                           path[i + 1].x - path[i].x != path[i].x - path[i - 1].x ||
                           path[i + 1].y - path[i].y != path[i].y - path[i - 1].y;
        if (!turns) continue;
        const Point at = centre(path[i]);
        canvas.LineTo(at.x, at.y);
    }
    // Dots three units across, centred on the line's pixel squares.
    for (const Point& end : {first, last})
        canvas.Ellipse(end.x - 1, end.y - 1, end.x + 2, end.y + 2);
}

MazePlacement PlaceMaze(const SheetSetup& setup, int slot, int width, int height) {
    const QRectF box = SlotBox(setup, slot);
    const int markRows = VerticalMarkCells(setup), markColumns = HorizontalMarkCells(setup);
    const double cell = std::min({box.width() / (width + 2 * markColumns),
                                  (box.height() - kTitleHeight) / (height + 2 * markRows),
                                  kMaxCellMm * kPointsPerMm});
    const double left = box.left() + (box.width() - (width + 2 * markColumns) * cell) / 2;
    const double top =
        box.top() + (box.height() - kTitleHeight - (height + 2 * markRows) * cell) / 2;
    return {{left + markColumns * cell, top + kTitleHeight + markRows * cell}, cell};
}

QSize LargestReadable(const SheetSetup& setup) {
    const QRectF box = SlotBox(setup, 0);
    const double cell = kMinReadableCellMm * kPointsPerMm;
    return {static_cast<int>(std::floor(box.width() / cell)) - 2 * HorizontalMarkCells(setup),
            static_cast<int>(std::floor((box.height() - kTitleHeight) / cell)) -
                2 * VerticalMarkCells(setup)};
}

int SheetPageCount(int mazes, int perPage) {
    return 2 * ((mazes + perPage - 1) / perPage);
}

QByteArray SheetPdf(const SheetSetup& setup, const std::vector<SheetMaze>& mazes,
                    const PageProgress& progress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(setup.paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(kDpi);
        writer.setCreator(QStringLiteral("mazekit"));
        if (!mazes.empty()) writer.setTitle(QStringLiteral("Mazes: %1").arg(mazes.front().title));
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        const int pages = SheetPageCount(static_cast<int>(mazes.size()), setup.perPage);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) writer.newPage();
            painter.resetTransform();
            painter.scale(kDpi / 72.0, kDpi / 72.0);  // points from here on
            const bool answer = page >= pages / 2;
            const int first = (answer ? page - pages / 2 : page) * setup.perPage;
            DrawPage(painter, setup, mazes, first, answer, page + 1, pages);
            if (progress) progress(page + 1, pages);
        }
        painter.end();
    }
    QByteArray pdf = buffer.data();
    FixCreationDate(pdf);

    return pdf;
}

core::SaveResult WriteSheet(const std::string& fileName, const SheetSetup& setup,
                            const std::vector<SheetMaze>& mazes, const PageProgress& progress) {
    const QByteArray pdf = SheetPdf(setup, mazes, progress);
    if (pdf.isEmpty()) return {false, {core::SaveFailureKind::Other, ENOMEM}};
    return platform::SavePictureFile(fileName,
                                     {pdf.constData(), static_cast<std::size_t>(pdf.size())});
}

}  // namespace mazekit
