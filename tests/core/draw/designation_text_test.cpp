// The designation text style, styles from a stored block and one-line texts.
#include "draw/designation_text.h"

#include <cstring>

#include "drawsvc_fixture.h"
#include "support/fixed_text.h"
#include "text/text.h"

namespace {

using orvw::TextStyleBlock;

// Reads a text style back through the host's own interface. The block is zeroed first, so a failed
// read yields zeros and not stray memory. The size check is an EXPECT because ASSERT cannot be
// used in a function that returns a value.
TextStyleBlock styleOf(std::int32_t number) {
    TextStyleBlock block;
    std::memset(&block, 0, sizeof block);
    EXPECT_EQ(GetStyleParam(3, static_cast<std::uint32_t>(number), &block, sizeof block), 328u);
    return block;
}

// Copies bytes, so the offset need not be aligned for T. Callers name T explicitly: a plain 2
// would be an int and overwrite three bytes beyond a one-byte field. Nothing checks that offset +
// sizeof(T) stays inside the record.
template <class T>
void poke(plat::host::TextStyle& style, std::size_t offset, T value) {
    std::memcpy(style.record.data() + offset, &value, sizeof value);
}

// Returns a string of its own, because callers pass temporary blocks that are gone once the
// expression ends.
std::string fontOf(const TextStyleBlock& b) {
    return std::string(orvw::fieldText(b.fontName));
}

}  // namespace

TEST_F(DrawServicesTest, DesignationStyleStartsFromTheDefaultStyleWithItsOwnFields) {
    // A default style with every field the designation style must override set otherwise.
    plat::host::TextStyle& def = doc().textStyles[0];
    poke<std::uint8_t>(def, 284, 2);  // align
    poke<std::uint8_t>(def, 287, 1);  // underline
    poke<double>(def, 144, 9.5);
    poke<double>(def, 288, 8.5);
    // Four adjoining doubles that end the record, 320 + 8 = 328 bytes. They are checked below as
    // the four indents, which must come back as 0.
    for (std::size_t at : {296u, 304u, 312u, 320u}) poke<double>(def, at, 1.25);
    auto& font = settings().parTextObNoStil;
    font.italic = 0;
    font.bold = 1;
    font.colour = 0x000000FF;

    const std::int32_t number = orvw::CreateTextStyleObozn(3.5, 0.8);
    ASSERT_NE(number, 0);
    const TextStyleBlock b = styleOf(number);
    EXPECT_EQ(orvw::fieldText(b.title), plat::text::cp("ORV - Обозначение"));
    EXPECT_EQ(b.height, 3.5);  // settings scale 1.0
    EXPECT_EQ(b.narrowing, 0.8);
    EXPECT_EQ(b.align, 0);
    EXPECT_EQ(b.underline, 0);
    EXPECT_EQ(b.bold, 1);
    EXPECT_EQ(b.italic, 0);
    EXPECT_EQ(b.colour, 0x000000FFu);
    const unsigned char zero8[8] = {};
    // Comparing bytes is stricter than comparing doubles: a negative zero would equal 0.0 but fail
    // here. The 9.5 and 8.5 written above must be gone entirely.
    EXPECT_EQ(std::memcmp(b.unnamed144, zero8, 8), 0);
    EXPECT_EQ(std::memcmp(b.unnamed288, zero8, 8), 0);
    EXPECT_EQ(b.indentAbove, 0.0);
    EXPECT_EQ(b.indentBelow, 0.0);
    EXPECT_EQ(b.indentLeft, 0.0);
    EXPECT_EQ(b.indentRight, 0.0);
    // The document's default style itself is left alone.
    EXPECT_EQ(styleOf(0).align, 2);
}

namespace {

// With scaleTexts set, expected is height * scale: 3.5 * 2.0 = 7.0 and 5.0 * 0.5 = 2.5. With it at
// 0 the scale is ignored and 3.5 stays 3.5. The stream operator lets a failing case print its
// inputs.
struct ScaleCase {
    std::uint32_t scaleTexts;
    double scale, height, expected;
    friend std::ostream& operator<<(std::ostream& o, const ScaleCase& c) {
        return o << "height " << c.height << ", scaleTexts " << c.scaleTexts << ", scale "
                 << c.scale;
    }
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class DesignationHeight : public DrawServicesTest,
                          public ::testing::WithParamInterface<ScaleCase> {};

}  // namespace

TEST_P(DesignationHeight, ScaledOnlyWhenTheSettingsSaySo) {
    const ScaleCase& c = GetParam();
    settings().parDrawObozn.scaleTexts = c.scaleTexts;
    settings().parDrawObozn.scale = c.scale;
    const std::int32_t number = orvw::CreateTextStyleObozn(c.height, 1.0);
    ASSERT_NE(number, 0);
    EXPECT_DOUBLE_EQ(styleOf(number).height, c.expected);
}

INSTANTIATE_TEST_SUITE_P(DrawServices, DesignationHeight,
                         ::testing::Values(ScaleCase{1, 2.0, 3.5, 7.0}, ScaleCase{0, 2.0, 3.5, 3.5},
                                           ScaleCase{1, 0.5, 5.0, 2.5}));

namespace {

struct FontCase {
    const char* defaultFont;
    std::uint8_t ownFont;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& o, const FontCase& c) {
        // Without the cast the byte would be printed as a character, here an invisible control
        // code.
        return o << "default font \"" << c.defaultFont << "\", ownFont " << int(c.ownFont);
    }
};

class DesignationFont : public DrawServicesTest, public ::testing::WithParamInterface<FontCase> {};

}  // namespace

TEST_P(DesignationFont, SettingsFontWhenTheDefaultHasNoneOrOwnFontIsSet) {
    const FontCase& c = GetParam();
    // Only the default style's font and the ownFont flag vary; the settings font is "Courier"
    // throughout, so the result names its source.
    doc().textStyles[0].setFontName(c.defaultFont);
    auto& font = settings().parTextObNoStil;
    orvw::setFieldText(font.fontName, "Courier");
    font.ownFont = c.ownFont;
    EXPECT_EQ(fontOf(styleOf(orvw::CreateTextStyleObozn(5, 1))), c.expected);
}

// All four combinations of the two conditions. The default style's font survives only when it has
// a name and ownFont is 0.
INSTANTIATE_TEST_SUITE_P(DrawServices, DesignationFont,
                         ::testing::Values(FontCase{"Arial", 0, "Arial"},
                                           FontCase{"Arial", 1, "Courier"},
                                           FontCase{"", 0, "Courier"}, FontCase{"", 1, "Courier"}));

TEST_F(DrawServicesTest, DesignationFontFromSettingsWithoutTerminatorStaysInItsField) {
    doc().textStyles[0].setFontName("");
    auto& font = settings().parTextObNoStil;
    // Leaves no zero byte anywhere in the field, so the length of the name must come from the
    // field's size. A read that ran on would append the byte 1 of ownFont to the F's.
    std::memset(font.fontName, 'F', sizeof font.fontName);
    font.ownFont = 1;  // the byte right after the field: must not join the name
    const std::string name = fontOf(styleOf(orvw::CreateTextStyleObozn(5, 1)));
    EXPECT_EQ(name, std::string(127, 'F'));
}

TEST_F(DrawServicesTest, DesignationStyleRefusedByTheHostAnswersZero) {
    // The count is taken before the call, so the test also catches a style that is added and then
    // reported as refused.
    const std::size_t before = doc().textStyles.size();
    EXPECT_EQ(orvw::CreateTextStyleObozn(0.0, 1.0), 0);
    EXPECT_EQ(doc().textStyles.size(), before);
}

namespace {

// Zeroing the whole block first gives the unnamed fields defined values too; the tests below
// compare complete blocks with memcmp. Height must be above 0 for the host to take the style.
TextStyleBlock storedBlock(const char* font) {
    TextStyleBlock b;
    std::memset(&b, 0, sizeof b);
    orvw::setFieldText(b.title, "stored");
    b.height = 2.5;
    b.narrowing = 1.0;
    b.colour = 0x00FF0000;
    orvw::setFieldText(b.fontName, font);
    return b;
}

}  // namespace

TEST_F(DrawServicesTest, StoredBlockKeepsItsFontWhenItHasItsOwn) {
    TextStyleBlock b = storedBlock("Courier");
    const std::int32_t number = orvw::AddTextStyleDefFont(&b, true);
    ASSERT_NE(number, 0);
    const TextStyleBlock added = styleOf(number);
    // Every byte must survive the trip through the host, not just the font.
    EXPECT_EQ(std::memcmp(&added, &b, sizeof b), 0);
    EXPECT_EQ(fontOf(b), "Courier");
}

TEST_F(DrawServicesTest, StoredBlockTakesTheDefaultStylesFontOtherwise) {
    doc().textStyles[0].setFontName("Arial");
    TextStyleBlock b = storedBlock("Courier");
    const std::int32_t number = orvw::AddTextStyleDefFont(&b, false);
    ASSERT_NE(number, 0);
    EXPECT_EQ(fontOf(b), "Arial");  // the caller's block is changed too
    // The block was changed in place before this comparison, so the stored style must match it
    // with "Arial" in it, not with the "Courier" it was built with.
    const TextStyleBlock added = styleOf(number);
    EXPECT_EQ(std::memcmp(&added, &b, sizeof b), 0);
}

TEST_F(DrawServicesTest, StoredBlockTakesGostTypeAWhenTheDefaultStyleHasNoFont) {
    doc().textStyles[0].setFontName("");
    TextStyleBlock b = storedBlock("Courier");
    EXPECT_NE(orvw::AddTextStyleDefFont(&b, false), 0);
    EXPECT_EQ(fontOf(b), "GOST type A");
}

TEST_F(DrawServicesTest, StoredBlockRefusedByTheHostAnswersZero) {
    TextStyleBlock b = storedBlock("Courier");
    // Everything else in the block is acceptable, so the zero height alone causes the refusal.
    b.height = 0;
    EXPECT_EQ(orvw::AddTextStyleDefFont(&b, true), 0);
}

TEST_F(DrawServicesTest, TextLineIsAParagraphInTheDesignationStyle) {
    const std::string text = plat::text::cp("R1 Ом");
    // The last argument returns in the dump as 0x1005: the 5 that was passed, with 0x1000 added.
    orvw::DrawTextLine(10, 20, 30, 3.5, 1.0, text.c_str(), 5);
    // Style 0 is the document's default and the new one gets number 1, which is the t1 in the dump
    // and the style read back below.
    ASSERT_EQ(doc().textStyles.size(), 2u);
    EXPECT_EQ(dump(),
              "paragraph 10 20 30 t1\n"
              "  line 0x1005 0 - \"R1 Ом\"\n");
    EXPECT_EQ(orvw::fieldText(styleOf(1).title), plat::text::cp("ORV - Обозначение"));
    // The paragraph record: style, x, y, angle and nothing else.
    const auto* extra = plat::host::model().findExtra(doc().objects.at(0));
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(extra->record.size(), 50u);
    // The fields in use end at byte 26, three doubles of 8 bytes after a 2-byte style number. The
    // other 24 bytes must be zero.
    for (std::size_t i = 26; i < 50; ++i) EXPECT_EQ(extra->record[i], 0) << "byte " << i;
}

TEST_F(DrawServicesTest, EmptyTextDrawsNothingAndMakesNoStyle) {
    orvw::DrawTextLine(0, 0, 0, 3.5, 1.0, "", 0);
    orvw::DrawTextLine(0, 0, 0, 3.5, 1.0, nullptr, 0);
    // The one style is the default that was there from the start. The text has to be checked
    // before a style is made, or each empty text would leave an unused style behind.
    EXPECT_EQ(doc().textStyles.size(), 1u);
    EXPECT_EQ(dump(), "");
}

TEST_F(DrawServicesTest, TextLineWithARefusedStyleDrawsNothing) {
    // The negative height makes the style fail, and the paragraph must then not be opened at all.
    orvw::DrawTextLine(0, 0, 0, -1.0, 1.0, "R1", 0);
    EXPECT_EQ(dump(), "");
    // Nothing was left open either: the next object lies at the top level.
    Circle(0, 0, 1, 1);
    EXPECT_EQ(dump(), "circle 0 0 1 s1\n");
}
