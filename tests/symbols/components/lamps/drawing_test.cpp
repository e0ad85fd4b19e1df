// DrawLampa, DrawElektrodLampy and the gas-filled bulb called directly under an open macro: what
// the host received, in order with styles in the symbol's frame, and the hot points reported,
// against the family's expected drawings (tests/data/lamps).
#include <string>
#include <vector>

#include "components/lamps.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace lamptest {
namespace {

using drawingdata::Case;

// Runs a table of named drawing calls through one parameterized test and compares the folder of
// expected drawings with the same table. Each case pairs a name with a call, and the fixture
// supplies the symbol object whose hot points are checked. Both tests pass this folder name.
constexpr const char* kCatalogue = "lamps";

std::vector<Case> lampCases() {
    // Size matters to the bulbs and the kinescope: 2004 is subtype 5 at 15, the height its dialog
    // starts with, while bulb-5 and bulb-200 lie outside that dialog's 10 to 100.
    const struct {
        const char* name;
        std::uint32_t subtype;
        double size;
    } lamps[] = {
        {"2001", 0, 0},
        {"2002", 2, 0},
        {"2003", 1, 0},
        {"2004", 5, 15},
        {"2005", 6, 15},
        {"2006", 3, 0},
        {"2007", 8, 10},
        {"2008", 4, 0},
        {"2009", 7, 0},
        {"bulb-10", 5, 10},
        {"bulb-100", 5, 100},
        {"half-bulb-10", 6, 10},
        {"half-bulb-100", 6, 100},
        {"kinescope-5", 8, 5},
        {"kinescope-30", 8, 30},
        {"bulb-200", 5, 200},
        {"bulb-5", 5, 5},
        {"half-bulb-150", 6, 150},
        {"kinescope-50", 8, 50},
        {"kinescope-minus-5", 8, -5},
        {"kinescope-0", 8, 0},
        {"subtype-9", 9, 15},
    };
    // Subtypes 0 to 9 are the elements 2010 to 2019, not in order; 10 is one past them.
    const struct {
        const char* name;
        std::uint32_t subtype;
    } electrodes[] = {
        {"2010", 0}, {"2011", 1}, {"2012", 2}, {"2013", 5}, {"2014", 4},          {"2015", 6},
        {"2016", 9}, {"2017", 7}, {"2018", 8}, {"2019", 3}, {"electrode-10", 10},
    };
    std::vector<Case> cases;
    // The lambda copies its row, because the tables are locals that are gone by the time a case
    // runs.
    for (const auto& l : lamps)
        cases.push_back({l.name, [l] { orvw2::DrawLampa(l.subtype, l.size); }});
    for (const auto& e : electrodes)
        cases.push_back({e.name, [e] { orvw2::DrawElektrodLampy(e.subtype); }});
    cases.push_back({"gas-bulb", orvw2::DrawBallonGazovyi});
    return cases;
}

class LampDrawing : public componenttest::SymbolObjectTest,
                    public ::testing::WithParamInterface<Case> {};

TEST_P(LampDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Lamps, LampDrawing, ::testing::ValuesIn(lampCases()),
                         drawingdata::testNameOf);

// The list is the one that instantiates the tests, so a new row needs its drawing in the folder
// too.
TEST(LampDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, lampCases()));
}

}  // namespace
}  // namespace lamptest
