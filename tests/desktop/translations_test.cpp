// The language the windows speak follows the system's locale: Russian for a
// Russian locale and for C or POSIX, English for every other. Run once per
// locale (--env=LC_ALL=...); the expected language follows from LC_ALL.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Depth1.h"
#include "Eller.h"
#include "MazeFile.h"
#include "SaveFailures.h"
#include "SpinEdit.h"
#include "Translations.h"
#include "WindowHarness.h"
#include "WindowTest.h"
#include "labir.h"

using platform::Language;

namespace {

// What the locale this run was started in must give.
Language Expected() {
    const char* all = std::getenv("LC_ALL");
    const QString name = all ? QString::fromUtf8(all) : QString();
    return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("ru")
               ? Language::Russian
               : Language::English;
}

class Translations : public ::testing::Test {
  protected:
    void TearDown() override { platform::RemoveTranslations(); }
};

}  // namespace

TEST(LanguageFor, RussianForRussianAndTheCLocaleEnglishForEveryOther) {
    const std::pair<QLocale, Language> cases[] = {
        {QLocale("ru_RU"), Language::Russian}, {QLocale::c(), Language::Russian},
        {QLocale("en_US"), Language::English}, {QLocale("en_GB"), Language::English},
        {QLocale("de_DE"), Language::English}, {QLocale("uk_UA"), Language::English},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(platform::LanguageFor(locale), language) << locale.name().toStdString();
}

TEST_F(Translations, TheSystemLocaleChoosesTheProgramsAndQtsTexts) {
    EXPECT_EQ(platform::InstallTranslations(), Expected());
    const QString title = QCoreApplication::translate("mazeloom", "Лабиринты");
    const QString print = QCoreApplication::translate("QPrintDialog", "Print");
    if (Expected() == Language::English) {
        EXPECT_EQ(title, "Maze Workbench");
        EXPECT_EQ(print, "Print");
    } else {
        EXPECT_EQ(title, "Лабиринты");
        EXPECT_EQ(print, "Печать");  // Qt's own Russian
    }
    platform::RemoveTranslations();
    EXPECT_EQ(QCoreApplication::translate("mazeloom", "Лабиринты"), "Лабиринты");
}

namespace {

// The commands of a window's menus, in order.
QStringList ActionTexts(const QWidget& form) {
    QStringList texts;
    for (const QAction* action : form.actions())
        texts << action->text();
    return texts;
}

// Every text a window shows: its title, its labels' and buttons' captions, its
// menu's commands.
template <class Form>
QStringList WindowTexts() {
    Form form(1);
    QStringList texts{form.windowTitle()};
    for (const QLabel* label : form.template findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : form.template findChildren<QPushButton*>())
        texts << button->text();
    return texts + ActionTexts(form);
}

// The boxes the windows show: a LOAD without the file in each window, a file
// too large for the workbench, an odd size and a SAVE onto a folder in delvemaze.
QStringList MessageTexts() {
    testing_support::WindowHarness harness;
    {
        mazeloom::TForm1 workbench(1);
        testing_support::WindowHarness::Click(workbench.Button4);
        testing_support::WriteFileText(core::kMazeFileName, "101  20\r\n");
        testing_support::WindowHarness::Click(workbench.Button4);
    }
    std::remove(core::kMazeFileName);
    {
        delvemaze::TForm1 depth(1);
        testing_support::WindowHarness::Click(depth.Button4);
        depth.SpinEdit1->SetValue(9);
        testing_support::WindowHarness::Click(depth.BtGo);
        depth.SpinEdit1->SetValue(10);
        testing_support::WindowHarness::Click(depth.BtGo);
        std::filesystem::create_directory(core::kMazeFileName);
        testing_support::WindowHarness::Click(depth.Button5);
        std::filesystem::remove(core::kMazeFileName);
    }
    {
        rowmaze::TForm1 eller(1);
        testing_support::WindowHarness::Click(eller.Button3);
    }
    QStringList texts;
    for (const auto& box : harness.shown)
        texts << box.caption << box.text;
    return texts;
}

// What the user reads: the same as the Russian source in Russian, with no
// Cyrillic letter left in English.
void ExpectInTheLocalesLanguage(const QStringList& shown, const QStringList& russian) {
    ASSERT_EQ(shown.size(), russian.size());
    if (Expected() == Language::Russian) {
        EXPECT_EQ(shown, russian);
        return;
    }
    const QRegularExpression cyrillic("\\p{Cyrillic}");
    for (const QString& text : shown)
        EXPECT_FALSE(text.contains(cyrillic)) << text.toStdString();
}

template <class Form>
void ExpectWindowInTheLocalesLanguage() {
    SCOPED_TRACE(Form::staticMetaObject.className());
    platform::RemoveTranslations();
    const QStringList russian = WindowTexts<Form>();
    platform::InstallTranslations();
    const QStringList shown = WindowTexts<Form>();
    ASSERT_FALSE(shown.isEmpty());
    if (Expected() == Language::English) {
        EXPECT_NE(shown.front(), russian.front());  // the title
    }
    ExpectInTheLocalesLanguage(shown, russian);
}

}  // namespace

TEST_F(Translations, EveryTextOfTheThreeWindowsIsInTheLocalesLanguage) {
    testing_support::WindowHarness harness;
    ExpectWindowInTheLocalesLanguage<mazeloom::TForm1>();
    ExpectWindowInTheLocalesLanguage<delvemaze::TForm1>();
    ExpectWindowInTheLocalesLanguage<rowmaze::TForm1>();
}

TEST_F(Translations, ThePictureCommandsAndTheirFileDialogAreInTheLocalesLanguage) {
    platform::InstallTranslations();
    const bool english = Expected() == Language::English;
    const QStringList commands =
        english ? QStringList{"Print…", "Save picture…", "Copy picture"}
                : QStringList{"Печать…", "Сохранить рисунок…", "Копировать рисунок"};
    EXPECT_EQ(ActionTexts(mazeloom::TForm1(1)), commands);
    EXPECT_EQ(ActionTexts(delvemaze::TForm1(1)), commands);
    EXPECT_EQ(ActionTexts(rowmaze::TForm1(1)), commands);

    testing_support::WindowHarness harness;
    platform::SaveFileQuestion asked;
    harness.saveAnswer = [&](const platform::SaveFileQuestion& question) {
        asked = question;
        return platform::SaveFileAnswer{};
    };
    rowmaze::TForm1 form(1);
    testing_support::WindowHarness::Click(form.Button1);
    form.actions().at(1)->trigger();
    EXPECT_EQ(asked.caption, english ? "Save Picture" : "Сохранить рисунок");
    const QStringList filters = english ? QStringList{"PNG picture (*.png)", "SVG picture (*.svg)"}
                                        : QStringList{"Рисунок PNG (*.png)", "Рисунок SVG (*.svg)"};
    EXPECT_EQ(asked.filters, filters);
    EXPECT_EQ(asked.name, "rowmaze.png");
}

TEST_F(Translations, EveryMessageBoxIsInTheLocalesLanguage) {
    platform::RemoveTranslations();
    const QStringList russian = MessageTexts();
    ASSERT_EQ(russian.size(), 2 * 6);
    platform::InstallTranslations();
    ExpectInTheLocalesLanguage(MessageTexts(), russian);
}

namespace {

// Every save failure the error box can tell, for a maze and for a picture,
// with each system reason the box words itself and one it leaves to the system.
QStringList SaveFailureTexts() {
    using core::SaveFailureKind;
    const SaveFailureKind kinds[] = {
        SaveFailureKind::ReadOnlyFile, SaveFailureKind::NotRegularFile,
        SaveFailureKind::DiskFull,     SaveFailureKind::FolderNotWritable,
        SaveFailureKind::NameTooLong,  SaveFailureKind::UntrustedLink,
        SaveFailureKind::Other,
    };
    const int reasons[] = {0,     EACCES,       EPERM,  EROFS,   ENOSPC,  EDQUOT,
                           EFBIG, ENAMETOOLONG, EISDIR, ENOTDIR, ENOENT,  ELOOP,
                           EIO,   ENOMEM,       EEXIST, EBUSY,   ETXTBSY, EINVAL};
    QStringList texts;
    for (const auto saved : {platform::SavedFile::Maze, platform::SavedFile::Picture})
        for (const SaveFailureKind kind : kinds)
            for (const int error : reasons)
                for (const bool partly : {false, true})
                    texts << platform::SaveFailureMessage({kind, error, partly}, "maze.txt", saved);
    return texts;
}

}  // namespace

TEST_F(Translations, EverySaveFailureIsInTheLocalesLanguage) {
    platform::RemoveTranslations();
    const QStringList russian = SaveFailureTexts();
    platform::InstallTranslations();
    ExpectInTheLocalesLanguage(SaveFailureTexts(), russian);
}
