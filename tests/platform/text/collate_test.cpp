/*
 * Checks the collation of Windows-1251 strings against an order written by hand and against
 * equalsNoCase. The words stand here in UTF-8, pass through cp before they are compared, and the
 * sorted ones return through u8 so that a failure is readable.
 */
#include "text/collate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "text/letter_case.h"

namespace {

using namespace plat::text;

std::vector<std::string> toCp(const std::vector<std::string>& utf8) {
    std::vector<std::string> out;
    for (const auto& s : utf8) out.push_back(cp(s));
    return out;
}

// The order a reader expects, written down by hand.
const std::vector<std::string> kExpected = {
    "",  " конец", "-1", "1", "10", "2",    "9a", "abc", "Abd", "z",  "а", "Аб",
    "Б", "Г",      "Ґ",  "Д", "е",  "Ежик", "ё",  "Ёж",  "Ж",   "И",  "І", "Ї",
    "Й", "К",      "Ќ",  "Ш", "Щ",  "Ъ",    "Э",  "Ю",   "я",   "яя",
};

TEST(Collate, SortsAsAReaderExpects) {
    std::vector<std::string> words = toCp(kExpected);
    std::reverse(words.begin(), words.end());
    // After the reversal, this keeps the input from being simply descending.
    std::rotate(words.begin(), words.begin() + 7, words.end());
    std::stable_sort(words.begin(), words.end(), CollateLess{});
    std::vector<std::string> sorted;
    for (const auto& w : words) sorted.push_back(u8(w));
    EXPECT_EQ(sorted, kExpected);
}

TEST(Collate, EqualExactlyWhenEqualIgnoringCase) {
    const char* words[] = {"ёж", "ЁЖ", "Ёж", "еж", "abc", "ABC", "abd", "Ї", "ї", "І", "1", ""};
    for (const char* a : words) {
        for (const char* b : words) {
            // The pairs include each word with itself.
            EXPECT_EQ(collate(cp(a), cp(b)) == 0, equalsNoCase(cp(a), cp(b))) << a << " / " << b;
            // Swapping the arguments must swap the sign, or sorting would be unreliable.
            EXPECT_EQ(collate(cp(a), cp(b)) < 0, collate(cp(b), cp(a)) > 0) << a << " / " << b;
        }
    }
}

// Case variants compare equal, so only a stable sort keeps Ёлка, ЁЛКА, ёлка as given.
TEST(Collate, StableSortKeepsCaseVariantsInInsertionOrder) {
    std::vector<std::string> words = toCp({"Ёлка", "ель", "ЁЛКА", "ёлка", "Ель"});
    std::stable_sort(words.begin(), words.end(), CollateLess{});
    std::vector<std::string> sorted;
    for (const auto& w : words) sorted.push_back(u8(w));
    EXPECT_EQ(sorted, (std::vector<std::string>{"ель", "Ель", "Ёлка", "ЁЛКА", "ёлка"}));
}

}  // namespace
