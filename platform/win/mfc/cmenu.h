// CMenu: the framework's menu object over the menu model.
#pragma once

#include <string>

#include "win/menu.h"

namespace plat::win {

// Only pointers to CWnd appear here, so the forward declaration is enough.
class CWnd;

// Holds a menu handle and whether the object must destroy it. The item methods pass the handle on
// and keep no copy of the items, so changes made through another object with the same handle show
// here too.
class CMenu {
  public:
    CMenu() = default;
    virtual ~CMenu();
    // A copy would give two owners of one handle, and both destructors would destroy it.
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // The object of a menu handle: a stand-in that only names it (never destroys it).
    static CMenu* FromHandle(HMENU menu);
    HMENU GetSafeHmenu() const { return menu_; }
    operator HMENU() const { return menu_; }

    bool CreateMenu();
    bool CreatePopupMenu();
    // Loads from the current resource module.
    virtual bool LoadMenu(UINT id);
    // Takes over the menu: from here on the destructor destroys it. Refused when the object
    // already has a menu or `menu` is not a live one.
    bool Attach(HMENU menu);
    HMENU Detach();
    bool DestroyMenu();

    bool AppendMenu(UINT flags, std::uintptr_t idOrPopup = 0, std::string_view text = {}) {
        return plat::win::AppendMenu(menu_, flags, idOrPopup, text);
    }
    // `where` is an item id or a position, as the MF_BYCOMMAND or MF_BYPOSITION bit of `flags`
    // says.
    bool InsertMenu(UINT where, UINT flags, std::uintptr_t idOrPopup = 0,
                    std::string_view text = {}) {
        return plat::win::InsertMenu(menu_, where, flags, idOrPopup, text);
    }
    bool ModifyMenu(UINT where, UINT flags, std::uintptr_t idOrPopup = 0,
                    std::string_view text = {}) {
        return plat::win::ModifyMenu(menu_, where, flags, idOrPopup, text);
    }
    bool DeleteMenu(UINT where, UINT flags) { return plat::win::DeleteMenu(menu_, where, flags); }
    bool RemoveMenu(UINT where, UINT flags) { return plat::win::RemoveMenu(menu_, where, flags); }
    UINT EnableMenuItem(UINT where, UINT flags) {
        return plat::win::EnableMenuItem(menu_, where, flags);
    }
    UINT CheckMenuItem(UINT where, UINT flags) {
        return plat::win::CheckMenuItem(menu_, where, flags);
    }
    UINT GetMenuState(UINT where, UINT flags) const {
        return plat::win::GetMenuState(menu_, where, flags);
    }
    bool SetMenuItemBitmaps(UINT where, UINT flags, int unchecked, int checked) {
        return plat::win::SetMenuItemBitmaps(menu_, where, flags, unchecked, checked);
    }
    int GetMenuItemCount() const { return plat::win::GetMenuItemCount(menu_); }
    UINT GetMenuItemID(int pos) const { return plat::win::GetMenuItemID(menu_, pos); }
    // Gives an alias that does not own the submenu, or nullptr when there is no menu at `pos`.
    CMenu* GetSubMenu(int pos) const { return FromHandle(plat::win::GetSubMenu(menu_, pos)); }
    std::string GetMenuString(UINT where, UINT flags) const {
        return plat::win::GetMenuString(menu_, where, flags);
    }
    int TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

    // Owner-drawn items: the menu's owner passes WM_DRAWITEM and WM_MEASUREITEM here.
    virtual void DrawItem(LPARAM item) {}
    virtual void MeasureItem(LPARAM item) {}

  private:
    HMENU menu_ = 0;
    bool owned_ = false;
};

}  // namespace plat::win
