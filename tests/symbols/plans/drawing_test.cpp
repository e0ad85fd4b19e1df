// Every plan shape, and the drawings of the switches, sockets, devices and push-button stations,
// as the host receives them, against the catalogue's expected drawings (tests/data/plans).
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/svg.h"
#include "orvw_services.h"
#include "par_data_orvw.h"
#include "plans/plans.h"
#include "tests/symbols/drawing_data.h"
#include "tests/symbols/symbol_object_test.h"
#include "text/cp1251.h"

namespace planstest {
namespace {

using drawingdata::Case;

constexpr const char* kCatalogue = "plans";

std::vector<Case> planCases() {
    std::vector<Case> cases;
    for (std::int32_t s = 0; s <= orvw2::kPlanShapes; ++s) {
        if ((s >= 10 && s <= 13) || s == 82) continue;
        cases.push_back({"shape-" + std::to_string(s), [s] { orvw2::DrawOboznPlan(s, nullptr); }});
    }
    cases.push_back({"shape-minus-1", [] { orvw2::DrawOboznPlan(-1, nullptr); }});
    for (std::int32_t s = 10; s <= 13; ++s)
        cases.push_back(
            {"shape-" + std::to_string(s) + "-n-1", [s] { orvw2::DrawOboznPlan(s, "1"); }});
    cases.push_back({"shape-12-n-3", [] { orvw2::DrawOboznPlan(12, "3"); }});
    cases.push_back({"shape-82-empty", [] { orvw2::DrawOboznPlan(82, nullptr); }});
    cases.push_back({"shape-82-mark", [] { orvw2::DrawOboznPlan(82, "-1.200"); }});
    cases.push_back({"shape-82-mark-10", [] { orvw2::DrawOboznPlan(82, "+12.345 m."); }});
    using orvw2::DrawPereklPlan, orvw2::DrawRozetkaPlan, orvw2::DrawVyklPlan;
    const struct {
        const char* name;
        void (*draw)();
    } devices[] = {
        {"switch-slide", [] { DrawVyklPlan(0, 0, 1, 0, 0); }},
        {"switch-general", [] { DrawVyklPlan(0, 0, 1, 1, 0); }},
        {"switch-1-pole-triple-right-concealed", [] { DrawVyklPlan(1, 0, 3, 2, 1); }},
        {"switch-1-pole-double-left", [] { DrawVyklPlan(1, 0, 2, 1, 0); }},
        {"switch-2-poles-protected-below", [] { DrawVyklPlan(2, 1, 1, 3, 0); }},
        {"switch-3-poles-concealed", [] { DrawVyklPlan(3, 0, 1, 1, 1); }},
        {"changeover-1-pole", [] { DrawPereklPlan(1, 0, 1, 0); }},
        {"changeover-3-poles", [] { DrawPereklPlan(3, 0, 1, 0); }},
        {"changeover-2-poles-protected-right-concealed", [] { DrawPereklPlan(2, 1, 2, 1); }},
        {"changeover-3-poles-below-concealed", [] { DrawPereklPlan(3, 0, 3, 1); }},
        {"changeover-0-poles", [] { DrawPereklPlan(0, 0, 1, 0); }},
        {"socket-general", [] { DrawRozetkaPlan(0, 0, 0, 0); }},
        {"socket-1-pole", [] { DrawRozetkaPlan(1, 0, 0, 0); }},
        {"socket-1-pole-concealed", [] { DrawRozetkaPlan(1, 0, 1, 0); }},
        {"socket-2-poles-double-protected", [] { DrawRozetkaPlan(2, 1, 0, 0); }},
        {"socket-2-poles-pe-concealed", [] { DrawRozetkaPlan(3, 0, 1, 0); }},
        {"socket-3-poles-pe-protected", [] { DrawRozetkaPlan(4, 1, 0, 0); }},
        {"block-1-switch", [] { DrawRozetkaPlan(1, 0, 0, 1); }},
        {"block-2-switches", [] { DrawRozetkaPlan(1, 0, 0, 2); }},
        {"block-3-switches-concealed", [] { DrawRozetkaPlan(1, 0, 1, 3); }},
        {"block-4-switches", [] { DrawRozetkaPlan(1, 0, 0, 4); }},
    };
    for (const auto& d : devices) cases.push_back({d.name, d.draw});
    for (std::uint32_t v = 0; v <= 12; ++v)
        cases.push_back({"device-" + std::to_string(v), [v] { orvw2::DrawUstroistvoPlan(v); }});
    for (std::uint32_t layout : {0u, 1u, 2u, 3u, 4u, 6u})
        cases.push_back(
            {"station-" + std::to_string(layout), [layout] { orvw2::DrawPostKnPlan(layout, ""); }});
    const struct {
        const char* name;
        const char* structure;
    } structures[] = {
        {"station-5-empty", ""},
        {"station-5-two-rows", "0$_\r\n$$$"},
        {"station-5-trailing-break", "00\r\n"},
        {"station-5-ragged", "0\r\n$$0\r\n_0"},
        {"station-5-lone-line-feed", "0\n0"},
    };
    for (const auto& st : structures)
        cases.push_back({st.name, [text = st.structure] { orvw2::DrawPostKnPlan(5, text); }});
    return cases;
}

class PlanDrawing : public componenttest::SymbolObjectTest,
                    public ::testing::WithParamInterface<Case> {};

TEST_P(PlanDrawing, IsItsExpectedDrawing) {
    EXPECT_TRUE(drawingdata::drawsAsItsFile(kCatalogue, GetParam(), obj_->m_hp.points));
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanDrawing, ::testing::ValuesIn(planCases()),
                         drawingdata::testNameOf);

TEST(PlanDrawings, TheFolderHoldsTheCasesOfTheTableAndNoOther) {
    EXPECT_TRUE(drawingdata::folderHoldsExactly(kCatalogue, planCases()));
}

class PlanShapes : public componenttest::SymbolObjectTest {};

// The cabinet count comes from a document's record, whose field of two characters holds at
// most 99: every count is drawn as its number gives it, w = 6n, walls for i from n down to 0.
TEST_F(PlanShapes, TheCabinetRowDrawsTheCountItsTextGives) {
    const auto most = drawingdata::drawnInMacro([] { orvw2::DrawOboznPlan(10, "99"); });
    ASSERT_EQ(most.size(), 2u + 100u);  // the two long sides and 100 walls
    EXPECT_EQ(most[0], "seg 0 3 594 3 s1");
    EXPECT_EQ(most[2], "seg 594 3 594 -3 s1");
    EXPECT_EQ(most.back(), "seg 0 3 0 -3 s1");
    const auto none = drawingdata::drawnInMacro([] { orvw2::DrawOboznPlan(10, "x"); });
    EXPECT_EQ(none.size(), 3u);  // no cabinet: the sides of length 0 and the wall at 0
    // A negative count: the sides run to 6n = -18 and no wall stands (i from -3 down to 0).
    const auto negative = drawingdata::drawnInMacro([] { orvw2::DrawOboznPlan(10, "-3"); });
    EXPECT_EQ(negative, (std::vector<std::string>{"seg 0 3 -18 3 s1", "seg 0 -3 -18 -3 s1"}));
}

// Without a text style for the mark (the host refuses a style of height 0, which texts scaled
// by 0 ask for), the shelf is 15 long and no text is drawn.
TEST_F(PlanShapes, TheLayingMarkWithoutItsTextStyleDrawsTheShortShelfAlone) {
    orvw::ParDataOrvw* settings = ORV_GetParDataOrvw();
    const auto saved = settings->parDrawObozn;
    settings->parDrawObozn.scaleTexts = 1;
    settings->parDrawObozn.scale = 0;
    const auto lines = drawingdata::drawnInMacro([] { orvw2::DrawOboznPlan(82, "1.5"); });
    settings->parDrawObozn = saved;
    EXPECT_EQ(plat::host::joinLines(lines),
              "seg 0 0 0 5 s2\nseg 0 0 -2.5 2 s2\nseg 0 0 2.5 2 s2\nseg 0 5 15 5 s2\n");
}

TEST_F(PlanShapes, TheStructureAnswersItsRowsAndColumns) {
    const struct {
        const char* text;
        std::uint32_t rows, columns;
    } cases[] = {
        {"0$_\r\n$$$", 2, 3}, {"00\r\n", 2, 2},   {"0\r\n$$0\r\n_0", 3, 3},
        {"0\n0", 1, 3},       {"\r\n\r\n", 3, 1}, {"\r", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::uint32_t rows = 0, columns = 0;
        drawingdata::drawnInMacro([&] { orvw2::DrawStrukturaPostKn(c.text, &rows, &columns); });
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(columns, c.columns);
    }
}

// Every case side by side, written into the build folder to be looked at.
class PlanPicture : public componenttest::SymbolObjectTest {};

TEST_F(PlanPicture, WritesAPictureOfEveryCase) {
    EXPECT_TRUE(drawingdata::writeCasesSheet(planCases(), {10, 40, 30, -4, -12, 2.5},
                                             std::string(ORVW_BINARY_DIR) + "/plans.svg"));
}

}  // namespace
}  // namespace planstest
