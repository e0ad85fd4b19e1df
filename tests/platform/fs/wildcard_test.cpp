/*
 * Runs a table of name and pattern pairs through `matchWildcard`, turning both from UTF-8 into
 * Windows-1251 first, so that a Cyrillic letter is one byte and a single `?` can stand for it.
 */
#include "fs/wildcard.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

namespace {

TEST(Wildcard, MatchesIgnoringCase) {
    // For `abcbd` against `a*b?` the star has to take `bc`: stopping at the first `b` would leave
    // `bd` over.
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"orvw.zqj", "*.zqj", true},
        {"ORVW.ZQJ", "*.zqj", true},
        {"orvw.zqjx", "*.zqj", false},
        {"a.zqj.bak", "*.zqj", false},
        {"a.b", "?.b", true},
        {"ab.b", "?.b", false},
        {".b", "?.b", false},
        {"noext", "*.*", true},
        {"Реле.txt", "рел?.*", true},
        {"Ёлка", "ё*", true},
        {"Елка", "ё*", false},
        {"abc", "a*c*", true},
        {"abcbd", "a*b?", true},
        {"abc", "a*d", false},
        {"", "*", true},
        {"x", "", false},
        {"11302_1.ept", "11302_?.ept", true},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*i*s?p*i", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::fs::matchWildcard(plat::text::cp(c.name), plat::text::cp(c.pattern)),
                  c.match)
            << c.name << " ~ " << c.pattern;
    }
}

}  // namespace
