/*
 * Checks menus from template to destruction: building one, editing it by command and by position,
 * popping it up, and who destroys it when its window goes. The template of windowMenu() is loaded
 * with LoadMenu, and dumpMenu turns the result into text, so order, flags and nesting are compared
 * together. Choices in a popup come from a scripted person: they are queued with person().popup()
 * before TrackPopupMenu is called, and that call takes the next one. A choice comes back as the
 * return value or as a message in the owner's queue, depending on the flags.
 */
#include "win/menu.h"

#include "text/cp1251.h"
#include "win/queue.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using wintest::WinTest;

// The tests rely on the positions in the popup: 0 is command 32830, 1 the separator, 2 the greyed
// 32833, 3 the checked 32812 with its column break. Reordering the items shifts the positions and
// dumps expected below.
plat::res::MenuTemplate windowMenu() {
    using plat::text::cp;
    plat::res::MenuTemplate t;
    t.id = 2000;
    plat::res::MenuItem pop;
    pop.text = cp("Окно");
    plat::res::MenuItem a;
    a.command = 32830;
    a.text = cp("Настройка ...");
    plat::res::MenuItem sep;
    sep.separator = true;
    plat::res::MenuItem b;
    b.command = 32833;
    b.text = cp("Справка ...");
    b.grayed = true;
    plat::res::MenuItem c;
    c.command = 32812;
    c.text = "Top";
    c.checked = true;
    c.columnBreak = true;
    pop.items = {a, sep, b, c};
    t.items = {pop};
    return t;
}

using Menus = WinTest;

TEST_F(Menus, LoadedFromATemplateWithFlagsAndSubMenus) {
    HMENU m = LoadMenu(windowMenu());
    EXPECT_EQ(dumpMenu(m),
              "popup \"Окно\"\n"
              "  32830 \"Настройка ...\"\n"
              "  separator\n"
              "  32833 \"Справка ...\" grayed\n"
              "  32812 \"Top\" checked break\n");
    // The separator counts as an item, hence four.
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(m, 0)), 4);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(m, 0), 1), 0u);              // a separator
    EXPECT_EQ(GetMenuItemID(m, 0), kMenuError);                     // a sub-menu
    EXPECT_TRUE(GetMenuState(m, 32833, MF_BYCOMMAND) & MF_GRAYED);  // found in the sub-menu
}

TEST_F(Menus, ModifyInsertAndDeleteByCommandAndByPosition) {
    HMENU m = LoadMenu(windowMenu());
    HMENU sub = GetSubMenu(m, 0);
    // The bar holds nothing but the popup, so the command is found by searching down into it. The
    // flags given replace the old ones: the last dump shows this item without its check mark and
    // break.
    EXPECT_TRUE(ModifyMenu(m, 32812, MF_BYCOMMAND | MF_STRING, 32812, "Renamed"));
    EXPECT_EQ(GetMenuString(sub, 32812, MF_BYCOMMAND), "Renamed");
    // The new item goes in front of 32833 and takes its position 2.
    EXPECT_TRUE(InsertMenu(sub, 32833, MF_BYCOMMAND, 40000, "Before help"));
    EXPECT_EQ(GetMenuItemID(sub, 2), 40000u);
    // As a position, kMenuError means the end of the menu.
    EXPECT_TRUE(InsertMenu(sub, kMenuError, MF_BYPOSITION, 40001, "Last"));
    EXPECT_EQ(GetMenuItemID(sub, GetMenuItemCount(sub) - 1), 40001u);
    EXPECT_TRUE(DeleteMenu(sub, 1, MF_BYPOSITION));  // the separator
    EXPECT_TRUE(DeleteMenu(m, 32830, MF_BYCOMMAND));
    EXPECT_FALSE(DeleteMenu(m, 32830, MF_BYCOMMAND));
    // Both calls answer the state before the change; the new state shows in the dump below.
    EXPECT_EQ(EnableMenuItem(m, 32833, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(m, 32833, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    // With the separator and 32830 deleted, position 0 is the inserted 40000.
    EXPECT_TRUE(ModifyMenu(sub, 0, MF_BYPOSITION | MF_OWNERDRAW, 40000));
    EXPECT_EQ(menuItem(sub, 40000, MF_BYCOMMAND)->text, "Before help");  // owner-drawn keeps it
    EXPECT_EQ(dumpMenu(sub),
              "40000 \"Before help\" ownerdraw\n"
              "32833 \"Справка ...\" checked\n"
              "32812 \"Renamed\"\n"
              "40001 \"Last\"\n");
    // Deleting a sub-menu item destroys the sub-menu; removing keeps it.
    HMENU other = CreatePopupMenu();
    // The second item of the bar, so it is removed at position 1 while the first popup stays at 0.
    AppendMenu(m, MF_POPUP, other, "x");
    EXPECT_TRUE(RemoveMenu(m, 1, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(other));
    EXPECT_TRUE(DeleteMenu(m, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(sub));
}

TEST_F(Menus, PopUpAnsweredByThePersonReturnsOrPostsTheCommand) {
    HMENU m = LoadMenu(windowMenu());
    HMENU sub = GetSubMenu(m, 0);
    person().popup(32830);
    EXPECT_EQ(TrackPopupMenu(sub, TPM_RETURNCMD | TPM_RIGHTBUTTON, 10, 20, 0), 32830);
    auto asked = person().askedOf<plat::user::PopupQuestion>();
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].items.size(), 4u);
    EXPECT_FALSE(asked[0].items[2].enabled);
    EXPECT_TRUE(asked[0].items[3].checked);

    CreateParams p;
    HWND owner = CreateWindow(p);
    person().popup(32812);
    // Without TPM_RETURNCMD the answer just tells success, and the command waits in the owner's
    // queue as WM_COMMAND.
    EXPECT_EQ(TrackPopupMenu(sub, 0, 0, 0, owner), 1);
    Msg msg;
    ASSERT_TRUE(PeekMessage(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(LOWORD(msg.wParam), 32812u);
}

// A command the menu shows greyed or does not show is nothing the person can click: it is
// refused, told to the person, and counts as no choice.
TEST_F(Menus, AGreyedOrUnknownChoiceIsRefusedAndCountsAsNone) {
    HMENU sub = GetSubMenu(LoadMenu(windowMenu()), 0);
    person().popup(32833);  // greyed
    person().popup(12345);  // not in the menu
    EXPECT_EQ(TrackPopupMenu(sub, TPM_RETURNCMD, 0, 0, 0), 0);
    EXPECT_EQ(TrackPopupMenu(sub, TPM_RETURNCMD, 0, 0, 0), 0);
    EXPECT_EQ(journalWith("popup 32833 refused: item disabled").size(), 1u);
    EXPECT_EQ(journalWith("popup 12345 refused: no such item").size(), 1u);
    EXPECT_EQ(person().refusals(), (std::vector<std::string>{"item disabled", "no such item"}));
    EXPECT_EQ(TrackPopupMenu(sub, TPM_RETURNCMD, 0, 0, 0), 0);  // nobody answers
    EXPECT_EQ(person().refusals().size(), 2u) << "giving up is no refusal";
}

TEST_F(Menus, SystemMenuCommandsArePostedAsSystemCommands) {
    CreateParams p;
    p.style = WS_VISIBLE | WS_SYSMENU;
    HWND w = CreateWindow(p);
    HMENU sys = GetSystemMenu(w, false);
    EXPECT_EQ(GetSystemMenu(w, false), sys);
    EXPECT_EQ(GetMenuItemCount(sys), 7);
    // The edits last because the window keeps one copy of its system menu, the same handle at each
    // call; asking with true brings the seven items back.
    DeleteMenu(sys, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(sys, SC_SIZE, MF_BYCOMMAND);
    EXPECT_EQ(GetMenuState(sys, SC_SIZE, MF_BYCOMMAND), kMenuError);
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(w, true)), 7);  // reverted
    person().popup(static_cast<int>(SC_MINIMIZE));
    TrackPopupMenu(GetSystemMenu(w, false), 0, 0, 0, w);
    // The choice is posted, so the window is not minimized until the queue is pumped.
    pumpMessages();
    EXPECT_TRUE(IsIconic(w));
}

// A window's copy of the system menu goes with the window, as every dialog's does when its run
// ends; a menu bar it showed stays for its maker to destroy.
TEST_F(Menus, AWindowThatGoesTakesItsSystemMenuAndLeavesItsBarToItsMaker) {
    CreateParams p;
    p.style = WS_VISIBLE | WS_SYSMENU;
    HWND w = CreateWindow(p);
    HWND other = CreateWindow(p);
    const HMENU sys = GetSystemMenu(w, false);
    // A second window shows that destroying the first takes no system menu but its own.
    const HMENU otherSys = GetSystemMenu(other, false);
    const HMENU bar = LoadMenu(windowMenu());
    ASSERT_TRUE(SetMenu(w, bar));
    EXPECT_EQ(GetMenu(w), bar);
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_FALSE(IsMenu(sys));
    EXPECT_TRUE(IsMenu(bar));
    EXPECT_EQ(GetMenu(w), 0u);
    EXPECT_TRUE(IsMenu(otherSys));
    EXPECT_EQ(GetSystemMenu(other, false), otherSys);
    EXPECT_TRUE(DestroyMenu(bar));
    DestroyWindow(other);
    EXPECT_FALSE(IsMenu(otherSys));
}

}  // namespace
