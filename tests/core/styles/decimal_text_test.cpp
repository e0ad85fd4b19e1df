// Decimal texts of the records read as numbers.
#include "support/decimal_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(DecimalText, ReadsAsTheCLibraryConversion) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"2.00", 2.0},  {"10", 10.0}, {"7.5", 7.5}, {" 1.5", 1.5}, {"-3", -3.0}, {"+4.25", 4.25},
        {"2.5mm", 2.5}, {".5", 0.5},  {"abc", 0.0}, {"", 0.0},     {"-", 0.0},   {"+-1", 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvw::decimalValue(c.text, std::strlen(c.text) + 1), c.value) << c.text;
}

TEST(DecimalText, StaysWithinTheField) {
    // A full field without its zero, followed by more digits in memory.
    const char memory[] = "12345678";
    char field[5];
    std::memcpy(field, memory, sizeof field);
    EXPECT_EQ(orvw::decimalValue(field), 12345.0);
}

}  // namespace
