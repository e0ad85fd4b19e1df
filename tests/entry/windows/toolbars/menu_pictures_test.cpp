// The library menu: its 45 pictures, loaded with the menu colour, and given by command to the
// items of a loaded menu.
#include "bases/orvw_menu.h"
#include "res/resources.h"
#include "toolbars_fixture.h"
#include "win/menu.h"

namespace toolbarstest {
namespace {

using orvw::COrvwMenu;

constexpr COLORREF kMenuColour = RGB(10, 20, 30);
constexpr COLORREF kFaceColour = RGB(200, 100, 50);
constexpr int kTestMenu = 9001;

plat::res::MenuItem item(int command, const char* text) {
    plat::res::MenuItem it;
    it.command = command;
    it.text = text;
    return it;
}
plat::res::MenuItem popup(const char* text, std::vector<plat::res::MenuItem> items) {
    plat::res::MenuItem it;
    it.text = text;
    it.items = std::move(items);
    return it;
}
plat::res::MenuItem separator() {
    plat::res::MenuItem it;
    it.separator = true;
    return it;
}

class MenuPicturesTest : public ToolbarsTest {
  protected:
    void SetUp() override {
        ToolbarsTest::SetUp();
        setSysColor(COLOR_MENU, kMenuColour);
        setSysColor(COLOR_BTNFACE, kFaceColour);
        // Some commands of the table, one nested a level deeper, a command of no picture; the
        // other commands of the table are not in this menu.
        plat::res::MenuTemplate menu;
        menu.id = kTestMenu;
        menu.items = {
            popup("File", {item(32771, "Cycle"), item(32803, "Settings"), separator(),
                           popup("More", {item(32853, "Help"), item(32804, "Other"),
                                          item(40000, "No picture")})}),
            popup("Options", {item(32845, "Hide"), item(32810, "Graphic")}),
        };
        resources().menus[kTestMenu] = menu;
    }
    const MenuItem* itemOf(const COrvwMenu& menu, UINT command) const {
        return menuItem(menu.GetSafeHmenu(), command, MF_BYCOMMAND);
    }
};

TEST_F(MenuPicturesTest, AllPicturesLoadWithTheMenuColourForTheirGrey) {
    COrvwMenu menu;
    // The pictures named after symbols come with their symbols' families; every other one
    // ships with the menus.
    const auto symbolPicture = [](int id) {
        return id == 1402 || id == 1404 || id == 3504 || id == 3526;
    };
    for (std::size_t i = 0; i < COrvwMenu::kPictureCount; ++i) {
        const orvw::COrvwBitmap& p = menu.pictures[i];
        const int id = static_cast<int>(COrvwMenu::kCommandPictures[i].picture);
        SCOPED_TRACE(COrvwMenu::kCommandPictures[i].command);
        if (symbolPicture(id) && !plat::res::findModule("orvw")->bitmaps.count(id)) {
            EXPECT_EQ(p.id, 0);
            continue;
        }
        EXPECT_EQ(p.id, id);
        EXPECT_EQ(p.width, 16);
        EXPECT_EQ(p.height, 16);
        EXPECT_FALSE(p.stretched);
        EXPECT_EQ(p.mapped(orvw::kPictureGrey), kMenuColour);
        EXPECT_EQ(p.mapped(RGB(1, 2, 3)), RGB(1, 2, 3));
    }
}

TEST_F(MenuPicturesTest, TableHasEachCommandOnce) {
    for (std::size_t i = 0; i < COrvwMenu::kPictureCount; ++i)
        for (std::size_t j = i + 1; j < COrvwMenu::kPictureCount; ++j)
            EXPECT_NE(COrvwMenu::kCommandPictures[i].command,
                      COrvwMenu::kCommandPictures[j].command);
}

struct AssignedCase {
    UINT command;
    int picture;  // for both states; 0 none
};

TEST_F(MenuPicturesTest, LoadedMenuGetsPicturesByCommandAndSkipsMissingCommands) {
    COrvwMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    const AssignedCase cases[] = {
        {32771, 6011}, {32803, 6019}, {32853, 1001}, {32804, 6632},
        {32845, 6115}, {32810, 4900}, {40000, 0},
    };
    for (const AssignedCase& c : cases) {
        SCOPED_TRACE(c.command);
        const MenuItem* it = itemOf(menu, c.command);
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->bitmapUnchecked, c.picture);
        EXPECT_EQ(it->bitmapChecked, c.picture);
        EXPECT_TRUE(it->flags & MF_OWNERDRAW);
    }
    // Commands of the table the menu lacks are not added.
    for (UINT missing : {32772u, 32773u, 32841u, 32854u}) EXPECT_EQ(itemOf(menu, missing), nullptr);
    EXPECT_EQ(GetMenuItemCount(menu.GetSafeHmenu()), 2);
}

TEST_F(MenuPicturesTest, PictureThatDoesNotLoadIsAnEmptyPicture) {
    removeBitmap(6632);
    COrvwMenu menu;
    EXPECT_FALSE(menu.pictures[19].loaded());
    ASSERT_TRUE(menu.LoadMenu(kTestMenu));
    EXPECT_EQ(itemOf(menu, 32804)->bitmapUnchecked, 0);
    EXPECT_EQ(itemOf(menu, 32771)->bitmapUnchecked, 6011);
}

TEST_F(MenuPicturesTest, MenuThatDoesNotExistFails) {
    COrvwMenu menu;
    EXPECT_FALSE(menu.LoadMenu(9999));
}

}  // namespace
}  // namespace toolbarstest
