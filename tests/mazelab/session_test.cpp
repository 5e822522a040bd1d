// The lab's session: a recorded build ends on the registry's maze, and a step back undoes exactly
// one step.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Braid.h"
#include "LabSession.h"
#include "MazeFile.h"

namespace {

struct Case {
    const registry::GeneratorVariant* variant;
    int width, height;
    std::uint32_t seed;
    std::string Label() const {
        return variant->label + " " + std::to_string(width) + " x " + std::to_string(height) +
               " seed " + std::to_string(seed);
    }
    mazelab::BuildRequest Request() const {
        return {variant->generator, variant->options, width, height, seed};
    }
};

// Every variant on a few sizes within its range (odd sides included) and seeds.
std::vector<Case> Cases() {
    static const std::vector<registry::GeneratorVariant> variants = registry::GeneratorVariants();
    std::vector<Case> cases;
    for (const registry::GeneratorVariant& variant : variants) {
        const int low = variant.generator->minSide;
        for (auto [w, h] : {std::pair{low, low}, {low + 5, low + 2}, {low + 1, low + 12}})
            for (std::uint32_t seed : {1u, 77u})
                cases.push_back({&variant, w, h, seed});
    }
    return cases;
}

// What the picture shows at a position: the maze and the working state.
struct Picture {
    std::string maze;
    std::vector<mazelab::CellMark> marks;
    core::CellPos current;
    mazelab::Chamber chamber;
    friend bool operator==(const Picture&, const Picture&) = default;
};

Picture PictureOf(const mazelab::LabSession& session) {
    Picture picture{core::FormatMazeText(session.Current(), session.Width(), session.Height()),
                    {},
                    session.CurrentCell(),
                    session.CurrentChamber()};
    for (int x = 0; x < session.Width(); ++x)
        for (int y = 0; y < session.Height(); ++y)
            picture.marks.push_back(session.Mark(x, y));
    return picture;
}

}  // namespace

TEST(LabSession, TheEndOfEveryBuildIsTheRegistrysMazeByteForByte) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Label());
        core::MersenneSource random(c.seed);
        const registry::BuiltMaze built =
            c.variant->generator->build(c.width, c.height, random, c.variant->options);
        mazelab::LabSession session;
        ASSERT_TRUE(session.Build(c.Request()));
        EXPECT_TRUE(session.AtEnd());
        const std::string text = core::FormatMazeText(built.grid, built.width, built.height);
        EXPECT_EQ(core::FormatMazeText(session.Finished(), session.Width(), session.Height()),
                  text);
        // The record played to its end is the maze too, not only the copy kept beside it.
        EXPECT_EQ(core::FormatMazeText(session.Current(), session.Width(), session.Height()), text);
        if (c.variant->generator->buildWatched == nullptr || c.width * c.height == 1) continue;
        EXPECT_GT(session.StepCount(), 0u);
        session.ToStart();
        EXPECT_TRUE(session.AtStart());
        session.ToEnd();
        EXPECT_EQ(core::FormatMazeText(session.Current(), session.Width(), session.Height()), text);
    }
}

TEST(LabSession, ABraidedBuildEndsOnWhatMazekitWritesWithBraid) {
    for (const char* name : {"prim", "wilson", "recursive-division"}) {
        SCOPED_TRACE(name);
        const registry::Generator& generator = *registry::FindGenerator(name);
        core::MersenneSource random(8);
        registry::BuiltMaze built = generator.build(20, 15, random, {});
        const std::string plain = core::FormatMazeText(built.grid, 20, 15);
        analysis::Braid(built.grid, 20, 15, 0.5, random);
        const std::string text = core::FormatMazeText(built.grid, 20, 15);
        ASSERT_NE(text, plain);
        mazelab::LabSession session;
        ASSERT_TRUE(session.Build({&generator, {}, 20, 15, 8, 0.5}));
        EXPECT_EQ(core::FormatMazeText(session.Current(), 20, 15), text);
        session.Back();
        EXPECT_NE(core::FormatMazeText(session.Current(), 20, 15), text);
    }
}

TEST(LabSession, KStepsForwardAndJBackShowWhatKMinusJForwardShow) {
    std::mt19937 draw(2718);
    for (const Case& c : Cases()) {
        mazelab::LabSession session;
        ASSERT_TRUE(session.Build(c.Request()));
        const std::size_t n = session.StepCount();
        if (n == 0) continue;
        std::vector<Picture> forward;
        session.ToStart();
        do
            forward.push_back(PictureOf(session));
        while (session.Forward());
        ASSERT_EQ(forward.size(), n + 1) << c.Label();
        for (int trial = 0; trial < 4; ++trial) {
            const std::size_t k = draw() % (n + 1), j = draw() % (k + 1);
            SCOPED_TRACE(c.Label() + " k " + std::to_string(k) + " j " + std::to_string(j));
            session.Seek(k);
            for (std::size_t i = 0; i < j; ++i)
                ASSERT_TRUE(session.Back());
            EXPECT_EQ(session.Position(), k - j);
            EXPECT_TRUE(PictureOf(session) == forward[k - j]);
        }
    }
}

TEST(LabSession, AboveTheWalkLimitAWalkBetweenOpeningsIsOneStepAndStepsBackAlike) {
    std::mt19937 draw(31);
    for (const char* name : {"wilson", "aldous-broder"}) {
        const mazelab::BuildRequest request{registry::FindGenerator(name), {}, 110, 100, 4};
        mazelab::LabSession session, again;
        ASSERT_TRUE(session.Build(request));
        ASSERT_TRUE(again.Build(request));
        // Each step opens at least one wall, or (Wilson) wipes a walk.
        EXPECT_LT(session.StepCount(), 3u * 110 * 100) << name;
        for (int trial = 0; trial < 3; ++trial) {
            const std::size_t k = draw() % (session.StepCount() + 1), j = draw() % (k + 1);
            SCOPED_TRACE(std::string(name) + " k " + std::to_string(k) + " j " + std::to_string(j));
            session.Seek(k);
            for (std::size_t i = 0; i < j; ++i)
                session.Back();
            again.Seek(k - j);
            EXPECT_TRUE(PictureOf(session) == PictureOf(again));
        }
    }
}

TEST(LabSession, AStoppedBuildLeavesTheSessionEmptyAndLargeOnesAreShownFinished) {
    const registry::Generator& kruskal = *registry::FindGenerator("kruskal");
    mazelab::LabSession session;
    int asked = 0;
    EXPECT_FALSE(session.Build({&kruskal, {}, 200, 200, 5}, [&] { return ++asked < 2; }));
    EXPECT_FALSE(session.HasMaze());
    EXPECT_EQ(asked, 2);

    ASSERT_TRUE(session.Build({&kruskal, {}, 600, 500, 5}));
    EXPECT_EQ(session.StepCount(), 0u);
    EXPECT_TRUE(session.AtEnd());
    EXPECT_EQ(session.Current(), session.Finished());
}
