/*
 * Gives a dialog its window class, button glyphs, system menu and start position, and holds the
 * host's task access off meanwhile. The glyphs are picked in the constructor but attached in
 * SetupWindow, once the window exists. The window's last corner travels from EvDestroy through
 * closedAt_ to the destructor, which in place mode 1 stores it in the shared settings that
 * placeWindow reads.
 */
#include "dialogs/dialog_baza.h"

#include "orvw2_ids.h"
#include "orvw_services.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

TDialogBaza::TDialogBaza(int resId, std::uint32_t flags)
    : pw::TDialog(GetActiveParentWindow(), resId, orvw2::kModule) {
    // Virtual calls made during construction resolve to this class, so a subclass's overrides of
    // GetClassName and GetWindowClass are not used here.
    registerClass();
    dialog().setWindowClass(GetClassName());
    // Only an answer of 1 makes the destructor turn access on again; after any other answer it
    // leaves access alone.
    taskAccessOff_ = ORV_EnableTaskAccessOrvwWnd(0) == 1;
    if (!(flags & kNoGlyphOk)) glyphs_.add(kIdOk, orvw2::kBmpOk, orvw2::kBmpOkDisabled);
    if (!(flags & kNoGlyphCancel)) glyphs_.add(kIdCancel, orvw2::kBmpCancel, 0);
    if (!(flags & kNoGlyphHelp)) glyphs_.add(kIdHelp, orvw2::kBmpHelp, orvw2::kBmpHelpDisabled);
}

TDialogBaza::~TDialogBaza() {
    ParParamWnd& p = ORV_GetParDataOrvw()->parParamWnd;
    // closedAt_ is empty if EvDestroy never ran, and the stored place then stays as it was.
    if (p.placeMode == 1 && closedAt_) {
        p.xPos = closedAt_->x;
        p.yPos = closedAt_->y;
    }
    if (taskAccessOff_) ORV_EnableTaskAccessOrvwWnd(1);
}

void TDialogBaza::GetWindowClass(pw::WNDCLASS& wc) const {
    wc.name = GetClassName();
    wc.windowExtra = kDialogWindowExtra;
    wc.icon = kLibraryIcon;
}

void TDialogBaza::registerClass() const {
    if (pw::GetClassInfo(GetClassName())) return;
    pw::WNDCLASS wc;
    GetWindowClass(wc);
    pw::RegisterClass(wc);
}

void TDialogBaza::SetupWindow() {
    pw::TDialog::SetupWindow();
    glyphs_.attach(GetHandle());
    trimSystemMenu();
    placeWindow();
    if (!ORV_IsFileHelpOrv())
        if (pw::HWND help = GetDlgItem(kIdHelp)) pw::EnableWindow(help, false);
}

void TDialogBaza::trimSystemMenu() {
    pw::HMENU menu = pw::GetSystemMenu(GetHandle(), false);
    if (!menu) return;
    for (pw::UINT cmd : {pw::SC_MAXIMIZE, pw::SC_SIZE, pw::SC_MINIMIZE, pw::SC_RESTORE})
        pw::RemoveMenu(menu, cmd, pw::MF_BYCOMMAND);
    // Without a Cancel button the dialog loses Close from its menu too.
    if (!GetDlgItem(kIdCancel))
        pw::RemoveMenu(menu, pw::SC_CLOSE, pw::MF_BYCOMMAND);
    else
        pw::InsertMenu(menu, 1, pw::MF_BYPOSITION | pw::MF_SEPARATOR, 0);
}

void TDialogBaza::placeWindow() {
    const ParParamWnd& p = ORV_GetParDataOrvw()->parParamWnd;
    pw::Rect r = pw::GetWindowRect(GetHandle());
    // The stored place stands for any mode but 0 and 2. In mode 0 a dialog 300 wide on a screen
    // 1000 wide gets x = 350.
    std::int32_t x = p.xPos, y = p.yPos;
    if (p.placeMode == 0) {
        x = (pw::GetSystemMetrics(pw::SM_CXSCREEN) - r.width()) / 2;
        y = (pw::GetSystemMetrics(pw::SM_CYSCREEN) - r.height()) / 2;
    } else if (p.placeMode == 2) {
        pw::Point c;
        pw::GetCursorPos(&c);
        x = c.x - r.width() / 2;
        y = c.y - r.height() / 2;
    }
    ORV_AnalizPosWnd(&x, &y);
    pw::SetWindowPos(GetHandle(), pw::HWND_TOP, x, y, 0, 0,
                     pw::SWP_NOSIZE | pw::SWP_NOZORDER | pw::SWP_NOACTIVATE | pw::SWP_NOREDRAW);
}

void TDialogBaza::EvDestroy() {
    // The window goes before the object: its place is kept now for the destructor.
    pw::Rect r = pw::GetWindowRect(GetHandle());
    closedAt_ = pw::Point{r.left, r.top};
    pw::TDialog::EvDestroy();
}

void TDialogBaza::CmHelp() {
    ORV_WinHelp(static_cast<std::uint32_t>(GetId()));
}

void TDialogBaza::bindHelp() {
    responses().onCommand(kIdHelp, [this] { CmHelp(); });
}

}  // namespace orvw
