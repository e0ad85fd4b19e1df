// DrawKorpusDiod, DrawKorpusTiristor and DrawKorpusTranzistor as the host receives them, against
// the expected drawings (tests/data/housings).
#include <string>
#include <vector>

#include "components/housings.h"
#include "tests/symbols/components/semiconductors/semiconductor_fixture.h"
#include "tests/symbols/drawing_data.h"

namespace semitest {
namespace {

using drawingdata::Case;

// creator_test.cpp and pointing_test.cpp look up drawings of this catalogue by the same case
// names, so renaming a case here also affects them.
constexpr const char* kCatalogue = "housings";

std::vector<Case> housingCases() {
    using orvw2::DrawKorpusDiod;
    using orvw2::DrawKorpusTiristor;
    using orvw2::DrawKorpusTranzistor;
    // For a circle or vertical oblong placed on its symbol, the second argument of the diode and
    // thyristor calls is 5 minus the radius: 5 - 4.5 = 0.5, 5 - 7 = -2, 5 - 7.5 = -2.5. The
    // horizontal oblong takes 1.75, and a housing drawn on its own takes 0. Diode shape 3 and
    // transistor shape 6 lie one past the shapes the other rows use.
    return {
        {"3012", [] { DrawKorpusDiod(0, 0, 5); }},
        {"3212", [] { DrawKorpusTiristor(0, 0, 5); }},
        {"3316", [] { DrawKorpusTranzistor(0, 0, 5, 1); }},
        {"diod-by-hand-defaults", [] { DrawKorpusDiod(0, 0.5, 4.5); }},
        {"diod-oblong", [] { DrawKorpusDiod(1, 1.75, 4.5); }},
        {"diod-vertical-r-7", [] { DrawKorpusDiod(2, -2, 7); }},
        {"diod-on-housing", [] { DrawKorpusDiod(0, 0, 4.5); }},
        {"diod-shape-3", [] { DrawKorpusDiod(3, 0, 4.5); }},
        {"tiristor-vertical", [] { DrawKorpusTiristor(1, 0.5, 4.5); }},
        {"tiristor-circle-r-7-5", [] { DrawKorpusTiristor(0, -2.5, 7.5); }},
        {"tranzistor-shape-1", [] { DrawKorpusTranzistor(1, 0, 5.4, 1); }},
        {"tranzistor-shape-2", [] { DrawKorpusTranzistor(2, 0, 6.4, 1); }},
        {"tranzistor-shape-3", [] { DrawKorpusTranzistor(3, 0, 5.4, 1); }},
        {"tranzistor-shape-4", [] { DrawKorpusTranzistor(4, 0, 5.4, 1); }},
        {"tranzistor-shape-0-on-housing", [] { DrawKorpusTranzistor(0, 1, 5, 1); }},
        {"tranzistor-shape-5-emitters-3", [] { DrawKorpusTranzistor(5, 0, 5, 3); }},
        {"tranzistor-shape-5-emitters-0", [] { DrawKorpusTranzistor(5, 0, 5, 0); }},
        {"tranzistor-shape-5-emitters-1", [] { DrawKorpusTranzistor(5, 0, 5, 1); }},
        {"tranzistor-shape-5-emitters-9", [] { DrawKorpusTranzistor(5, 0, 5, 9); }},
        {"tranzistor-shape-5-on-housing-emitters-2", [] { DrawKorpusTranzistor(5, 1, 5, 2); }},
        {"tranzistor-shape-6", [] { DrawKorpusTranzistor(6, 0, 5, 1); }},
    };
}

class HousingDrawing : public SemiconductorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(HousingDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Housings, HousingDrawing, ::testing::ValuesIn(housingCases()),
                         drawingdata::testNameOf);

TEST(HousingDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, housingCases()));
}

TEST(HousingRadii, TheStandardRadiiOfTheTransistorShapes) {
    // Indexed by shape and equal to half the diameters the transistor dialog writes: 10.00, 10.80,
    // 12.80, 10.80, 10.80 and 10.00. The comparison is exact, with no tolerance, and a further
    // shape needs both a new entry here and a higher loop bound.
    const double radii[] = {5.0, 5.4, 6.4, 5.4, 5.4, 5.0};
    for (std::uint32_t shape = 0; shape < 6; ++shape)
        EXPECT_EQ(orvw2::StandardRadiusTrn(shape), radii[shape]) << shape;
    // Half of the "9.00" that the diode and thyristor dialogs write as their standard diameter.
    EXPECT_EQ(orvw2::kStandardRadiusDiodTir, 4.5);
}

}  // namespace
}  // namespace semitest
