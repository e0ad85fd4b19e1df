/*
 * Makes tool bars and status bars as child windows whose contents live in their public `bar`
 * model, and lists the tool bar buttons below a window. Buttons are set and changed in the model,
 * where the listing later reads them. A listed WindowButton points into its bar's button vector,
 * so a later SetButtons leaves it dangling; list again after that.
 */
#include "win/mfc/cbars.h"

#include <algorithm>

#include "win/gdi.h"

namespace plat::win {

bool CToolBar::CreateEx(CWnd* parent, UINT ctrlStyle, UINT style, int id) {
    // The low 16 bits of `style` are the bar's own, the high ones the window's: 0x50002000 gives
    // 0x2000 here and 0x50000000 to the window.
    bar.style = ctrlStyle | (style & 0xFFFFu);
    return CWnd::CreateEx(0, "ToolbarWindow32", "", (style & 0xFFFF0000u) | WS_CHILD, Rect{},
                          parent, id);
}

bool CToolBar::SetButtons(const std::vector<int>& ids) {
    bar.buttons.clear();
    // Counts pictures, not positions: ids {100, 0, 101} take image 0, none and 1.
    int image = 0;
    for (int id : ids) {
        ToolBar::Button b;
        b.command = id;
        if (id == ID_SEPARATOR)
            b.style = TBBS_SEPARATOR;
        else
            b.image = image++;
        bar.buttons.push_back(b);
    }
    return true;
}

void CToolBar::SetButtonInfo(int index, int id, UINT style, int image) {
    // An index out of range is ignored, so SetButtons must have made the button first.
    if (index < 0 || index >= static_cast<int>(bar.buttons.size())) return;
    auto& b = bar.buttons[static_cast<std::size_t>(index)];
    b.command = id;
    b.style = style;
    b.image = image;
}

bool CStatusBar::Create(CWnd* parent, UINT style, int id) {
    return CWnd::CreateEx(0, "msctls_statusbar32", "", style | WS_CHILD, Rect{}, parent, id);
}

LRESULT CStatusBar::defaultProc(UINT msg, WPARAM wp, LPARAM lp) {
    const auto pane = [&]() -> StatusBar::Pane* {
        const auto index = static_cast<std::size_t>(wp);
        return index < bar.panes.size() ? &bar.panes[index] : nullptr;
    };
    switch (msg) {
        case SB_SETICON: {
            StatusBar::Pane* p = pane();
            if (!p) return 0;
            const HICON icon{static_cast<std::uintptr_t>(lp)};
            p->iconHandle = icon.value;
            p->iconModule = iconModule(icon);
            p->icon = iconResource(icon);
            // Fixed when the icon is set: a 20-high client area with a border of 2 gives 16, and a
            // later resize does not change it.
            p->iconSize = p->icon ? std::max(0, plat::win::GetClientRect(GetSafeHwnd()).height() -
                                                    2 * bar.borders[1])
                                  : 0;
            return 1;
        }
        case SB_GETICON:
            return pane() ? static_cast<LRESULT>(pane()->iconHandle) : 0;
        default:
            return CWnd::defaultProc(msg, wp, lp);
    }
}

Rect WindowButton::screenRect() const {
    const Rect r = bar->bar.itemRect(index);
    const Point tl = ClientToScreen(barWindow, Point{r.left, r.top});
    return {tl.x, tl.y, tl.x + r.width(), tl.y + r.height()};
}

namespace {
void collectButtons(HWND parent, std::vector<WindowButton>& out) {
    for (HWND child : GetChildren(parent)) {
        if (!IsWindow(child)) continue;
        if (const auto* tb = dynamic_cast<const CToolBar*>(CWnd::FromHandlePermanent(child))) {
            for (int i = 0; i < static_cast<int>(tb->bar.buttons.size()); ++i) {
                const ToolBar::Button& b = tb->bar.buttons[static_cast<std::size_t>(i)];
                if (b.style & TBBS_SEPARATOR) continue;
                const Rect r = tb->bar.itemRect(i);
                out.push_back({tb, child, i, &b, IsWindowVisible(child) && r.right > r.left});
            }
        }
        // Child windows are searched whether or not this one is a tool bar, so a bar inside a band
        // bar is found too.
        collectButtons(child, out);
    }
}
}  // namespace

std::vector<WindowButton> windowButtons(HWND window) {
    std::vector<WindowButton> out;
    collectButtons(window, out);
    return out;
}

}  // namespace plat::win
