/*
 * Shows the library's message boxes and switches the host's windows off and on around them.
 * MessageOrvId and ShowProgramError both end in MessageOrv. SetTaskAccess answers whether it
 * changed anything, and whoever got true from switching off switches back on.
 */
#include "app/messages.h"

#include <string>

#include "app/idle_timer_wnd.h"
#include "app/orvw_app.h"
#include "app/shared_text.h"
#include "host/lapi2d5.h"
#include "orvw_ids.h"
#include "win/msgbox.h"
#include "win/window.h"

namespace orvw {

namespace {
using namespace plat::win;
}  // namespace

void MessageOrv(const char* text, int kind) {
    // The text may lie in the shared buffer: keep a copy before the caption is loaded.
    const std::string body = text ? text : "";
    const bool error = kind == kMessageError;
    const std::string caption = libraryString(error ? kStrCaptionError : kStrCaptionNotice);
    const UINT flags = MB_TASKMODAL | (error ? MB_ICONSTOP : MB_ICONEXCLAMATION);
    // Under a dialog that already holds access off this is false, so the box leaves the windows
    // disabled for that dialog to enable later.
    const bool switchedOff = SetTaskAccess(false);
    MessageBox(GetActiveWindow(), body, caption, flags);
    if (switchedOff) SetTaskAccess(true);
}

void MessageOrvId(int id, int kind) {
    MessageOrv(sharedString(id), kind);
}

void ShowProgramError() noexcept {
    try {
        MessageOrvId(kErrProgram, kMessageError);
    } catch (...) {
    }
}

HWND HostMainWindow() {
    return static_cast<HWND>(reinterpret_cast<std::uintptr_t>(GetHWindow()));
}

bool SetTaskAccess(bool enable) {
    // The host's flag is any non-zero number, so it is made a bool before it is compared.
    if ((IsEnableTaskAccess() != 0) == enable) return false;
    EnumThreadWindows(GetCurrentThreadId(), [enable](HWND w) {
        EnableWindow(w, enable);
        return true;
    });
    SetEnableTaskAccess(enable ? 1 : 0);
    return true;
}

HWND DialogOwner() {
    if (!theApp.m_pOrvwWnd) {
        CIdleTimerWnd* idle = theApp.IdleWindow();
        return idle ? idle->GetSafeHwnd() : 0;
    }
    if (const HWND active = GetActiveWindow()) return active;
    return theApp.m_pOrvwWnd->GetSafeHwnd();
}

}  // namespace orvw
