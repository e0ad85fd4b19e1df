/*
 * Checks the data behind tool bars, status bars and rebar bands without creating a window: each
 * test fills in fields or calls setters, then asks for what follows from them. Layout, pressing
 * and hit tests address an item by its index, while the checked state is asked by command, and
 * commandToIndex leads from the second to the first. Every bar is a local object, so nothing
 * carries over between tests.
 */
#include "win/bars.h"

#include "win_fixture.h"

namespace {

using namespace plat::win;

ToolBar::Button button(int cmd, UINT style = TBBS_BUTTON, UINT state = TBSTATE_ENABLED) {
    ToolBar::Button b;
    b.command = cmd;
    b.style = style;
    b.state = state;
    return b;
}

TEST(ToolBarData, ButtonRectanglesWrapAndHitTestSkipsSeparators) {
    ToolBar bar;
    bar.setSizes(24, 22, 16, 16);
    bar.borders = {2, 3, 2, 3};
    bar.buttons = {button(10),
                   button(0, TBBS_SEPARATOR),
                   button(11, TBBS_BUTTON, TBSTATE_ENABLED | TBSTATE_WRAP),
                   button(12),
                   button(13, TBBS_BUTTON, TBSTATE_ENABLED | TBSTATE_HIDDEN),
                   button(14)};
    // With a border of 2 and buttons 24 wide, the first spans 2 to 26; the separator takes 8
    // pixels, so index 2 starts at 34.
    EXPECT_EQ(bar.itemRect(0), (Rect{2, 3, 26, 25}));
    EXPECT_EQ(bar.itemRect(1), (Rect{26, 3, 34, 25}));
    EXPECT_EQ(bar.itemRect(2), (Rect{34, 3, 58, 25}));
    EXPECT_EQ(bar.itemRect(3), (Rect{2, 25, 26, 47}));  // after the wrap
    EXPECT_EQ(bar.itemRect(4), (Rect{}));               // hidden
    // The hidden button takes no room, so this one starts at 26, right where index 3 ends.
    EXPECT_EQ(bar.itemRect(5), (Rect{26, 25, 50, 47}));
    EXPECT_EQ(bar.hitTest({30, 10}), -1);  // on the separator
    EXPECT_EQ(bar.hitTest({40, 10}), 2);
    EXPECT_EQ(bar.hitTest({30, 30}), 5);
    EXPECT_EQ(bar.commandToIndex(12), 3);
}

TEST(ToolBarData, CheckButtonsAndCheckGroups) {
    ToolBar bar;
    bar.buttons = {button(1, TBBS_CHECKGROUP), button(2, TBBS_CHECKGROUP),
                   button(3, TBBS_CHECKGROUP), button(0, TBBS_SEPARATOR),
                   button(4, TBBS_CHECKBOX),   button(5, TBBS_CHECKBOX, 0)};
    bar.press(0);
    // Index 2 is command 3: checking it releases command 1, which shares its group.
    bar.press(2);
    EXPECT_FALSE(bar.isChecked(1));
    EXPECT_TRUE(bar.isChecked(3));
    bar.press(4);
    EXPECT_TRUE(bar.isChecked(4));
    EXPECT_TRUE(bar.isChecked(3));  // the separator ends the group
    bar.press(4);
    EXPECT_FALSE(bar.isChecked(4));
    bar.press(5);  // disabled: nothing happens
    EXPECT_FALSE(bar.isChecked(5));
}

TEST(StatusBarData, AStretchingPaneTakesWhatTheOthersLeave) {
    StatusBar bar;
    bar.setIndicators({ID_SEPARATOR, 6001});
    bar.setPaneInfo(1, 6001, SBPS_DISABLED | SBPS_NOBORDERS, 120);
    bar.totalWidth = 500;
    // The separator pane gets what the fixed one leaves: 500 - 120 = 380.
    EXPECT_EQ(bar.layout(), (std::vector<int>{380, 120}));
    EXPECT_EQ(bar.commandToIndex(6001), 1);
    EXPECT_TRUE(bar.setPaneText(0, "ready"));
    // Two panes have indexes 0 and 1, so 2 is refused.
    EXPECT_FALSE(bar.setPaneText(2, "x"));
}

TEST(ReBarData, ChevronShowsWhenTheBandIsNarrowerThanItsIdealWidth) {
    ReBarBand band;
    band.chevron = true;
    band.idealWidth = 300;
    band.width = 200;
    EXPECT_TRUE(band.chevronShown());
    band.width = 300;
    EXPECT_FALSE(band.chevronShown());
}

}  // namespace
