#include "bases/orvw_button.h"

#include "bases/orvw_draw_recorder.h"
#include "orvw_ids.h"
#include "win/control.h"
#include "win/system.h"

namespace orvw {

using namespace plat::win;

COrvwButton::~COrvwButton() {
    if (handle() && IsWindow(handle())) {
        HWND h = detach();
        setWindowProc(h, control_);
    }
}

bool COrvwButton::ReplaceDlgButton(CWnd* dialog, UINT id) {
    if (!dialog || handle()) return false;
    HWND old = plat::win::GetDlgItem(dialog->GetSafeHwnd(), static_cast<int>(id));
    if (!old) return false;

    UINT normal = kBmpCancel, disabled = kBmpCancelDisabled;
    if (id == IDOK) {
        normal = kBmpOk;
        disabled = kBmpOkDisabled;
    } else if (id == IDHELP) {
        normal = kBmpHelp;
        disabled = kBmpHelpDisabled;
    }
    normalPicture.LoadScaled(normal, COrvwBitmap::kSourceSize, greyTo(COLOR_BTNFACE));
    disabledPicture.LoadScaled(disabled, COrvwBitmap::kSourceSize, greyTo(COLOR_BTNFACE));

    Rect r = plat::win::GetWindowRect(old);
    Point tl = plat::win::ScreenToClient(dialog->GetSafeHwnd(), Point{r.left, r.top});
    Rect place{tl.x, tl.y, tl.x + r.width(), tl.y + r.height()};
    std::string text = plat::win::GetWindowText(old);
    UINT style = static_cast<UINT>(GetWindowLong(old, GWL_STYLE));
    plat::win::DestroyWindow(old);

    // The button's own type gives way to owner drawing (or-ing the two would make another).
    style = (style & ~BS_TYPEMASK) | BS_OWNERDRAW | WS_CHILD | WS_VISIBLE;
    HWND made = Control::create(dialog->GetSafeHwnd(), static_cast<int>(id), ControlKind::Button,
                                text, style);
    if (!made) return false;
    plat::win::MoveWindow(made, place);
    control_ = getWindowProc(made);
    attach(made);
    trackRequest = TrackMouseRequest{16, TME_LEAVE, made, 0};
    return true;
}

void COrvwButton::DrawItem(const DRAWITEMSTRUCT& d) const {
    DrawRecorder* dc = DrawRecorder::fromHandle(d.hDC);
    if (!dc) return;
    const bool disabled = (d.itemState & ODS_DISABLED) != 0;
    UINT state = DFCS_BUTTONPUSH;
    if (d.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
    if (disabled) state |= DFCS_INACTIVE;
    dc->DrawFrameControl(d.rcItem, DFC_BUTTON, state);

    Rect inner{d.rcItem.left + 4, d.rcItem.top + 4, d.rcItem.right - 4, d.rcItem.bottom - 4};
    int side = inner.height() - 4;
    Rect square{inner.left + 2, inner.top + 2, inner.left + 2 + side, inner.top + 2 + side};
    const COrvwBitmap& picture = disabled ? disabledPicture : normalPicture;
    if (picture.loaded()) dc->StretchBlt(square, picture, GetSysColor(COLOR_BTNFACE), false, 0);

    COLORREF colour = disabled ? GetSysColor(COLOR_GRAYTEXT)
                      : hot    ? kHotTextColour
                               : GetSysColor(COLOR_BTNTEXT);
    dc->DrawText(plat::win::GetWindowText(static_cast<HWND>(d.hwndItem)),
                 Rect{square.right, inner.top, inner.right, inner.bottom},
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE, colour, menuFontOfPlatform());
    if (d.itemState & ODS_FOCUS) dc->DrawFocusRect(inner);
}

bool COrvwButton::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    HWND parent = plat::win::GetParent(handle());
    switch (msg) {
        case WM_MOUSEMOVE:
            if (!hot) {
                hot = 1;
                ++leaveRequests;
            }
            result = defaultProc(msg, wp, lp);
            return true;
        case WM_MOUSELEAVE:
            hot = 0;
            result = defaultProc(msg, wp, lp);
            return true;
        case WM_SETFOCUS:
            result = defaultProc(msg, wp, lp);
            plat::win::SendMessage(parent, DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID()), 0);
            return true;
        case WM_KILLFOCUS: {
            result = defaultProc(msg, wp, lp);
            int def = plat::win::GetDlgItem(parent, IDOK) ? IDOK : IDCANCEL;
            plat::win::SendMessage(parent, DM_SETDEFID, static_cast<WPARAM>(def), 0);
            return true;
        }
        default:
            return false;
    }
}

LRESULT COrvwButton::defaultProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (control_) return control_->windowProc(handle(), msg, wp, lp);
    return CWnd::defaultProc(msg, wp, lp);
}

}  // namespace orvw
