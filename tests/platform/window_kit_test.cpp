// The window kit: how a failed read is told, the caption-fitting rule, and a
// window built from a control table with its commands' conditions.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "ImageView.h"
#include "SpinEdit.h"
#include "WindowKit.h"
#include "WindowTest.h"

namespace {

// One message box as the handler received it.
struct Shown {
    platform::MessageKind kind;
    QString caption, text;
};

// Builds a read result with only the status and error number set; everything else keeps its
// default.
core::ReadResult Failed(core::ReadStatus status, int errorNumber = 0) {
    core::ReadResult result;
    result.status = status;
    result.errorNumber = errorNumber;
    return result;
}

}  // namespace

// Each case runs ShowReadFailure with the name maze, a newline and .txt, and a size limit of 50.
// It expects exactly one box with the given kind, caption and text.
TEST(WindowKit, EveryFailedReadIsToldInRussianAsNoticeOrError) {
    using core::ReadStatus;
    using platform::MessageKind;
    using platform::MissingFile;
    core::ReadResult badNumber = Failed(ReadStatus::BadNumber);
    badNumber.line = 6;
    // The expected text shows the 0x1b byte in this token written out as \x1b, just as the newline
    // in the name is written as \n.
    badNumber.token = "z\x1b%2";
    core::ReadResult badFlag = Failed(ReadStatus::BadFlag);
    badFlag.line = 5;
    badFlag.token = "-2";
    // The text quotes both this size and the allowed limit, and says that nothing was loaded.
    core::ReadResult huge = Failed(ReadStatus::FileTooLarge);
    huge.fileSize = 2000000;
    core::ReadResult folder = Failed(ReadStatus::NotRegular);
    folder.fileKind = core::FileKind::Folder;
    // With a width of 10 and a height of 12 the file should hold 120 cells. Only 4 were read, so
    // the text reads 4 из 120.
    core::ReadResult cutOff = Failed(ReadStatus::CutOff);
    cutOff.line = 6;
    cutOff.width = 10;
    cutOff.height = 12;
    cutOff.cellsRead = 4;
    core::ReadResult cutOffInLineOne = Failed(ReadStatus::CutOff);
    cutOffInLineOne.line = 1;
    // The mask section's faults, as the lab reads it.
    const auto badMask = [](core::MaskFault fault) {
        // Every mask fault shares these fields, and each text picks the value it needs: the width
        // 10 for a bad line, the height 12 for an early end, the piece count 3, or the cell (4,
        // 7).
        core::ReadResult result = Failed(ReadStatus::BadMask);
        result.maskFault = fault;
        result.line = 130;
        result.width = 10;
        result.height = 12;
        result.maskPieces = 3;
        result.maskCell = {4, 7};
        return result;
    };
    struct Case {
        core::ReadResult result;
        MissingFile missing;
        MessageKind kind;
        const char* text;
    };
    // A missing file is a plain notice in the program's own words when Notice is asked for, and an
    // error box otherwise. Other failures are errors whatever is asked. The two size-limit results
    // are notices even when Error is asked.
    const Case cases[] = {
        {Failed(ReadStatus::NotFound, ENOENT), MissingFile::Notice, MessageKind::Message,
         "Файла maze\\n.txt нет, не сделан SAVE."},
        {Failed(ReadStatus::NotFound, ENOENT), MissingFile::Error, MessageKind::Error,
         "Не удалось открыть файл лабиринта «maze\\n.txt»: такого файла нет."},
        {Failed(ReadStatus::CannotOpen, EACCES), MissingFile::Notice, MessageKind::Error,
         "Не удалось открыть файл лабиринта «maze\\n.txt» (нет прав на чтение)."},
        {Failed(ReadStatus::CannotOpen, ELOOP), MissingFile::Notice, MessageKind::Error,
         "Не удалось открыть файл лабиринта «maze\\n.txt» (слишком много символических ссылок "
         "подряд)."},
        {folder, MissingFile::Notice, MessageKind::Error,
         "Не удалось открыть файл лабиринта «maze\\n.txt»: это не обычный файл (папка)."},
        {huge, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt» слишком велик (2000000 байт при допустимых 1288576). "
         "Ничего не загружено."},
        {Failed(ReadStatus::OutOfMemory), MissingFile::Notice, MessageKind::Error,
         "Не хватает памяти, чтобы загрузить файл лабиринта «maze\\n.txt». Ничего не загружено."},
        {badNumber, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 6: «z\\x1b%2» — не целое число. Ничего не "
         "загружено."},
        {badFlag, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 5: «-2» — ни 0 (проход), ни 1 (стена). Ничего "
         "не загружено."},
        {cutOff, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 6: файл обрывается, клеток в нём: 4 из 120. "
         "Ничего не загружено."},
        {cutOffInLineOne, MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 1: файл обрывается раньше ширины и высоты. "
         "Ничего не загружено."},
        {badMask(core::MaskFault::BadLine), MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 130: в строке маски должно быть знаков «.» или "
         "«X»: 10. Ничего не загружено."},
        {badMask(core::MaskFault::Ends), MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 130: файл обрывается раньше конца маски (строк в "
         "ней должно быть: 12). Ничего не загружено."},
        {badMask(core::MaskFault::NoCell), MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 130: в маске нет ни одной клетки. Ничего не "
         "загружено."},
        {badMask(core::MaskFault::Pieces), MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 130: клетки маски распадаются на части, их 3. "
         "Ничего не загружено."},
        {badMask(core::MaskFault::OpenWall), MissingFile::Notice, MessageKind::Error,
         "Файл лабиринта «maze\\n.txt», строка 130: у клетки (4, 7) вне маски открыта стена. "
         "Ничего не загружено."},
        {Failed(ReadStatus::TooLarge), MissingFile::Error, MessageKind::Message,
         "Ширина или высота больше > 50 !"},
        {Failed(ReadStatus::TooSmall), MissingFile::Error, MessageKind::Message,
         "Ширина или высота меньше 1 !"},
    };
    std::vector<Shown> shown;
    platform::SetApplicationTitle("Лабиринты");
    // Records each box instead of showing it, keeping the previous handler so it can be restored
    // at the end.
    const auto previous = platform::SetMessageHandler(
        [&](platform::MessageKind kind, const QString& caption, const QString& text) {
            shown.push_back({kind, caption, text});
        });
    for (const Case& c : cases) {
        shown.clear();
        // The last argument is the size limit that the too-large notice quotes, 50 here.
        platform::ShowReadFailure(c.result, "maze\n.txt", c.missing, 50);
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(shown[0].kind, c.kind) << c.text;
        // Notices carry the maze caption, and errors carry the application title set above.
        EXPECT_EQ(shown[0].caption, c.kind == MessageKind::Message ? "Лабиринт" : "Лабиринты");
        EXPECT_EQ(shown[0].text.toStdString(), c.text);
    }
    shown.clear();
    // A default-made result shows no box. The call also works without the size limit argument.
    platform::ShowReadFailure(core::ReadResult{}, "maze.txt", MissingFile::Notice);
    EXPECT_TRUE(shown.empty());
    platform::SetMessageHandler(previous);
}

// The fixed notice texts and the caption are checked word for word. The too-large notice quotes
// whatever limit it is given.
TEST(WindowKit, TheProgramsOwnNoticesAreTheirExactTexts) {
    EXPECT_EQ(platform::MazeCaption(), "Лабиринт");
    EXPECT_EQ(platform::MissingFileNotice("mazeloom.txt"),
              "Файла mazeloom.txt нет, не сделан SAVE.");
    EXPECT_EQ(platform::SizeTooLargeNotice(100), "Ширина или высота больше > 100 !");
    EXPECT_EQ(platform::SizeTooLargeNotice(50), "Ширина или высота больше > 50 !");
    EXPECT_EQ(platform::SizeTooSmallNotice(), "Ширина или высота меньше 1 !");
    EXPECT_EQ(platform::OddSizeWarning(), "Числа ширины и высоты должны быть чётными!");
}

TEST(WindowKit, ACaptionIsNarrowedThenMadeSmallerUntilItFitsAndLeftAloneWhenItDoes) {
    const QFont font = platform::ControlFont({"MS Sans Serif", 16, true});
    const QString caption = "=Kruskal=";
    // This is the caption's width in the unchanged font. A box this wide needs no fitting, so the
    // font must come back equal.
    const int natural = QFontMetrics(font).horizontalAdvance(caption);
    EXPECT_EQ(platform::FitToWidth(font, caption, natural), font);
    // At three quarters and at half of the natural width, the fitted caption must fit and the font
    // must stay bold.
    for (int width : {natural * 3 / 4, natural / 2}) {
        const QFont fitted = platform::FitToWidth(font, caption, width);
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(caption), width) << width;
        EXPECT_TRUE(fitted.bold());
    }
}

// Return, Enter and Space each click a focused button once, which gives three presses.
TEST(WindowKit, ReturnAndSpacePressAFocusedButton) {
    QWidget window;
    QPushButton* button =
        platform::MakeButton(&window, {{10, 10, 97, 33}, "LOAD", {"MS Sans Serif", 16, true}});
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
    window.show();
    button->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(button, key);
    EXPECT_EQ(presses, 3);
}

namespace {

// A window made from a table of one control of each kind and three commands
// with different conditions, counting what its handlers run; its state is
// set by the test.
struct TableForm : QWidget {
    // These members are filled in by BuildControls through the member pointers in the table rows.
    platform::ImageView* Buffer = nullptr;
    QLabel* Title = nullptr;
    QPushButton* Go = nullptr;
    QPushButton* Solve = nullptr;
    QPushButton* Exit = nullptr;
    platform::SpinEdit* Size = nullptr;
    // These flags are read by the condition callbacks given to BuildControls, and the test sets
    // them to choose the window's state.
    bool held = false, building = false;
    // These count how many times each handler has run; the tests reset and compare them.
    int goes = 0, solves = 0, exits = 0, leaves = 0;
    void GoClick() { ++goes; }
    void SolveClick() { ++solves; }
    void ExitClick() { ++exits; }
    void SizeExit() { ++leaves; }
};

constexpr platform::FontSpec kFont{"MS Sans Serif", 16, true};
// There are six rows: one picture, one label, three buttons and a spin field. The tab numbers
// (Solve 0, Size 1, Go 2, Exit 3) fix the tab order. Solve needs a maze, and Exit alone runs
// during a build and ends the program on Esc. The spin field's range is 8 to 50 in steps of 2, and
// it starts from the text 12.
constexpr platform::Control<TableForm> kTable[] = {
    platform::PictureRow(&TableForm::Buffer, {0, 0, 40, 30}, platform::Visibility::Hidden),
    platform::LabelRow(&TableForm::Title, {50, 0, 80, 20}, "Лабиринт", kFont,
                       platform::Colour::Navy, platform::Alignment::CentredAtTop),
    platform::ButtonRow(&TableForm::Go, {50, 30, 97, 33}, "Go", kFont, platform::Colour::Black,
                        {.run = &TableForm::GoClick, .tab = 2}),
    platform::ButtonRow(&TableForm::Solve, {50, 70, 97, 33}, "Solve", kFont,
                        platform::Colour::Black,
                        {.run = &TableForm::SolveClick, .tab = 0, .needsMaze = true}),
    platform::ButtonRow(
        &TableForm::Exit, {50, 110, 97, 33}, "Exit", kFont, platform::Colour::Black,
        {.run = &TableForm::ExitClick, .tab = 3, .runsDuringBuild = true, .escEndsProgram = true}),
    platform::SpinRow(&TableForm::Size, {50, 150, 65, 30}, "12", kFont, platform::Colour::Navy,
                      {8, 50, 2}, {.run = &TableForm::SizeExit, .tab = 1}),
};

class TableWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // The conditions read the form's own flags, so each case changes the window's state just
        // by setting them.
        platform::BuildControls<TableForm>(form, kTable,
                                           {.holdsMaze = [this] { return form.held; },
                                            .building = [this] { return form.building; }});
        // Counts program ends instead of ending the program. The old end action is kept so
        // TearDown can put it back.
        previousEnd_ = platform::SetEndAction([this] { ++ended; });
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override {
        platform::SetEndAction(previousEnd_);
        // Resets the end request after each test, once the end action has been restored.
        platform::ResetEndRequest();
    }

    TableForm form;
    int ended = 0;

  private:
    platform::EndAction previousEnd_;
};

}  // namespace

TEST_F(TableWindow, MakesItsControlsFillsTheMembersAndOrdersTabByItsColumn) {
    ASSERT_TRUE(form.Buffer && form.Title && form.Go && form.Solve && form.Exit && form.Size);
    EXPECT_EQ(form.Buffer->geometry(), QRect(0, 0, 40, 30));
    // The picture's canvas takes the row's width, 40.
    EXPECT_EQ(form.Buffer->Canvas().Width(), 40);
    EXPECT_TRUE(form.Buffer->isHidden());
    EXPECT_EQ(form.Title->text(), "Лабиринт");
    EXPECT_EQ(form.Title->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(form.Go->geometry(), QRect(50, 30, 97, 33));
    // The spin text 12 becomes its value, and the row's increment 2 is kept.
    EXPECT_EQ(form.Size->Value(), 12);
    EXPECT_EQ(form.Size->Increment(), 2);
    // Later rows lie above earlier ones.
    EXPECT_EQ(form.children().indexOf(form.Buffer), 0);
    EXPECT_EQ(form.children().indexOf(form.Size), 5);
    // The tab order follows the tab column, not the row order: Solve 0, Size 1, Go 2, Exit 3.
    testing_support::ExpectTabOrder({form.Solve, form.Size, form.Go, form.Exit});
}

// Each click runs its handler only when the window's state allows it: a
// command that needs a maze waits for one, and while a build grows only the
// command that runs during it does; leaving a field is held back the same way.
TEST_F(TableWindow, RunsEachCommandOnlyWhenItsConditionsAllow) {
    struct Case {
        bool held, building;
        int goes, solves, exits, leaves;
    };
    // With no maze and no build, only Solve is held back; with a maze, everything runs. During a
    // build only Exit runs and leaving the field is held back too, with or without a maze.
    for (const Case& c : {Case{false, false, 1, 0, 1, 1}, Case{true, false, 1, 1, 1, 1},
                          Case{true, true, 0, 0, 1, 0}, Case{false, true, 0, 0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << ", building " << c.building);
        form.goes = form.solves = form.exits = form.leaves = 0;
        form.held = c.held;
        form.building = c.building;
        for (QPushButton* button : {form.Go, form.Solve, form.Exit})
            QTest::mouseClick(button, Qt::LeftButton);
        // Moving the focus from the spin field to a button leaves the field. That should run
        // SizeExit once whenever leaving is allowed.
        form.Size->setFocus();
        form.Go->setFocus();
        EXPECT_EQ(form.goes, c.goes);
        EXPECT_EQ(form.solves, c.solves);
        EXPECT_EQ(form.exits, c.exits);
        EXPECT_EQ(form.leaves, c.leaves);
    }
}

// Esc on a button whose row says so ends the program, also during a build;
// other keys there and Esc elsewhere do not.
TEST_F(TableWindow, EscEndsTheProgramOnlyOnTheButtonsWhoseRowSaysSo) {
    // A build is running, so ending the program with Esc must work despite it.
    form.building = true;
    for (QWidget* control : std::initializer_list<QWidget*>{form.Go, form.Solve, form.Size})
        QTest::keyClick(control, Qt::Key_Escape);
    QTest::keyClick(form.Exit, Qt::Key_A);
    EXPECT_EQ(ended, 0);
    QTest::keyClick(form.Exit, Qt::Key_Escape);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(form.exits, 0);  // Esc presses nothing
}

// A key handler sees Esc as kEscapeKey and letters as their characters. F1 types no character and
// does not reach the handler at all.
TEST(WindowKit, KeysReachAHandlerAsTheClassicCodes) {
    QWidget window;
    QPushButton* button =
        platform::MakeButton(&window, {{10, 10, 97, 33}, "Go", {"MS Sans Serif", 16, true}});
    std::vector<char> keys;
    platform::OnKeyTyped(button, [&](char& key) { keys.push_back(key); });
    window.show();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_A, Qt::Key_F1})
        QTest::keyClick(button, key);
    EXPECT_EQ(keys, (std::vector<char>{platform::kEscapeKey, 'a'}));
}

TEST(WindowKit, SizesAreReadInRangeAndShownSoAndEscAloneEndsTheProgram) {
    QWidget window;
    auto* width = new platform::SpinEdit(8, 50, 2, 20, &window);
    auto* height = new platform::SpinEdit(8, 50, 2, 20, &window);
    // The texts are set straight into the inner line edits: 77 is above the maximum 50, and abc is
    // not a number.
    width->findChild<QLineEdit*>()->setText("77");
    height->findChild<QLineEdit*>()->setText("abc");
    // ReadSizes clamps 77 to 50 and reads abc as the minimum 8, then writes both values back into
    // the fields.
    const platform::MazeSize size = platform::ReadSizes(width, height);
    EXPECT_EQ(size.width, 50);
    EXPECT_EQ(size.height, 8);
    EXPECT_EQ(width->text(), "50");
    EXPECT_EQ(height->text(), "8");

    int ended = 0;
    const auto previous = platform::SetEndAction([&] { ++ended; });
    // Any key but Esc leaves the program running.
    platform::EndOnEscape('a');
    EXPECT_EQ(ended, 0);
    platform::EndOnEscape(platform::kEscapeKey);
    EXPECT_EQ(ended, 1);
    platform::SetEndAction(previous);
    platform::ResetEndRequest();
}
