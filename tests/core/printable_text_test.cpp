// Escaping bytes from outside before they are shown: controls, invalid UTF-8, format characters.
#include <gtest/gtest.h>

#include <random>

#include "PrintableText.h"

TEST(PrintableText, EscapesWhatCouldSteerATerminalAndKeepsTheRest) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Plain ASCII and valid multi-byte UTF-8 pass through. \n, \r and \t become backslash letters,
    // and other C0 bytes and 0x7F become \x plus two lowercase hex digits. The C1 control U+009B
    // is escaped both as a raw byte and as valid UTF-8. Broken, overlong, surrogate and
    // above-U+10FFFF sequences are escaped byte by byte. Valid format characters such as U+202E
    // and U+2028 are escaped too.
    const Case cases[] = {
        {"mazeloom.txt", "mazeloom.txt"},
        {"Лабиринт ё 迷路 🧭", "Лабиринт ё 迷路 🧭"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("nul\0bel\a", 8), "nul\\x00bel\\x07"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"csi \x9b raw, \xc2\x9b encoded", "csi \\x9b raw, \\xc2\\x9b encoded"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},            // a sequence broken off
        {"\xc0\xaf overlong", "\\xc0\\xaf overlong"},  // "/" in two bytes
        {"\xed\xa0\x80 surrogate", "\\xed\\xa0\\x80 surrogate"},
        {"\xf4\x90\x80\x80 too high", "\\xf4\\x90\\x80\\x80 too high"},
        {"right\xe2\x80\xaeleft", "right\\xe2\\x80\\xaeleft"},  // U+202E reverses the text
        {"line\xe2\x80\xa8sep", "line\\xe2\\x80\\xa8sep"},      // U+2028
        {"back\\slash", "back\\slash"},
    };
    // A backslash in the input is left single. The output is printable ASCII plus kept UTF-8, so a
    // second pass finds nothing to escape.
    for (const Case& c : cases) {
        EXPECT_EQ(core::PrintableText(c.in), c.out) << c.out;
        EXPECT_EQ(core::PrintableText(c.out), c.out) << "escaping twice changes nothing";
    }
}

TEST(PrintableText, RandomBytesComeOutPrintable) {
    std::mt19937 random(3);
    // Each round escapes up to 39 random bytes. The output must contain no byte below 0x20 and no
    // 0x7F, and must survive a second pass unchanged.
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 40, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        const std::string shown = core::PrintableText(bytes);
        for (char c : shown)
            ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << shown;
        ASSERT_EQ(core::PrintableText(shown), shown);
    }
}
