// The records of owner drawing (WM_DRAWITEM, WM_MEASUREITEM) with the platform's field order,
// and the device context of the platform's own WM_DRAWITEM: nothing is painted on this machine,
// so what an owner draws there is kept (its texts and pictures at their places) for the person's
// view of the control and for its picture. Elsewhere `hDC` is an opaque value for a drawing
// recorder the caller supplies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// What an owner drew for one item into the device context the platform handed it.
struct DrawnItem {
    struct Piece {
        std::string text;  // Windows-1251; empty for a picture
        int icon = 0;      // a picture: an icon of the owner's module
        Point at;          // the text's or the picture's top left, in the control's client area
    };
    Rect item;                // the item's rectangle, as the record gave it
    COLORREF background = 0;  // the colour the item's background was filled with, if it was
    bool filled = false;
    std::vector<Piece> pieces;  // in drawing order

    // The texts drawn, in drawing order, each without the blanks at its ends; blank ones left
    // out.
    std::vector<std::string> texts() const;
};

// Drawing into the device context of a WM_DRAWITEM record (GDI's TextOut, DrawIcon, FillRect):
// a text with its top left at (x, y), icon `icon` of the owner's module with its top left at
// (x, y), the item's background filled (its colour is kept). A device context the platform did not
// make for its own WM_DRAWITEM (0 in a record made by hand, a recorder of the caller's) takes
// nothing.
void TextOut(std::uintptr_t dc, int x, int y, std::string_view cp1251);
void DrawIcon(std::uintptr_t dc, int x, int y, int icon);
void FillRect(std::uintptr_t dc, const Rect& r, COLORREF colour);

// While it lives, a device context that keeps what is drawn into it: its handle goes into the
// record the platform sends.
class DrawnItemContext {
  public:
    DrawnItemContext();
    ~DrawnItemContext();
    DrawnItemContext(const DrawnItemContext&) = delete;
    DrawnItemContext& operator=(const DrawnItemContext&) = delete;
    std::uintptr_t handle() const { return reinterpret_cast<std::uintptr_t>(this); }
    DrawnItem drawn;
};

}  // namespace plat::win
