// What the three windows do alike, tested once over the three of them: a masked
// maze file loads as its cells and saves without its mask, a hostile file is
// refused keeping the maze held, a save that cannot write says why and keeps
// the file, and Return, Enter and Space press the focused button. Each window
// is reached through its role map; what it holds is read through WindowFacts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTest>
#include <filesystem>
#include <string>

#include "Application.h"
#include "DelvemazeRoles.h"
#include "Dialogs.h"
#include "HostileFiles.h"
#include "MaskedMazes.h"
#include "MazeFile.h"
#include "MazeloomRoles.h"
#include "RowFile.h"
#include "RowmazeRoles.h"
#include "WindowTest.h"

namespace {

using testing_support::Role;

// What a test reads of a window beyond its controls: the picture, the maze
// held (as the window keeps it, and as a wall grid), its size, and where a
// cell lies on the picture at the sizes loaded here (at most 50 a side).
template <class Form>
struct WindowFacts;

template <>
struct WindowFacts<mazeloom::TForm1> {
    using Form = mazeloom::TForm1;
    static constexpr const char* kName = "mazeloom";
    // A build shown growing draws every step at once, so no test waits for it.
    static void Prepare(Form& form) { form.SetGrowth(Form::Growth::EveryStep); }
    static QImage Picture(const Form& form) { return form.Screen->Canvas().Image().copy(); }
    static core::Maze Held(const Form& form) { return form.MazeGrid; }
    static core::Maze Grid(const Form& form) { return form.MazeGrid; }
    static QSize HeldSize(const Form& form) { return {form.HeldWidth, form.HeldHeight}; }
    static bool Ready(const Form& form) { return form.MazeReady; }
    static QRect Cell(const Form& form, int x, int y) {
        return {form.MazeOffset + 16 * x, form.MazeOffset + 16 * y, 16, 16};
    }
};

template <>
struct WindowFacts<delvemaze::TForm1> {
    using Form = delvemaze::TForm1;
    static constexpr const char* kName = "delvemaze";
    static void Prepare(Form&) {}
    static QImage Picture(const Form& form) { return form.Laby->Canvas().Image().copy(); }
    static core::Maze Held(const Form& form) { return form.State->MazeGrid; }
    static core::Maze Grid(const Form& form) { return form.State->MazeGrid; }
    static QSize HeldSize(const Form& form) {
        return {form.State->MazeWidth, form.State->MazeHeight};
    }
    static bool Ready(const Form& form) { return form.MazeReady; }
    static QRect Cell(const Form& form, int x, int y) {
        return {form.MazeOffset + 16 * x, form.MazeOffset + 16 * y, 16, 16};
    }
};

template <>
struct WindowFacts<rowmaze::TForm1> {
    using Form = rowmaze::TForm1;
    static constexpr const char* kName = "rowmaze";
    static void Prepare(Form&) {}
    static QImage Picture(const Form& form) { return form.Screen().Image().copy(); }
    // The rows, labels and all: what the window draws and saves.
    static rowmaze::RowTable Held(const Form& form) { return form.State().MazeRows; }
    static core::Maze Grid(const Form& form) { return rowmaze::SaveGrid(form.State()); }
    static QSize HeldSize(const Form& form) {
        return {form.State().MazeWidth, form.State().MazeHeight};
    }
    static bool Ready(const Form& form) { return form.State().MazeReady; }
    // Its rows are drawn 5 pixels a character across and 7 a row down, 3
    // characters and 2 rows a cell.
    static QRect Cell(const Form&, int x, int y) { return {10 + 15 * x, 16 + 14 * y, 15, 14}; }
};

template <class Form>
class ThreeWindows : public testing_support::WindowTest<Form> {
  protected:
    using Facts = WindowFacts<Form>;
    using Base = testing_support::WindowTest<Form>;

    void Prepare(Form& form) override { Facts::Prepare(form); }

    QImage Picture() const { return Facts::Picture(*this->form); }
    QSize HeldSize() const { return Facts::HeldSize(*this->form); }
    QSize FieldSize() const {
        return {this->Field(Role::Width)->Value(), this->Field(Role::Height)->Value()};
    }
    static QRgb PixelOf(const QImage& image, QPoint at) { return image.pixel(at) & 0xFFFFFFu; }
};

struct WindowNames {
    template <class Form>
    static std::string GetName(int) {
        return WindowFacts<Form>::kName;
    }
};

using Windows = ::testing::Types<mazeloom::TForm1, delvemaze::TForm1, rowmaze::TForm1>;
TYPED_TEST_SUITE(ThreeWindows, Windows, WindowNames);

TYPED_TEST(ThreeWindows, LoadOfAMaskedFileShowsItsCellsOutsideClosedAndSaveDropsTheMask) {
    // The outside cells are closed in the cells, so the picture is the one of
    // the same maze without its mask section: each outside cell a square.
    const core::Mask mask = testing_support::WindowSizedMask();
    const core::Maze maze = testing_support::SpanningTreeOn(mask);
    const std::string cells = core::FormatMazeText(maze, 12, 10);
    testing_support::WriteFileText(core::kMazeFileName, cells);
    this->Press(Role::Load);
    const QImage unmasked = this->Picture();
    this->Build(20, 30);

    testing_support::WriteFileText(core::kMazeFileName, core::FormatMazeText(maze, 12, 10, mask));
    this->Press(Role::Load);
    EXPECT_TRUE(this->shown.empty());
    EXPECT_EQ(TestFixture::Facts::Grid(*this->form), maze);
    EXPECT_EQ(this->HeldSize(), QSize(12, 10));
    EXPECT_EQ(this->FieldSize(), QSize(12, 10));
    const QImage picture = this->Picture();
    EXPECT_EQ(picture, unmasked);
    // Each side of each outside cell, looked at in its middle, is a wall.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            if (!mask.Inside(x, y)) {
                const QRect cell = TestFixture::Facts::Cell(*this->form, x, y);
                const int midX = cell.x() + cell.width() / 2, midY = cell.y() + cell.height() / 2;
                EXPECT_EQ(this->PixelOf(picture, {midX, cell.y()}), 0u)
                    << "north of " << x << "," << y;
                EXPECT_EQ(this->PixelOf(picture, {midX, cell.y() + cell.height()}), 0u)
                    << "south of " << x << "," << y;
                EXPECT_EQ(this->PixelOf(picture, {cell.x(), midY}), 0u)
                    << "west of " << x << "," << y;
                EXPECT_EQ(this->PixelOf(picture, {cell.x() + cell.width(), midY}), 0u)
                    << "east of " << x << "," << y;
            }
    this->Press(Role::Save);
    EXPECT_EQ(testing_support::ReadFileText(core::kMazeFileName), cells);
}

TYPED_TEST(ThreeWindows, LoadOfAHostileFileSaysWhyAndKeepsTheHeldMaze) {
    this->Build(12, 14);
    this->Press(Role::Solve);  // the path's marks must stay too
    const auto held = TestFixture::Facts::Held(*this->form);
    const QImage before = this->Picture();
    for (const testing_support::HostileFile& file : testing_support::HostileFiles()) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(testing_support::MakeHostileFile(file, core::kMazeFileName));
        this->shown.clear();
        ::alarm(30);  // LOAD must not block or read for ever
        this->Press(Role::Load);
        ::alarm(0);
        ASSERT_EQ(this->shown.size(), 1u);
        EXPECT_EQ(this->shown[0].kind, platform::MessageKind::Error);
        EXPECT_TRUE(this->shown[0].text.contains(QString::fromUtf8(file.windowNeedle)))
            << this->shown[0].text.toStdString();
        EXPECT_TRUE(TestFixture::Facts::Held(*this->form) == held);
        EXPECT_EQ(this->HeldSize(), QSize(12, 14));
        EXPECT_TRUE(TestFixture::Facts::Ready(*this->form));
        EXPECT_EQ(this->Picture(), before);
    }
}

TYPED_TEST(ThreeWindows, ASaveThatCannotWriteSaysWhyAndKeepsTheFileAndThePicture) {
    struct Case {
        const char* name;
        bool intoMissingFolder;  // else a folder stands in the file's place
        const char* text;
    };
    const Case cases[] = {
        {"a folder in its place", false,
         "Файл лабиринта «mazeloom.txt» не сохранён: под этим именем не обычный файл. Ничего не "
         "изменено."},
        {"into a missing folder", true,
         "Файл лабиринта «no-such-folder/mazeloom.txt» не сохранён: нет такого файла или папки. "
         "Ничего не изменено."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->form = this->NewForm();
        std::filesystem::remove_all(core::kMazeFileName);
        this->Build(12, 14);
        this->Press(Role::Save);
        const std::string old = testing_support::ReadFileText(core::kMazeFileName);
        if (c.intoMissingFolder) {
            // rowmaze always saves under the shared name.
            if constexpr (requires(TypeParam & form) { form.MazeFileName; })
                this->form->MazeFileName = "no-such-folder/mazeloom.txt";
            else
                continue;
        } else {
            std::filesystem::remove(core::kMazeFileName);
            std::filesystem::create_directory(core::kMazeFileName);
        }
        this->Build(14, 12);
        this->Press(Role::Solve);  // marks a save that went through would wipe in mazeloom
        const auto held = TestFixture::Facts::Held(*this->form);
        const QImage marked = this->Picture();

        this->shown.clear();
        this->Press(Role::Save);
        ASSERT_EQ(this->shown.size(), 1u);
        EXPECT_EQ(this->shown[0].kind, platform::MessageKind::Error);
        EXPECT_EQ(this->shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(this->Picture(), marked);  // nothing after the save ran
        EXPECT_TRUE(TestFixture::Facts::Held(*this->form) == held);
        if (c.intoMissingFolder)
            EXPECT_EQ(testing_support::ReadFileText(core::kMazeFileName), old);
        else
            EXPECT_TRUE(std::filesystem::is_directory(core::kMazeFileName));
    }
}

TYPED_TEST(ThreeWindows, ReturnEnterAndSpacePressTheFocusedButton) {
    // Shown on EXIT, whose presses are counted.
    QPushButton* exit = this->Button(Role::Exit);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        this->ended = 0;
        exit->setFocus();
        QTest::keyClick(exit, key);
        EXPECT_EQ(this->ended, 1) << "key " << key;
        platform::ResetEndRequest();
    }
}

}  // namespace
