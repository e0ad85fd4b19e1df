// DrawPribor called directly under an open macro: what the host received, in order with styles
// in the symbol's frame, and the hot points reported, against the family's expected drawings
// (tests/data/instruments); how a designation is fitted, and what is left when the host refuses
// the designation's text style.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "components/instruments.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace insttest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "instruments";

std::vector<Case> instrumentCases() {
    const struct {
        const char* name;
        std::uint32_t subtype;
        const char* text;
    } calls[] = {
        {"2401", 1, "V"},
        {"2402", 2, "V"},
        {"2403", 4, "W"},
        {"2404", 5, ""},
        {"2405", 6, ""},
        {"2406", 7, ""},
        {"2407", 8, ""},
        {"2408", 3, ""},
        {"2409", 0, ""},
        {"subtype-9", 9, ""},
        {"indicating-mA", 1, "mA"},
        {"indicating-ABC", 1, "ABC"},
        {"registering-ABC", 2, "ABC"},
        {"indicating-empty", 1, ""},
        {"subtype-10", 10, "V"},
    };
    std::vector<Case> cases;
    for (const auto& c : calls)
        cases.push_back({c.name, [c] { orvw2::DrawPribor(c.subtype, c.text); }});
    return cases;
}

class InstrumentDrawing : public componenttest::SymbolObjectTest,
                          public ::testing::WithParamInterface<Case> {};

TEST_P(InstrumentDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Instruments, InstrumentDrawing, ::testing::ValuesIn(instrumentCases()),
                         drawingdata::testNameOf);

TEST(InstrumentDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, instrumentCases()));
}

// Centred while it fits into 6 mm, else from x = 7 narrowed to 6 mm; a length of 0 (a host that
// measures nothing) or below, or no number at all, is written centred and not narrowed instead
// of being divided by.
TEST(FitTextPribor, CentresWhatFitsAndNarrowsWhatDoesNotIntoSixMillimetres) {
    const struct {
        double length;
        double x, widthFactor;
    } cases[] = {
        {2.8, 8.6, 1.0},      {6.0, 7.0, 1.0},
        {5.999, 7.0005, 1.0}, {8.4, 7.0, 6 / 8.4},
        {12.0, 7.0, 0.5},     {0.0, 10.0, 1.0},
        {-3.0, 10.0, 1.0},    {std::numeric_limits<double>::quiet_NaN(), 10.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const orvw2::PriborTextFit fit = orvw2::FitTextPribor(c.length);
        EXPECT_DOUBLE_EQ(fit.x, c.x);
        EXPECT_DOUBLE_EQ(fit.widthFactor, c.widthFactor);
    }
}

using Drawing = componenttest::SymbolObjectTest;

TEST_F(Drawing, ANullDesignationIsAnEmptyOne) {
    const auto empty = drawingdata::drawnInMacro([] { orvw2::DrawPribor(1, ""); });
    nextRow();
    EXPECT_EQ(
        plat::host::joinLines(drawingdata::drawnInMacro([] { orvw2::DrawPribor(1, nullptr); })),
        plat::host::joinLines(empty));
}

// A host that refuses the designation's text style (a scaled height of 0) gets no text; the
// strokes and hot points are drawn as usual.
TEST_F(Drawing, NoDesignationIsDrawnWhenTheHostRefusesItsTextStyle) {
    for (std::uint32_t subtype : {1u, 2u, 4u}) {
        SCOPED_TRACE(subtype);
        nextRow();
        const auto plain = drawingdata::drawnInMacro([subtype] { orvw2::DrawPribor(subtype, ""); });
        const auto points = collected();
        nextRow();
        orvw::theApp.m_parData.parDrawObozn.scaleTexts = 1;
        orvw::theApp.m_parData.parDrawObozn.scale = 0;
        const auto drawn =
            drawingdata::drawnInMacro([subtype] { orvw2::DrawPribor(subtype, "mA"); });
        ResultNULL();
        EXPECT_EQ(plat::host::joinLines(drawn), plat::host::joinLines(plain));
        EXPECT_EQ(collected(), points);
        orvw::theApp.m_parData.parDrawObozn.scaleTexts = 0;
        orvw::theApp.m_parData.parDrawObozn.scale = 1;
    }
}

}  // namespace
}  // namespace insttest
