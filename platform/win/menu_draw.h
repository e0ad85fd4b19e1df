// Menus as the platform shows them: a pop-up menu while it is tracked, and a window's menu bar.
// The owner of an owner-drawn item measures it (WM_MEASUREITEM) and draws it (WM_DRAWITEM with
// ODT_MENU) into a device context of the menu's surface; the platform draws its other items
// itself (their texts, check marks, shortcut texts and sub-menu arrows, separators), and the
// arrow of an owner-drawn item that opens a sub-menu over what its owner drew.
#pragma once

#include <vector>

#include "win/gdi.h"
#include "win/types.h"

namespace plat::win {

// Where the items of a shown menu lie, in the menu's own coordinates (a pop-up menu's inside
// its frame, a menu bar's from the left of the window's client area).
struct MenuLayout {
    struct Item {
        std::size_t position = 0;
        Rect rect;
    };
    std::vector<Item> items;
    Size size;  // the whole menu
};

// The pop-up menu, measured and drawn afresh onto the owner's pop-up menu surface as the
// platform shows it when it is tracked: no item highlighted.
MenuLayout paintPopupMenu(HMENU menu, HWND owner);
// The menu bar of `window`, `width` pixels wide, measured and drawn afresh onto the window's
// menu bar surface: its items in a row (as many rows as they need).
MenuLayout paintMenuBar(HWND window, int width);

// The person clicks pop-up `position` (from 0) of the window's menu bar: the window hears
// that its menu loop begins (WM_ENTERMENULOOP, WM_INITMENUPOPUP), the pop-up is tracked below
// its item (the command chosen is posted to the window) and the loop ends (WM_EXITMENULOOP).
// False when the window has no menu bar or no pop-up there.
bool TrackMenuBarPopup(HWND window, int position);

// The pop-up menu being tracked now and its owner; 0 for none.
struct ShownMenu {
    HMENU menu = 0;
    HWND owner = 0;
};
ShownMenu shownPopupMenu();

}  // namespace plat::win
