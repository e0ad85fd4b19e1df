// The drawing of every subtype of the signalling devices, posts and function marks as the host
// receives it, against the family's expected drawings (tests/data/signalling).
#include <string>
#include <vector>

#include "automation/signalling.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/svg.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"

namespace sigtest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "signalling";

std::vector<Case> signallingCases() {
    std::vector<Case> cases;
    for (std::uint32_t s = 0; s <= orvw2::kSignalSubtypes + 1; ++s) {
        if (s == 5) continue;
        cases.push_back({"signal-" + std::to_string(s), [s] { orvw2::DrawSignal(s, nullptr); }});
    }
    cases.push_back({"signal-5", [] { orvw2::DrawSignal(5, "70"); }});
    cases.push_back({"signal-5-empty", [] { orvw2::DrawSignal(5, ""); }});
    for (std::int32_t v = 1; v <= 4; ++v)
        cases.push_back({"post-" + std::to_string(v), [v] { orvw2::DrawPostSignal(v); }});
    for (std::uint32_t s = 1; s <= orvw2::kFunkcSignalSubtypes + 1; ++s)
        cases.push_back({"function-" + std::to_string(s), [s] { orvw2::DrawFunkcSignal(s); }});
    return cases;
}

class SignallingDrawing : public componenttest::SymbolObjectTest,
                          public ::testing::WithParamInterface<Case> {};

TEST_P(SignallingDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Signalling, SignallingDrawing, ::testing::ValuesIn(signallingCases()),
                         drawingdata::testNameOf);

TEST(SignallingDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, signallingCases()));
}

// Every case side by side, written into the build folder to be looked at.
class SignallingPicture : public componenttest::SymbolObjectTest {};

TEST_F(SignallingPicture, WritesAPictureOfEveryCase) {
    constexpr int kColumns = 8;
    constexpr double kStepX = 32, kStepY = 32;
    plat::host::model().document()->lineStyles[1].colour = 0;  // printed black
    const std::vector<Case> cases = signallingCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kStepX;
        const double y = -static_cast<double>(i / kColumns) * kStepY;
        Mtr(x, y, 0, 1);
        Macro(1);
        cases[i].draw();
        EXPECT_NE(EndObj(), 0u) << cases[i].name;
        Text(-4, -14, 0, 2.5, 1.0, 0, cases[i].name.c_str());
        DeleteMtr();
    }
    const std::string path = std::string(ORVW_BINARY_DIR) + "/signalling.svg";
    ASSERT_TRUE(plat::host::writeSvg(0, path)) << path;
}

}  // namespace
}  // namespace sigtest
