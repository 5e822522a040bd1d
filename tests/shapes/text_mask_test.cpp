// Text masks: the suite's font drawn into the grid by the stated scaling, joined by a baseline.
#include <gtest/gtest.h>

#include "BitmapFont.h"
#include "MaskRows.h"
#include "TextMask.h"

using shapes::MaskFailure;
using shapes_test::Rows;

namespace {

shapes::MaskResult Text(std::u32string_view text, int width, int height) {
    return shapes::Finished(shapes::TextMask(text, width, height), width, height, false);
}

}  // namespace

TEST(TextMask, OneLetterAtTheFontsSizeIsItsGlyphOnABaseline) {
    const shapes::MaskResult l = Text(U"l", 5, 8);
    ASSERT_TRUE(l.Ok());
    EXPECT_EQ(Rows(l.mask), (std::vector<std::string>{".XXXX", ".XXXX", ".XXXX", ".XXXX", ".XXXX",
                                                      ".XXXX", ".....", "....."}));
}

TEST(TextMask, LettersAreScaledByTheStatedRule) {
    // "HI" is 11 x 7 units. At 22 x 15 both scales are 2: every unit 2 x 2 cells.
    const shapes::MaskResult hi = Text(U"HI", 22, 15);
    ASSERT_TRUE(hi.Ok());
    EXPECT_EQ(Rows(hi.mask)[0], "..XXXXXX..XXXX......XX");
    EXPECT_EQ(Rows(hi.mask)[14], "......................");
    // Wide and low: 40 x 9 leaves 8 rows for 7 units, so the width is held to
    // floor(2 x 8 x 11 / 7) = 25 cells, centred with the odd cell to the right.
    const shapes::MaskResult wide = Text(U"HI", 40, 9);
    ASSERT_TRUE(wide.Ok());
    EXPECT_EQ(Rows(wide.mask)[8], std::string(7, 'X') + std::string(25, '.') + std::string(8, 'X'));
    // High and narrow: 11 x 40 gives floor(14 x 11 / 11) = 14 rows of letters,
    // the 15 rows with the baseline centred: 12 rows above, 13 below.
    const shapes::MaskResult tall = Text(U"HI", 11, 40);
    ASSERT_TRUE(tall.Ok());
    const std::vector<std::string> rows = Rows(tall.mask);
    EXPECT_EQ(rows[11], std::string(11, 'X'));
    EXPECT_EQ(rows[12], ".XXX.XX...X");
    EXPECT_EQ(rows[26], std::string(11, '.'));
    EXPECT_EQ(rows[27], std::string(11, 'X'));
}

TEST(TextMask, EveryGlyphIsOnePieceOnItsBaselineAtAnyScale) {
    for (char32_t c : shapes::FontCharacters())
        for (const auto& [width, height] : {std::pair{5, 8}, {7, 13}, {13, 30}, {9, 9}}) {
            const std::u32string text(1, c);
            const shapes::MaskResult result = Text(text, width, height);
            // A space alone would leave the baseline alone, and is refused.
            EXPECT_EQ(result.failure, c == U' ' ? MaskFailure::TextEmpty : MaskFailure::None)
                << "U+" << std::hex << static_cast<unsigned>(c) << " at " << std::dec << width
                << " x " << height;
        }
}

TEST(TextMask, LowerCaseIsUpperCaseAndCyrillicIsDrawn) {
    EXPECT_EQ(Text(U"anna", 40, 20).mask, Text(U"ANNA", 40, 20).mask);
    // Cyrillic small a..ya and io, as capitals.
    EXPECT_EQ(Text(U"\u0430\u043d\u044f\u0451", 40, 20).mask,
              Text(U"\u0410\u041d\u042f\u0401", 40, 20).mask);
    EXPECT_EQ(Text(U"\u0410", 5, 8).mask, Text(U"A", 5, 8).mask);
    EXPECT_NE(Text(U"\u0416", 5, 8).mask, Text(U"X", 5, 8).mask);
}

TEST(TextMask, TextsThatCannotBeDrawnAreRefused) {
    const shapes::MaskResult long_ = Text(U"ANNA", 22, 20);
    EXPECT_EQ(long_.failure, MaskFailure::TextTooLong);
    EXPECT_EQ(long_.count, 23);
    EXPECT_EQ(long_.count2, 8);
    EXPECT_EQ(Text(U"A", 5, 7).failure, MaskFailure::TextTooLong);
    EXPECT_EQ(Text(U"", 20, 20).failure, MaskFailure::TextEmpty);
    // Blanks alone would leave the baseline, a straight corridor; one stroke is enough.
    EXPECT_EQ(Text(U"   ", 20, 20).failure, MaskFailure::TextEmpty);
    EXPECT_EQ(Text(U" ", 5, 8).failure, MaskFailure::TextEmpty);
    EXPECT_TRUE(Text(U" . ", 20, 20).Ok());
    const shapes::MaskResult unknown = Text(U"A\u00e9", 20, 20);
    EXPECT_EQ(unknown.failure, MaskFailure::TextUnknownCharacter);
    EXPECT_EQ(unknown.character, U'\u00e9');
}
