// DrawOptron called directly under an open macro: what the host received, in order with styles
// in the symbol's frame, and the hot points reported, against tests/data/optocouplers.
#include <string>
#include <vector>

#include "components/optocouplers.h"
#include "placement/obj_gr.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace {

using drawingdata::Case;

// Runs DrawOptron once for each row of a table of subtype and variant pairs. Each row becomes a
// named closure, the parameterized test draws it and compares the result with the expected drawing
// of that name, and a last test holds the folder against the same list. The case name is the only
// link between a row and its drawing, so the two have to be added, renamed or removed together.
constexpr const char* kCatalogue = "optocouplers";

// Signs matter here: 3105 is subtype -16 with variant 3, while subtype 16 with variant 3 is a case
// of its own. In the descriptive names "minus" spells the sign.
std::vector<Case> optocouplerCases() {
    const struct {
        const char* name;
        std::int32_t subtype, variant;
    } calls[] = {
        {"3101", 13, 0},
        {"subtype-13-variant-1", 13, 1},
        {"3102", 14, 1},
        {"subtype-14-variant-2", 14, 2},
        {"3103", 15, 1},
        {"subtype-15-variant-2", 15, 2},
        {"3104", 14, 5},
        {"3105", -16, 3},
        {"subtype-16-variant-3", 16, 3},
        {"subtype-minus-17-variant-3", -17, 3},
        {"subtype-17-variant-4", 17, 4},
        {"subtype-minus-16-variant-4", -16, 4},
        {"3106", 14, 6},
        {"3107", 14, 0},
        {"3108", -1, 0},
        {"subtype-minus-1-variant-1", -1, 1},
        {"3109", 2, 0},
        {"subtype-3-variant-0", 3, 0},
        {"subtype-2-variant-1", 2, 1},
        {"3110", 1, 0},
        {"subtype-1-variant-1", 1, 1},
        {"3111", 6, 0},
        {"subtype-6-variant-1", 6, 1},
        {"3112", 4, 0},
        {"subtype-5-variant-0", 5, 0},
        {"subtype-5-variant-1", 5, 1},
        {"3113", -9, 0},
        {"subtype-minus-9-variant-1", -9, 1},
        {"subtype-9-variant-0", 9, 0},
        {"subtype-minus-11-variant-0", -11, 0},
        {"subtype-11-variant-0", 11, 0},
        {"subtype-minus-10-variant-0", -10, 0},
        {"subtype-10-variant-0", 10, 0},
        {"subtype-minus-12-variant-0", -12, 0},
        {"subtype-12-variant-1", 12, 1},
        {"3114", 0, 0},
        {"subtype-7-variant-0", 7, 0},
        {"subtype-18-variant-0", 18, 0},
    };
    std::vector<Case> cases;
    // The two numbers are captured by value because the closures run long after this function has
    // returned, when the local table is gone.
    for (const auto& c : calls)
        cases.push_back({c.name, [s = c.subtype, v = c.variant] { orvw2::DrawOptron(s, v); }});
    return cases;
}

class OptocouplerDrawing : public componenttest::SymbolObjectTest,
                           public ::testing::WithParamInterface<Case> {};

TEST_P(OptocouplerDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Optocouplers, OptocouplerDrawing, ::testing::ValuesIn(optocouplerCases()),
                         drawingdata::testNameOf);

// The list is built afresh and nothing is drawn, so a plain TEST without a symbol object is
// enough.
TEST(OptocouplerDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, optocouplerCases()));
}

}  // namespace
