// Catalogue 34, antennas and radio stations: each subtype against the expected drawings, the
// subtypes past the last, every element through its creator, each chooser button and the
// chooser templates.
#include "components/antennas.h"

#include <string>
#include <vector>

#include "tests/symbols/components/family_check/family_check.h"
#include "tests/symbols/drawing_data.h"

namespace {

using drawingdata::Case;
using familycheck::Chooser;
using familycheck::Element;

// Every drawing check here and the folder check take this name, so it has to match the folder that
// holds the family's expected drawings.
constexpr const char* kCatalogue = "antennas";

// clang-format off
const Chooser kFrame = {11600, "Антенна рамочная", "Выберите тип антенны:",
                        {{"Общее обозначение", 11600, "3412"}, {"Балансная", 11601, "3412-button-2"}}};
// Chooser numbers and button numbers are separate series that overlap: 11601 is this chooser and
// also the second button of kFrame. The button numbers run on from one chooser to the next, 11600
// to 11608.
const Chooser kRhombic = {11601, "Антенна ромбическая", "Выберите тип антенны:",
                          {{"Общее обозначение", 11602, "3414"},
                           {"С резистором", 11603, "3414-button-2"}}};
// The one chooser with three buttons. Its cases stand at subtypes 19, 20 and 21 of kSubtypeCases.
const Chooser kCorner = {11602, "Антенна уголковая", "Выберите тип антенны:",
                         {{"Дипольная", 11604, "3418"}, {"Шунтовая", 11605, "3418-button-2"},
                          {"Наклонная", 11606, "3418-button-3"}}};
const Chooser kShunt = {11603, "Вибратор шунтового питания", "Выберите тип вибратора:",
                        {{"Симметричный", 11607, "3420"}, {"Петлевой", 11608, "3420-button-2"}}};

// The 23 elements open on their first drawing, and the choosers add five further variants, which
// together make the 28 subtypes. The four rows that point to a chooser are also the ones whose
// flags contain 0x2, so the two have to change together. Rows hold the chooser's address, not a
// copy, which is why the choosers are file-level constants.
const std::vector<Element> kElements = {
    {3401, "Антенна симметричная", "Симметричная", 0x18200, "3401"},
    {3402, "Антенна несимметричная", "Несимметричная", 0x200, "3402"},
    {3403, "Антенна ферритовая", "Ферритовая", 0x200, "3403"},
    {3404, "Вибратор несимметричный", "Вибратор", 0x200, "3404"},
    {3405, "Противовес", nullptr, 0x400, "3405"},
    {3406, "Антенна Т - образная", nullptr, 0x200, "3406"},
    {3407, "Антенна Г - образная", nullptr, 0x200, "3407"},
    {3408, "Антенна наклонная", nullptr, 0x200, "3408"},
    {3409, "Антенна зонтичная", nullptr, 0x200, "3409"},
    {3410, "Антенна пассивная", nullptr, 0x200, "3410"},
    {3411, "Антенна турникетная", nullptr, 0x200, "3411"},
    {3412, "Антенна рамочная", nullptr, 0x202, "3412", &kFrame},
    {3413, "Антенна Эдкока", nullptr, 0x200, "3413"},
    {3414, "Антенна ромбическая", nullptr, 0x2, "3414", &kRhombic},
    {3415, "Антенна поручневая", nullptr, 0x200, "3415"},
    {3416, "Антенна выбросная", nullptr, 0x8200, "3416"},
    {3417, "Вибратор симметричный", nullptr, 0x200, "3417"},
    {3418, "Антенна уголковая", nullptr, 0x202, "3418", &kCorner},
    {3419, "Вибратор петлевой", nullptr, 0x200, "3419"},
    {3420, "Вибратор шунтового питания", nullptr, 0x202, "3420", &kShunt},
    {3421, "Антенна рупорная", nullptr, 0x0, "3421"},
    {3422, "Радиостанция, общее обозначение", "Радиостанция", 0x18200, "3422"},
    {3423, "Радиостанция космическая, общее обозначение", "Радиостанция космическая", 0x18180,
     "3423"},
};

// The case of every subtype of DrawAntenna, in subtype order.
const char* const kSubtypeCases[] = {
    "3401", "3402", "3404", "3403", "3405", "3406", "3407", "3408", "3409", "3410",
    "3411", "3412", "3412-button-2", "3413", "3414", "3414-button-2", "3415", "3416",
    "3417", "3418", "3418-button-2", "3418-button-3", "3419", "3420", "3420-button-2",
    "3421", "3422", "3423",
};
// clang-format on

std::vector<Case> antennaCases() {
    std::vector<Case> cases;
    // The subtype is the index into kSubtypeCases, with no bounds check, so that table needs an
    // entry for each subtype. Its order is not the element order: subtype 2 gives case 3404 and
    // subtype 3 gives 3403. The lambda captures the subtype by value because it runs long after
    // this loop has ended.
    for (std::uint32_t subtype = 0; subtype < orvw2::kAntennaSubtypes; ++subtype)
        cases.push_back({kSubtypeCases[subtype], [subtype] { orvw2::DrawAntenna(subtype); }});
    return cases;
}

class AntennaDrawing : public componenttest::SymbolObjectTest,
                       public ::testing::WithParamInterface<Case> {};

TEST_P(AntennaDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so a case such as
// 3412-button-2 cannot serve as a test name as it stands.
INSTANTIATE_TEST_SUITE_P(Antennas, AntennaDrawing, ::testing::ValuesIn(antennaCases()),
                         drawingdata::testNameOf);

TEST(AntennaDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    // The loop in antennaCases stops at kAntennaSubtypes, so surplus names at the end of the table
    // would go unnoticed without this comparison.
    ASSERT_EQ(std::size(kSubtypeCases), orvw2::kAntennaSubtypes);
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, antennaCases()));
}

using Antennas = familycheck::FamilyTest;

TEST_F(Antennas, SubtypesPastTheLastDrawNothing) {
    // 28 is the first value past the last subtype and has to rise when a subtype is added. The two
    // large values would be negative as signed 32-bit numbers, so they catch a range check done
    // with signed arithmetic.
    for (std::uint32_t subtype : {28u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_TRUE(drawingdata::drawnInMacro([&] { orvw2::DrawAntenna(subtype); }).empty());
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(Antennas, TheCatalogueAndItsElementsAreNamedAndHaveSoundRows) {
    checkNames(3400, "Каталог  АНТЕННЫ\nАНТЕННЫ", kElements);
    checkRows(kElements);
}

TEST_F(Antennas, EveryElementDrawsItsSlidePlacesRedrawsAndEdits) {
    checkFourModes(kCatalogue, kElements);
}

TEST_F(Antennas, EachChooserButtonIsTheVariantDrawnStoredAndDrawnAgain) {
    checkChooserButtons(kCatalogue, kElements);
}

TEST_F(Antennas, TheChoosersOfferTheirButtonsWithTextsAndIcons) {
    // The other chooser checks start from kElements, but this list is written by hand, so a new
    // chooser has to be added here too.
    for (const Chooser* c : {&kFrame, &kRhombic, &kCorner, &kShunt}) checkChooserTemplate(*c);
}

TEST_F(Antennas, CancellingAChooserPlacesNothingAndShowsNoMessage) {
    checkCancelled(kElements);
}

TEST_F(Antennas, AStoredRecordOfAnotherSizeIsRefusedAndAnAnswerNoButtonGivesIsDrawn) {
    checkStoredRecords(kCatalogue, kElements);
}

}  // namespace
