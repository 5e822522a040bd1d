// The random source: integer and real draws from one 32-bit value, seeds and replays.
#include <gtest/gtest.h>

#include "RandomSource.h"

using core::SequenceSource;

TEST(RandomSource, DrawsScaleTheRawValue) {
    // Random(n) gives value * n / 2^32, rounded down. For example, 0xFFFFFFFF with n = 10 gives 9,
    // and 0x80000000 with n = 5 gives 2. Random() gives value / 2^32, so 0x80000000 gives 0.5.
    SequenceSource source({0u, 0xFFFFFFFFu, 0x80000000u, 0x80000000u, 0u});
    EXPECT_EQ(source.Random(10), 0);
    EXPECT_EQ(source.Random(10), 9);
    EXPECT_EQ(source.Random(5), 2);
    EXPECT_DOUBLE_EQ(source.Random(), 0.5);
    EXPECT_DOUBLE_EQ(source.Random(), 0.0);
}

TEST(RandomSource, ForIntAndForRealGiveTheWantedDraw) {
    // The step 1 + n / 13 samples about 13 values of k for each n. ForInt must return a raw value
    // that Random(n) maps back to exactly k.
    for (int n : {1, 2, 5, 7, 100, 9999})
        for (int k = 0; k < n; k += 1 + n / 13) {
            SequenceSource source({SequenceSource::ForInt(k, n)});
            EXPECT_EQ(source.Random(n), k) << k << " of " << n;
        }
    SequenceSource source({SequenceSource::ForReal(0.55), SequenceSource::ForReal(0.3199)});
    EXPECT_NEAR(source.Random(), 0.55, 1e-9);
    EXPECT_LT(source.Random(), 0.32);
}

TEST(RandomSource, SequenceReportsHowManyDrawsItGaveWhenItRunsOut) {
    SequenceSource source({1, 2});
    // Randomize takes no draw from the sequence, so both values are still there for the two Next
    // calls.
    source.Randomize();
    source.Next();
    source.Next();
    try {
        source.Next();
        FAIL() << "no exception";
    } catch (const core::DrawsExhausted& e) {
        EXPECT_EQ(e.Used(), 2u);
        EXPECT_NE(std::string(e.what()).find("2 draws"), std::string::npos);
    }
}

// Randomize has no effect on a source built with a seed, so a stays in step with b.
TEST(RandomSource, FixedSeedRepeatsAndIgnoresRandomize) {
    core::MersenneSource a(7), b(7);
    a.Randomize();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Next(), b.Next());
    // std::mt19937 is fully specified: the 10000th value for the default seed is fixed.
    core::MersenneSource standard(5489u);
    std::uint32_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = standard.Next();
    EXPECT_EQ(value, 4123659995u);
}

TEST(RandomSource, RandomizeReseedsAnUnseededSource) {
    // b is never randomized and serves as the reference. If any of the 8 draws differs, Randomize
    // has reseeded a.
    core::MersenneSource a, b;
    a.Randomize();
    bool differs = false;
    for (int i = 0; i < 8; ++i)
        differs |= a.Next() != b.Next();
    EXPECT_TRUE(differs);
}
