// Catalogue 16, igniting devices: each element's drawing and the filament against the expected
// drawings, the subtypes past the last, and every element through its creator.
#include "components/igniters.h"

#include <string>
#include <vector>

#include "tests/symbols/components/family_check/family_check.h"
#include "tests/symbols/drawing_data.h"

namespace {

using drawingdata::Case;
using familycheck::Element;

// The same folder name goes to the drawing tests, the folder check and the creator tests, so they
// all compare against one set of expected drawings.
constexpr const char* kCatalogue = "igniters";

// clang-format off
const std::vector<Element> kElements = {
    {1601, "Свеча искровая", nullptr, 0x400, "1601"},
    {1602, "Свеча эрозионная", nullptr, 0x400, "1602"},
    {1603, "Электрозапал односпиральный", nullptr, 0x0, "1603"},
    {1604, "Электрозапал двухспиральный", nullptr, 0x0, "1604"},
    {1605, "Нагреватель", nullptr, 0x200, "1605"},
};
// clang-format on

std::vector<Case> igniterCases() {
    std::vector<Case> cases;
    // The case name is 1601 plus the subtype, so subtype 0 becomes "1601" and subtype 4 becomes
    // "1605", matching the last column of kElements. The lambda copies the subtype because it runs
    // long after the loop variable is gone.
    for (std::uint32_t subtype = 0; subtype < orvw2::kElektrozapalSubtypes; ++subtype)
        cases.push_back(
            {std::to_string(1601 + subtype), [subtype] { orvw2::DrawElektrozapal(subtype); }});
    // The filament has its own drawing function and no catalogue number, so it is added by hand
    // after the loop.
    cases.push_back({"filament", orvw2::DrawSpiralZapala});
    return cases;
}

class IgniterDrawing : public componenttest::SymbolObjectTest,
                       public ::testing::WithParamInterface<Case> {};

TEST_P(IgniterDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Igniters, IgniterDrawing, ::testing::ValuesIn(igniterCases()),
                         drawingdata::testNameOf);

// The parameterised test starts from the cases and cannot notice a drawing that no case uses; this
// one compares the whole list with the folder.
TEST(IgniterDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, igniterCases()));
}

using Igniters = familycheck::FamilyTest;

TEST_F(Igniters, SubtypesPastTheLastDrawNothing) {
    // Valid subtypes are 0 to 4, so 5 is the first one past the end. The two largest values would
    // be negative as signed 32-bit numbers and would slip through a signed "less than 5" check.
    for (std::uint32_t subtype : {5u, 6u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_TRUE(drawingdata::drawnInMacro([&] { orvw2::DrawElektrozapal(subtype); }).empty());
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(Igniters, TheCatalogueAndItsElementsAreNamedAndHaveSoundRows) {
    checkNames(1600, "Каталог  ЭЛЕКТРОЗАПАЛЬНЫЕ УСТРОЙСТВА\nЭЛЕКТРОЗАПАЛЬНЫЕ УСТРОЙСТВА",
               kElements);
    checkRows(kElements);
}

TEST_F(Igniters, EveryElementDrawsItsSlidePlacesRedrawsAndEditsUnchanged) {
    checkFourModes(kCatalogue, kElements);
}

TEST_F(Igniters, AStoredRecordIsRefused) {
    checkStoredRecords(kCatalogue, kElements);
}

}  // namespace
