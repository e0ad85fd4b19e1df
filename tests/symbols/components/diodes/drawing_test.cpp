// DrawDiod, DrawModulDiod and the shared bodies as the host receives them, against the
// family's expected drawings (tests/data/diodes); the module at the ends of its dialog's range.
#include <algorithm>
#include <string>
#include <vector>

#include "components/diodes.h"
#include "host/lapi2d5.h"
#include "tests/symbols/components/semiconductors/semiconductor_fixture.h"
#include "tests/symbols/drawing_data.h"

namespace semitest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "diodes";

std::vector<Case> diodeCases() {
    const struct {
        const char* name;
        std::int32_t subtype;
    } subtypes[] = {{"3001", 0},        {"3002", 2},
                    {"3003", 6},        {"3004", 7},
                    {"3005", 10},       {"3006", 4},
                    {"3007", 1},        {"3008", 5},
                    {"3009", 8},        {"3010", 3},
                    {"3011", 9},        {"3014", 11},
                    {"subtype-12", 12}, {"subtype-minus-1", -1}};
    std::vector<Case> cases;
    for (const auto& s : subtypes)
        cases.push_back({s.name, [subtype = s.subtype] { orvw2::DrawDiod(subtype); }});
    const struct {
        const char* name;
        std::uint32_t commonAnode;
        std::int32_t n;
    } modules[] = {{"3013", 0, 3},
                   {"module-anode-2", 1, 2},
                   {"module-cathode-4", 0, 4},
                   {"module-cathode-1", 0, 1},
                   {"module-0", 0, 0}};
    for (const auto& m : modules)
        cases.push_back({m.name, [a = m.commonAnode, n = m.n] { orvw2::DrawModulDiod(a, n); }});
    cases.push_back({"baza-without-lead", [] { orvw2::DrawDiodBaza(0); }});
    return cases;
}

class DiodeDrawing : public SemiconductorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DiodeDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Diodes, DiodeDrawing, ::testing::ValuesIn(diodeCases()),
                         drawingdata::testNameOf);

TEST(DiodeDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, diodeCases()));
}

// The module with 50 diodes, the top of its dialog's range: h = 24, the outputs from y = -96 to
// y = 100 every 4 mm, 51 pins; the bus and the bar run from -98 to 102. A count beyond the range
// draws every diode it counts: 99 (the most a field of two characters holds), h = 49, the bus
// from -198 to 198 and the outputs from -196 to 196.
TEST_F(SemiconductorTest, AModuleDrawsEveryDiodeOfItsCountAlsoPastFifty) {
    const struct {
        std::uint32_t commonAnode;
        std::int32_t n;
        const char *bus, *bar, *lastOutput;
        double firstOutput;
    } cases[] = {
        {0, 50, "seg 3 -98 3 102 s1", "seg 7 -98 7 102 s1", "seg 3 100 10 100 s1", -96},
        {1, 99, "seg 3 -198 3 198 s1", "seg 7 -198 7 198 s1", "seg 3 196 10 196 s1", -196}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        nextRow();
        const std::vector<std::string> lines =
            drawingdata::drawnInMacro([&c] { orvw2::DrawModulDiod(c.commonAnode, c.n); });
        const auto n = static_cast<std::size_t>(c.n);
        ASSERT_EQ(lines.size(), 3u + 3u * n);
        EXPECT_EQ(lines[1], c.bus);
        EXPECT_EQ(lines[2], c.bar);
        EXPECT_EQ(lines.back(), c.lastOutput);
        const std::vector<HotPointSeen> points = collected();
        ASSERT_EQ(points.size(), n + 1);
        EXPECT_EQ(points.front(), (HotPointSeen{0, 0, 1}));
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_EQ(points[1 + i], (HotPointSeen{10, c.firstOutput + 4.0 * i, 1}));
    }
}

}  // namespace
}  // namespace semitest
