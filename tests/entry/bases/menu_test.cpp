// Owner-drawn menus: which items become owner drawn, how they are measured and drawn.
#include <gtest/gtest.h>

#include "bases/baze_orvw_menu.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/system.h"

namespace {

using namespace plat::win;
using orvw::CBazeOrvwMenu;
using orvw::DrawCall;
using orvw::DrawOp;
using orvw::DrawRecorder;

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetModel();
        setResourceModule("orvw");
        ASSERT_TRUE(menu.CreateEmpty());
    }
    // The owner-draw data of item `pos`.
    std::uintptr_t dataAt(int pos) const {
        return menuItem(menu.GetSafeHmenu(), static_cast<UINT>(pos), MF_BYPOSITION)->data;
    }
    std::vector<DrawCall> draw(int pos, UINT state, Rect r = {0, 0, 120, 20}) {
        DrawRecorder dc;
        DRAWITEMSTRUCT d;
        d.CtlType = ODT_MENU;
        d.itemState = state;
        d.hDC = dc.handle();
        d.rcItem = r;
        d.itemData = dataAt(pos);
        menu.Draw(d);
        return dc.calls;
    }
    CBazeOrvwMenu menu;
};

TEST_F(MenuTest, ItemsBelowTheBarAreOwnerDrawnAndKeepTheirText) {
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 11, "Inner");
    menu.Append(MF_STRING, 10, "Command");
    menu.Append(MF_SEPARATOR, 0);
    menu.Append(MF_POPUP, sub.Detach(), "Sub");
    for (int pos = 0; pos < 3; ++pos) {
        const MenuItem* it = menuItem(menu.GetSafeHmenu(), static_cast<UINT>(pos), MF_BYPOSITION);
        EXPECT_TRUE(it->flags & MF_OWNERDRAW) << pos;
    }
    EXPECT_EQ(menu.GetMenuString(10, MF_BYCOMMAND), "Command");
    HMENU inner = GetSubMenu(menu.GetSafeHmenu(), 2);
    EXPECT_TRUE(menuItem(inner, 0, MF_BYPOSITION)->flags & MF_OWNERDRAW);
    EXPECT_EQ(menu.itemInfo.cbSize, 44u);
}

TEST_F(MenuTest, MeasureFollowsTextWidthAndItemKind) {
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 11, "x");
    menu.Append(MF_STRING, 10, "Command");
    menu.Append(MF_SEPARATOR, 0);
    menu.Append(MF_POPUP, sub.Detach(), "Submenu");
    struct Case {
        int pos;
        UINT proposed;
        double factor;
        const char* text;
    } cases[] = {{0, 15, 1.5, "Command"}, {0, 13, 1.5, "Command"}, {2, 15, 2.5, "Submenu"}};
    for (const Case& c : cases) {
        MEASUREITEMSTRUCT m;
        m.CtlType = ODT_MENU;
        m.itemHeight = c.proposed;
        m.itemData = dataAt(c.pos);
        menu.Measure(m);
        int expected =
            orvw::textWidth(menu.menuFont, c.text) + static_cast<int>(c.proposed * c.factor);
        EXPECT_EQ(m.itemWidth, static_cast<UINT>(expected)) << c.pos << " " << c.proposed;
        EXPECT_EQ(m.itemHeight, static_cast<UINT>(GetSystemMetrics(SM_CYMENU)));
    }
    MEASUREITEMSTRUCT sep;
    sep.itemHeight = 15;
    sep.itemData = dataAt(1);
    menu.Measure(sep);
    EXPECT_EQ(sep.itemHeight, 8u);
}

TEST_F(MenuTest, SeparatorIsAnEtchedLineAtTheMiddle) {
    menu.Append(MF_SEPARATOR, 0);
    auto calls = draw(0, 0, Rect{0, 0, 100, 8});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].colour, GetSysColor(COLOR_MENU));
    EXPECT_EQ(calls[1].op, DrawOp::DrawEdge);
    EXPECT_EQ(calls[1].kind, orvw::EDGE_ETCHED);
    EXPECT_EQ(calls[1].rect.left, 2);
    EXPECT_EQ(calls[1].rect.right, 98);
    EXPECT_EQ(calls[1].rect.top, 3);
}

TEST_F(MenuTest, ColoursAndFramesFollowTheItemState) {
    menu.Append(MF_STRING, 10, "Tick");
    ASSERT_TRUE(menu.checkPicture.loaded());
    ASSERT_TRUE(menu.SetCheckPicture(10));
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION), bg = GetSysColor(COLOR_MENU),
                   grey = GetSysColor(COLOR_GRAYTEXT), hi = GetSysColor(COLOR_HIGHLIGHTTEXT),
                   text = GetSysColor(COLOR_MENUTEXT);
    struct Case {
        UINT state;
        COLORREF background, text;
        bool picture;
        UINT edge;  // 0 none
    } cases[] = {
        {0, bg, text, false, 0},
        {ODS_SELECTED, caption, hi, false, 0},
        {ODS_GRAYED | ODS_SELECTED, bg, grey, false, 0},
        {ODS_CHECKED, bg, text, true, orvw::EDGE_SUNKEN},
        {ODS_CHECKED | ODS_SELECTED, caption, hi, true, orvw::EDGE_SUNKEN},
        {ODS_CHECKED | ODS_GRAYED, bg, grey, true, orvw::EDGE_ETCHED},
    };
    for (const Case& c : cases) {
        auto calls = draw(0, c.state);
        SCOPED_TRACE(c.state);
        EXPECT_EQ(calls.front().colour, c.background);
        const DrawCall& t = calls.back();
        ASSERT_EQ(t.op, DrawOp::DrawText);
        EXPECT_EQ(t.colour, c.text);
        EXPECT_EQ(t.text, "Tick");
        EXPECT_EQ(t.rect.left, 22);  // the square of the item's height, then 2 pixels
        std::vector<DrawCall> blits, edges;
        for (const DrawCall& k : calls) {
            if (k.op == DrawOp::StretchBlt) blits.push_back(k);
            if (k.op == DrawOp::DrawEdge) edges.push_back(k);
        }
        ASSERT_EQ(blits.size(), c.picture ? 1u : 0u);
        if (c.picture) {
            EXPECT_EQ(blits[0].picture, 6087);
            EXPECT_EQ(blits[0].rect, (Rect{2, 2, 18, 18}));
            EXPECT_EQ(blits[0].background, bg);
        }
        ASSERT_EQ(edges.size(), c.edge ? 1u : 0u);
        if (c.edge) {
            EXPECT_EQ(edges[0].kind, c.edge);
        }
    }
}

TEST_F(MenuTest, GreyedPictureTurnsToGreyTextExceptTheMenuColour) {
    menu.Append(MF_STRING, 10, "Pic");
    menu.SetMenuItemBitmaps(10, MF_BYCOMMAND, 6068, 0);
    auto calls = draw(0, ODS_GRAYED);
    DrawRecorder dc;
    dc.calls = calls;
    auto blits = dc.of(DrawOp::StretchBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].picture, 6068);
    EXPECT_EQ(blits[0].sourceSize, 16);
    EXPECT_TRUE(blits[0].greyed);
    EXPECT_EQ(blits[0].greyColour, GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(blits[0].background, GetSysColor(COLOR_MENU));
    EXPECT_TRUE(dc.of(DrawOp::DrawEdge).empty());
}

TEST_F(MenuTest, PictureThatDoesNotLoadGivesAnItemWithoutPicture) {
    menu.Append(MF_STRING, 10, "Pic");
    menu.SetMenuItemBitmaps(10, MF_BYCOMMAND, 5999, 0);
    DrawRecorder dc;
    dc.calls = draw(0, ODS_SELECTED);
    EXPECT_TRUE(dc.of(DrawOp::StretchBlt).empty());
    EXPECT_EQ(dc.of(DrawOp::DrawText).size(), 1u);
}

}  // namespace
