// Message boxes go through one replaceable function; ending the program raises a flag.
#include <gtest/gtest.h>

#include <QString>
#include <utility>
#include <vector>

#include "Application.h"
#include "Dialogs.h"

// Both calls reach one recording handler, so the order in `shown` is the order of the calls and
// the test can read the kind, caption and text of each one.
TEST(Dialogs, MessagesAndErrorsReachTheHandler) {
    struct Shown {
        platform::MessageKind kind;
        QString caption, text;
    };
    std::vector<Shown> shown;
    // ShowError below is given no caption, so the title set here is what its message should arrive
    // with.
    platform::SetApplicationTitle("Лабиринты");
    // SetMessageHandler hands back the handler it replaces; putting it back on the next line keeps
    // this recorder from seeing other tests' messages.
    const auto previous = platform::SetMessageHandler(
        [&](platform::MessageKind kind, const QString& caption, const QString& text) {
            shown.push_back({kind, caption, text});
        });
    platform::ShowMessage("Файла нет", "Лабиринт");
    platform::ShowError("disk full");
    platform::SetMessageHandler(previous);

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, platform::MessageKind::Message);
    EXPECT_EQ(shown[0].caption, "Лабиринт");
    EXPECT_EQ(shown[0].text, "Файла нет");
    EXPECT_EQ(shown[1].kind, platform::MessageKind::Error);
    // The error takes the application title as its caption.
    EXPECT_EQ(shown[1].caption, "Лабиринты");
    EXPECT_EQ(platform::ApplicationTitle(), "Лабиринты");
}

TEST(Dialogs, AQuestionReachesItsHandlerWhichGivesTheAnswer) {
    std::vector<std::pair<QString, QString>> asked;
    // The handler returns the captured `answer`, so AskQuestion must give back exactly what its
    // handler gave, once for true and once for false.
    for (const bool answer : {true, false}) {
        const auto previous =
            platform::SetQuestionHandler([&](const QString& caption, const QString& text) {
                asked.emplace_back(caption, text);
                return answer;
            });
        EXPECT_EQ(platform::AskQuestion("Взять размер формы?", "Лабиринт"), answer);
        platform::SetQuestionHandler(previous);
    }
    ASSERT_EQ(asked.size(), 2u);
    // AskQuestion takes the text first and the caption second, but the handler receives the
    // caption first.
    EXPECT_EQ(asked[0], std::make_pair(QString("Лабиринт"), QString("Взять размер формы?")));
}

TEST(Application, EndProgramRaisesTheFlagAndRunsTheAction) {
    int ended = 0;
    const auto previous = platform::SetEndAction([&] { ++ended; });
    // The flag is lowered first, so the check below sees only what this test's EndProgram raises.
    // It is lowered again at the end so later tests start with it down.
    platform::ResetEndRequest();
    EXPECT_FALSE(platform::EndRequested());
    platform::EndProgram();
    EXPECT_TRUE(platform::EndRequested());
    EXPECT_EQ(ended, 1);
    platform::SetEndAction(previous);
    platform::ResetEndRequest();
}
