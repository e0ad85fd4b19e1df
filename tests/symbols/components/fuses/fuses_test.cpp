// Catalogue 18, fuses, arresters and spark gaps: each element's drawing and the shared bodies
// against the expected drawings, the subtypes past the last, and every element through its
// creator.
#include "components/fuses.h"

#include <string>
#include <vector>

#include "tests/symbols/components/family_check/family_check.h"
#include "tests/symbols/drawing_data.h"

namespace {

using drawingdata::Case;
using familycheck::Element;

// Names the set of expected drawings that the drawing and family checks below compare with, so the
// tests share one key.
constexpr const char* kCatalogue = "fuses";

// One call of DrawPredohranitel: the subtype and variant that draw the given element. The element
// number, turned into text, becomes the name of its case.
struct Drawn {
    int element;
    std::uint32_t subtype;
    std::int32_t variant;
};
// clang-format off
constexpr Drawn kDrawn[] = {
    {1801, 0, 0},  {1802, 0, 4},  {1803, 0, 2},  {1804, 0, 3},  {1805, 0, 5},  {1806, 0, 1},
    {1807, 3, 0},  {1808, 1, 0},  {1809, 2, 0},  {1810, 18, 0}, {1811, 0, 8},  {1812, 0, 7},
    {1813, 0, 6},  {1814, 19, 0}, {1815, 16, 0}, {1816, 15, 0}, {1817, 17, 0}, {1818, 20, 2},
    {1819, 4, 1},  {1820, 4, 0},  {1821, 6, 0},  {1822, 7, 0},  {1823, 5, 0},  {1824, 9, 0},
    {1825, 8, 0},  {1826, 10, 0}, {1827, 13, 0}, {1828, 14, 0}, {1829, 11, 0}, {1830, 12, 0},
    {1831, 21, 0}, {1832, 22, 0},
};

// Rows for the three family tests at the end. The last text of each row equals the case name that
// fuseCases makes from kDrawn, so an element added to one table needs its row in the other. The
// third value is set only for 1806, 1811 and 1824, and the fourth is non-zero only for 1832.
const std::vector<Element> kElements = {
    {1801, "Предохранитель", nullptr, 0x0, "1801"},
    {1802, "Предохранитель быстродействующий", nullptr, 0x0, "1802"},
    {1803, "Предохранитель инерционный", nullptr, 0x0, "1803"},
    {1804, "Предохранитель тугоплавкий", nullptr, 0x0, "1804"},
    {1805, "Предохранитель термический", nullptr, 0x0, "1805"},
    {1806, "Предохранитель с указанием направления", "Предохранитель с направлением", 0x0, "1806"},
    {1807, "Предохранитель пробивной", nullptr, 0x0, "1807"},
    {1808, "Предохранитель выключатель", nullptr, 0x0, "1808"},
    {1809, "Предохранитель разъединитель", nullptr, 0x0, "1809"},
    {1810, "Выключатель разъединитель с предохранителем", nullptr, 0x0, "1810"},
    {1811, "Предохранитель без указания сигнальной цепи", "Предохранитель без сигнальной цепи",
     0x0, "1811"},
    {1812, "Предохранитель с общей сигнальной цепью", nullptr, 0x0, "1812"},
    {1813, "Предохранитель с самостоятельной сигнальной цепью", nullptr, 0x0, "1813"},
    {1814, "Предохранитель ударного действия", nullptr, 0x0, "1814"},
    {1815, "Промежуток искровой - симметричный", nullptr, 0x0, "1815"},
    {1816, "Промежуток искровой - двухэлектродный", nullptr, 0x0, "1816"},
    {1817, "Промежуток искровой - трехэлектродный", nullptr, 0x0, "1817"},
    {1818, "Разрядник общее обозначение", nullptr, 0x0, "1818"},
    {1819, "Разрядник", nullptr, 0x0, "1819"},
    {1820, "Разрядник вентельный", nullptr, 0x0, "1820"},
    {1821, "Разрядник роговой", nullptr, 0x0, "1821"},
    {1822, "Разрядник угольный", nullptr, 0x0, "1822"},
    {1823, "Разрядник шаровой", nullptr, 0x0, "1823"},
    {1824, "Разрядник шаровой зажигающий", "Разрядник шаровой", 0x0, "1824"},
    {1825, "Разрядник электрохимический", nullptr, 0x0, "1825"},
    {1826, "Разрядник вакуумный", nullptr, 0x0, "1826"},
    {1827, "Разрядник вакуумный симметричный", nullptr, 0x0, "1827"},
    {1828, "Разрядник трехэлектродный", nullptr, 0x0, "1828"},
    {1829, "Разрядник ионный неуправляемый", nullptr, 0x0, "1829"},
    {1830, "Разрядник ионный управляемый", nullptr, 0x0, "1830"},
    {1831, "Разрядник узкополосный", nullptr, 0x0, "1831"},
    {1832, "Резонатор", nullptr, 0x11A014, "1832"},
};
// clang-format on

std::vector<Case> fuseCases() {
    // Each case holds a call that is made later, when its test runs, so building the list draws
    // nothing. The loop's lambda captures its row by value and does not depend on the loop
    // variable after the iteration ends.
    std::vector<Case> cases;
    for (const Drawn& d : kDrawn)
        cases.push_back(
            {std::to_string(d.element), [d] { orvw2::DrawPredohranitel(d.subtype, d.variant); }});
    // The direct calls reach bodies with values that no table row uses. In kDrawn subtype 0 takes
    // the variants 0 to 8, and 9 and -1 lie just outside that range on either side.
    cases.push_back({"fuse-body-mark-9", [] { orvw2::DrawPredohranitelKorpus(9); }});
    cases.push_back({"fuse-body-mark-minus-1", [] { orvw2::DrawPredohranitelKorpus(-1); }});
    // Element 1814 draws subtype 19 with variant 0 only; this case pins down what another variant
    // gives.
    cases.push_back({"striker-variant-3", [] { orvw2::DrawPredohranitel(19, 3); }});
    cases.push_back({"arrester-kind-5", [] { orvw2::DrawRazryadnikKorpus(5); }});
    cases.push_back({"vacuum", orvw2::DrawRazryadnikVakuum});
    return cases;
}

class FuseDrawing : public componenttest::SymbolObjectTest,
                    public ::testing::WithParamInterface<Case> {};

TEST_P(FuseDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

// GoogleTest wants parameter names that are unique and made of letters, digits and underscores.
// Case names such as "fuse-body-mark-9" hold hyphens, so the names come from testNameOf instead of
// being used as they stand.
INSTANTIATE_TEST_SUITE_P(Fuses, FuseDrawing, ::testing::ValuesIn(fuseCases()),
                         drawingdata::testNameOf);

// Builds the list afresh and compares it with the stored set in both directions, so a case added,
// renamed or dropped needs the same change among the expected drawings.
TEST(FuseDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, fuseCases()));
}

using Fuses = familycheck::FamilyTest;

TEST_F(Fuses, SubtypesPastTheLastDrawNothing) {
    // The table's highest subtype is 22, so 23 is the first one past it. The other two values have
    // the top bit set and would turn negative if the subtype were treated as signed, which would
    // let them slip under a check of the upper bound alone.
    for (std::uint32_t subtype : {23u, 0x80000000u, 0xFFFFFFFFu}) {
        nextRow();
        EXPECT_TRUE(
            drawingdata::drawnInMacro([&] { orvw2::DrawPredohranitel(subtype, 0); }).empty());
        EXPECT_TRUE(collected().empty()) << subtype;
    }
}

TEST_F(Fuses, TheCatalogueAndItsElementsAreNamedAndHaveSoundRows) {
    // 1800 is the catalogue's own number, just below its elements 1801 to 1832. The double space
    // in the first part of the text is part of what is expected.
    checkNames(1800, "Каталог  ПРЕДОХРАНИТЕЛИ\nПРЕДОХРАНИТЕЛИ", kElements);
    checkRows(kElements);
}

TEST_F(Fuses, EveryElementDrawsItsSlidePlacesRedrawsAndEditsUnchanged) {
    checkFourModes(kCatalogue, kElements);
}

TEST_F(Fuses, AStoredRecordIsRefused) {
    checkStoredRecords(kCatalogue, kElements);
}

}  // namespace
