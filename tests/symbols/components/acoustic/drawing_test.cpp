// DrawAkustPribor and DrawFunkcAkustPribor called directly under an open macro: what the host
// received, in order with styles in the symbol's frame, and the hot points reported, against
// the family's expected drawings (tests/data/acoustic).
#include <string>
#include <vector>

#include "components/acoustic.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace acoustictest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "acoustic";

std::vector<Case> acousticCases() {
    const struct {
        const char* name;
        std::uint32_t subtype;
    } devices[] = {
        {"1201", 10}, {"1202", 2},  {"1203", 0},   {"1204", 11},  {"1205", 1},   {"1206", 12},
        {"1207", 3},  {"1208", 8},  {"1209", 9},   {"1210", 7},   {"1211", 13},  {"1212", 14},
        {"1213", 15}, {"1214", 16}, {"bell-4", 4}, {"bell-5", 5}, {"bell-6", 6}, {"device-17", 17},
    };
    // The marks: element, subtype, the offset on the device's base point, on the mark.
    const struct {
        int id;
        std::uint32_t subtype;
        double baseX, baseY, markX, markY;
    } marks[] = {
        {1215, 1, 8, 0, 0, 0},        {1216, 5, 12, 0, 0, 0},        {1217, 6, 1.5, -1.5, 0, 0},
        {1218, 8, -3.95, 5.95, 0, 0}, {1219, 9, -3.95, -5.95, 0, 0}, {1220, 7, 5.5, 0, 0, 0},
        {1221, 0, 8, 0, 0, 0},        {1222, 2, 8, 0, 0, 0},         {1223, 12, 0, -9, 0, 0},
        {1224, 14, -1, -10, 0, -4},   {1225, 13, 0, -9, 0, 0},       {1226, 11, 0, -11, 0, -4},
        {1227, 10, -1, -10, 0, -4},   {1228, 3, 1.5, 0, 0, 0},       {1229, 4, 3, 0, -3, 0},
    };
    std::vector<Case> cases;
    for (const auto& d : devices)
        cases.push_back({d.name, [d] { orvw2::DrawAkustPribor(d.subtype); }});
    for (const auto& m : marks) {
        cases.push_back({std::to_string(m.id),
                         [m] { orvw2::DrawFunkcAkustPribor(m.subtype, m.baseX, m.baseY); }});
        cases.push_back({std::to_string(m.id) + "-on-mark",
                         [m] { orvw2::DrawFunkcAkustPribor(m.subtype, m.markX, m.markY); }});
    }
    cases.push_back({"mark-15", [] { orvw2::DrawFunkcAkustPribor(15, 8, 0); }});
    return cases;
}

class AcousticDrawing : public componenttest::SymbolObjectTest,
                        public ::testing::WithParamInterface<Case> {};

TEST_P(AcousticDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Acoustic, AcousticDrawing, ::testing::ValuesIn(acousticCases()),
                         drawingdata::testNameOf);

TEST(AcousticDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, acousticCases()));
}

// The capacitor and carbon transducers take only dy: their x stays where the table puts it
// whatever dx is given.
using Marks = componenttest::SymbolObjectTest;

TEST_F(Marks, TheTransducersMarksIgnoreTheHorizontalOffset) {
    for (std::uint32_t subtype : {12u, 13u}) {
        nextRow();
        const auto still =
            drawingdata::drawnInMacro([subtype] { orvw2::DrawFunkcAkustPribor(subtype, 0, -9); });
        nextRow();
        const auto moved =
            drawingdata::drawnInMacro([subtype] { orvw2::DrawFunkcAkustPribor(subtype, 25, -9); });
        EXPECT_EQ(moved, still) << subtype;
    }
}

}  // namespace
}  // namespace acoustictest
