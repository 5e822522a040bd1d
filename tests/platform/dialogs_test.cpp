// Message boxes go through one replaceable function; ending the program raises a flag.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "Application.h"
#include "Dialogs.h"

TEST(Dialogs, MessagesAndErrorsReachTheHandler) {
    struct Shown {
        platform::MessageKind kind;
        QString caption, text;
    };
    std::vector<Shown> shown;
    platform::SetApplicationTitle("Лабиринты");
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
    EXPECT_EQ(shown[1].caption, "Лабиринты");
    EXPECT_EQ(platform::ApplicationTitle(), "Лабиринты");
}

TEST(Application, EndProgramRaisesTheFlagAndRunsTheAction) {
    int ended = 0;
    const auto previous = platform::SetEndAction([&] { ++ended; });
    platform::ResetEndRequest();
    EXPECT_FALSE(platform::EndRequested());
    platform::EndProgram();
    EXPECT_TRUE(platform::EndRequested());
    EXPECT_EQ(ended, 1);
    platform::SetEndAction(previous);
    platform::ResetEndRequest();
}
