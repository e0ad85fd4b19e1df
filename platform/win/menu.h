// Menus and pop-up menus as item trees, addressed by handle, with the platform's operations.
//
// Items carry a command id (or a sub-menu), a Windows-1251 text, flag bits (grey, disabled,
// checked, owner-drawn, bitmap, separator, column breaks), the two check pictures and item
// data. `TrackPopupMenu` asks the current person which command to choose; a command that is
// not an enabled item of the menu is refused (plat::user::refuse) and counts as no choice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "res/resources.h"
#include "win/types.h"

namespace plat::win {

inline constexpr UINT MF_STRING = 0x0, MF_ENABLED = 0x0, MF_UNCHECKED = 0x0, MF_BYCOMMAND = 0x0,
                      MF_GRAYED = 0x1, MF_DISABLED = 0x2, MF_BITMAP = 0x4, MF_CHECKED = 0x8,
                      MF_POPUP = 0x10, MF_MENUBARBREAK = 0x20, MF_MENUBREAK = 0x40,
                      MF_HILITE = 0x80, MF_OWNERDRAW = 0x100, MF_USECHECKBITMAPS = 0x200,
                      MF_BYPOSITION = 0x400, MF_SEPARATOR = 0x800;
inline constexpr UINT TPM_LEFTBUTTON = 0x0, TPM_LEFTALIGN = 0x0, TPM_RIGHTBUTTON = 0x2,
                      TPM_CENTERALIGN = 0x4, TPM_NONOTIFY = 0x80, TPM_RETURNCMD = 0x100;
inline constexpr UINT kMenuError = 0xFFFFFFFFu;

struct MenuItem {
    UINT flags = 0;                              // MF_* bits (MF_POPUP when `popup` is set)
    UINT id = 0;                                 // the command; 0 for separators and sub-menus
    HMENU popup = 0;                             // the sub-menu
    std::string text;                            // Windows-1251
    int bitmapUnchecked = 0, bitmapChecked = 0;  // picture ids, 0 none
    std::uintptr_t data = 0;                     // owner-drawn item data
};

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and its sub-menus.
bool DestroyMenu(HMENU menu);
bool IsMenu(HMENU menu);
// Builds a menu from a resource template (a menu bar whose pop-ups are sub-menus).
HMENU LoadMenu(const plat::res::MenuTemplate& t);
HMENU LoadMenu(std::string_view module, int id);  // 0 when missing

// `idOrPopup` is a command, or a sub-menu handle when `flags` has MF_POPUP.
bool AppendMenu(HMENU menu, UINT flags, std::uintptr_t idOrPopup, std::string_view text = {});
// `where` is a command (MF_BYCOMMAND, searched in sub-menus too) or a position (MF_BYPOSITION;
// kMenuError = at the end); the new item goes before it.
bool InsertMenu(HMENU menu, UINT where, UINT flags, std::uintptr_t idOrPopup,
                std::string_view text = {});
bool ModifyMenu(HMENU menu, UINT where, UINT flags, std::uintptr_t idOrPopup,
                std::string_view text = {});
// Removes an item; DeleteMenu also destroys its sub-menu, RemoveMenu keeps it.
bool DeleteMenu(HMENU menu, UINT where, UINT flags);
bool RemoveMenu(HMENU menu, UINT where, UINT flags);
// Answer the previous state (MF_GRAYED/MF_DISABLED, MF_CHECKED) or kMenuError.
UINT EnableMenuItem(HMENU menu, UINT where, UINT flags);
UINT CheckMenuItem(HMENU menu, UINT where, UINT flags);
UINT GetMenuState(HMENU menu, UINT where, UINT flags);
bool SetMenuItemBitmaps(HMENU menu, UINT where, UINT flags, int unchecked, int checked);
int GetMenuItemCount(HMENU menu);         // -1 for no menu
UINT GetMenuItemID(HMENU menu, int pos);  // kMenuError for a sub-menu or no item
HMENU GetSubMenu(HMENU menu, int pos);
std::string GetMenuString(HMENU menu, UINT where, UINT flags);
// The item itself, for owner drawing and tests; nullptr when missing.
const MenuItem* menuItem(HMENU menu, UINT where, UINT flags);
bool setMenuItemData(HMENU menu, UINT where, UINT flags, std::uintptr_t data);
const std::vector<MenuItem>* menuItems(HMENU menu);

// A window's menu bar is the window's (win/window.h: SetMenu, GetMenu).
// The window's system menu (made on first use with Restore, Move, Size, Minimise, Maximise, a
// separator and Close); `revert` puts the standard one back.
HMENU GetSystemMenu(HWND hwnd, bool revert);
// A window that goes takes its system menu with it; the bar's menu stays, its maker's to
// destroy.

// Shows a pop-up menu owned by `owner`: the person chooses. With TPM_RETURNCMD the chosen
// command is answered (0 = none); without it, the command is posted to the owner as
// WM_COMMAND (WM_SYSCOMMAND for a system menu) and true answered when one was chosen.
int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner);
// Whoever shows pop-up menus (win/menu_draw.h draws them) is told as one opens and as it closes,
// so that the menu model needs to know nothing of how menus are drawn.
struct PopupMenuShowing {
    void (*opened)(HMENU menu, HWND owner);
    void (*closed)();
};
void watchPopupMenus(PopupMenuShowing watcher);

// The menu as text, one item a line, sub-menus indented (UTF-8).
std::string dumpMenu(HMENU menu);

void destroyAllMenus();

}  // namespace plat::win
