// DrawDvigatel called directly under an open macro: what the host received, in order with
// styles in the symbol's frame, and the hot points reported, against tests/data/motors.
#include <string>
#include <vector>

#include "components/motors.h"
#include "placement/obj_gr.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace {

using drawingdata::Case;

// Draws each subtype of the motor family by a direct call, without creators or dialogs, and
// compares the result with the stored drawing of that name. One table feeds both the parameterized
// test and the check of the folder, and both look under this name.
constexpr const char* kCatalogue = "motors";

std::vector<Case> motorCases() {
    // Sizes here are what the drawing receives, after the creators have halved a diameter: 2305 is
    // 4.5 for a dialog value of 9.00. Subtypes 0 to 18 are the family's own, and 19 and -1 lie
    // just outside. A winding of 5 is drawn here, though the creator refuses such a record.
    const struct {
        const char* name;
        std::int32_t subtype;
        double size;
    } calls[] = {
        {"2301", 0, 10},
        {"subtype-0-size-4", 0, 4},
        {"subtype-0-size-30", 0, 30},
        {"subtype-0-size-40", 0, 40},
        {"subtype-0-size-minus-10", 0, -10},
        {"2302", 3, 0},
        {"2303", 2, 0},
        {"2304", 1, 1},
        {"subtype-1-size-2", 1, 2},
        {"subtype-1-size-3", 1, 3},
        {"subtype-1-size-4", 1, 4},
        {"subtype-1-size-0", 1, 0},
        {"subtype-1-size-5", 1, 5},
        {"subtype-1-size-minus-3", 1, -3},
        {"2305", 10, 4.5},
        {"subtype-11-size-2", 11, 2},
        {"subtype-12-size-4.5", 12, 4.5},
        {"subtype-13-size-4.5", 13, 4.5},
        {"subtype-14-size-4.5", 14, 4.5},
        {"2306", 9, 6},
        {"subtype-9-size-25", 9, 25},
        {"2307", 15, 0},
        {"2308", 16, 0},
        {"2309", 17, 4.5},
        {"subtype-18-size-4.5", 18, 4.5},
        {"subtype-17-size-0", 17, 0},
        {"subtype-18-size-0", 18, 0},
        {"subtype-18-size-0.5", 18, 0.5},
        {"2310", 4, 0},
        {"2311", 5, 0},
        {"2312", 6, 0},
        {"2313", 7, 0},
        {"2314", 8, 0},
        {"subtype-19", 19, 5},
        {"subtype-minus-1", -1, 5},
    };
    std::vector<Case> cases;
    // Subtype and size are copied into the lambda, because the table is gone when the case runs.
    for (const auto& c : calls)
        cases.push_back({c.name, [s = c.subtype, d = c.size] { orvw2::DrawDvigatel(s, d); }});
    return cases;
}

class MotorDrawing : public componenttest::SymbolObjectTest,
                     public ::testing::WithParamInterface<Case> {};

TEST_P(MotorDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Motors, MotorDrawing, ::testing::ValuesIn(motorCases()),
                         drawingdata::testNameOf);

// A new row needs its drawing in the folder as well.
TEST(MotorDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, motorCases()));
}

}  // namespace
