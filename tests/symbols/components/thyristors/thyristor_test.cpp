// DrawTiristor and its shared bodies as the host receives them, against the family's expected
// drawings (tests/data/thyristors); the creators in every mode and the elements' names.
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "components/thyristors.h"
#include "res/resources.h"
#include "tests/symbols/components/semiconductors/semiconductor_fixture.h"
#include "tests/symbols/drawing_data.h"

namespace semitest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "thyristors";

// One row feeds two kinds of test. The id names the expected file, the creator row and the name
// string; the subtype goes to DrawTiristor, and the flags are what the creator must leave in the
// object. Row 3201, for example, draws subtype 2, is compared with the file "3201" and must end
// with flags 0x1.
struct Element {
    std::int32_t id;
    std::int32_t subtype;
    const char* name;
    std::uint32_t flags;
};

// clang-format off
const Element kElements[] = {
    {3201, 2, "Тиристор управляемый по катоду", 0x1},
    {3202, 4, "Тиристор запираемый по катоду", 0x0},
    {3203, 6, "Тиристор об_направленный управляемый по катоду", 0x0},
    {3204, 3, "Тиристор управляемый по аноду", 0x0},
    {3205, 5, "Тиристор запираемый по аноду", 0x0},
    {3206, 7, "Тиристор об_направленный управляемый по аноду", 0x0},
    {3207, 8, "Тиристор симметричный", 0x1},
    {3208, 0, "Тиристор диодный", 0x0},
    {3209, 1, "Тиристор диодный проводящий об_напр.", 0x0},
    {3210, 9, "Тиристор диодный обращенный", 0x0},
    {3211, 10, "Фототиристор", 0x0},
};
// clang-format on

std::vector<Case> thyristorCases() {
    // Each closure copies its subtype, so it does not depend on the loop variable when it runs
    // later.
    std::vector<Case> cases;
    for (const Element& e : kElements)
        cases.push_back(
            {std::to_string(e.id), [subtype = e.subtype] { orvw2::DrawTiristor(subtype); }});
    // Subtype 11 lies just past the 0 to 10 that the table covers. This case and the two after it
    // have files named after the call instead of an element id.
    cases.push_back({"subtype-11", [] { orvw2::DrawTiristor(11); }});
    cases.push_back({"simm-with-control", [] { orvw2::DrawTiristorSimm(1); }});
    cases.push_back({"foto", orvw2::DrawTiristorFoto});
    return cases;
}

// Keeps the base's obj_, unlike CreatorTest, because the drawing function is called directly and
// its hot points are read from that object.
class ThyristorDrawing : public SemiconductorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ThyristorDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Thyristors, ThyristorDrawing, ::testing::ValuesIn(thyristorCases()),
                         drawingdata::testNameOf);

TEST(ThyristorDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    // Uses the same list as the drawing tests, so a new case and its file have to be added
    // together.
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, thyristorCases()));
}

// 3210 is the symmetric body without control electrode, with two pins; 3207 has its control
// electrode's pin at (0, -10).
TEST_F(SemiconductorTest, TheSymmetricThyristorsDifferInTheirControlElectrode) {
    orvw2::DrawTiristor(9);
    EXPECT_EQ(collected(), (std::vector<HotPointSeen>{{0, 0, 1}, {10, 0, 1}}));
    // Separates the two drawings: the second expected list begins again at (0, 0) and holds none
    // of the first one's points.
    nextRow();
    orvw2::DrawTiristor(8);
    EXPECT_EQ(collected(), (std::vector<HotPointSeen>{{0, 0, 1}, {10, 0, 1}, {0, -10, 1}}));
}

using Creators = CreatorTest;

TEST_F(Creators, EveryElementHasItsNameAndDrawsItsSubtypeInEveryMode) {
    EXPECT_EQ(*plat::res::loadString("orvw", 3200), cp("Каталог  ТИРИСТОРЫ\nТИРИСТОРЫ"));
    for (const Element& e : kElements) {
        // An ASSERT inside expectDrawnInEveryMode leaves only that helper and the loop goes on, so
        // the trace is what ties a failure to its element.
        SCOPED_TRACE(e.id);
        const orvw2::CreatorRow* row = orvw2::CreatorRowOf(e.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(orvw2::CreatorRowProblem(*row), nullptr);
        const std::string* name = plat::res::loadString("orvw", e.id);
        ASSERT_NE(name, nullptr);
        // The resource holds the name twice with a line break between; the text is joined as UTF-8
        // and then converted as a whole.
        EXPECT_EQ(*name, cp(std::string(e.name) + "\n" + e.name));

        expectDrawnInEveryMode(e.id, expectedPicture(kCatalogue, std::to_string(e.id)), e.flags);
    }
    EXPECT_TRUE(dialogsSeen().empty());
}

}  // namespace
}  // namespace semitest
