/*
 * Turns window handles into objects and window messages into virtual calls. FromHandle looks for
 * the object that belongs to a window and otherwise makes an alias, kept in a shared map that
 * dropAliases clears. CreateEx hands the object's own handler to the new window, and
 * dispatchFramework unpacks the messages it knows into the matching On... methods, telling its
 * caller whether the message was handled.
 */
#include "win/mfc/cwnd.h"

#include <map>
#include <memory>

#include "win/mfc/cmenu.h"
#include "win/msgbox.h"
#include "win/system.h"

namespace plat::win {

namespace {
// Stand-in objects for windows that no CWnd owns. An alias only names its window (the window
// keeps its own handler) and never destroys it; handles are never reused, so an alias of a
// dead window is simply replaced.
struct Alias : CWnd {
    // The window is let go before the base destructors run.
    ~Alias() override { detach(); }
};
std::map<HWND, std::unique_ptr<Alias>>& aliases() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static auto& a = *new std::map<HWND, std::unique_ptr<Alias>>;
    return a;
}
}  // namespace

void CWnd::dropAliases() {
    aliases().clear();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    // The cast gives nullptr for a window whose object is not a CWnd.
    return dynamic_cast<CWnd*>(fromHandle(hwnd));
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd)) return nullptr;
    if (CWnd* w = FromHandlePermanent(hwnd)) return w;
    auto& slot = aliases()[hwnd];
    slot = std::make_unique<Alias>();
    // The window's handler must be read before attach and set again after it, so that the window
    // goes on working as it did before the alias.
    WindowProc* keep = getWindowProc(hwnd);
    slot->attach(hwnd);
    setWindowProc(hwnd, keep);
    return slot.get();
}

bool CWnd::CreateEx(UINT exStyle, std::string_view className, std::string_view text, UINT style,
                    const Rect& rect, CWnd* parentOrOwner, int id) {
    CreateParams p;
    p.className = className;
    p.text = text;
    p.style = style;
    p.exStyle = exStyle;
    p.rect = rect;
    HWND other = parentOrOwner ? parentOrOwner->handle() : 0;
    // One argument serves two roles: WS_CHILD makes it the parent, otherwise it is the owner.
    if (style & WS_CHILD)
        p.parent = other;
    else
        p.owner = other;
    p.id = id;
    p.proc = proc();
    return plat::win::CreateWindow(p) != 0;
}

bool CWnd::DestroyWindow() {
    return handle() && plat::win::DestroyWindow(handle());
}

bool CWnd::ModifyStyle(UINT remove, UINT add) {
    UINT s = GetStyle();
    // Bits are removed before others are added, so a bit in both ends up set: 0x6 with remove 0x2
    // and add 0x3 gives 0x7.
    SetWindowLong(handle(), GWL_STYLE, static_cast<LPARAM>((s & ~remove) | add));
    return true;
}

bool CWnd::ModifyStyleEx(UINT remove, UINT add) {
    UINT s = GetExStyle();
    SetWindowLong(handle(), GWL_EXSTYLE, static_cast<LPARAM>((s & ~remove) | add));
    return true;
}

void CWnd::CenterWindow(CWnd* alternate) {
    Rect r = plat::win::GetWindowRect(handle());
    HWND around = alternate ? alternate->handle() : GetOwner(handle());
    Rect a = around ? plat::win::GetWindowRect(around)
                    : Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // A 200 by 100 window around an area at (100, 50) of 400 by 300 lands at (200, 150). A window
    // larger than the area gets a negative offset and sticks out on both sides.
    int x = a.left + (a.width() - r.width()) / 2, y = a.top + (a.height() - r.height()) / 2;
    plat::win::SetWindowPos(handle(), 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CWnd::MessageBox(std::string_view text, std::string_view caption, UINT flags) {
    return plat::win::MessageBox(handle(), text, caption, flags);
}

CMenu* CWnd::GetSystemMenu(bool revert) {
    return CMenu::FromHandle(plat::win::GetSystemMenu(handle(), revert));
}
CMenu* CWnd::GetMenu() {
    return CMenu::FromHandle(plat::win::GetMenu(handle()));
}
bool CWnd::SetMenu(CMenu* menu) {
    return plat::win::SetMenu(handle(), menu ? menu->GetSafeHmenu() : 0);
}

bool CWnd::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Handlers without a return value leave the result 0.
    result = 0;
    switch (msg) {
        case WM_CREATE:
            result = OnCreate();
            return true;
        case WM_DESTROY:
            OnDestroy();
            return true;
        case WM_CLOSE:
            OnClose();
            return true;
        case WM_TIMER:
            OnTimer(wp);
            return true;
        case WM_SYSCOMMAND:
            OnSysCommand(static_cast<UINT>(wp), lp);
            return true;
        case WM_SHOWWINDOW:
            OnShowWindow(wp != 0, static_cast<UINT>(lp));
            return true;
        case WM_CONTEXTMENU:
            // The casts to short keep the sign of the coordinates: a low word of 0xFFF6 becomes
            // -10, not 65526.
            OnContextMenu(FromHandle(static_cast<HWND>(wp)),
                          Point{static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))),
                                static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp)))});
            return true;
        case WM_SETFOCUS:
            // The other window is nullptr when the handle is 0 or dead.
            OnSetFocus(FromHandle(static_cast<HWND>(wp)));
            return true;
        case WM_KILLFOCUS:
            OnKillFocus(FromHandle(static_cast<HWND>(wp)));
            return true;
        case WM_DRAWITEM:
            OnDrawItem(static_cast<int>(wp), lp);
            return true;
        case WM_MEASUREITEM:
            OnMeasureItem(static_cast<int>(wp), lp);
            return true;
        case WM_COMMAND:
            return OnCommand(wp, lp);
        case WM_NOTIFY:
            return OnNotify(wp, lp, &result);
        default:
            return false;
    }
}

}  // namespace plat::win
