// DrawRezistor and its parts called directly under an open macro: what the host received, in
// order with styles in the symbol's frame, and the hot points reported.
#include <cstring>

#include "components/resistors.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "app/orvw_app.h"
#include "resistor_cases.h"

namespace restest {
namespace {

using Drawing = ResistorTest;
using plat::host::joinLines;

TEST_F(Drawing, EverySubtypeAndVariantIsDrawnAsItsTableSays) {
    for (const DrawingCase& c : drawingCases()) {
        SCOPED_TRACE(c.what);
        const Picture p = drawDirect(
            [&c] { orvw2::DrawRezistor(c.subtype, c.variant, c.text.c_str()); });
        EXPECT_EQ(joinLines(p.lines), joinLines(c.picture.lines));
        EXPECT_EQ(p.points, c.picture.points);
    }
}

TEST_F(Drawing, TheTextOfSubtype9MayBeNull) {
    const Picture p = drawDirect([] { orvw2::DrawRezistor(9, 0, nullptr); });
    EXPECT_EQ(joinLines(p.lines), joinLines(expectedPicture(9, 0).lines));
    EXPECT_EQ(p.points, expectedPicture(9, 0).points);
}

TEST_F(Drawing, TheBodyAndTheSliderAddNoHotPoints) {
    const std::vector<std::string> body = {
        "seg 20 0 15 0 s1", "seg 15 -2 15 2 s1", "seg 15 2 5 2 s1",
        "seg 5 2 5 -2 s1",  "seg 5 -2 15 -2 s1", "seg 5 0 0 0 s1"};
    const std::vector<std::string> slider = {"seg 10 2 10 7 s1", "seg 9.2 5 10 2 s1",
                                             "seg 10 2 10.8 5 s1"};
    std::vector<std::string> tapped = slider;
    tapped.push_back("seg 7.5 -2 7.5 -6 s1");
    tapped.push_back("seg 12.5 -2 12.5 -6 s1");

    Picture p = drawDirect([] { orvw2::DrawRezistorKorpus(); });
    EXPECT_EQ(joinLines(p.lines), joinLines(body));
    EXPECT_TRUE(p.points.empty());

    const struct {
        std::int32_t taps;
        const std::vector<std::string>& lines;
    } sliders[] = {{0, slider}, {1, tapped}, {-1, tapped}, {2, tapped}};
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.taps);
        p = drawDirect([&s] { orvw2::DrawRezistorPolzunok(s.taps); });
        EXPECT_EQ(joinLines(p.lines), joinLines(s.lines));
        EXPECT_TRUE(p.points.empty());
    }
}

// The paragraph of the one-line texts drawn beside the symbols, and its host record.
TEST_F(Drawing, TheTextWithItsSignIsOneParagraphWithTwoItems) {
    const struct {
        const char* text;
        std::string written;  // UTF-8
    } cases[] = {{"t", "t"}, {"-t", "-t"}, {"", ""}, {nullptr, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const Picture p = drawDirect([&c] { orvw2::DrawTextSoZnakom(2.5, -3.25, c.text); });
        EXPECT_EQ(joinLines(p.lines), joinLines(signParagraph("2.5", "-3.25", c.written)));
        EXPECT_TRUE(p.points.empty());
    }
}

TEST_F(Drawing, TheParagraphRecordHoldsTheStyleAndThePointAndOtherwiseZeros) {
    Macro(1);
    orvw2::DrawTextSoZnakom(1, -10, "-t");
    const std::uint32_t macro = EndObj();
    const std::uint32_t it = CreateIterator(LT_PARAGRAPH, macro);
    const std::uint32_t paragraph = MoveIterator(it, 'F');
    EXPECT_EQ(MoveIterator(it, 'N'), 0u) << "one paragraph";
    DeleteIterator(it);
    ASSERT_NE(paragraph, 0u);
    const plat::host::Extra* extra = plat::host::model().findExtra(paragraph);
    ASSERT_NE(extra, nullptr);
    const std::vector<std::uint8_t>& record = extra->record;
    ASSERT_EQ(record.size(), 50u);
    std::uint16_t style = 0;
    double x = 0, y = 0;
    std::memcpy(&style, record.data(), 2);
    std::memcpy(&x, record.data() + 2, 8);
    std::memcpy(&y, record.data() + 10, 8);
    EXPECT_NE(style, 0);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, -10.0);
    for (std::size_t i = 18; i < record.size(); ++i) EXPECT_EQ(record[i], 0) << "byte " << i;
    // Only the text item is read from the text; the sign item points to the integer 1.
    ASSERT_EQ(extra->lines.size(), 2u);
    EXPECT_FALSE(extra->lines[0].hasB);
    EXPECT_TRUE(extra->lines[1].hasB);
    EXPECT_EQ(extra->lines[1].b, 1);
}

// A host that refuses the designation text style (here: a scaled height of 0) gets no
// paragraph at all, neither with a sign nor of a plain text line; the strokes are drawn.
TEST_F(Drawing, NoTextIsDrawnWhenTheHostRefusesTheTextStyle) {
    orvw::theApp.m_parData.parDrawObozn.scaleTexts = 1;
    orvw::theApp.m_parData.parDrawObozn.scale = 0;
    Picture p = drawDirect([] { orvw2::DrawTextSoZnakom(8, -7, "t"); });
    EXPECT_TRUE(p.lines.empty()) << joinLines(p.lines);
    ResultNULL();

    const struct {
        std::int32_t subtype;
        std::uint32_t variant;
        const char* text;
    } cases[] = {{4, 1, ""}, {4, 4, ""}, {4, 7, ""}, {9, 0, "lg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subtype << " " << c.variant);
        p = drawDirect([&c] { orvw2::DrawRezistor(c.subtype, c.variant, c.text); });
        ResultNULL();
        std::vector<std::string> strokes;
        for (const std::string& l : expectedPicture(c.subtype, c.variant, c.text).lines)
            if (l.rfind("paragraph", 0) != 0 && l.rfind("  line", 0) != 0) strokes.push_back(l);
        EXPECT_EQ(joinLines(p.lines), joinLines(strokes));
    }
}

}  // namespace
}  // namespace restest
