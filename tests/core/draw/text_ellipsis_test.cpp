// Shortening a text with "..." to a width in pixels.
#include "draw/text_ellipsis.h"

#include <gtest/gtest.h>

namespace {

// Fixed metrics of a proportional font: '.' 2 px, 'W' 10 px, every other character 6 px.
class FixedMetrics : public orvw::TextMeasure {
  public:
    int textWidth(std::string_view text) const override {
        int w = 0;
        for (char c : text) w += c == '.' ? 2 : c == 'W' ? 10 : 6;
        return w;
    }
};

struct EllipsisCase {
    const char* text;
    int width;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& o, const EllipsisCase& c) {
        return o << '"' << c.text << "\" in " << c.width << " px";
    }
};

class FitEllipsis : public ::testing::TestWithParam<EllipsisCase> {};

}  // namespace

TEST_P(FitEllipsis, ShortensFromTheEnd) {
    const EllipsisCase& c = GetParam();
    FixedMetrics dc;
    EXPECT_EQ(orvw::FitTextEllipsis(dc, c.text, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TextEllipsis, FitEllipsis,
    ::testing::Values(EllipsisCase{"abc", 18, "abc"},  // exactly as wide as the width
                      EllipsisCase{"abc", 100, "abc"}, EllipsisCase{"", 0, ""},
                      EllipsisCase{"abcdef", 35, "abcd..."},  // one pixel too wide
                      EllipsisCase{"aaaaW", 33, "aaaa..."},   // two characters longer than before
                      EllipsisCase{"WWaa", 31, "WW..."},      // measured by width, not by count
                      EllipsisCase{"abc", 6, ""},             // "..." alone is as wide
                      EllipsisCase{"abc", 5, ""},
                      EllipsisCase{"W", 9, "W..."},  // one character never goes
                      EllipsisCase{"Wbc", 9, "W..."}));

TEST(TextEllipsis, OnePixelTooWideEndsWithEllipsisAndFits) {
    FixedMetrics dc;
    const std::string text = "Resistor R12 of the board";
    const int width = dc.textWidth(text) - 1;
    const std::string fitted = orvw::FitTextEllipsis(dc, text, width);
    ASSERT_GE(fitted.size(), 3u);
    EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
    EXPECT_LE(dc.textWidth(fitted), width);
    EXPECT_EQ(text.compare(0, fitted.size() - 3, fitted, 0, fitted.size() - 3), 0);
}
