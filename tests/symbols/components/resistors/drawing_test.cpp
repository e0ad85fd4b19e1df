// DrawRezistor and its parts called directly under an open macro: what the host received, in
// order with styles in the symbol's frame, and the hot points reported, against the family's
// expected drawings (tests/data/resistors); the paragraph record of the texts, and what is left
// when the host refuses their text style.
#include <cstring>

#include "app/orvw_app.h"
#include "components/resistors.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "placement/obj_gr.h"
#include "resistor_cases.h"
#include "tests/symbols/drawing_data.h"

namespace restest {
namespace {

using Drawing = ResistorTest;
using drawingdata::Case;
using plat::host::joinLines;

constexpr const char* kCatalogue = "resistors";

// The cases of DrawRezistor, then the parts drawn alone.
std::vector<Case> resistorCases() {
    std::vector<Case> cases;
    for (const DrawingCase& c : drawingCases())
        cases.push_back(
            {c.name, [&c] { orvw2::DrawRezistor(c.subtype, c.variant, c.text.c_str()); }});
    cases.push_back({"body", orvw2::DrawRezistorKorpus});
    const struct {
        const char* name;
        std::int32_t taps;
    } sliders[] = {
        {"slider", 0}, {"slider-taps-1", 1}, {"slider-taps-minus-1", -1}, {"slider-taps-2", 2}};
    for (const auto& s : sliders)
        cases.push_back({s.name, [taps = s.taps] { orvw2::DrawRezistorPolzunok(taps); }});
    const struct {
        const char* name;
        const char* text;
    } signTexts[] = {{"sign-text-t", "t"},
                     {"sign-text-minus-t", "-t"},
                     {"sign-text-empty", ""},
                     {"sign-text-null", nullptr}};
    for (const auto& t : signTexts)
        cases.push_back({t.name, [text = t.text] { orvw2::DrawTextSoZnakom(2.5, -3.25, text); }});
    return cases;
}

class ResistorDrawing : public ResistorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ResistorDrawing, IsItsExpectedDrawing) {
    orvw::COrvwObjGR obj;  // the current symbol object, which collects the hot points
    ASSERT_TRUE(obj.IsCurrent());
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj.m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Resistors, ResistorDrawing, ::testing::ValuesIn(resistorCases()),
                         drawingdata::testNameOf);

TEST(ResistorDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, resistorCases()));
}

TEST_F(Drawing, TheTextOfSubtype9MayBeNull) {
    const Picture p = drawDirect([] { orvw2::DrawRezistor(9, 0, nullptr); });
    const Picture want = expectedPicture(9, 0);
    EXPECT_EQ(joinLines(p.lines), joinLines(want.lines));
    EXPECT_EQ(p.points, want.points);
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
        const Picture want = expectedPicture(c.subtype, c.variant, c.text);
        std::vector<std::string> strokes;
        for (const std::string& l : want.lines)
            if (l.rfind("paragraph", 0) != 0 && l.rfind("  line", 0) != 0) strokes.push_back(l);
        EXPECT_EQ(joinLines(p.lines), joinLines(strokes));
    }
}

}  // namespace
}  // namespace restest
