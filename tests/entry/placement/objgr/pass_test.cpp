// One pass and the cycle: a wrong-size stored record, a cancelled creator, slide mode.
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/protocol.h"
#include "objgr_fixture.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "records.h"
#include "res/resources.h"

namespace objgrtest {
namespace {

TEST_F(ObjGRTest, RedrawWithARecordOfAnotherSizeGives20033AndDrawsNothing) {
    orvw::COrvwObjGR obj;
    obj.m_id = kTestId;
    GR_InitDataOrvwObjGR(nullptr, 20);
    obj.m_mode = orvw::kModeRedraw;
    EXPECT_FALSE(obj.Pass(orvw::kModeRedraw));
    EXPECT_EQ(obj.m_errorId, 20033u);
    EXPECT_EQ(obj.m_refGroup, 0u);
    EXPECT_EQ(obj.m_refMacro, 0u);
    EXPECT_EQ(count(LT_ALL, 0), 0);
    ASSERT_EQ(boxes(), 1u);
}

TEST_F(ObjGRTest, TheCreatorDrawsUnderTheWaitCursorAndAMessageComesAfterTheCursorIsBack) {
    const plat::win::HCURSOR before = plat::win::GetCursor();
    const plat::win::HCURSOR wait = plat::win::LoadCursor(nullptr, plat::win::IDC_WAIT);
    ASSERT_NE(before, wait);
    orvw::COrvwObjGR obj;
    obj.m_id = kTestId;
    EXPECT_TRUE(obj.Pass(orvw::kModeCreate));
    EXPECT_EQ(symbol().cursors, std::vector<plat::win::HCURSOR>{wait});
    EXPECT_EQ(plat::win::GetCursor(), before);

    // A failed pass shows its message with the cursor as it was.
    std::vector<plat::win::HCURSOR> atMessage;
    person_->onMessageBox = [&atMessage](const plat::user::MessageBoxQuestion&) {
        atMessage.push_back(plat::win::GetCursor());
        return std::optional<plat::user::Button>{};
    };
    GR_InitDataOrvwObjGR(nullptr, 20);
    EXPECT_FALSE(obj.Pass(orvw::kModeRedraw));
    EXPECT_EQ(atMessage, std::vector<plat::win::HCURSOR>{before});
    EXPECT_EQ(plat::win::GetCursor(), before);
}

TEST_F(ObjGRTest, ACancelledCreatorEndsThePassSilentlyAndLeavesNothing) {
    symbol().cancel = true;
    orvw::COrvwObjGR obj;
    obj.m_id = kTestId;
    EXPECT_FALSE(obj.Pass(orvw::kModeCreate));
    EXPECT_EQ(boxes(), 0u);
    EXPECT_EQ(obj.m_refGroup, 0u);
    EXPECT_EQ(count(LT_ALL, 0), 0);
}

// A creator that fails by an exception, with a macro of its own still open, ends the pass with
// the program's error message; the pass closes what was left open and leaves nothing, so that
// what is drawn next lies in the document and not in the dead pass's macro.
TEST_F(ObjGRTest, ACreatorThatThrowsEndsThePassWithNothingLeftOpen) {
    symbol().throws = true;
    {
        orvw::COrvwObjGR obj;
        obj.m_id = kTestId;
        EXPECT_FALSE(obj.Pass(orvw::kModeCreate));
        EXPECT_EQ(obj.m_refGroup, 0u);
    }
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(boxText(0), plat::res::stringOr("orvw", 20006));
    EXPECT_EQ(plat::host::checkNothingOpen("the pass has failed"), 0);
    EXPECT_EQ(count(LT_ALL, 0), 0);
    LineSeg(0, 0, 1, 1, 1);
    EXPECT_EQ(count(LT_ALL, 0), 1);
}

TEST_F(ObjGRTest, SlideModeRunsOnePassAndStoresNoHotPoints) {
    int processes = 0;
    overrides_.put(orvw::placementSeams().runGeneric,
                   [&processes](orvw::COrvwObjGR&) { ++processes; });
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeSlide, kTestId);
    EXPECT_EQ(symbol().calls, 1);
    EXPECT_EQ(processes, 0);
    ASSERT_NE(obj.m_refMacro, 0u);
    EXPECT_EQ(count(LT_POINT, obj.m_refMacro), 0);
    EXPECT_TRUE(obj.m_hp.points.empty());
}

TEST_F(ObjGRTest, TheCycleRepeatsInEditModeWhileTheProcessAsksForIt) {
    int processes = 0;
    overrides_.put(orvw::placementSeams().runGeneric,
                   [&processes](orvw::COrvwObjGR& o) { o.m_nState = ++processes < 3 ? 2 : 0; });
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, kTestId);
    EXPECT_EQ(processes, 3);
    EXPECT_EQ(symbol().modes, (std::vector<std::uint32_t>{0, 3, 3}));
    // Without a placement process the drawing is discarded with the object.
}

TEST_F(ObjGRTest, TheElementChoosesItsProcess) {
    std::string ran;
    overrides_.put(orvw::placementSeams().runGeneric, [&ran](orvw::COrvwObjGR&) { ran += "g"; });
    overrides_.put(orvw::placementSeams().runTwoCorners, [&ran](orvw::COrvwObjGR&) { ran += "c"; });
    overrides_.put(orvw::placementSeams().runPointing, [&ran](orvw::COrvwObjGR&) { ran += "p"; });
    bool pointed = false;
    overrides_.put(
        orvw::symbolLibrarySeams().createFantomUkazaniem,
        [&pointed](std::int32_t, void*, std::uint32_t, std::int32_t) { return pointed; });
    // clang-format off
    const struct { std::uint32_t id; bool pointed; const char* process; } cases[] = {
        {1101, false, "c"}, {2914, false, "c"}, {2719, false, "p"}, {3012, false, "g"},
        {3012, true, "p"},  {2622, true, "p"},  {4514, false, "c"}, {4514, true, "p"},
        {1205, true, "g"}};
    // clang-format on
    for (const auto& c : cases) {
        ran.clear();
        pointed = c.pointed;
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, c.id);
        EXPECT_EQ(ran, c.process) << c.id;
    }
    // A process that asks for the generic one has it run at once.
    ran.clear();
    overrides_.put(orvw::placementSeams().runTwoCorners, [&ran](orvw::COrvwObjGR& o) {
        ran += "c";
        o.m_nState = 1;
    });
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, 1101);
    EXPECT_EQ(ran, "cg");
}

TEST_F(ObjGRTest, AfterOneCycleWithoutMacroTheNextPassOpensOneAgain) {
    symbol().oneCycle = true;
    orvw::COrvwObjGR obj;
    obj.m_id = kTestId;
    ASSERT_TRUE(obj.Pass(orvw::kModeCreate));
    EXPECT_EQ(obj.m_refMacro, 0u);  // the pass closed no macro
    EXPECT_EQ(obj.m_bMacroCycle, 1);
    symbol().oneCycle = false;
    ASSERT_TRUE(obj.Pass(orvw::kModeCreate));
    EXPECT_EQ(GetObjType(obj.m_refMacro), LT_MACRO);
}

}  // namespace
}  // namespace objgrtest
