// The records of owner drawing (WM_DRAWITEM, WM_MEASUREITEM) with the platform's field order.
// Nothing is painted here: `hDC` is an opaque value for a drawing recorder the caller supplies.
#pragma once

#include <cstdint>

#include "win/types.h"

namespace plat::win {

inline constexpr UINT ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4,
                      ODT_LISTVIEW = 102;
inline constexpr UINT ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4;
inline constexpr UINT ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8,
                      ODS_FOCUS = 0x10;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    std::uintptr_t hwndItem = 0;  // a window, or a menu for ODT_MENU
    std::uintptr_t hDC = 0;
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

}  // namespace plat::win
