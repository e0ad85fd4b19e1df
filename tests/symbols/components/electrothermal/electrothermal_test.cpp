// Catalogue 17, electrothermal devices: each furnace, heater and mark against the expected
// drawings, the subtypes beyond the table, and every element through its creator.
#include "components/electrothermal.h"

#include <string>
#include <vector>

#include "tests/symbols/components/family_check/family_check.h"
#include "tests/symbols/drawing_data.h"

namespace {

using drawingdata::Case;
using familycheck::Element;

// Checks the furnaces and heaters drawn by DrawElektroterm and the marks drawn by
// DrawSposobNagreva, first by direct call and then through the elements' creators. kFurnaces and
// kMarks map elements to subtypes for the direct calls, and kElements describes the same elements
// to the family checks. The element number written as text is the case name in both routes, so one
// drawing serves for each.
constexpr const char* kCatalogue = "electrothermal";

struct Drawn {
    int element;
    // Signed because element 1704 draws with -1.
    std::int32_t subtype;
};
// clang-format off
constexpr Drawn kFurnaces[] = {
    {1701, 5}, {1702, 3}, {1703, 4}, {1704, -1}, {1705, 0}, {1706, 1}, {1707, 2},
};
// The elements are not in subtype order, but together they cover 0 to 16 once each.
constexpr Drawn kMarks[] = {
    {1708, 7},  {1709, 2},  {1710, 6},  {1711, 9},  {1712, 4},  {1713, 1},  {1714, 0},
    {1715, 5},  {1716, 8},  {1717, 3},  {1718, 10}, {1719, 11}, {1720, 12}, {1721, 13},
    {1722, 14}, {1723, 15}, {1724, 16},
};

// No row has a chooser or a record size, so these elements ask nothing and store nothing. Among
// the marks 1715 alone has flags 0x11A454 instead of 0x11A054.
const std::vector<Element> kElements = {
    {1701, "Нагреватель, общее обозначение", nullptr, 0x400, "1701"},
    {1702, "Нагреватель, прямого нагрева", nullptr, 0x400, "1702"},
    {1703, "Нагреватель, косвенного нагрева", nullptr, 0x400, "1703"},
    {1704, "Печь электрическая, общее обозначение", nullptr, 0x400, "1704"},
    {1705, "Печь электрическая, прямого нагрева", nullptr, 0x400, "1705"},
    {1706, "Печь электрическая, косвенного нагрева", nullptr, 0x400, "1706"},
    {1707, "Устройство электротермическое", nullptr, 0x400, "1707"},
    {1708, "Диэлектрический", nullptr, 0x11A054, "1708"},
    {1709, "Дуговой", nullptr, 0x11A054, "1709"},
    {1710, "Индукционный", nullptr, 0x11A054, "1710"},
    {1711, "Инфрокрасный", nullptr, 0x11A054, "1711"},
    {1712, "Плазменный", nullptr, 0x11A054, "1712"},
    {1713, "Смешанный", nullptr, 0x11A054, "1713"},
    {1714, "Сопротивлением", nullptr, 0x11A054, "1714"},
    {1715, "Током высокой частоты", nullptr, 0x11A454, "1715"},
    {1716, "Ультразвуковой", nullptr, 0x11A054, "1716"},
    {1717, "Электронный", nullptr, 0x11A054, "1717"},
    {1718, "Непрерывный режим", nullptr, 0x11A054, "1718"},
    {1719, "Устройство для плавки", nullptr, 0x11A054, "1719"},
    {1720, "Среда твердая", nullptr, 0x11A054, "1720"},
    {1721, "Среда жидкая", nullptr, 0x11A054, "1721"},
    {1722, "Атмосфера искуссвенная", nullptr, 0x11A054, "1722"},
    {1723, "Атмосфера защитная", nullptr, 0x11A054, "1723"},
    {1724, "Вакуум", nullptr, 0x11A054, "1724"},
};
// clang-format on

std::vector<Case> electrothermalCases() {
    // 27 cases in all: 7 furnaces and heaters, 17 marks and the three added by hand.
    std::vector<Case> cases;
    for (const Drawn& d : kFurnaces)
        cases.push_back(
            {std::to_string(d.element), [s = d.subtype] { orvw2::DrawElektroterm(s); }});
    for (const Drawn& d : kMarks)
        cases.push_back({std::to_string(d.element), [s = d.subtype] {
                             // The marks function takes an unsigned subtype; the cast keeps the
                             // value because kMarks has no negative entry.
                             orvw2::DrawSposobNagreva(static_cast<std::uint32_t>(s));
                         }});
    // kFurnaces runs from -1 to 5, so -7 and 6 lie outside it on both sides. Each is held to a
    // drawing of its own, unlike the marks, where a subtype past the last draws nothing.
    cases.push_back({"term-subtype-minus-7", [] { orvw2::DrawElektroterm(-7); }});
    cases.push_back({"term-subtype-6", [] { orvw2::DrawElektroterm(6); }});
    // The filled circle is called directly, with an argument that no element row supplies.
    cases.push_back({"filled-circle-4", [] { orvw2::DrawKrugZalityi(4); }});
    return cases;
}

class ElectrothermalDrawing : public componenttest::SymbolObjectTest,
                              public ::testing::WithParamInterface<Case> {};

TEST_P(ElectrothermalDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Electrothermal, ElectrothermalDrawing,
                         ::testing::ValuesIn(electrothermalCases()), drawingdata::testNameOf);

// A new element needs its row, its drawing and its entry in kElements together; this check catches
// a drawing without a case and a case without a drawing.
TEST(ElectrothermalDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, electrothermalCases()));
}

using Electrothermal = familycheck::FamilyTest;

TEST_F(Electrothermal, MarksPastTheLastDrawNothing) {
    // 17 follows the last mark, 16. The two large values are negative when read as signed and
    // would slip past a signed upper bound.
    for (std::uint32_t subtype : {17u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_TRUE(drawingdata::drawnInMacro([&] { orvw2::DrawSposobNagreva(subtype); }).empty());
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(Electrothermal, TheCatalogueAndItsElementsAreNamedAndHaveSoundRows) {
    checkNames(1700, "Каталог  ЭЛЕКТРОТЕРМИЧЕСКИЕ УСТРОЙСТВА\nЭЛЕКТРОТЕРМИЧЕСКИЕ УСТРОЙСТВА",
               kElements);
    checkRows(kElements);
}

TEST_F(Electrothermal, EveryElementDrawsItsSlidePlacesRedrawsAndEditsUnchanged) {
    checkFourModes(kCatalogue, kElements);
}

TEST_F(Electrothermal, AStoredRecordIsRefused) {
    // These elements have no data of their own, so there is no stored size that would be right for
    // them.
    checkStoredRecords(kCatalogue, kElements);
}

}  // namespace
