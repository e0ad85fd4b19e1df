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
    EXPECT_TRUE(drawingdata::writeCasesSheet(signallingCases(), {8, 32, 32, -4, -14, 2.5},
                                             std::string(ORVW_BINARY_DIR) + "/signalling.svg"));
}

}  // namespace
}  // namespace sigtest
