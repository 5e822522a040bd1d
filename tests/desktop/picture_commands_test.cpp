// Print, save the picture and copy the picture, in each of the three windows:
// from the drawing's context menu and the shortcuts, with the print and file
// dialogs answered by the harness.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Depth1.h"
#include "Eller.h"
#include "GridView.h"
#include "ImageView.h"
#include "RecordingCanvas.h"
#include "RowView.h"
#include "SpinEdit.h"
#include "WindowHarness.h"
#include "WindowTest.h"
#include "labir.h"

namespace {

using canvas::RecordingCanvas;
using Segments = std::vector<RecordingCanvas::Segment>;

// One of the three windows, as the picture commands see it.
struct Program {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;  // a fresh window, fixed seed
    // Builds a maze and marks a path: the picture shows walls and dots.
    std::function<void(QWidget&)> buildAndSolve;
    std::function<platform::ImageView*(QWidget&)> picture;
    // The walls the window's own drawing routine draws for the maze it holds.
    std::function<Segments(QWidget&)> walls;
};

void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

template <class Form>
Form& As(QWidget& window) {
    return static_cast<Form&>(window);
}

void Click(QPushButton* button) {
    testing_support::WindowHarness::Click(button);
}

const Program kPrograms[] = {
    {"mazeloom", [] { return std::make_unique<mazeloom::TForm1>(7u); },
     [](QWidget& window) {
         auto& form = As<mazeloom::TForm1>(window);
         form.SpinEdit1->SetValue(20);
         form.SpinEdit2->SetValue(15);
         Click(form.Button2);
         Click(form.Button3);
     },
     [](QWidget& window) { return As<mazeloom::TForm1>(window).Screen; },
     [](QWidget& window) {
         const auto& form = As<mazeloom::TForm1>(window);
         RecordingCanvas walls;
         core::ShowMaze(walls, form.MazeGrid, form.MazeGrid.Width(), form.MazeGrid.Height(),
                        form.CellSize, form.MazeOffset);
         return walls.Segments();
     }},
    {"delvemaze", [] { return std::make_unique<delvemaze::TForm1>(7u); },
     [](QWidget& window) {
         auto& form = As<delvemaze::TForm1>(window);
         form.SpinEdit1->SetValue(16);
         form.SpinEdit2->SetValue(12);
         Click(form.BtGo);
         Click(form.BtChemin);
     },
     [](QWidget& window) { return As<delvemaze::TForm1>(window).Laby; },
     [](QWidget& window) {
         const auto& form = As<delvemaze::TForm1>(window);
         RecordingCanvas walls;
         core::ShowMaze(walls, form.State->MazeGrid, form.State->MazeWidth, form.State->MazeHeight,
                        form.CellSize, form.MazeOffset);
         return walls.Segments();
     }},
    {"rowmaze", [] { return std::make_unique<rowmaze::TForm1>(7u); },
     [](QWidget& window) {
         auto& form = As<rowmaze::TForm1>(window);
         form.SpinEdit1->SetValue(14);
         form.SpinEdit2->SetValue(10);
         Click(form.Button1);
         Click(form.Button5);
     },
     [](QWidget& window) { return As<rowmaze::TForm1>(window).DrawingArea; },
     [](QWidget& window) {
         RecordingCanvas walls;
         rowmaze::DrawMazeRows(As<rowmaze::TForm1>(window).State(), walls);
         return walls.Segments();
     }},
};

// What the picture's record draws when it is drawn again, as the printer and
// the SVG writer get it.
struct Replayed {
    Segments lines;
    std::vector<canvas::Rect> dots;
};

Replayed Replay(const platform::RecordedCanvas& picture) {
    RecordingCanvas target(picture.Width(), picture.Height());
    picture.Replay(target);
    return {target.Segments(), target.Ellipses()};
}

QImage Rgb(const QImage& image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1);
    return rgb;
}

std::string ReadBytes(const QString& path) {
    return testing_support::ReadFileText(QFile::encodeName(path).toStdString());
}

// The page content of a PDF: its compressed streams inflated.
std::string PdfContent(const std::string& pdf) {
    std::string content;
    const std::string open = "stream", close = "endstream";
    for (std::size_t at = pdf.find(open); at != std::string::npos; at = pdf.find(open, at)) {
        const std::size_t dictionary = pdf.rfind("<<", at);
        std::size_t begin = at + open.size();
        begin += pdf.compare(begin, 2, "\r\n") == 0 ? 2 : 1;
        const std::size_t end = pdf.find(close, begin);
        if (end == std::string::npos) break;
        at = end + close.size();
        if (dictionary == std::string::npos ||
            pdf.substr(dictionary, begin - dictionary).find("/FlateDecode") == std::string::npos)
            continue;
        QByteArray packed("\x00\x10\x00\x00", 4);  // a first guess at the size; it grows
        packed.append(pdf.data() + begin, static_cast<qsizetype>(end - begin));
        content += qUncompress(packed).toStdString();
    }
    return content;
}

int CountMatches(const std::string& text, const char* pattern) {
    auto match = QRegularExpression(pattern, QRegularExpression::MultilineOption)
                     .globalMatch(QString::fromStdString(text));
    int count = 0;
    for (; match.hasNext(); match.next())
        ++count;
    return count;
}

QString PdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {pdf, "-"});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

constexpr int kPageDpi = 36;

// The page as the reader shows it, in grey, at kPageDpi.
QImage PdfPage(const QString& pdf) {
    QProcess::execute("pdftoppm", {"-png", "-gray", "-r", QString::number(kPageDpi), "-singlefile",
                                   pdf, pdf + "-page"});
    return QImage(pdf + "-page.png").convertToFormat(QImage::Format_Grayscale8);
}

// The box of the dark pixels of a page: what was printed.
QRect PrintedBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.constScanLine(y)[x] < 128) box |= QRect(x, y, 1, 1);
    return box;
}

// Asks for the context menu of `view`, as a right click does; the menu shown, if any.
QMenu* OpenContextMenu(QWidget* view) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(30, 30),
                            view->mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(view, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// What an open menu offers, each entry as "text (keys)", and which entries
// are enabled. The menu is closed afterwards and its window active again, as
// a window manager would leave it (the offscreen platform leaves none active).
struct MenuEntries {
    QStringList entries;
    QList<bool> enabled;
};

MenuEntries ReadAndClose(QMenu* menu) {
    MenuEntries shown;
    for (const QAction* action : menu->actions()) {
        shown.entries << action->text() + " (" +
                             action->shortcut().toString(QKeySequence::PortableText) + ")";
        shown.enabled << action->isEnabled();
    }
    QWidget* window = menu->parentWidget()->window();
    menu->close();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return shown;
}

const QStringList kMenuEntries{"Печать… (Ctrl+P)", "Сохранить рисунок… (Ctrl+Shift+S)",
                               "Копировать рисунок (Ctrl+C)"};

// The lines of an SVG document, as the points of its polylines.
std::vector<QLineF> SvgLines(const std::string& svg) {
    static const QRegularExpression polyline(
        R"(<polyline[^>]* points="([-\d.e]+),([-\d.e]+) ([-\d.e]+),([-\d.e]+) ")");
    std::vector<QLineF> lines;
    for (auto match = polyline.globalMatch(QString::fromStdString(svg)); match.hasNext();) {
        const auto found = match.next();
        lines.emplace_back(found.captured(1).toDouble(), found.captured(2).toDouble(),
                           found.captured(3).toDouble(), found.captured(4).toDouble());
    }
    return lines;
}

// Where a one-pixel pen must run to paint the pixel squares of each line (the
// squares from the start up to the end point, left out): through the squares'
// centres across the line, from the start square's near edge to the end
// square's near edge along it.
std::vector<QLineF> PixelCentreLines(const Segments& segments) {
    std::vector<QLineF> lines;
    for (const auto& line : segments) {
        const double ux = (line.x2 > line.x1) - (line.x2 < line.x1);
        const double uy = (line.y2 > line.y1) - (line.y2 < line.y1);
        lines.emplace_back(line.x1 + 0.5 - ux / 2, line.y1 + 0.5 - uy / 2, line.x2 + 0.5 - ux / 2,
                           line.y2 + 0.5 - uy / 2);
    }
    return lines;
}

class PictureCommands : public ::testing::TestWithParam<Program> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(harness_.Ready());
        QApplication::setQuitOnLastWindowClosed(false);
        window = GetParam().make();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QGuiApplication::clipboard()->setText("untouched");
    }

    platform::RecordedCanvas& Picture() { return GetParam().picture(*window)->Canvas(); }

    void Press(QKeySequence keys) { QTest::keySequence(window.get(), keys); }
    void PressPrint() { Press(QKeySequence(Qt::CTRL | Qt::Key_P)); }
    void PressSave() { Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)); }
    void PressCopy() { Press(QKeySequence(Qt::CTRL | Qt::Key_C)); }

    QMenu* OpenMenu() { return OpenContextMenu(GetParam().picture(*window)); }

    // The file dialog answers `name` in the working directory with `filter`.
    void AnswerSave(const QString& name, int filter = 0) {
        harness_.saveAnswer = [=](const platform::SaveFileQuestion&) {
            return platform::SaveFileAnswer{QDir::current().filePath(name), filter};
        };
    }

    testing_support::WindowHarness harness_;
    std::unique_ptr<QWidget> window;
};

TEST_P(PictureCommands, TheMenuOffersTheThreeCommandsWithTheirShortcuts) {
    GetParam().buildAndSolve(*window);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const MenuEntries shown = ReadAndClose(menu);
    EXPECT_EQ(shown.entries, kMenuEntries);
    EXPECT_EQ(shown.enabled, QList<bool>({true, true, true}));
    PressCopy();  // the shortcuts still work
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

TEST_P(PictureCommands, PrintDrawsTheShownPictureAsVectorsOnAPdfPrinter) {
    GetParam().buildAndSolve(*window);
    const QString pdf = QDir::current().filePath("page.pdf");
    harness_.printAnswer = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    // From the menu: its first entry.
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    menu->close();
    ASSERT_EQ(harness_.printDialogs, 1);
    EXPECT_TRUE(harness_.shown.empty());

    // What the printer is given: the window's walls, line for line, and its dots.
    const Replayed replayed = Replay(Picture());
    const Segments walls = GetParam().walls(*window);
    ASSERT_FALSE(walls.empty());
    EXPECT_EQ(replayed.lines, walls);
    EXPECT_FALSE(replayed.dots.empty());

    // A PDF of paths, one stroke per line, curves for the dots, and no image.
    const std::string bytes = ReadBytes(pdf);
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
    const std::string content = PdfContent(bytes);
    EXPECT_EQ(CountMatches(content, R"( m\n[^\n]* l\nS$)"),
              static_cast<int>(replayed.lines.size()));
    EXPECT_EQ(CountMatches(content, R"( c\nh\nB\*$)"), static_cast<int>(replayed.dots.size()));
    const QString title =
        QString("%1, лабиринт").arg(GetParam().name);  // the program's name and the size
    EXPECT_TRUE(PdfText(pdf).contains(title)) << PdfText(pdf).toStdString();

    // Title and picture centred on the page, the picture as wide as the page
    // allows (these mazes are wider than tall): the page less its margins.
    const QImage page = PdfPage(pdf);
    ASSERT_FALSE(page.isNull());
    const QRect printed = PrintedBox(page);
    const int mm30 = 30 * kPageDpi * 10 / 254;
    EXPECT_NEAR(printed.left(), page.width() - 1 - printed.right(), 2);
    EXPECT_NEAR(printed.top(), page.height() - 1 - printed.bottom(), 3);
    EXPECT_GT(printed.width(), page.width() - 2 * mm30);

    // Ctrl+P asks again; a cancelled dialog prints nothing.
    QFile::remove(pdf);
    harness_.printAnswer = nullptr;
    PressPrint();
    EXPECT_EQ(harness_.printDialogs, 2);
    EXPECT_FALSE(QFile::exists(pdf));

    // A printer that cannot start is told in the error box.
    harness_.printAnswer = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::current().filePath("no such folder/page.pdf"));
        return true;
    };
    PressPrint();
    ASSERT_EQ(harness_.shown.size(), 1u);
    EXPECT_EQ(harness_.shown[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(harness_.shown[0].text.startsWith("Рисунок не напечатан"));
}

// Printing to a file offers the current folder, as the other files the
// programs write go there; the printer the dialog starts on stays the default
// one (naming a PDF file alone would switch it to PDF).
TEST_P(PictureCommands, PrintToFileOffersTheCurrentFolderAndKeepsTheDefaultPrinter) {
    GetParam().buildAndSolve(*window);
    const QPrinter fresh(QPrinter::HighResolution);
    harness_.printAnswer = [&](QPrinter& printer) {
        EXPECT_EQ(printer.outputFileName(),
                  QDir::current().absoluteFilePath(QString(GetParam().name) + ".pdf"));
        EXPECT_EQ(printer.outputFormat(), fresh.outputFormat());
        EXPECT_EQ(printer.printerName(), fresh.printerName());
        return false;
    };
    PressPrint();
    EXPECT_EQ(harness_.printDialogs, 1);
}

TEST_P(PictureCommands, SavePictureWritesThePngShownAndAnSvgOfItsLines) {
    GetParam().buildAndSolve(*window);
    AnswerSave("picture.png");
    PressSave();
    ASSERT_EQ(harness_.saveDialogs, 1);
    const QImage png(QDir::current().filePath("picture.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(Rgb(png), Rgb(Picture().Image()));

    // A name without an ending takes the chosen filter's: SVG.
    AnswerSave("picture", 1);
    PressSave();
    const std::string svg = ReadBytes(QDir::current().filePath("picture.svg"));
    ASSERT_FALSE(svg.empty());
    const Replayed replayed = Replay(Picture());
    EXPECT_EQ(SvgLines(svg), PixelCentreLines(replayed.lines));
    EXPECT_EQ(CountMatches(svg, "<(circle|ellipse) "), static_cast<int>(replayed.dots.size()));
    EXPECT_TRUE(harness_.shown.empty());
}

TEST_P(PictureCommands, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
    GetParam().buildAndSolve(*window);
    const std::string old = "old picture";
    testing_support::WriteFileText("kept.png", old);
    ASSERT_EQ(::chmod("kept.png", 0444), 0);
    AnswerSave("kept.png");
    PressSave();
    ASSERT_EQ(harness_.shown.size(), 1u);
    EXPECT_EQ(harness_.shown[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(harness_.shown[0].text.startsWith("Файл рисунка «"))
        << harness_.shown[0].text.toStdString();
    EXPECT_TRUE(harness_.shown[0].text.contains("kept.png"));
    EXPECT_EQ(testing_support::ReadFileText("kept.png"), old);
}

TEST_P(PictureCommands, CopyPutsTheShownImageOnTheClipboard) {
    GetParam().buildAndSolve(*window);
    PressCopy();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(Rgb(copied), Rgb(Picture().Image()));
}

TEST_P(PictureCommands, BeforeAMazeIsShownTheMenuGreysTheCommandsOutAndNothingRuns) {
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    const MenuEntries shown = ReadAndClose(menu);
    EXPECT_EQ(shown.entries, kMenuEntries);
    EXPECT_EQ(shown.enabled, QList<bool>({false, false, false}));
    PressPrint();
    PressSave();
    PressCopy();
    EXPECT_EQ(harness_.printDialogs, 0);
    EXPECT_EQ(harness_.saveDialogs, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");

    // Once a maze is shown, the same keys answer.
    GetParam().buildAndSolve(*window);
    PressCopy();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

TEST_P(PictureCommands, CopyInAFocusedSizeFieldCopiesItsText) {
    GetParam().buildAndSolve(*window);
    auto* field = window->findChild<platform::SpinEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), field->text());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

INSTANTIATE_TEST_SUITE_P(Windows, PictureCommands, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// The workbench lets messages through while a build grows: the commands must
// wait for it, and work again once it is done.
class WorkbenchPictureCommands : public testing_support::WindowTest<mazeloom::TForm1> {
  protected:
    void Prepare(mazeloom::TForm1& window) override {
        window.SetGrowth(mazeloom::TForm1::Growth::EveryStep);
    }
};

TEST_F(WorkbenchPictureCommands, NothingHappensWhileABuildGrows) {
    Build(form->Button1, 10, 10);  // a maze is held: the next build is shown growing
    QGuiApplication::clipboard()->setText("untouched");
    harness_.printAnswer = [](QPrinter&) { return false; };
    bool growing = false;
    MenuEntries menu;
    QTimer::singleShot(0, form.get(), [&] {
        if (QMenu* open = OpenContextMenu(form->Screen)) menu = ReadAndClose(open);
        for (const QKeySequence& keys :
             {QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
              QKeySequence(Qt::CTRL | Qt::Key_C)})
            QTest::keySequence(form.get(), keys);
        growing = form->Building();
    });
    Build(form->Button2, 12, 12);
    ASSERT_TRUE(growing);
    EXPECT_EQ(menu.entries, kMenuEntries);
    EXPECT_EQ(menu.enabled, QList<bool>({false, false, false}));
    EXPECT_EQ(harness_.printDialogs + harness_.saveDialogs, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched");

    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(harness_.printDialogs, 1);
}

}  // namespace
