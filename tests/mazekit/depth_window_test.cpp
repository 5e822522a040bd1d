// mazekit generate depth builds, for every even size the depth-first window takes, exactly the
// maze the window builds and saves with the same seed, and refuses the odd sizes the window
// warns about.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "Depth1.h"
#include "ToolRun.h"
#include "WindowHarness.h"
#include "WindowTest.h"

TEST(MazekitDepth, GenerateSavesWhatTheWindowBuildsAndSaves) {
    testing_support::WindowHarness harness;
    ASSERT_TRUE(harness.Ready());
    QApplication::setQuitOnLastWindowClosed(false);
    struct Case {
        int width, height;
        std::uint32_t seed;
    };
    // Smallest, largest, odd (the window warns and carves one cell less, cutting its far corner
    // off) and uneven sizes.
    const Case cases[] = {{8, 8, 1},   {100, 100, 2}, {9, 8, 3},   {8, 99, 4},
                          {36, 14, 5}, {57, 81, 6},   {100, 8, 7}, {64, 64, 4294967295u}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height) +
                                 " seed " + std::to_string(c.seed);
        // A freshly started window with this seed: one build, then SAVE.
        auto form = std::make_unique<delvemaze::TForm1>(c.seed);
        form->show();
        form->SpinEdit1->SetValue(c.width);
        form->SpinEdit2->SetValue(c.height);
        testing_support::WindowHarness::Click(form->BtGo);
        testing_support::WindowHarness::Click(form->Button5);
        const std::string saved = testing_support::ReadFileText(core::kMazeFileName);
        ASSERT_FALSE(saved.empty()) << what;

        const mazekit_test::ToolResult generated =
            mazekit_test::RunTool({"generate", "depth", QString::number(c.width),
                                   QString::number(c.height), "--seed", QString::number(c.seed)});
        if (c.width % 2 != 0 || c.height % 2 != 0) {
            EXPECT_EQ(generated.status, 2) << what;
            EXPECT_EQ(generated.out, "") << what;
            continue;
        }
        ASSERT_EQ(generated.status, 0) << what << ": " << generated.err;
        EXPECT_EQ(generated.out, saved) << what;
    }
}
