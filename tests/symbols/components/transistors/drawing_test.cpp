// DrawTranzistor in every subtype and side, the insulated-gate and Schottky-gate transistors,
// as the host receives them, against the family's expected drawings (tests/data/transistors);
// the multi-emitter transistor at the ends of its dialog's range.
#include <string>
#include <vector>

#include "components/transistors.h"
#include "tests/symbols/components/semiconductors/semiconductor_fixture.h"
#include "tests/symbols/drawing_data.h"

namespace semitest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "transistors";

std::string sideName(std::int32_t side) {
    return side < 0 ? "minus-" + std::to_string(-side) : std::to_string(side);
}

std::vector<Case> transistorCases() {
    struct Call {
        const char* name;  // null: named after the call
        std::int32_t subtype, side, count;
    };
    const Call calls[] = {
        {"3301", 1, -1, 0},
        {"3302", 0, -1, 0},
        {"3303", 2, 0, 0},
        {"3304", 3, 0, 0},
        {"3307", 6, 0, 0},
        {"3308", 7, 0, 0},
        {"3309", 14, -1, 0},
        {"3310", 16, -1, 0},
        {"3311", 9, -1, 0},
        {"3312", 12, -1, 0},
        {"3313", 11, -1, 0},
        {"3314", 21, -1, 2},
        {"3315", 5, -1, 0},
        // The other conduction types and sides.
        {nullptr, 0, 1, 0},
        {nullptr, 1, 0, 0},
        {nullptr, 15, -1, 0},
        {nullptr, 15, 1, 0},
        {nullptr, 17, 1, 0},
        {nullptr, 18, -1, 0},
        {nullptr, 19, 1, 0},
        {nullptr, 8, -1, 0},
        {nullptr, 13, -1, 0},
        {nullptr, 13, 1, 0},
        {nullptr, 10, -1, 0},
        {nullptr, 5, -10, 0},
        {nullptr, 4, 1, 0},
        {nullptr, 4, 10, 0},
        {nullptr, 12, 0, 0},
        {nullptr, 22, -1, 0},
        {nullptr, -1, -1, 0},
    };
    std::vector<Case> cases;
    for (const Call& c : calls) {
        const std::string name =
            c.name ? c.name : "tranzistor-" + sideName(c.subtype) + "-side-" + sideName(c.side);
        cases.push_back({name, [c] { orvw2::DrawTranzistor(c.subtype, c.side, c.count); }});
    }
    const Call counted[] = {{nullptr, 21, -1, 8}, {nullptr, 20, 1, 5}, {nullptr, 21, 1, 2},
                            {nullptr, 20, -1, 0}, {nullptr, 20, 1, 0}, {nullptr, 20, 1, 1},
                            {nullptr, 20, 1, 9}};
    for (const Call& c : counted)
        cases.push_back({"tranzistor-" + sideName(c.subtype) + "-side-" + sideName(c.side) +
                             "-count-" + std::to_string(c.count),
                         [c] { orvw2::DrawTranzistor(c.subtype, c.side, c.count); }});
    cases.push_back({"3305", [] { orvw2::DrawTranzistorIzolZatvor(0, 1, 1, 0); }});
    cases.push_back({"izol-two-gates-p-enhanced-source-to-substrate",
                     [] { orvw2::DrawTranzistorIzolZatvor(1, 0, 0, 1); }});
    cases.push_back({"3306", [] { orvw2::DrawTranzistorZatvorShotki(0, 1); }});
    cases.push_back({"shotki-two-gates-p", [] { orvw2::DrawTranzistorZatvorShotki(1, 0); }});
    return cases;
}

class TransistorDrawing : public SemiconductorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TransistorDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Transistors, TransistorDrawing, ::testing::ValuesIn(transistorCases()),
                         drawingdata::testNameOf);

TEST(TransistorDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, transistorCases()));
}

// n emitters drawn downwards: the bar runs from (5, 3) to (5, -3 - 2.5 (n - 1)) and the last
// emitter's point is at (10, -4 - 2.5 (n - 1)); eight, the most the dialog takes, and counts
// beyond it alike (a stored "9" is the most a field of one character holds).
TEST_F(SemiconductorTest, TheMultiEmitterTransistorDrawsEveryEmitterOfItsCount) {
    const struct {
        std::int32_t count;
        const char* bar;
        HotPointSeen last;
    } cases[] = {{8, "seg 5 3 5 -20.5 s1", {10, -21.5, 2}},
                 {9, "seg 5 3 5 -23 s1", {10, -24, 2}},
                 {30, "seg 5 3 5 -75.5 s1", {10, -76.5, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        nextRow();
        const std::vector<std::string> lines =
            drawingdata::drawnInMacro([&c] { orvw2::DrawTranzistor(21, -1, c.count); });
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.bar);
        EXPECT_EQ(lines.size(), 3u + 3u * static_cast<std::size_t>(c.count));
        const std::vector<HotPointSeen> points = collected();
        ASSERT_EQ(points.size(), 2u + static_cast<std::size_t>(c.count));
        EXPECT_EQ(points.back(), c.last);
    }
}

}  // namespace
}  // namespace semitest
