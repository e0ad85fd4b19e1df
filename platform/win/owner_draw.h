// The records of owner drawing (WM_DRAWITEM, WM_MEASUREITEM) with the platform's field order.
// The platform asks the owner of every owner-drawn control (list boxes, list views, combo boxes
// with their selection fields, buttons, statics, menu items) to measure its items when it is
// made and to draw them whenever it is painted or an item's state changes; `hDC` is a device
// context (win/gdi.h) that draws onto the control's surface, from which its picture is drawn.
#pragma once

#include <cstdint>
#include <string>

#include "win/gdi.h"
#include "win/types.h"

namespace plat::win {

inline constexpr UINT ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4,
                      ODT_STATIC = 5, ODT_LISTVIEW = 102;
inline constexpr UINT ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4;
inline constexpr UINT ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8,
                      ODS_FOCUS = 0x10, ODS_DEFAULT = 0x20, ODS_COMBOBOXEDIT = 0x1000;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    std::uintptr_t hwndItem = 0;  // a window, or a menu for ODT_MENU
    HDC hDC = 0;
    Rect rcItem;
    std::uintptr_t itemData = 0;
};

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    std::uintptr_t itemData = 0;
};

// How a person names an item by what its owner drew for it: the texts drawn, in drawing order,
// joined by " | "; where it drew no text, the pictures it drew ("picture 1010"); where it drew
// neither, only lines and shapes, the item's own number among its list's ("picture 5"), since
// a picture drawn so has no resource number of its own; "" when nothing was drawn.
std::string drawnName(const Surface& drawn, int item);

}  // namespace plat::win
