// The drawing of every capacitor element and of the two shared bodies as the host receives
// them, against the family's expected drawings (tests/data/capacitors); the subtypes that draw
// nothing, and how the drawing sits in the object and local system it is drawn into.
#include <string>
#include <vector>

#include "capacitor_fixture.h"
#include "components/capacitors.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/svg.h"
#include "tests/symbols/drawing_data.h"

namespace captest {
namespace {

using Lines = std::vector<std::string>;
using drawingdata::Case;
using plat::host::joinLines;

constexpr const char* kCatalogue = "capacitors";

// Every element is drawn with its subtype; the bodies are drawn alone.
std::vector<Case> capacitorCases() {
    const struct {
        const char* element;
        std::uint32_t subtype;
    } elements[] = {{"1301", 0},  {"1302", 2},  {"1303", 1},  {"1304", 3},  {"1305", 5},
                    {"1306", 4},  {"1307", 7},  {"1308", 10}, {"1309", 11}, {"1310", 8},
                    {"1311", 13}, {"1312", 12}, {"1313", 6},  {"1314", 9},  {"1315", 14},
                    {"1316", 15}, {"1317", 16}, {"1318", 17}, {"1319", 18}};
    std::vector<Case> cases;
    for (const auto& e : elements)
        cases.push_back({e.element, [subtype = e.subtype] { orvw2::DrawKondensator(subtype); }});
    cases.push_back({"body", orvw2::DrawKondensatorBaza});
    cases.push_back({"two-section-body", orvw2::DrawKondensatorDvuhsekc});
    return cases;
}

class CapacitorDrawing : public CapacitorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CapacitorDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Capacitors, CapacitorDrawing, ::testing::ValuesIn(capacitorCases()),
                         drawingdata::testNameOf);

TEST(CapacitorDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    ASSERT_EQ(capacitorCases().size(), orvw2::kKondensatorSubtypes + 2);
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, capacitorCases()));
}

TEST_F(CapacitorTest, SubtypesFromNineteenOnDrawNothingAndAddNoHotPoint) {
    for (std::uint32_t subtype : {19u, 20u, 255u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_TRUE(drawnSubtype(subtype).empty()) << subtype;
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(CapacitorTest, TwoSectionAndDifferentialEndAlikeAndTheDifferentialDrawsItsArrowFirst) {
    const Lines twoSection = drawnSubtype(10);
    const std::vector<HotPointSeen> twoSectionPoints = collected();
    nextRow();
    const Lines differential = drawnSubtype(15);
    const std::vector<HotPointSeen> differentialPoints = collected();

    ASSERT_EQ(differential.size(), twoSection.size() + 3);
    // Everything of the two-section capacitor ends the differential's drawing.
    const Lines tail(differential.end() - twoSection.size(), differential.end());
    EXPECT_EQ(joinLines(tail), joinLines(twoSection));
    EXPECT_EQ(differential[0], "seg -3.5 1 5.5 9.5 s1");  // the arrow's shaft comes first
    EXPECT_EQ(differentialPoints, twoSectionPoints);
    EXPECT_EQ(twoSectionPoints.size(), 3u);
}

TEST_F(CapacitorTest, DrawsIntoWhateverObjectIsOpenInItsLocalSystem) {
    // Under a moved local system the symbol lands moved in the sheet: it draws in its own
    // frame and does not push a system of its own.
    Mtr(100, 50, 0, 1);
    Macro(1);
    orvw2::DrawKondensator(18);
    const std::uint32_t macro = EndObj();
    DeleteMtr();
    EXPECT_EQ(joinLines(plat::host::dumpObject(plat::host::model(), macro)),
              "macro 1\n  seg 99 50 101 50 s1\n  seg 100 51 100 49 s1\n");
    EXPECT_EQ(ReturnResult(), 0);
}

// All nineteen side by side, written into the build folder to be looked at.
TEST_F(CapacitorTest, WritesAPictureOfAllNineteen) {
    constexpr int kColumns = 5;
    constexpr double kStepX = 45, kStepY = 40;
    plat::host::model().document()->lineStyles[1].colour = 0;  // printed black
    for (std::uint32_t subtype = 0; subtype < orvw2::kKondensatorSubtypes; ++subtype) {
        const int column = static_cast<int>(subtype) % kColumns;
        const int row = static_cast<int>(subtype) / kColumns;
        const double x = column * kStepX, y = -row * kStepY;
        Mtr(x, y, 0, 1);
        Macro(1);
        orvw2::DrawKondensator(subtype);
        EXPECT_NE(EndObj(), 0u) << subtype;
        const std::string label = std::to_string(subtype);
        Text(-8, -16, 0, 2.5, 1.0, 0, label.c_str());
        DeleteMtr();
    }
    const std::string path = std::string(ORVW_BINARY_DIR) + "/capacitors.svg";
    ASSERT_TRUE(plat::host::writeSvg(0, path)) << path;
}

}  // namespace
}  // namespace captest
