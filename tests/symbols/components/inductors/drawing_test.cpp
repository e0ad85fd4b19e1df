// DrawInduktivn and its winding called directly under an open macro: what the host received, in
// order with styles in the symbol's frame, and the hot points reported, against the family's
// expected drawings (tests/data/inductors).
#include <vector>

#include "components/inductors.h"
#include "tests/symbols/components/family_test.h"
#include "tests/symbols/drawing_data.h"

namespace indtest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "inductors";

std::vector<Case> inductorCases() {
    // Subtypes do not simply follow the catalogue numbers: 2202 is subtype 2 and 2203 is subtype
    // 1, while the others equal the number minus 2201. Pitches 100, -10 and 0 lie outside the
    // dialog's 4 to 30 but can still come from a stored record.
    const struct {
        const char* name;
        std::uint32_t subtype;
        std::int32_t variant;
        double pitch;
    } calls[] = {
        {"2201", 0, 0, 0},
        {"2202", 2, 0, 0},
        {"2203", 1, 0, 0},
        {"2204", 3, 1, 0},
        {"2205", 4, 1, 0},
        {"2206", 5, 0, 0},
        {"2207", 6, 0, 10},
        {"2208", 7, 0, 0},
        {"subtype-3-variant-2", 3, 2, 0},
        {"subtype-3-variant-0", 3, 0, 0},
        {"subtype-4-variant-2", 4, 2, 0},
        {"pitch-4", 6, 0, 4},
        {"pitch-30", 6, 0, 30},
        {"pitch-100", 6, 0, 100},
        {"pitch-minus-10", 6, 0, -10},
        {"pitch-0", 6, 0, 0},
        {"subtype-8", 8, 1, 10},
    };
    std::vector<Case> cases;
    // Each lambda holds its own copy of the row, since the local table no longer exists when the
    // case is drawn.
    for (const auto& c : calls)
        cases.push_back({c.name, [c] { orvw2::DrawInduktivn(c.subtype, c.variant, c.pitch); }});
    // The winding takes no arguments, so the function itself serves as the case's drawing step.
    cases.push_back({"winding", orvw2::DrawVitkiInduktivn});
    return cases;
}

class InductorDrawing : public componenttest::SymbolObjectTest,
                        public ::testing::WithParamInterface<Case> {};

TEST_P(InductorDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Inductors, InductorDrawing, ::testing::ValuesIn(inductorCases()),
                         drawingdata::testNameOf);

// Adding a row to the table needs a matching expected drawing, and removing one means deleting its
// drawing, or this test fails.
TEST(InductorDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, inductorCases()));
}

}  // namespace
}  // namespace indtest
