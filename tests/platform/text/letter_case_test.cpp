/*
 * Checks how single bytes, strings, comparisons and prefixes behave when case is folded in the
 * Windows-1251 code page. One test runs through all 256 byte values and holds the folding against
 * Unicode case pairs computed here, so the two sides share no table. The other tests write their
 * samples as UTF-8 literals and turn them into code page bytes with cp() first; u8() brings folded
 * strings back for comparison.
 */
#include "text/letter_case.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp1251.h"

namespace {

using namespace plat::text;

// Upper case of a code point by the Unicode case pairs of the Latin and Cyrillic blocks; the
// reference the code page's table must agree with.
char32_t unicodeUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    // This row lies 0x50 above its capitals, not 0x20: ё is 0x0451 and Ё is 0x0401.
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    // Ґ and ґ are neighbours, so neither offset above fits them.
    if (c == 0x0491) return 0x0490;
    return c;
}

char32_t unicodeLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    if (c == 0x0490) return 0x0491;
    return c;
}

TEST(LetterCase, EveryByteFoldsAsUnicodeSays) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        const char32_t point = toCodePoint(static_cast<unsigned char>(i));
        EXPECT_EQ(toCodePoint(static_cast<unsigned char>(toUpper(c))), unicodeUpper(point))
            << "byte " << i;
        EXPECT_EQ(toCodePoint(static_cast<unsigned char>(toLower(c))), unicodeLower(point))
            << "byte " << i;
        // A character has case exactly when its two folds differ: 'a' gives 'A' and 'a', while '5'
        // gives '5' twice.
        EXPECT_EQ(hasCase(c), unicodeUpper(point) != unicodeLower(point)) << "byte " << i;
    }
}

TEST(LetterCase, NamedPairsOfTheCodePage) {
    const char* pairs[][2] = {
        {"A", "a"}, {"Z", "z"}, {"А", "а"}, {"Я", "я"}, {"Е", "е"}, {"Ё", "ё"}, {"Ђ", "ђ"},
        {"Ѓ", "ѓ"}, {"Є", "є"}, {"Ѕ", "ѕ"}, {"І", "і"}, {"Ї", "ї"}, {"Ј", "ј"}, {"Љ", "љ"},
        {"Њ", "њ"}, {"Ћ", "ћ"}, {"Ќ", "ќ"}, {"Ў", "ў"}, {"Џ", "џ"}, {"Ґ", "ґ"},
    };
    for (const auto& [up, low] : pairs) {
        // A Cyrillic letter takes two bytes in the UTF-8 literal but one after cp(), so the first
        // byte is the whole letter.
        const char u = cp(up)[0];
        const char l = cp(low)[0];
        EXPECT_EQ(toUpper(l), u) << up;
        EXPECT_EQ(toLower(u), l) << up;
        EXPECT_EQ(toUpper(u), u) << up;
        EXPECT_EQ(toLower(l), l) << up;
    }
}

TEST(LetterCase, StringsKeepWhatHasNoCase) {
    // The signs № and µ must come through unchanged. Unicode does give µ a capital, but it is a
    // Greek letter the code page does not hold.
    EXPECT_EQ(u8(toUpper(cp("Ёлка №5, tree µ"))), "ЁЛКА №5, TREE µ");
    EXPECT_EQ(u8(toLower(cp("ЁЛКА №5, TREE"))), "ёлка №5, tree");
}

struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

TEST(LetterCase, CompareAndEqualIgnoringCase) {
    const CompareCase cases[] = {
        {"ёлка", "ЁЛКА", 0},   {"Abc", "aBC", 0}, {"abc", "abd", -1}, {"ab", "abc", -1},
        {"abc", "ab", 1},      {"Б", "а", 1},     {"", "", 0},        {"ї", "Ї", 0},
        {"ключ", "КЛЮЧИ", -1}, {"Ж", "ж ", -1},
    };
    for (const auto& c : cases) {
        const int r = compareNoCase(cp(c.a), cp(c.b));
        // Only the sign of the result is promised, so it is reduced to -1, 0 or 1: r = -7 gives 0
        // - 1 = -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(equalsNoCase(cp(c.a), cp(c.b)), c.sign == 0) << c.a << " / " << c.b;
    }
}

TEST(LetterCase, PrefixIgnoringCase) {
    const struct {
        const char* text;
        const char* prefix;
        bool match;
    } cases[] = {
        {"Резистор", "рез", true}, {"Резистор", "РЕЗИСТОР", true}, {"Рез", "резистор", false},
        {"Ёмкость", "ё", true},    {"Ёмкость", "Е", false},        {"abc", "", true},
        {"", "a", false},          {"Series", "SER", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startsWithNoCase(cp(c.text), cp(c.prefix)), c.match)
            << c.text << " / " << c.prefix;
    }
}

}  // namespace
