// Editing a placed symbol of the test creator.
#include <cstring>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/persist.h"
#include "objgr_fixture.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "records.h"

namespace objgrtest {
namespace {

TEST_F(ObjGRTest, AnEditThatIsNotASymbolShowsItsMessage) {
    Macro(1);
    LineSeg(0, 0, 1, 0, 1);
    const std::uint32_t m = EndObj();
    orvw::COrvwObjGR obj;
    obj.EditPlacedSymbol(m);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(symbol().calls, 0);
    EXPECT_NE(ExistObj(m), 0u);
}

TEST_F(ObjGRTest, TheEditModeFollowsTheSetting) {
    for (std::uint32_t before : {0u, 1u}) {
        symbol() = {};
        Macro(1);
        const std::uint32_t m = EndObj();
        const TestRecord r{3, 12.5};
        ASSERT_TRUE(GR_SaveDataOrvwObjGR(m, kTestId, kTestFlags | orvw::kFlagFinishAndDialog, &r,
                                         sizeof r));
        orvw::theApp.m_parData.parEditObozn.paramsBeforeEdit = before;
        orvw::COrvwObjGR obj;
        obj.EditPlacedSymbol(m);
        EXPECT_EQ(symbol().modes, (std::vector<std::uint32_t>{before ? 3u : 2u}));
        EXPECT_EQ(ExistObj(m), 0u);  // deleted; nothing stored it again
        EXPECT_EQ(obj.m_flags & orvw::kFlagFinishAndDialog, 0u);
    }
}

TEST_F(ObjGRTest, AnEditGivenUpInTheDialogLeavesThePlacedSymbolAsItWas) {
    Macro(1);
    LineSeg(0, 0, 5, 0, 1);
    const std::uint32_t m = EndObj();
    const TestRecord r{3, 12.5};
    const std::uint32_t flags = kTestFlags | orvw::kFlagFinishAndDialog;
    ASSERT_TRUE(GR_SaveDataOrvwObjGR(m, kTestId, flags, &r, sizeof r));
    const std::string before = plat::host::documentText(0);

    orvw::theApp.m_parData.parEditObozn.paramsBeforeEdit = 1;
    orvw::theApp.m_refMacroEdit = m;  // as the host's element command holds it
    symbol().cancel = true;
    {
        orvw::COrvwObjGR obj;
        obj.EditPlacedSymbol(m);
    }
    orvw::theApp.m_refMacroEdit = 0;
    EXPECT_EQ(symbol().modes, (std::vector<std::uint32_t>{3u}));
    // The symbol is back under its reference, with its block and flags.
    ASSERT_NE(ExistObj(m), 0u);
    std::uint32_t storedFlags = 0, storedId = 0;
    ASSERT_TRUE(GR_GetMacroParamOrvFunck(m, &storedFlags, &storedId));
    EXPECT_EQ(storedFlags, flags);
    EXPECT_EQ(storedId, kTestId);
    EXPECT_EQ(plat::host::documentText(0), before);
    EXPECT_EQ(boxes(), 0u);
}

}  // namespace
}  // namespace objgrtest
