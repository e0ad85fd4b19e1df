// The drawing of every variant of elements 3817 to 3831 as the host receives it, against the
// expected drawings (tests/data/svyaz/wired2).
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/svg.h"
#include "tests/symbols/communication/wired2/wired2_cases.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace wired2test {
namespace {

using drawingdata::Case;

class Wired2Drawing : public componenttest::SymbolObjectTest,
                      public ::testing::WithParamInterface<Case> {};

TEST_P(Wired2Drawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Wired2, Wired2Drawing, ::testing::ValuesIn(wired2Cases()),
                         drawingdata::testNameOf);

TEST(Wired2Drawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, wired2Cases()));
}

// Every case side by side, written into the build folder to be looked at.
class Wired2Picture : public componenttest::SymbolObjectTest {};

TEST_F(Wired2Picture, WritesAPictureOfEveryCase) {
    EXPECT_TRUE(drawingdata::writeCasesSheet(wired2Cases(), {10, 60, 50, -4, -34, 2.5},
                                             std::string(ORVW_BINARY_DIR) + "/wired2.svg"));
}

}  // namespace
}  // namespace wired2test
