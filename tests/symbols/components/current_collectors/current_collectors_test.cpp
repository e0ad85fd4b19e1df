// Catalogue 28, current collectors: each element's drawing against the expected drawings, the
// subtypes past the last, and every element through its creator.
#include "components/current_collectors.h"

#include <string>
#include <vector>

#include "tests/symbols/components/family_check/family_check.h"
#include "tests/symbols/drawing_data.h"

namespace {

using drawingdata::Case;
using familycheck::Element;

// Selects the expected drawings for the parameterised test, the folder check and the creator
// checks alike.
constexpr const char* kCatalogue = "current_collectors";

// clang-format off
const std::vector<Element> kElements = {
    {2801, "Кольцевой", nullptr, 0x0, "2801"},
    {2802, "Пантограф", nullptr, 0x0, "2802"},
    {2803, "С третьего рельса", nullptr, 0x200, "2803"},
    {2804, "Троллейный", nullptr, 0x200, "2804"},
};
// clang-format on

std::vector<Case> collectorCases() {
    // Subtypes do not follow the element numbers: 2801 draws subtype 3 and 2804 draws subtype 0.
    // Together the rows use each of 0 to 3 once.
    const struct {
        const char* element;
        std::uint32_t subtype;
    } elements[] = {{"2801", 3}, {"2802", 1}, {"2803", 2}, {"2804", 0}};
    std::vector<Case> cases;
    // The subtype is copied into the lambda because the local table is gone by the time the test
    // runs the case.
    for (const auto& e : elements)
        cases.push_back({e.element, [subtype = e.subtype] { orvw2::DrawTokosemnik(subtype); }});
    return cases;
}

class CollectorDrawing : public componenttest::SymbolObjectTest,
                         public ::testing::WithParamInterface<Case> {};

TEST_P(CollectorDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(CurrentCollectors, CollectorDrawing, ::testing::ValuesIn(collectorCases()),
                         drawingdata::testNameOf);

TEST(CollectorDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, collectorCases()));
}

using Collectors = familycheck::FamilyTest;

// 4 is the first value past the subtypes in the table above, so it has to move when a collector is
// added. The other two would be negative if read as signed.
TEST_F(Collectors, SubtypesPastTheLastDrawNothing) {
    for (std::uint32_t subtype : {4u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_TRUE(drawingdata::drawnInMacro([&] { orvw2::DrawTokosemnik(subtype); }).empty());
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(Collectors, TheCatalogueAndItsElementsAreNamedAndHaveSoundRows) {
    checkNames(2800, "Каталог  ТОКОСЪЕМНИКИ\nТОКОСЪЕМНИКИ", kElements);
    checkRows(kElements);
}

TEST_F(Collectors, EveryElementDrawsItsSlidePlacesRedrawsAndEditsUnchanged) {
    checkFourModes(kCatalogue, kElements);
}

// No row here points to a chooser, so there is no button answer to store and only the refusal
// matters.
TEST_F(Collectors, AStoredRecordIsRefused) {
    checkStoredRecords(kCatalogue, kElements);
}

}  // namespace
