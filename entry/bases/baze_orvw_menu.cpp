/*
 * Turns menu items into owner-drawn ones, then measures and paints them in the system's menu font
 * with a picture square before the text. Each converted item carries a key as its data; the
 * measure and draw records bring the key back, and itemOfKey finds the item by it. LoadMenu and
 * CreateEmpty call setUp, which makes the font and the check picture that the painting needs.
 */
#include "bases/baze_orvw_menu.h"

#include "orvw_ids.h"
#include "win/gdi.h"
#include "win/menu.h"
#include "win/system.h"

namespace orvw {

using namespace plat::win;

namespace {

// An item's owner-draw data: its menu and a number no other item has, so that the item is
// found by it wherever items before it were deleted or inserted since.
std::uintptr_t itemKey(HMENU menu) {
    static std::uint32_t next = 0;
    // The menu fills the high half and a counter shared by all menus the low half: menu 5 with the
    // counter at 3 gives 0x0000000500000003. Counting starts at 1.
    return (static_cast<std::uintptr_t>(menu) << 32) | static_cast<std::uintptr_t>(++next);
}

// The item an owner-draw record's data names, or nullptr.
const MenuItem* itemOfKey(std::uintptr_t key) {
    const std::vector<MenuItem>* items = menuItems(static_cast<HMENU>(key >> 32));
    // A key of 0 is refused, as it would match any item whose data is 0. Measure and Draw do
    // nothing for an item that is not found.
    if (!items || key == 0) return nullptr;
    for (const MenuItem& it : *items)
        if (it.data == key) return &it;
    return nullptr;
}

void ownerDrawItem(HMENU menu, std::size_t pos) {
    const std::vector<MenuItem>* items = menuItems(menu);
    const MenuItem& it = (*items)[pos];
    UINT where = static_cast<UINT>(pos);
    // These values are taken out first because ModifyMenu rewrites the very item that the
    // reference names. A popup passes its sub-menu in place of a command id, which keeps the
    // sub-menu attached.
    std::uintptr_t idOrPopup = it.popup ? it.popup : it.id;
    UINT flags = (it.flags & ~MF_BITMAP) | MF_OWNERDRAW | MF_BYPOSITION;
    ModifyMenu(menu, where, flags, idOrPopup);
    setMenuItemData(menu, where, MF_BYPOSITION, itemKey(menu));
}

}  // namespace

void makeOwnerDrawn(HMENU menu) {
    const std::vector<MenuItem>* items = menuItems(menu);
    if (!items) return;
    for (std::size_t pos = 0; pos < items->size(); ++pos) {
        ownerDrawItem(menu, pos);
        if (HMENU sub = (*items)[pos].popup) makeOwnerDrawn(sub);
    }
}

bool CBazeOrvwMenu::LoadMenu(UINT menuId) {
    if (!CMenu::LoadMenu(menuId)) return false;
    // The top row of a loaded menu is left to the system to draw; only the sub-menus under it are
    // converted, here and in Append.
    barLevel_ = true;
    const std::vector<MenuItem>* items = menuItems(GetSafeHmenu());
    for (std::size_t pos = 0; items && pos < items->size(); ++pos)
        if (HMENU sub = (*items)[pos].popup) makeOwnerDrawn(sub);
    setUp();
    return true;
}

bool CBazeOrvwMenu::CreateEmpty() {
    if (!CreatePopupMenu()) return false;
    // This menu is itself a pop-up, so Append converts its own items too.
    barLevel_ = false;
    setUp();
    return true;
}

bool CBazeOrvwMenu::Append(UINT flags, std::uintptr_t idOrPopup, std::string_view text) {
    if (!AppendMenu(flags, idOrPopup, text)) return false;
    if (barLevel_) {
        if (flags & MF_POPUP) makeOwnerDrawn(static_cast<HMENU>(idOrPopup));
        return true;
    }
    const std::vector<MenuItem>* items = menuItems(GetSafeHmenu());
    // The item just appended is the last one, so the size is at least 1 here.
    std::size_t pos = items->size() - 1;
    ownerDrawItem(GetSafeHmenu(), pos);
    if (HMENU sub = (*items)[pos].popup) makeOwnerDrawn(sub);
    return true;
}

bool CBazeOrvwMenu::SetCheckPicture(UINT command) {
    const MenuItem* it = menuItem(GetSafeHmenu(), command, MF_BYCOMMAND);
    if (!it) return false;
    // The unticked picture is passed back unchanged, since the call sets both at once. Without a
    // loaded check picture the ticked one is set to 0.
    return SetMenuItemBitmaps(command, MF_BYCOMMAND, it->bitmapUnchecked,
                              checkPicture.loaded() ? checkPicture.id : 0);
}

CBazeOrvwMenu::~CBazeOrvwMenu() {
    if (menuFont) plat::win::DeleteObject(menuFont);
}

void CBazeOrvwMenu::setUp() {
    // Each setUp makes a new font, so loading a menu a second time must first free the old one.
    if (menuFont) plat::win::DeleteObject(menuFont);
    menuFont = CreateFontIndirect(menuFontOfSystem());
    checkPicture.LoadScaled(kBmpCheck, COrvwBitmap::kSourceSize, greyTo(COLOR_MENU));
}

void CBazeOrvwMenu::MeasureItem(LPARAM item) {
    Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(item));
}

void CBazeOrvwMenu::DrawItem(LPARAM item) {
    Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(item));
}

void CBazeOrvwMenu::Measure(MEASUREITEMSTRUCT& m) const {
    const MenuItem* it = itemOfKey(m.itemData);
    if (!it) return;
    if (it->flags & MF_SEPARATOR) {
        m.itemHeight = kSeparatorHeight;
        return;
    }
    // The text is measured in the menu font on the screen.
    const HDC dc = GetDC(0);
    const HFONT old = SelectObject(dc, menuFont);
    plat::win::Size text;
    GetTextExtentPoint32(dc, it->text, &text);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    // The factor leaves room for the picture square, and for the sub-menu arrow as well.
    double factor = it->popup ? 2.5 : 1.5;
    // The height is read here as it came in and replaced only below, so the order matters. With 20
    // coming in, a text 100 wide gives 130 for a plain item and 150 for one with a sub-menu.
    int extra = static_cast<int>(static_cast<double>(m.itemHeight) * factor);
    m.itemWidth = static_cast<UINT>(text.cx + extra);
    m.itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
}

void CBazeOrvwMenu::Draw(const DRAWITEMSTRUCT& d) const {
    const HDC dc = d.hDC;
    const MenuItem* it = itemOfKey(d.itemData);
    if (!dc || !it) return;
    const bool greyed = (d.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    const bool selected = (d.itemState & ODS_SELECTED) != 0;
    const bool ticked = (d.itemState & ODS_CHECKED) != 0;
    const Rect& r = d.rcItem;
    const COLORREF menuColour = GetSysColor(COLOR_MENU);
    const HBRUSH menuBrush = CreateSolidBrush(menuColour);
    // Only a highlighted row has a brush of its own. Otherwise both names mean the same brush,
    // which is still needed for the picture square and is deleted once, further down.
    const HBRUSH back =
        selected && !greyed ? CreateSolidBrush(GetSysColor(COLOR_ACTIVECAPTION)) : menuBrush;
    FillRect(dc, r, back);
    if (back != menuBrush) plat::win::DeleteObject(back);

    if (it->flags & MF_SEPARATOR) {
        // The line sits in the middle: a separator 8 high with its top at 0 gets mid 3, and the
        // edge's rectangle runs from 3 to 5.
        int mid = r.top + r.height() / 2 - 1;
        Rect line{r.left + 2, mid, r.right - 2, mid + 2};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        plat::win::DeleteObject(menuBrush);
        return;
    }

    // The square is as wide as the row is high, so in a row 20 high the text starts 22 from the
    // left, whether there is a picture or not.
    Rect square{r.left, r.top, r.left + r.height(), r.bottom};
    int pictureId = ticked ? it->bitmapChecked : it->bitmapUnchecked;
    COrvwBitmap picture;
    // The check picture is already loaded and scaled; any other picture is loaded anew at each
    // painting.
    if (pictureId == checkPicture.id && checkPicture.loaded())
        picture = checkPicture;
    else if (pictureId)
        picture.LoadScaled(static_cast<UINT>(pictureId), COrvwBitmap::kSourceSize,
                           greyTo(COLOR_MENU));
    if (picture.loaded()) {
        // The row may be highlighted, so the square gets the menu colour back before the picture
        // is drawn.
        FillRect(dc, square, menuBrush);
        const Rect inner{square.left + 2, square.top + 2, square.right - 2, square.bottom - 2};
        picture.Draw(dc, inner, greyed, menuColour, GetSysColor(COLOR_GRAYTEXT));
        if (ticked)
            DrawEdge(dc, &square, greyed ? EDGE_ETCHED : EDGE_SUNKEN, BF_RECT);
        else if (selected && !greyed)
            DrawEdge(dc, &square, EDGE_RAISED, BF_RECT);
    }
    plat::win::DeleteObject(menuBrush);

    const COLORREF text = greyed     ? GetSysColor(COLOR_GRAYTEXT)
                          : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                     : GetSysColor(COLOR_MENUTEXT);
    const HFONT oldFont = SelectObject(dc, menuFont);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, text);
    Rect rest{square.right + 2, r.top, r.right, r.bottom};
    DrawText(dc, it->text, &rest, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    // The device context is the caller's and gets back its own colour, mode and font. The menu
    // font must not stay selected in it, because setUp and the destructor delete that font.
    SelectObject(dc, oldFont);
}

}  // namespace orvw
