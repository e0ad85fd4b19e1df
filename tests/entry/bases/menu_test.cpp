// Owner-drawn menus: which items become owner drawn, how they are measured and drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "bases/baze_orvw_menu.h"
#include "win/gdi.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/system.h"

namespace {

using namespace plat::win;
using orvw::CBazeOrvwMenu;
using Kind = DrawnOp::Kind;

// The colour of the platform (0x00bbggrr) as a bitmap's pixels hold it (0xrrggbb).
std::uint32_t rgbOf(COLORREF c) {
    // Red and blue change places and green stays: 0x00C08040 becomes 0x004080C0.
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// Tests the menu without a window: items are appended, then Measure and Draw are called directly
// with the data stored in each item, as the owner's messages would pass it on.
class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetModel();
        setResourceModule("orvw");
        ASSERT_TRUE(menu.CreateEmpty());
    }
    // The owner-draw data of item `pos`.
    std::uintptr_t dataAt(int pos) const {
        // The item is read without a check, so `pos` must be an existing position in the menu.
        return menuItem(menu.GetSafeHmenu(), static_cast<UINT>(pos), MF_BYPOSITION)->data;
    }
    // What the menu draws for item `pos` into a device context, in drawing order.
    Surface draw(int pos, UINT state, Rect r = {0, 0, 120, 20}) {
        // A new context for each call, so the returned surface holds the drawing of this one item.
        // It is returned by value because the context ends here.
        DrawingContext dc;
        DRAWITEMSTRUCT d;
        d.CtlType = ODT_MENU;
        d.itemState = state;
        d.hDC = dc.handle();
        d.rcItem = r;
        d.itemData = dataAt(pos);
        menu.Draw(d);
        return dc.surface();
    }
    CBazeOrvwMenu menu;
};

TEST_F(MenuTest, ItemsBelowTheBarAreOwnerDrawnAndKeepTheirText) {
    // The submenu is built with plain CMenu calls, so its item is not owner drawn until it is
    // appended to the menu under test.
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 11, "Inner");
    menu.Append(MF_STRING, 10, "Command");
    menu.Append(MF_SEPARATOR, 0);
    // Detach gives up the handle, so the destructor of `sub` does not destroy a menu that now
    // belongs to its parent.
    menu.Append(MF_POPUP, sub.Detach(), "Sub");
    for (int pos = 0; pos < 3; ++pos) {
        const MenuItem* it = menuItem(menu.GetSafeHmenu(), static_cast<UINT>(pos), MF_BYPOSITION);
        EXPECT_TRUE(it->flags & MF_OWNERDRAW) << pos;
    }
    EXPECT_EQ(menu.GetMenuString(10, MF_BYCOMMAND), "Command");
    HMENU inner = GetSubMenu(menu.GetSafeHmenu(), 2);
    // Appending a popup must convert the items inside it as well, not just the entry that opens
    // it.
    EXPECT_TRUE(menuItem(inner, 0, MF_BYPOSITION)->flags & MF_OWNERDRAW);
    EXPECT_EQ(menu.itemInfo.cbSize, 44u);
}

// The library deletes items of its menus after loading them (the main window's options that
// have no use): every item left is still measured and drawn as itself.
TEST_F(MenuTest, AnItemIsDrawnAsItselfWhenItemsBeforeItWereDeleted) {
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 11, "Inner");
    menu.Append(MF_STRING, 10, "First");
    menu.Append(MF_SEPARATOR, 0);
    menu.Append(MF_STRING, 12, "Gone");
    menu.Append(MF_POPUP, sub.Detach(), "Sub");
    menu.Append(MF_STRING, 13, "Last");
    // "Gone" is removed by command, which leaves the separator at position 1 for the next call.
    // "Sub" then moves from position 3 to 1 and "Last" from 4 to 2.
    menu.DeleteMenu(12, MF_BYCOMMAND);
    menu.DeleteMenu(1, MF_BYPOSITION);
    const struct {
        int pos;
        const char* text;
    } cases[] = {{0, "First"}, {1, "Sub"}, {2, "Last"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        // The item data has to lead to the item itself and not to its position when appended:
        // position 1 held the separator at first and must now draw "Sub".
        EXPECT_EQ(draw(c.pos, 0).texts(), (std::vector<std::string>{c.text}));
        MEASUREITEMSTRUCT m;
        m.itemHeight = 15;
        m.itemData = dataAt(c.pos);
        menu.Measure(m);
        // A separator measures 8, so this height also shows that no item is taken for the deleted
        // separator.
        EXPECT_EQ(m.itemHeight, static_cast<UINT>(GetSystemMetrics(SM_CYMENU)));
    }
}

TEST_F(MenuTest, MeasureFollowsTextWidthAndItemKind) {
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 11, "x");
    menu.Append(MF_STRING, 10, "Command");
    menu.Append(MF_SEPARATOR, 0);
    menu.Append(MF_POPUP, sub.Detach(), "Submenu");
    // The extra width is the proposed height times a factor, 1.5 for a command and 2.5 for a
    // submenu, with the fraction cut off: 15 gives 22 and 37, 13 gives 19.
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
        // The text as wide as the menu font makes it.
        DrawingContext dc;
        // A new context has a font of its own, so the menu font is selected before measuring;
        // otherwise the widths would not be comparable.
        SelectObject(dc.handle(), menu.menuFont);
        Size text;
        ASSERT_TRUE(GetTextExtentPoint32(dc.handle(), c.text, &text));
        ASSERT_GT(text.cx, 0);
        // Uses the height that was proposed, since Measure has by now replaced m.itemHeight with
        // the system's menu height.
        int expected = text.cx + static_cast<int>(c.proposed * c.factor);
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
    // The operations are copied into a vector because the surface is a temporary that ends with
    // this statement.
    const std::vector<DrawnOp> ops = draw(0, 0, Rect{0, 0, 100, 8}).ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, Kind::Fill);
    EXPECT_EQ(ops[0].colour, GetSysColor(COLOR_MENU));
    EXPECT_EQ(ops[0].rect, (Rect{0, 0, 100, 8}));
    EXPECT_EQ(ops[1].kind, Kind::Edge);
    EXPECT_EQ(ops[1].edge, EDGE_ETCHED);
    EXPECT_EQ(ops[1].sides, BF_TOP);
    // The line keeps 2 pixels clear at both ends of the 100 pixel wide item, so it runs from 2 to
    // 98, and it lies at 3 of the 8 pixels of height.
    EXPECT_EQ(ops[1].rect.left, 2);
    EXPECT_EQ(ops[1].rect.right, 98);
    EXPECT_EQ(ops[1].rect.top, 3);
}

TEST_F(MenuTest, ColoursAndFramesFollowTheItemState) {
    menu.Append(MF_STRING, 10, "Tick");
    ASSERT_TRUE(menu.checkPicture.loaded());
    ASSERT_TRUE(menu.SetCheckPicture(10));
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION), bg = GetSysColor(COLOR_MENU),
                   grey = GetSysColor(COLOR_GRAYTEXT), hi = GetSysColor(COLOR_HIGHLIGHTTEXT),
                   text = GetSysColor(COLOR_MENUTEXT);
    // Grey wins over selection: a greyed item keeps the menu background even when selected.
    // Checking adds the picture and its frame without changing the colours, and the frame is
    // etched instead of sunken when the item is also greyed.
    struct Case {
        UINT state;
        COLORREF background, text;
        bool picture;
        UINT edge;  // 0 none
    } cases[] = {
        {0, bg, text, false, 0},
        {ODS_SELECTED, caption, hi, false, 0},
        {ODS_GRAYED | ODS_SELECTED, bg, grey, false, 0},
        {ODS_CHECKED, bg, text, true, EDGE_SUNKEN},
        {ODS_CHECKED | ODS_SELECTED, caption, hi, true, EDGE_SUNKEN},
        {ODS_CHECKED | ODS_GRAYED, bg, grey, true, EDGE_ETCHED},
    };
    for (const Case& c : cases) {
        const Surface drawn = draw(0, c.state);
        SCOPED_TRACE(c.state);
        const std::vector<DrawnOp>& ops = drawn.ops();
        // The order of drawing matters: the background fill comes first because it covers the
        // whole item, and the text comes last.
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops.front().kind, Kind::Fill);
        EXPECT_EQ(ops.front().rect, (Rect{0, 0, 120, 20}));
        EXPECT_EQ(ops.front().colour, c.background);
        const DrawnOp& t = ops.back();
        ASSERT_EQ(t.kind, Kind::Text);
        EXPECT_EQ(t.colour, c.text);
        EXPECT_EQ(t.text, "Tick");
        // Drawn without a background of its own, so the caption colour of a selected item stays
        // visible behind the letters.
        EXPECT_FALSE(t.opaque);
        EXPECT_EQ(t.rect.left, 22);  // the square of the item's height, then 2 pixels
        // Centred on the item's one line, in the menu font.
        EXPECT_EQ(t.rect.top, (20 - t.fontCell) / 2);
        LOGFONT font;
        ASSERT_TRUE(GetObject(menu.menuFont, &font));
        EXPECT_STREQ(t.font.lfFaceName, font.lfFaceName);
        const std::vector<DrawnOp> blits = drawn.of(Kind::Bitmap), edges = drawn.of(Kind::Edge);
        ASSERT_EQ(blits.size(), c.picture ? 1u : 0u);
        if (c.picture) {
            EXPECT_EQ(blits[0].picture, 6087);
            // The 16 pixel picture is centred in the 20 pixel square: (20 - 16) / 2 = 2 pixels on
            // each side.
            EXPECT_EQ(blits[0].rect, (Rect{2, 2, 18, 18}));
            EXPECT_EQ(blits[0].pictureWidth, 16);
            // The picture's grey margin is drawn in the menu colour.
            EXPECT_EQ(blits[0].pixels.front(), rgbOf(bg));
        }
        ASSERT_EQ(edges.size(), c.edge ? 1u : 0u);
        if (c.edge) {
            EXPECT_EQ(edges[0].edge, c.edge);
            // The frame takes the whole square at the left, as wide as the item is high, and so
            // encloses the picture.
            EXPECT_EQ(edges[0].rect, (Rect{0, 0, 20, 20}));
        }
    }
}

TEST_F(MenuTest, GreyedPictureTurnsToGreyTextExceptTheMenuColour) {
    menu.Append(MF_STRING, 10, "Pic");
    menu.SetMenuItemBitmaps(10, MF_BYCOMMAND, 6068, 0);
    const Surface drawn = draw(0, ODS_GRAYED);
    const std::vector<DrawnOp> blits = drawn.of(Kind::Bitmap);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].picture, 6068);
    EXPECT_EQ(blits[0].pictureWidth, 16);
    const std::vector<std::uint32_t>& px = blits[0].pixels;
    // 16 by 16 pixels.
    ASSERT_EQ(px.size(), 256u);
    const std::uint32_t menuColour = rgbOf(GetSysColor(COLOR_MENU)),
                        greyText = rgbOf(GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(px.front(), menuColour);
    // Needed beside the sum below, which a picture of nothing but the menu colour would satisfy
    // too.
    EXPECT_GT(std::count(px.begin(), px.end(), greyText), 0);
    // The two counts together cover all 256 pixels, so no third colour is left in the greyed
    // picture.
    EXPECT_EQ(
        std::count(px.begin(), px.end(), menuColour) + std::count(px.begin(), px.end(), greyText),
        256);
    // The frame belongs to the checked state; a picture set for an unchecked item is drawn without
    // one.
    EXPECT_TRUE(drawn.of(Kind::Edge).empty());
}

TEST_F(MenuTest, PictureThatDoesNotLoadGivesAnItemWithoutPicture) {
    menu.Append(MF_STRING, 10, "Pic");
    // No picture loads for this id. The item must fall back to its text alone, without failing to
    // draw.
    menu.SetMenuItemBitmaps(10, MF_BYCOMMAND, 5999, 0);
    const Surface drawn = draw(0, ODS_SELECTED);
    EXPECT_TRUE(drawn.of(Kind::Bitmap).empty());
    EXPECT_EQ(drawn.of(Kind::Text).size(), 1u);
}

}  // namespace
