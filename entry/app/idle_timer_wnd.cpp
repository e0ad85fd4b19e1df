#include "app/idle_timer_wnd.h"

#include "app/messages.h"
#include "app/orvw_app.h"
#include "win/idle.h"
#include "win/window_class.h"

namespace orvw {

namespace {
using namespace plat::win;

// The class the framework registers for a window with no class style, cursor, brush or icon.
constexpr const char* kClassName = "Afx:orvw:0";
}  // namespace

bool CIdleTimerWnd::Create(HWND owner) {
    // The platform refuses a window whose owner is not a window.
    if (owner && !IsWindow(owner)) return false;
    WNDCLASS wc;
    wc.name = kClassName;
    RegisterClass(wc);  // false when registered already: the class is the same
    return CreateEx(0, kClassName, "", WS_POPUP, Rect{}, FromHandle(owner), 0);
}

int CIdleTimerWnd::OnCreate() {
    if (CWnd::OnCreate() == -1) return -1;
    m_nTimer = static_cast<std::uint32_t>(SetTimer(kTimerId, kPeriodMs));
    return 0;
}

void CIdleTimerWnd::OnTimer(std::uintptr_t id) {
    // Idle time is only when nothing waits; the host's loop comes first.
    if (messageWaiting()) return;
    for (long count = 0; count < kIdleRoundLimit; ++count) {
        const bool more = theApp.OnIdle(count);
        if (count == 0 && theApp.m_pOrvwWnd) {
            const HWND lib = theApp.m_pOrvwWnd->GetSafeHwnd();
            const HWND host = HostMainWindow();
            Msg waiting;
            if (lib && !(host && plat::win::IsIconic(host)) &&
                !plat::win::PeekMessage(&waiting, lib, WM_TIMER, WM_TIMER, PM_NOREMOVE))
                plat::win::PostMessage(lib, WM_TIMER, id);
        }
        if (!more || messageWaiting()) break;
    }
}

void CIdleTimerWnd::OnDestroy() {
    CWnd::KillTimer(m_nTimer);
    CWnd::OnDestroy();
}

}  // namespace orvw
