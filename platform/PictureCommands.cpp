/*
 * Implements printing, saving and copying of a window's RecordedCanvas and attaches them to the
 * window as shortcuts and a context menu. AddPictureCommands makes three QActions. Each one first
 * asks ShownMaze and runs only when it gets a size, and the context menu reuses the same actions.
 * Printing goes through DrawPrintedPage, which sets a transform that maps the drawn part of the
 * canvas onto the page and then replays the recorded shapes into a PainterCanvas. Saving either
 * writes the window's own SVG text, replays the shapes into an SVG painter, or encodes the shown
 * image as PNG. All saving goes through the save helpers in PictureFile.
 */
#include "PictureCommands.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <array>

#include "Dialogs.h"
#include "ImageView.h"
#include "PainterCanvas.h"
#include "PictureFile.h"
#include "SaveFailures.h"

namespace platform {

namespace {

constexpr double kMarginMm = 10;
// The title's font is measured against the painter's device, so its height comes out in that
// device's pixels, like the margin.
constexpr double kTitlePoints = 9;

// The context the commands' texts are translated in.
class PictureCommands {
    Q_DECLARE_TR_FUNCTIONS(platform::PictureCommands)
};

// On paper the window's face colour is the paper's.
QColor PrintedColour(Colour colour) {
    // Every other colour maps exactly as it does on screen.
    return colour == Colour::BtnFace ? QColor(Qt::white) : ToQColor(colour);
}

// canvas Rect holds edges with right and bottom exclusive; QRect wants a width and height.
QRect ToQRect(const Rect& box) {
    return {box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
}

}  // namespace

QString PictureTitle(const char* program, MazeSize size) {
    return PictureCommands::tr("%1, лабиринт %2 × %3")
        .arg(QString::fromUtf8(program))
        .arg(size.width)
        .arg(size.height);
}

void DrawPrintedPage(QPainter& painter, const QRect& page, const RecordedCanvas& picture,
                     const QString& title) {
    // The clamp to 1 keeps a device reporting 0 dpi from collapsing the margin arithmetic into
    // nonsense.
    const int dpi = std::max(1, painter.device()->logicalDpiY());
    const int margin = static_cast<int>(kMarginMm / 25.4 * dpi);
    const QRect area = page.adjusted(margin, margin, -margin, -margin);
    QFont font = painter.font();
    font.setPointSizeF(kTitlePoints);
    const QFontMetrics metrics(font, painter.device());
    const int titleHeight = metrics.height();
    const int gap = titleHeight / 2;

    Rect drawn = picture.DrawnBounds();
    // Nothing drawn means the whole canvas is printed, which also keeps the divisors below nonzero
    // for a canvas with a size.
    if (drawn == Rect{}) drawn = {0, 0, picture.Width(), picture.Height()};
    const QRect shown = ToQRect(drawn);
    // The smaller fit wins, and the result is clamped at 0 when the margins and title leave no
    // room. Example: an area of 4000 × 6000, shown 400 × 300, title 100 and gap 50 gives min(10,
    // 5850 / 300 = 19.5) = 10, so the picture is 4000 × 3000.
    const double scale = std::max(
        0.0, std::min(static_cast<double>(area.width()) / shown.width(),
                      static_cast<double>(area.height() - titleHeight - gap) / shown.height()));
    const double width = shown.width() * scale, height = shown.height() * scale;
    // Title and picture together, centred on the page.
    const double left = area.left() + (area.width() - width) / 2;
    // The title, gap and picture are centred vertically as one block; the title box spans the full
    // area width and is centred horizontally by its alignment flag.
    const double top = area.top() + (area.height() - titleHeight - gap - height) / 2;

    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), top, area.width(), titleHeight),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    // Qt applies the last transform to a point first: a point is shifted so the drawn bounds start
    // at 0, then scaled, then moved to the page position. The clip keeps shapes outside the drawn
    // bounds off the page.
    painter.translate(left, top + titleHeight + gap);
    painter.scale(scale, scale);
    painter.translate(-shown.left(), -shown.top());
    painter.setClipRect(shown);
    PainterCanvas canvas(painter, picture.Width(), picture.Height(), PrintedColour);
    picture.Replay(canvas);
    // This undoes the font, pen, transforms and clip, so the caller's painter is left as it was.
    painter.restore();
}

void PrintPicture(QWidget* window, const RecordedCanvas& picture, const QString& title,
                  const QString& name) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // Printing to a file offers the current folder, where the maze file is,
    // not the home folder. Naming a PDF file switches the printer to PDF: the
    // printer the dialog starts on is put back.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(QDir::current().absoluteFilePath(name + QStringLiteral(".pdf")));
    printer.setOutputFormat(format);
    // A cancelled dialog ends the command silently.
    if (!AskPrinter(printer, window)) return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowError(PictureCommands::tr("Рисунок не напечатан: принтер не удалось подготовить."));
        return;
    }
    // The painter's origin is already the paintable area's corner, so only its size is passed on.
    const QRect paintable = printer.pageLayout().paintRectPixels(printer.resolution());
    DrawPrintedPage(painter, QRect(QPoint(0, 0), paintable.size()), picture, title);
    painter.end();
}

void SavePictureAs(QWidget* window, const RecordedCanvas& picture, const QString& name,
                   const std::function<std::string()>& svgText) {
    // Index 0 is PNG and 1 is SVG, in the same order as the filters, so answer.filter can index
    // this array.
    const std::array endings{QStringLiteral(".png"), QStringLiteral(".svg")};
    const SaveFileQuestion question{
        PictureCommands::tr("Сохранить рисунок"),
        name + endings[0],
        {PictureCommands::tr("Рисунок PNG (*.png)"), PictureCommands::tr("Рисунок SVG (*.svg)")},
    };
    const SaveFileAnswer answer = AskSaveFileName(question, window);
    if (answer.path.isEmpty()) return;
    // The name's own ending decides; a name without one gets the chosen filter's.
    QString path = answer.path;
    // For example, "maze.SVG" saves as SVG; "maze" with the SVG filter becomes "maze.svg";
    // "maze.jpg" with the PNG filter becomes "maze.jpg.png".
    bool svg = path.endsWith(endings[1], Qt::CaseInsensitive);
    if (!svg && !path.endsWith(endings[0], Qt::CaseInsensitive)) {
        svg = answer.filter == 1;
        path += endings[svg ? 1 : 0];
    }
    // encodeName gives the bytes the file system expects for this name, which is the form core's
    // save takes.
    const std::string fileName = QFile::encodeName(path).toStdString();
    const int width = picture.Width(), height = picture.Height();
    // SVG with a window-supplied text writes that text; SVG without one replays the shapes at the
    // canvas size; PNG always encodes the image's pixels.
    const core::SaveResult result =
        svg && svgText ? SavePictureFile(fileName, svgText())
        : svg          ? SavePicture(fileName, PictureFormat::Svg, QSize(width, height),
                                     [&](QPainter& painter) {
                                // With no colour map, ToQColor keeps the window's face colour,
                                // unlike the printed page.
                                PainterCanvas canvas(painter, width, height);
                                picture.Replay(canvas);
                            })
                       : SavePngFile(fileName, picture.Image());
    // A failed save reports through the shared save-failure box, tagged as a picture.
    if (!result.ok) ShowSaveFailure(result.failure, fileName, SavedFile::Picture);
}

void CopyPicture(const RecordedCanvas& picture) {
    QGuiApplication::clipboard()->setImage(picture.Image());
}

void AddPictureCommands(QWidget* window, ImageView* view, const char* program, ShownMaze shown) {
    // Each action belongs to the window and is added to it, so its shortcut works anywhere in the
    // window. The handler captures view, shown and run by value because add's parameters go away
    // when it returns.
    auto add = [&](const QString& text, const QKeySequence& keys,
                   std::function<void(const RecordedCanvas&, MazeSize)> run) {
        auto* action = new QAction(text, window);
        action->setShortcut(keys);
        QObject::connect(action, &QAction::triggered, window, [view, shown, run] {
            // shown() is asked at every trigger; while it yields nothing, the shortcut does
            // nothing.
            if (const std::optional<MazeSize> size = shown()) run(view->Canvas(), *size);
        });
        window->addAction(action);
        return action;
    };
    // The list order is the context menu's order.
    const QList<QAction*> actions{
        add(PictureCommands::tr("Печать…"), QKeySequence(Qt::CTRL | Qt::Key_P),
            [window, program](const RecordedCanvas& picture, MazeSize size) {
                PrintPicture(window, picture, PictureTitle(program, size),
                             QString::fromUtf8(program));
            }),
        add(PictureCommands::tr("Сохранить рисунок…"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            [window, program](const RecordedCanvas& picture, MazeSize) {
                SavePictureAs(window, picture, QString::fromUtf8(program));
            }),
        add(PictureCommands::tr("Копировать рисунок"), QKeySequence(Qt::CTRL | Qt::Key_C),
            [](const RecordedCanvas& picture, MazeSize) { CopyPicture(picture); }),
    };
    // The menu always opens, so the commands can be seen; while they may not
    // run it shows them greyed out (copies, so the shortcuts stay as they are).
    // It does not hold up a build's message pass: it is shown and left to
    // close by itself.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Every request builds a new menu, which WA_DeleteOnClose frees after closing; the greyed
    // copies belong to the menu and go with it.
    QObject::connect(view, &QWidget::customContextMenuRequested, view,
                     [view, shown, actions](const QPoint& at) {
                         // Asked once per opening, so all three entries share one state.
                         const bool enabled = shown().has_value();
                         auto* menu = new QMenu(view);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         for (QAction* action : actions) {
                             if (enabled) {
                                 menu->addAction(action);
                                 continue;
                             }
                             QAction* greyed = menu->addAction(action->text());
                             greyed->setShortcut(action->shortcut());
                             greyed->setEnabled(false);
                         }
                         menu->popup(view->mapToGlobal(at));
                     });
}

}  // namespace platform
