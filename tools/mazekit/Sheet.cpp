#include "Sheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>

#include "Difficulty.h"
#include "GridView.h"
#include "PainterCanvas.h"
#include "PictureFile.h"
#include "Runs.h"

namespace mazekit {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMarginMm = 15;
constexpr double kSlotGapMm = 10;
constexpr double kMaxCellMm = 12;  // small mazes on a big slot stay a sensible size
constexpr int kTitleSize = 11;
constexpr double kTitleLineHeight = 13;  // points from one title line to the next
constexpr double kTitleGap = 5;          // points between a title and its maze or arrows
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

// The points above each maze's mark room that its title is given, a little to spare above it.
double TitleRoom(const SheetSetup& setup) {
    return std::max(setup.titleLines, 1) * kTitleLineHeight + kTitleGap + 2;
}

// The answer's line is kAnswerUnits thick, with dots six units across at its ends.
constexpr int kCellUnits = kSheetCellUnits;
constexpr int kAnswerUnits = 2;
static_assert(kCellUnits % kAnswerUnits == 0);
constexpr int kDpi = 1200;

QSizeF PageSize(Paper paper) {
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter).size(QPageSize::Point);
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

// The arrow through the opening in `side` of `cell`: entering, from ten units outside the wall
// to two inside the cell; leaving, the other way. Its head lies in the gap, clear of the wall's
// ends, and it stays within the cell's width beyond the wall, which is all the room there is.
void OpeningArrow(canvas::Canvas& canvas, core::CellPos cell, int side, bool in) {
    const int outX = core::DirX[side], outY = core::DirY[side];
    // The point of the wall's line in the middle of the side.
    int wallX = core::CellCentre(cell.x, kCellUnits), wallY = core::CellCentre(cell.y, kCellUnits);
    if (outX != 0) wallX = kCellUnits * (cell.x + (outX > 0));
    if (outY != 0) wallY = kCellUnits * (cell.y + (outY > 0));
    constexpr int kOutside = 10, kInside = 2;
    const int outerX = wallX + kOutside * outX, outerY = wallY + kOutside * outY;
    const int innerX = wallX - kInside * outX, innerY = wallY - kInside * outY;
    if (in)
        Arrow(canvas, outerX, outerY, innerX, innerY);
    else
        Arrow(canvas, innerX, innerY, outerX, outerY);
}

// Which cells of the W x H area outside the mask join the space around the grid through other
// outside cells (the rest are holes in the shape), row by row; all of them without a mask.
std::vector<std::uint8_t> OpenAir(const core::Mask& mask, int width, int height) {
    const auto index = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    std::vector<std::uint8_t> air(static_cast<std::size_t>(width) * height, 0);
    if (mask.Empty()) return air;
    std::vector<core::CellPos> stack;
    const auto reach = [&](int x, int y) {
        if (!core::InArea(x, y, width, height) || mask.Inside(x, y) || air[index(x, y)]) return;
        air[index(x, y)] = 1;
        stack.push_back({x, y});
    };
    for (int x = 0; x < width; ++x) {
        reach(x, 0);
        reach(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        reach(0, y);
        reach(width - 1, y);
    }
    while (!stack.empty()) {
        const core::CellPos cell = stack.back();
        stack.pop_back();
        for (int d = 0; d < 4; ++d)
            reach(cell.x + core::DirX[d], cell.y + core::DirY[d]);
    }
    return air;
}

// OpeningSide with the open air already found.
int SideOf(const SheetMaze& maze, core::CellPos cell, bool entrance,
           const std::vector<std::uint8_t>& air) {
    enum Side { East, North, West, South };  // as core::DirX and core::DirY
    static constexpr Side kOrder[2][4] = {{East, South, West, North}, {West, North, East, South}};
    const Side(&order)[4] = kOrder[entrance];
    int hole = -1;
    for (Side side : order) {
        const int x = cell.x + core::DirX[side], y = cell.y + core::DirY[side];
        if (!core::InArea(x, y, maze.width, maze.height)) return side;
        if (core::InMaze(maze.mask, x, y)) continue;
        if (air[static_cast<std::size_t>(y) * maze.width + x]) return side;
        if (hole < 0) hole = side;
    }
    return hole >= 0 ? hole : order[3];
}

// The walls, each straight run one line with its end point, so that corners close. A side is
// drawn when a cell of the maze lies on one side of it (any cell without a mask) and it is
// closed: a side on the border always is, but where an end's opening is cut.
void DrawWalls(canvas::Canvas& canvas, const SheetMaze& maze,
               const std::array<std::pair<core::CellPos, int>, 2>& openings) {
    const int width = maze.width, height = maze.height;
    const auto inMaze = [&](int x, int y) {
        return core::InArea(x, y, width, height) && core::InMaze(maze.mask, x, y);
    };
    // The side between (x, y) and the cell one step in direction d.
    const auto closed = [&](int x, int y, int d) {
        const int nx = x + core::DirX[d], ny = y + core::DirY[d];
        if (!inMaze(x, y) && !inMaze(nx, ny)) return false;
        for (const auto& [cell, side] : openings) {
            if (cell == core::CellPos{x, y} && side == d) return false;
            if (cell == core::CellPos{nx, ny} && side == (d + 2) % 4) return false;
        }
        if (!core::InArea(x, y, width, height) || !core::InArea(nx, ny, width, height)) return true;
        return d == 1 ? maze.grid(x, y).North != 0 : maze.grid(x, y).West != 0;
    };
    const auto at = [](int gridLine) { return gridLine * kCellUnits; };
    canvas.SetPenColor(canvas::Colour::Black);
    for (int y = 0; y <= height; ++y)
        ForEachRun(
            width, [&](int x) { return closed(x, y, 1); },
            [&](int x, int end) {
                canvas.MoveTo(at(x), at(y));
                canvas.LineTo(at(end) + 1, at(y));
            });
    for (int x = 0; x <= width; ++x)
        ForEachRun(
            height, [&](int y) { return closed(x, y, 2); },
            [&](int y, int end) {
                canvas.MoveTo(at(x), at(y));
                canvas.LineTo(at(x), at(end) + 1);
            });
}

void DrawMaze(QPainter& painter, const SheetSetup& setup, const MazePlacement& place,
              const SheetMaze& maze, bool answer) {
    painter.save();
    painter.translate(place.origin);
    painter.scale(place.cell / kCellUnits, place.cell / kCellUnits);
    platform::PainterCanvas canvas(painter, maze.width * kCellUnits + 1,
                                   maze.height * kCellUnits + 1);
    DrawSheetMaze(canvas, setup, maze);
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

// The title font's measures, in points as the painter draws: layout and drawing use the same.
QFontMetricsF TitleMetrics() {
    return QFontMetricsF(TextFont(kTitleSize));
}

// Pieces broken into lines no wider than `width`, each line as long as the next piece allows.
// A piece wider than a line stands alone on its line.
QStringList Wrap(const std::vector<TitlePiece>& pieces, const QFontMetricsF& metrics,
                 double width) {
    QStringList lines;
    QString line;
    for (const TitlePiece& piece : pieces) {
        const QString longer = line.isEmpty() ? piece.text : line + u' ' + piece.text;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
        } else {
            lines.append(line);
            line = piece.text;
        }
    }
    if (!line.isEmpty()) lines.append(line);
    return lines;
}

// The lines of a title in `width`: at most `most` where shortening its shortenable piece
// (never to less than "…") can do it, that piece kept as long as it can be. A shorter piece never
// takes more lines, so the longest that fits is found by halving.
QStringList FitTitle(std::vector<TitlePiece> pieces, const QFontMetricsF& metrics, double width,
                     int most) {
    const auto shortenable = std::find_if(pieces.begin(), pieces.end(),
                                          [](const TitlePiece& piece) { return piece.mayShorten; });
    if (shortenable == pieces.end()) return Wrap(pieces, metrics, width);
    const QString whole = shortenable->text;
    const auto shortened = [&](double room) {
        const QString text = metrics.elidedText(whole, Qt::ElideMiddle, room);
        return text.isEmpty() ? QStringLiteral("…") : text;
    };
    shortenable->text = shortened(width);
    QStringList lines = Wrap(pieces, metrics, width);
    if (lines.size() <= most) return lines;
    double fits = 0, fails = metrics.horizontalAdvance(shortenable->text);
    shortenable->text = shortened(fits);
    lines = Wrap(pieces, metrics, width);
    if (lines.size() > most) return lines;  // too long even so: more lines, nothing cut
    while (fails - fits > 0.5) {
        const double room = (fits + fails) / 2;
        shortenable->text = shortened(room);
        if (Wrap(pieces, metrics, width).size() <= most)
            fits = room;
        else
            fails = room;
    }
    shortenable->text = shortened(fits);
    return Wrap(pieces, metrics, width);
}

// A whole title: the maze's number and its pieces, and on the answer page "— answer" with the
// difficulty when there is one.
std::vector<TitlePiece> TitlePieces(const std::vector<TitlePiece>& maze, int number, bool answer,
                                    std::optional<int> difficulty = std::nullopt,
                                    analysis::DifficultyBand band = {}) {
    std::vector<TitlePiece> pieces{{QStringLiteral("%1.").arg(number)}};
    pieces.insert(pieces.end(), maze.begin(), maze.end());
    if (!answer) return pieces;
    pieces.push_back({difficulty ? QStringLiteral("— answer,") : QStringLiteral("— answer")});
    if (difficulty)
        pieces.push_back({QStringLiteral("difficulty %1 (%2)")
                              .arg(*difficulty)
                              .arg(QString::fromUtf8(analysis::BandName(band)))});
    return pieces;
}

void DrawPage(QPainter& painter, const SheetSetup& setup, const std::vector<SheetMaze>& mazes,
              int first, bool answer, int page, int pages) {
    painter.setPen(Qt::black);
    for (int slot = 0; slot < setup.perPage && first + slot < static_cast<int>(mazes.size());
         ++slot) {
        const SheetMaze& maze = mazes[static_cast<std::size_t>(first + slot)];
        painter.setFont(TextFont(kTitleSize));
        painter.setPen(Qt::black);
        const double ascent = TitleMetrics().ascent();
        for (const TitleLine& line : LayOutTitle(setup, slot, maze, first + slot + 1, answer))
            painter.drawText(QPointF(line.box.left(), line.box.top() + ascent), line.text);
        DrawMaze(painter, setup, PlaceMaze(setup, slot, maze.width, maze.height), maze, answer);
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

QString TitleText(const std::vector<TitlePiece>& pieces) {
    QStringList words;
    for (const TitlePiece& piece : pieces)
        words.append(piece.text);
    return words.join(u' ');
}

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

int MostTitleLines(const SheetSetup& setup) {
    return setup.perPage == 4 ? 4 : 2;
}

int TitleLinesFor(const SheetSetup& setup, const std::vector<TitlePiece>& longest, int mazes) {
    const QFontMetricsF metrics = TitleMetrics();
    const double width = SlotBox(setup, 0).width();
    int lines = 1;
    // Digits are all as wide in the title's font: the largest number and figure are the widest.
    for (const analysis::DifficultyBand band :
         {analysis::DifficultyBand::Easy, analysis::DifficultyBand::Medium,
          analysis::DifficultyBand::Hard}) {
        std::vector<TitlePiece> pieces = TitlePieces(longest, mazes, true, 100, band);
        const int whole = static_cast<int>(Wrap(pieces, metrics, width).size());
        for (TitlePiece& piece : pieces)
            if (piece.mayShorten) piece.text = QStringLiteral("…");
        const int shortest = static_cast<int>(Wrap(pieces, metrics, width).size());
        lines = std::max({lines, shortest, std::min(whole, MostTitleLines(setup))});
    }
    return lines;
}

MazePlacement PlaceMaze(const SheetSetup& setup, int slot, int width, int height) {
    const QRectF box = SlotBox(setup, slot);
    const int markRows = VerticalMarkCells(setup), markColumns = HorizontalMarkCells(setup);
    const double title = TitleRoom(setup);
    const double cell =
        std::min({box.width() / (width + 2 * markColumns),
                  (box.height() - title) / (height + 2 * markRows), kMaxCellMm * kPointsPerMm});
    const double left = box.left() + (box.width() - (width + 2 * markColumns) * cell) / 2;
    const double top = box.top() + (box.height() - title - (height + 2 * markRows) * cell) / 2;
    return {{left + markColumns * cell, top + title + markRows * cell}, cell};
}

QSize LargestReadable(const SheetSetup& setup) {
    const QRectF box = SlotBox(setup, 0);
    const double cell = kMinReadableCellMm * kPointsPerMm;
    return {static_cast<int>(std::floor(box.width() / cell)) - 2 * HorizontalMarkCells(setup),
            static_cast<int>(std::floor((box.height() - TitleRoom(setup)) / cell)) -
                2 * VerticalMarkCells(setup)};
}

std::vector<TitleLine> LayOutTitle(const SheetSetup& setup, int slot, const SheetMaze& maze,
                                   int number, bool answer) {
    std::vector<TitlePiece> pieces = maze.difficulty
                                         ? TitlePieces(maze.title, number, answer, *maze.difficulty,
                                                       analysis::BandOf(*maze.difficulty))
                                         : TitlePieces(maze.title, number, answer);
    const QRectF box = SlotBox(setup, slot);
    const QFontMetricsF metrics = TitleMetrics();
    const QStringList lines = FitTitle(std::move(pieces), metrics, box.width(), setup.titleLines);
    const MazePlacement place = PlaceMaze(setup, slot, maze.width, maze.height);
    // The last line's descent just above the maze's room for arrows above it.
    const double bottom = place.origin.y() - VerticalMarkCells(setup) * place.cell - kTitleGap;
    const double height = metrics.ascent() + metrics.descent();
    std::vector<TitleLine> laid;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double width = metrics.horizontalAdvance(lines[i]);
        const double top = bottom - height - (lines.size() - 1 - i) * kTitleLineHeight;
        laid.push_back({lines[i], QRectF(box.center().x() - width / 2, top, width, height)});
    }
    return laid;
}

int OpeningSide(const SheetMaze& maze, core::CellPos cell, bool entrance) {
    return SideOf(maze, cell, entrance, OpenAir(maze.mask, maze.width, maze.height));
}

std::pair<core::CellPos, core::CellPos> SheetEnds(const SheetSetup& setup, const SheetMaze& maze) {
    if (setup.ends == Ends::Given) return {maze.entrance, maze.exit};
    return {{0, 0}, {maze.width - 1, maze.height - 1}};
}

void DrawSheetMaze(canvas::Canvas& canvas, const SheetSetup& setup, const SheetMaze& maze) {
    const auto [entrance, exit] = SheetEnds(setup, maze);
    const std::vector<std::uint8_t> air = OpenAir(maze.mask, maze.width, maze.height);
    const std::array<std::pair<core::CellPos, int>, 2> openings{
        std::pair{entrance, SideOf(maze, entrance, true, air)},
        std::pair{exit, SideOf(maze, exit, false, air)}};
    DrawWalls(canvas, maze, openings);
    OpeningArrow(canvas, openings[0].first, openings[0].second, true);
    OpeningArrow(canvas, openings[1].first, openings[1].second, false);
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
        if (!mazes.empty())
            writer.setTitle(QStringLiteral("Mazes: %1").arg(TitleText(mazes.front().title)));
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
