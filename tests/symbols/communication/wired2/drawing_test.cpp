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
    constexpr int kColumns = 10;
    constexpr double kStepX = 60, kStepY = 50;
    plat::host::model().document()->lineStyles[1].colour = 0;  // printed black
    const std::vector<Case> cases = wired2Cases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kStepX;
        const double y = -static_cast<double>(i / kColumns) * kStepY;
        Mtr(x, y, 0, 1);
        Macro(1);
        cases[i].draw();
        EXPECT_NE(EndObj(), 0u) << cases[i].name;
        Text(-4, -34, 0, 2.5, 1.0, 0, cases[i].name.c_str());
        DeleteMtr();
    }
    const std::string path = std::string(ORVW_BINARY_DIR) + "/wired2.svg";
    ASSERT_TRUE(plat::host::writeSvg(0, path)) << path;
}

}  // namespace
}  // namespace wired2test
