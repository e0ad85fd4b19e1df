/*
 * Puts an owner-drawn push button in the place of an existing dialog button and handles its
 * painting, hover state and default-button role. ReplaceDlgButton creates the new control, keeps
 * that control's own handler and attaches this object to it. Messages then reach
 * dispatchFramework, which handles a few itself and hands most of those on through defaultProc to
 * the kept handler. The hot flag links the mouse to painting: the mouse cases set it and
 * invalidate the window, and DrawItem picks the text colour from it.
 */
#include "bases/orvw_button.h"

#include "orvw_ids.h"
#include "win/control.h"
#include "win/gdi.h"
#include "win/system.h"

namespace orvw {

using namespace plat::win;

// A window that outlives this object gets its own handler back, so that no later message reaches a
// destroyed object.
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

    // Place, text and style are read while the old window still exists; the place is turned from
    // screen into parent client coordinates, which a child window is positioned in.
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
    // Taken before attach, so that defaultProc reaches the control's own handler and not this
    // object again.
    control_ = getWindowProc(made);
    attach(made);
    trackRequest = TrackMouseRequest{16, TME_LEAVE, made, 0};
    return true;
}

void COrvwButton::DrawItem(const DRAWITEMSTRUCT& d) const {
    const HDC dc = d.hDC;
    const bool disabled = (d.itemState & ODS_DISABLED) != 0;
    UINT state = DFCS_BUTTONPUSH;
    if (d.itemState & ODS_SELECTED) state |= DFCS_PUSHED;
    if (disabled) state |= DFCS_INACTIVE;
    Rect frame = d.rcItem;
    DrawFrameControl(dc, &frame, DFC_BUTTON, state);

    // For an item of 75 x 23 at 0,0, inner runs from 4,4 to 71,19, side is 15 - 4 = 11, the
    // picture fills 6,6 to 17,17 and the text is centred between x 17 and 71.
    const Rect inner{d.rcItem.left + 4, d.rcItem.top + 4, d.rcItem.right - 4, d.rcItem.bottom - 4};
    const int side = inner.height() - 4;
    const Rect square{inner.left + 2, inner.top + 2, inner.left + 2 + side, inner.top + 2 + side};
    (disabled ? disabledPicture : normalPicture).Draw(dc, square);

    // A disabled button stays grey even under the mouse.
    const COLORREF colour = disabled ? GetSysColor(COLOR_GRAYTEXT)
                            : hot    ? kHotTextColour
                                     : GetSysColor(COLOR_BTNTEXT);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, colour);
    Rect rest{square.right, inner.top, inner.right, inner.bottom};
    DrawText(dc, plat::win::GetWindowText(static_cast<HWND>(d.hwndItem)), &rest,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (d.itemState & ODS_FOCUS) DrawFocusRect(dc, inner);
}

bool COrvwButton::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    HWND parent = plat::win::GetParent(handle());
    switch (msg) {
        case WM_MOUSEMOVE:
            // Only the first move after a leave repaints; without the test each move would redraw
            // the button.
            if (!hot) {
                hot = 1;
                ++leaveRequests;
                InvalidateRect(handle());
            }
            result = defaultProc(msg, wp, lp);
            return true;
        case OCM_DRAWITEM:
            // Drawn by itself where its parent reflects the request to it (a sheet).
            DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
            result = 1;
            return true;
        case WM_MOUSELEAVE:
            hot = 0;
            InvalidateRect(handle());
            result = defaultProc(msg, wp, lp);
            return true;
        case WM_SETFOCUS:
            result = defaultProc(msg, wp, lp);
            // While it has the focus this button is the dialog's default, so Enter presses it.
            plat::win::SendMessage(parent, DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID()), 0);
            return true;
        case WM_KILLFOCUS: {
            result = defaultProc(msg, wp, lp);
            // The default falls back to OK, or to Cancel in a parent without OK. When the focus
            // moves to another such button, its WM_SETFOCUS comes after this message and makes
            // that one the default.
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
