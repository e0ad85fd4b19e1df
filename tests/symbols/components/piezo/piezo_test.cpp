// Catalogue 36, piezo elements and delay lines: each subtype and the crystal and plate against
// the expected drawings, the subtypes past the last, every element through its creator, each
// chooser button and the chooser templates.
#include "components/piezo.h"

#include <string>
#include <vector>

#include "tests/symbols/components/family_check/family_check.h"
#include "tests/symbols/drawing_data.h"

namespace {

using drawingdata::Case;
using familycheck::Chooser;
using familycheck::Element;

// Tests the piezo family on two levels that share one set of named drawings. The drawing functions
// are first called directly, one case for each subtype plus the crystal and the plate; then the
// family fixture takes the same elements through their creators, choosers and stored records. The
// tables of elements and choosers refer to drawings by the case names used in the direct tests, so
// a renamed case has to change in each table that mentions it.
constexpr const char* kCatalogue = "piezo";

// clang-format off
const Chooser kPiezoLine = {11700, "Линия - пьезоэлектрическая", "Выберите тип линии задержки:",
                            {{"Общее обозначение", 11700, "3604"},
                             {"С твердой средой", 11701, "3604-button-2"},
                             {"Регулируемая", 11702, "3604-button-3"}}};
// The last string of a button names the drawing it must produce. The first button gives the
// element's own case, here 3605, and the later ones add their position, as in 3605-button-2.
const Chooser kEmLine = {11701, "Линия - электромагнитная", "Выберите тип линии задержки:",
                         {{"Общее обозначение", 11703, "3605"},
                          {"Без знака задержки", 11704, "3605-button-2"},
                          {"Регулируемая", 11705, "3605-button-3"}}};
const Chooser kDistributedLine = {11702, "Линия с распределен. параметрами",
                                  "Выберите тип линии задержки:",
                                  {{"Общее обозначение", 11706, "3606"},
                                   {"Регулируемая", 11707, "3606-button-2"}}};

// The rows with 0x2 are exactly the three that point to a chooser; a new element with a chooser
// needs both.
const std::vector<Element> kElements = {
    {3601, "Кварцевый резонатор", nullptr, 0x0, "3601"},
    {3602, "Пьезоэлемент трехэлектродный", nullptr, 0x0, "3602"},
    {3603, "Пьезоэлемент четырехэлектродный", nullptr, 0x0, "3603"},
    {3604, "Линия задержки пьезоэлектрическая", nullptr, 0x2, "3604", &kPiezoLine},
    {3605, "Линия задержки электромагнитная", nullptr, 0x2, "3605", &kEmLine},
    {3606, "Линия задержки с распределенными параметрами", "Линия с распределенными параметрами",
     0x2, "3606", &kDistributedLine},
    {3607, "Элемент магнитострикционный", nullptr, 0x200, "3607"},
    {3608, "Линия задержки магнитострикционная", nullptr, 0x0, "3608"},
};

// The case of every subtype of DrawPezoElement, in subtype order.
const char* const kSubtypeCases[] = {
    "3601", "3602", "3603", "3607", "3605", "3605-button-2", "3605-button-3", "3604",
    "3604-button-2", "3604-button-3", "3606", "3606-button-2", "3608",
};
// clang-format on

std::vector<Case> piezoCases() {
    std::vector<Case> cases;
    // The position in kSubtypeCases is the subtype, which does not follow catalogue order: subtype
    // 3 is 3607, 4 to 6 are the forms of 3605, and 7 to 9 those of 3604. The table needs an entry
    // for every value below kPezoElementSubtypes.
    for (std::uint32_t subtype = 0; subtype < orvw2::kPezoElementSubtypes; ++subtype)
        cases.push_back({kSubtypeCases[subtype], [subtype] { orvw2::DrawPezoElement(subtype); }});
    // These two parts take no argument, so the functions are stored directly, without a lambda.
    cases.push_back({"crystal", orvw2::DrawPezoKristall});
    cases.push_back({"plate", orvw2::DrawPezoPlastina});
    return cases;
}

class PiezoDrawing : public componenttest::SymbolObjectTest,
                     public ::testing::WithParamInterface<Case> {};

TEST_P(PiezoDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Piezo, PiezoDrawing, ::testing::ValuesIn(piezoCases()),
                         drawingdata::testNameOf);

TEST(PiezoDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    // Ties the hand-written table to the constant that bounds the loop: a subtype added to the
    // component needs its name in the table too.
    ASSERT_EQ(std::size(kSubtypeCases), orvw2::kPezoElementSubtypes);
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, piezoCases()));
}

using Piezo = familycheck::FamilyTest;

TEST_F(Piezo, SubtypesPastTheLastDrawNothing) {
    // With thirteen subtypes counted from 0, 13 is the first one past the end. The other two
    // values are negative when read as signed 32-bit numbers, so a range test done in signed
    // arithmetic would let them through.
    for (std::uint32_t subtype : {13u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_TRUE(drawingdata::drawnInMacro([&] { orvw2::DrawPezoElement(subtype); }).empty());
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(Piezo, TheCatalogueAndItsElementsAreNamedAndHaveSoundRows) {
    checkNames(3600, "Каталог  ПЬЕЗОЭЛЕМЕНТЫ\nПЬЕЗОЭЛЕМЕНТЫ", kElements);
    checkRows(kElements);
}

TEST_F(Piezo, EveryElementDrawsItsSlidePlacesRedrawsAndEdits) {
    checkFourModes(kCatalogue, kElements);
}

TEST_F(Piezo, EachChooserButtonIsTheVariantDrawnStoredAndDrawnAgain) {
    checkChooserButtons(kCatalogue, kElements);
}

TEST_F(Piezo, TheChoosersOfferTheirButtonsWithTextsAndIcons) {
    // The choosers are listed by hand rather than taken from kElements, so a new one must be added
    // here as well to have its template checked.
    for (const Chooser* c : {&kPiezoLine, &kEmLine, &kDistributedLine}) checkChooserTemplate(*c);
}

TEST_F(Piezo, CancellingAChooserPlacesNothingAndShowsNoMessage) {
    checkCancelled(kElements);
}

TEST_F(Piezo, AStoredRecordOfAnotherSizeIsRefusedAndAnAnswerNoButtonGivesIsDrawn) {
    checkStoredRecords(kCatalogue, kElements);
}

}  // namespace
