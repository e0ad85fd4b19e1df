// CBazeOrvwMenu: the library's menus with pictures. Every item below the menu bar is owner
// drawn; measuring and drawing follow the library's look (a picture square at the left, the
// text after it, the active-caption colour for the highlighted item).
#pragma once

#include <cstdint>
#include <string_view>

#include "bases/orvw_bitmap.h"
#include "win/gdi.h"
#include "win/mfc/cmenu.h"
#include "win/owner_draw.h"

namespace orvw {

// The platform's menu-item information record as the drawing asks for it.
struct MenuItemInfoRequest {
    plat::win::UINT cbSize = 44;
    plat::win::UINT fMask = 0;
};
inline constexpr plat::win::UINT MIIM_STATE = 0x1, MIIM_CHECKMARKS = 0x8, MIIM_DATA = 0x20;

class CBazeOrvwMenu : public plat::win::CMenu {
  public:
    inline static constexpr int kSeparatorHeight = 8;

    ~CBazeOrvwMenu() override;

    // Loads the menu and makes every item below the menu bar owner drawn.
    bool LoadMenu(plat::win::UINT menuId) override;
    // A new empty pop-up menu with the same set-up.
    bool CreateEmpty();
    // Appends an item; below the menu bar (that is, to a menu made by CreateEmpty, or to a
    // sub-menu) it is owner drawn, the menu bar level keeps its text.
    bool Append(plat::win::UINT flags, std::uintptr_t idOrPopup, std::string_view text = {});
    // Gives command `command` the tick picture as its on-state picture.
    bool SetCheckPicture(plat::win::UINT command);

    void MeasureItem(plat::win::LPARAM item) override;
    void DrawItem(plat::win::LPARAM item) override;
    void Measure(plat::win::MEASUREITEMSTRUCT& m) const;
    // Draws the item into `d.hDC`.
    void Draw(const plat::win::DRAWITEMSTRUCT& d) const;

    plat::win::HFONT menuFont;
    COrvwBitmap checkPicture;
    MenuItemInfoRequest itemInfo{44, MIIM_STATE | MIIM_CHECKMARKS | MIIM_DATA};

  private:
    void setUp();
    bool barLevel_ = false;  // the menu itself is a menu bar (its items keep their text)
};

// Makes every item of `menu` and of its sub-menus owner drawn; each item's data becomes a key
// of its own by which drawing finds the item.
void makeOwnerDrawn(plat::win::HMENU menu);

}  // namespace orvw
