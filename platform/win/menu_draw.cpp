#include "win/menu_draw.h"

#include <algorithm>

#include "win/menu.h"
#include "win/messages.h"
#include "win/owner_draw.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window.h"

namespace plat::win {

namespace {

// The platform's look of a menu: the check mark column and the arrow column of a pop-up
// menu's items, the blank around a menu bar item's text, a separator's height.
constexpr int kCheckColumn = 18, kArrowColumn = 18, kBarPadding = 6, kSeparatorHeight = 9;

// The pop-up menus open now, the innermost last.
std::vector<ShownMenu>& shown() {
    static std::vector<ShownMenu>& s = *new std::vector<ShownMenu>;
    return s;
}

// A pop-up menu is drawn as it opens, its owner drawing the items it draws itself.
void popupOpened(HMENU menu, HWND owner) {
    if (owner && IsWindow(owner)) paintPopupMenu(menu, owner);
    shown().push_back({menu, owner});
}

void popupClosed() {
    if (!shown().empty()) shown().pop_back();
}

[[maybe_unused]] const bool watching = (watchPopupMenus({&popupOpened, &popupClosed}), true);

UINT stateOf(const MenuItem& it) {
    UINT s = 0;
    if (it.flags & MF_GRAYED) s |= ODS_GRAYED;
    if (it.flags & MF_DISABLED) s |= ODS_DISABLED;
    if (it.flags & MF_CHECKED) s |= ODS_CHECKED;
    return s;
}

// The item's text and its shortcut text (after a tab).
std::pair<std::string, std::string> partsOf(const MenuItem& it) {
    const std::size_t tab = it.text.find('\t');
    if (tab == std::string::npos) return {it.text, {}};
    return {it.text.substr(0, tab), it.text.substr(tab + 1)};
}

int widthOf(HDC dc, const std::string& text, UINT format) {
    Rect r{0, 0, 0, 0};
    DrawText(dc, text, &r, format | DT_CALCRECT | DT_SINGLELINE);
    return r.width();
}

// The size the item needs: its owner's measure of an owner-drawn one, the platform's of the
// others.
Size measure(HDC dc, HWND owner, const MenuItem& it, bool bar) {
    if (it.flags & MF_OWNERDRAW) {
        MEASUREITEMSTRUCT m;
        m.CtlType = ODT_MENU;
        m.itemID = it.id;
        m.itemData = it.data;
        m.itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
        if (owner) SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&m));
        return {static_cast<int>(m.itemWidth), static_cast<int>(m.itemHeight)};
    }
    if (it.flags & MF_SEPARATOR) return {0, kSeparatorHeight};
    const auto [text, shortcut] = partsOf(it);
    int w = widthOf(dc, text, 0);
    if (bar) return {w + 2 * kBarPadding, GetSystemMetrics(SM_CYMENU)};
    w += kCheckColumn + kArrowColumn;
    if (!shortcut.empty()) w += widthOf(dc, shortcut, DT_NOPREFIX) + kArrowColumn;
    return {w, GetSystemMetrics(SM_CYMENU)};
}

void line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1);
    LineTo(dc, x2, y2);
}

// The arrow that opens an item's sub-menu, at the right of its rectangle.
void drawArrow(HDC dc, const Rect& r, COLORREF ink) {
    const HPEN pen = CreatePen(PS_SOLID, 2, ink);
    const HPEN oldPen = SelectObject(dc, pen);
    const int x = r.right - 12, y = r.top + r.height() / 2;
    line(dc, x, y - 3, x + 3, y);
    line(dc, x + 3, y, x, y + 3);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// An item as the platform draws it, or as its owner does.
void drawItem(HDC dc, HWND owner, HMENU menu, const MenuItem& it, const Rect& r, bool bar) {
    const bool greyed = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    const COLORREF ink = GetSysColor(greyed ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
    if (it.flags & MF_OWNERDRAW) {
        DRAWITEMSTRUCT d;
        d.CtlType = ODT_MENU;
        d.itemID = it.id;
        d.itemAction = ODA_DRAWENTIRE;
        d.itemState = stateOf(it);
        d.hwndItem = menu;
        d.hDC = dc;
        d.rcItem = r;
        d.itemData = it.data;
        if (owner) SendMessage(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&d));
        // The platform draws the arrow of a sub-menu over what the owner drew, as it does for
        // its own items: the owner only leaves room for it.
        if (it.popup && !bar) drawArrow(dc, r, ink);
        return;
    }
    if (it.flags & MF_SEPARATOR) {
        Rect etched{r.left + 1, r.top + r.height() / 2 - 1, r.right - 1,
                    r.top + r.height() / 2 + 1};
        DrawEdge(dc, &etched, EDGE_ETCHED, BF_TOP);
        return;
    }
    SetTextColor(dc, ink);
    const HPEN pen = CreatePen(PS_SOLID, 2, ink);
    const HPEN oldPen = SelectObject(dc, pen);
    const auto [text, shortcut] = partsOf(it);
    if (bar) {
        Rect t = r;
        DrawText(dc, text, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        if (it.flags & MF_CHECKED) {
            // The check mark in its column.
            const int x = r.left + 5, y = r.top + r.height() / 2;
            line(dc, x, y, x + 3, y + 3);
            line(dc, x + 3, y + 3, x + 9, y - 3);
        }
        Rect t{r.left + kCheckColumn, r.top, r.right - kArrowColumn, r.bottom};
        DrawText(dc, text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (!shortcut.empty())
            DrawText(dc, shortcut, &t, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (it.popup) drawArrow(dc, r, ink);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// The menu's background, and its items where the layout puts them.
void drawLayout(HDC dc, HWND owner, HMENU menu, const std::vector<MenuItem>& items,
                const MenuLayout& layout, bool bar) {
    const HBRUSH back = CreateSolidBrush(GetSysColor(COLOR_MENU));
    FillRect(dc, {0, 0, layout.size.cx, layout.size.cy}, back);
    DeleteObject(back);
    SetBkMode(dc, TRANSPARENT);
    for (const MenuLayout::Item& item : layout.items)
        drawItem(dc, owner, menu, items[item.position], item.rect, bar);
}

}  // namespace

MenuLayout paintPopupMenu(HMENU menu, HWND owner) {
    MenuLayout layout;
    const std::vector<MenuItem>* items = menuItems(menu);
    Surface& surface = surfaceOf(owner, SurfacePart::PopupMenu);
    surface.clear();
    if (!items) return layout;
    const HFONT menuFont = CreateFontIndirect(menuFontOfSystem());
    {
        const DrawingContext dc(surface, menuFont);
        // The items in columns, a column break starting a new one; every item of a column as
        // wide as the column's widest.
        std::vector<std::pair<std::size_t, Size>> sizes;
        for (std::size_t i = 0; i < items->size(); ++i)
            sizes.emplace_back(i, measure(dc.handle(), owner, (*items)[i], false));
        int x = 0, y = 0, widest = 0, tallest = 0;
        std::size_t columnStart = 0;
        const auto endColumn = [&](std::size_t end) {
            for (std::size_t k = columnStart; k < end; ++k)
                layout.items[k].rect.right = layout.items[k].rect.left + widest;
            x += widest;
            widest = 0;
            columnStart = end;
        };
        for (const auto& [pos, size] : sizes) {
            if (pos > 0 && ((*items)[pos].flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
                endColumn(layout.items.size());
                y = 0;
            }
            layout.items.push_back({pos, {x, y, x + size.cx, y + size.cy}});
            widest = std::max(widest, size.cx);
            y += size.cy;
            tallest = std::max(tallest, y);
        }
        endColumn(layout.items.size());
        layout.size = {x, tallest};
        drawLayout(dc.handle(), owner, menu, *items, layout, false);
    }
    DeleteObject(menuFont);
    return layout;
}

MenuLayout paintMenuBar(HWND window, int width) {
    MenuLayout layout;
    const HMENU menu = GetMenu(window);
    const std::vector<MenuItem>* items = menuItems(menu);
    Surface& surface = surfaceOf(window, SurfacePart::MenuBar);
    surface.clear();
    if (!items) return layout;
    const HFONT menuFont = CreateFontIndirect(menuFontOfSystem());
    {
        const DrawingContext dc(surface, menuFont);
        int x = 0, y = 0, row = GetSystemMetrics(SM_CYMENU);
        for (std::size_t i = 0; i < items->size(); ++i) {
            const Size size = measure(dc.handle(), window, (*items)[i], true);
            // An item that does not fit starts a new row, as the bar wraps.
            if (x > 0 && x + size.cx > width) {
                x = 0;
                y += row;
            }
            layout.items.push_back({i, {x, y, x + size.cx, y + std::max(row, size.cy)}});
            x += size.cx;
        }
        layout.size = {width, items->empty() ? 0 : y + row};
        drawLayout(dc.handle(), window, menu, *items, layout, true);
    }
    DeleteObject(menuFont);
    return layout;
}

bool TrackMenuBarPopup(HWND window, int position) {
    const HMENU bar = GetMenu(window);
    const HMENU popup = position >= 0 ? GetSubMenu(bar, position) : 0;
    if (!popup) return false;
    // Below the item, as the bar lies under the window's caption.
    const MenuLayout layout = paintMenuBar(window, GetWindowRect(window).width());
    Point at{0, 0};
    for (const MenuLayout::Item& item : layout.items)
        if (static_cast<int>(item.position) == position) at = {item.rect.left, item.rect.bottom};
    const Rect r = GetWindowRect(window);
    SendMessage(window, WM_ENTERMENULOOP, 0, 0);
    if (!IsWindow(window)) return true;
    SendMessage(window, WM_INITMENUPOPUP, static_cast<WPARAM>(popup),
                static_cast<LPARAM>(position));
    if (IsWindow(window) && IsMenu(popup))
        TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, r.left + at.x,
                       r.top + GetSystemMetrics(SM_CYCAPTION) + at.y, window);
    if (IsWindow(window)) SendMessage(window, WM_EXITMENULOOP, 0, 0);
    return true;
}

ShownMenu shownPopupMenu() {
    return shown().empty() ? ShownMenu{} : shown().back();
}

}  // namespace plat::win
