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

// The creator of an edited symbol reads a copy of it as the document held it, out of the
// document; a new symbol has none, and the copy goes with the edit.
TEST_F(ObjGRTest, TheCreatorOfAnEditedSymbolReadsACopyOfItAsItWasPlaced) {
    Macro(1);
    LineSeg(2, 3, 7, 3, 1);
    const std::uint32_t m = EndObj();
    const TestRecord r{3, 12.5};
    ASSERT_TRUE(GR_SaveDataOrvwObjGR(m, kTestId, kTestFlags, &r, sizeof r));
    std::vector<std::uint32_t> copies;
    std::vector<std::vector<double>> segments;  // the first segment of each copy
    int documentSymbols = -1;                   // the document's symbols while the copy is read
    symbol().during = [&] {
        const std::uint32_t copy = GR_GetEditedSymbol();
        copies.push_back(copy);
        if (!copy) return;
        documentSymbols = count(LT_MACRO, 0);
        const std::uint32_t it = CreateIterator(LT_SEGMENT, copy);
        double s[5] = {};
        if (GetObjParam(MoveIterator(it, 'F'), s, 34, -1) == 34)
            segments.push_back({s[0], s[1], s[2], s[3]});
        DeleteIterator(it);
    };
    orvw::theApp.m_parData.parEditObozn.paramsBeforeEdit = 0;
    orvw::theApp.m_refMacroEdit = m;  // as the host's element command holds it
    {
        orvw::COrvwObjGR obj;
        obj.EditPlacedSymbol(m);
    }
    orvw::theApp.m_refMacroEdit = 0;
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_NE(copies[0], 0u);
    EXPECT_NE(copies[0], m);
    EXPECT_EQ(segments, (std::vector<std::vector<double>>{{2, 3, 7, 3}}));
    EXPECT_EQ(documentSymbols, 0);  // the placed one is deleted, the copy is none of them
    EXPECT_EQ(ExistObj(copies[0]), 0u);

    copies.clear();
    {
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, kTestId);
    }
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(copies[0], 0u);
}

}  // namespace
}  // namespace objgrtest
