// The drawing of every capacitor subtype as the host receives it: the strokes in drawing order
// with their styles, and the hot points in the order that numbers them.
#include <string>
#include <vector>

#include "capacitor_fixture.h"
#include "components/capacitors.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "host/svg.h"
#include "draw/text_style_block.h"

namespace captest {
namespace {

using Lines = std::vector<std::string>;
using plat::host::joinLines;

// The shared bodies, as the recorder writes them.
const Lines kBaza = {"seg 10 0 5.75 0 s1", "seg 5.75 -4 5.75 4 s1", "seg 4.25 4 4.25 -4 s1",
                     "seg 4.25 0 0 0 s1"};
const Lines kDvuhsekc = {"seg 11.5 4.25 -11.5 4.25 s1", "seg -11.5 5.75 -3.5 5.75 s1",
                         "seg -7.5 5.75 -7.5 10 s1",    "seg 7.5 10 7.5 5.75 s1",
                         "seg 11.5 5.75 3.5 5.75 s1",   "seg 0 4.25 0 0 s1"};

Lines then(Lines own, const Lines& body) {
    own.insert(own.end(), body.begin(), body.end());
    return own;
}

// The macro's dump: the macro line, then every line indented under it.
Lines inMacro(const Lines& strokes) {
    Lines out{"macro 1"};
    for (const auto& l : strokes) out.push_back("  " + l);
    return out;
}

const std::vector<Point> kTwoLeads = {{0, 0, 1}, {10, 0, 1}};
const std::vector<Point> kTwoSections = {{0, 0, 1}, {-7.5, 10, 1}, {7.5, 10, 1}};

struct DrawingCase {
    std::uint32_t subtype;
    const char* what;
    Lines strokes;
    std::vector<Point> points;
};

const std::vector<DrawingCase>& drawingCases() {
    static const std::vector<DrawingCase> cases = {
        {0, "plain", kBaza, kTwoLeads},
        {1, "polarised", then({"seg 2 2 2 4 s1", "seg 1 3 3 3 s1"}, kBaza), kTwoLeads},
        {2, "polar electrolytic",
         {"seg 6.5 0 10 0 s1", "seg 6.5 -4 6.5 4 s1", "seg 5 4 5 -4 s1", "seg 5 -4 3.5 -4 s1",
          "seg 3.5 -4 3.5 4 s1", "seg 5 4 3.5 4 s1", "seg 1 4 1 2 s1", "seg 2 3 0 3 s1",
          "seg 3.5 0 0 0 s1"},
         kTwoLeads},
        {3, "non-polar electrolytic",
         {"seg 7.25 0 10 0 s1", "seg 7.25 -4 7.25 4 s1", "seg 7.25 4 5.75 4 s1",
          "seg 5.75 4 5.75 -4 s1", "seg 5.75 -4 7.25 -4 s1", "seg 4.25 -4 4.25 4 s1",
          "seg 4.25 4 2.75 4 s1", "seg 2.75 4 2.75 -4 s1", "seg 2.75 -4 4.25 -4 s1",
          "seg 2.75 0 0 0 s1"},
         kTwoLeads},
        {4, "trimmer", then({"seg -0.25 -4 9.25 5 s1", "seg 7.84 6.41 10.66 3.59 s1"}, kBaza),
         kTwoLeads},
        {5, "variable",
         then({"seg -0.25 -4 9.25 5 s1", "seg 6.57 3.45 9.25 5 s1", "seg 9.25 5 7.7 2.32 s1"},
              kBaza),
         kTwoLeads},
        {6, "feed-through",
         {"seg 5 -5 5 -1.5 s1", "arcp 5 -7.58 6.08 1 -3 9 -3 -1 s1", "seg 10 0 0 0 s1"},
         kTwoLeads},
        // The letter's style is the first text style the document gets.
        {7, "varicond",
         then({"paragraph -2 -9 0 t1", "  line 0x1000 0 - \"U\"", "seg -2.25 -4 0.25 -4 s1",
               "seg 0.25 -4 9.25 5 s1"},
              kBaza),
         kTwoLeads},
        {8, "broadband",
         {"seg 0 10 2.75 10 s1", "seg 2.75 10 5 5.75 s1", "seg 5 5.75 7.25 10 s1",
          "seg 7.25 10 10 10 s1", "seg 9 5.75 1 5.75 s1", "seg 1 4.25 9 4.25 s1",
          "seg 10 0 7.25 0 s1", "seg 7.25 0 5 4.25 s1", "seg 5 4.25 2.75 0 s1",
          "seg 2.75 0 0 0 s1"},
         {{0, 0, 1}, {10, 0, 1}, {0, 10, 1}, {10, 10, 1}}},
        {9, "support",
         {"seg -7 -9 -4 -6 s1", "seg -4 -6 4 -6 s1", "seg 4 -6 1 -9 s1", "seg -3 -9 0 -6 s1",
          "seg -4 -4.5 4 -4.5 s1", "seg 0 -4.5 0 0 s1"},
         {{0, 0, 1}}},
        {10, "two-section", kDvuhsekc, kTwoSections},
        {11, "outer electrode marked",
         then({"seg 8.35 5.5 5.75 4 s1", "seg 5.75 -4 8.35 -5.5 s1"}, kBaza), kTwoLeads},
        {12, "noise suppression",
         {"seg 5 5 5 1.5 s1", "seg 9 1.5 1 1.5 s1", "seg 1 -1.5 9 -1.5 s1",
          "seg 5 -5 5 -1.5 s1", "seg 5 0 0 0 s1"},
         {{0, 0, 1}, {5, 5, 1}, {5, -5, 1}}},
        {13, "shielded",
         {"seg 15 0 8.25 0 s1", "seg 8.25 4 8.25 -4 s1", "seg 6.75 -4 6.75 4 s1",
          "seg 1.5 6 13.5 6 s4", "seg 13.5 6 13.5 -6 s4", "seg 13.5 -6 1.5 -6 s4",
          "seg 1.5 -6 1.5 6 s4", "seg 6.75 0 0 0 s1"},
         {{0, 0, 1}, {15, 0, 1}}},
        {14, "with series own resistor",
         {"seg 0 0 5 0 s1", "seg 5 -2 5 2 s1", "seg 5 2 15 2 s1", "seg 15 2 15 -2 s1",
          "seg 15 -2 5 -2 s1", "seg 5 3.5 15 3.5 s1", "seg 10 3.5 10 10 s1"},
         {{0, 0, 1}, {10, 10, 1}}},
        {15, "differential",
         then({"seg -3.5 1 5.5 9.5 s1", "seg 5.5 9.5 2.82 7.95 s1", "seg 5.5 9.5 3.95 6.82 s1"},
              kDvuhsekc),
         kTwoSections},
        {16, "two-stator",
         {"seg 0 0 6 0 s1", "seg 6 0 14 0 s7", "seg 5 5 14 5 s1", "seg 10 5 10 10 s1",
          "seg 6 -5 14 -5 s1", "seg 10 -5 10 -10 s1", "seg 6 -4 14 4 s1",
          "seg 14 4 11.32 2.45 s1", "seg 14 4 12.45 1.32 s1"},
         {{0, 0, 1}, {10, 10, 1}, {10, -10, 1}}},
        {17, "capacitive phase shifter",
         {"seg 0 0 7 0 s1", "seg 7 4 7 -4 s1", "seg 23 0 30 0 s1", "seg 23 4 23 -4 s1",
          "seg 15 8 15 15 s1", "seg 11 8 19 8 s1", "seg 15 -8 15 -15 s1", "seg 11 -8 19 -8 s1",
          "seg 15 6.5 15 0 s1", "seg 15 0 30 -15 s1",
          // the junction dot: its outline, then a fill in the main colour bounded by it
          "circle 15 0 0.75 s1", "fill 0x123456", "  circle 15 0 0.75 s1",
          "arc 15 0 6.5 52 128 1 s1", "arc 15 0 4 30 210 1 s2", "seg 18.464 2 16 3 s2",
          "seg 18.464 2 17 4.5 s2"},
         {{0, 0, 1}, {15, 15, 1}, {15, -15, 1}, {30, 0, 1}, {30, -15, 1}}},
        {18, "polarity sign", {"seg -1 0 1 0 s1", "seg 0 1 0 -1 s1"}, {{0, 0, 3}}},
    };
    return cases;
}

TEST_F(CapacitorTest, EverySubtypeDrawsItsStrokesInOrderAndAddsItsHotPoints) {
    ASSERT_EQ(drawingCases().size(), orvw2::kKondensatorSubtypes);
    for (const DrawingCase& c : drawingCases()) {
        nextRow();
        const Lines drawn = drawnInMacro(orvw2::DrawKondensator, c.subtype);
        EXPECT_EQ(joinLines(drawn), joinLines(inMacro(c.strokes)))
            << "subtype " << c.subtype << " (" << c.what << ")";
        EXPECT_EQ(collected(), c.points) << "subtype " << c.subtype << " (" << c.what << ")";
    }
}

TEST_F(CapacitorTest, TheVaricondsLetterIsADesignationTextOfHeight35AndWidthFactor1) {
    drawnInMacro(orvw2::DrawKondensator, 7);
    orvw::TextStyleBlock block{};
    ASSERT_EQ(GetStyleParam(orvw::TextStyleBlock::kStyleType, 1, &block, sizeof block),
              sizeof block);
    const double height = block.height, narrowing = block.narrowing;
    EXPECT_EQ(height, 3.5);
    EXPECT_EQ(narrowing, 1.0);
}

TEST_F(CapacitorTest, SubtypesFromNineteenOnDrawNothingAndAddNoHotPoint) {
    for (std::uint32_t subtype : {19u, 20u, 255u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_EQ(joinLines(drawnInMacro(orvw2::DrawKondensator, subtype)), "macro 1\n")
            << subtype;
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(CapacitorTest, TheBodiesDrawTheirStrokesAndNoHotPoint) {
    const struct {
        const char* what;
        void (*draw)();
        const Lines& strokes;
    } cases[] = {{"DrawKondensatorBaza", orvw2::DrawKondensatorBaza, kBaza},
                 {"DrawKondensatorDvuhsekc", orvw2::DrawKondensatorDvuhsekc, kDvuhsekc}};
    for (const auto& c : cases) {
        nextRow();
        Macro(1);
        c.draw();
        const std::uint32_t macro = EndObj();
        EXPECT_EQ(joinLines(plat::host::dumpObject(plat::host::model(), macro)),
                  joinLines(inMacro(c.strokes)))
            << c.what;
        EXPECT_TRUE(collected().empty()) << c.what;
    }
}

TEST_F(CapacitorTest, TwoSectionAndDifferentialEndAlikeAndTheDifferentialDrawsItsArrowFirst) {
    const Lines twoSection = drawnInMacro(orvw2::DrawKondensator, 10);
    const std::vector<Point> twoSectionPoints = collected();
    nextRow();
    const Lines differential = drawnInMacro(orvw2::DrawKondensator, 15);
    const std::vector<Point> differentialPoints = collected();

    ASSERT_EQ(differential.size(), twoSection.size() + 3);
    // Everything of the two-section capacitor but its macro line ends the differential's dump.
    const Lines tail(differential.end() - (twoSection.size() - 1), differential.end());
    EXPECT_EQ(joinLines(tail), joinLines(Lines(twoSection.begin() + 1, twoSection.end())));
    EXPECT_EQ(differential[1], "  seg -3.5 1 5.5 9.5 s1");  // the arrow's shaft comes first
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
