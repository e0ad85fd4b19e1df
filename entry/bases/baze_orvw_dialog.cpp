/*
 * Gives the library's dialogs their common life. The constructor copies the stored place and mode
 * and disables the host's windows, OnInitDialog swaps the buttons and places the window, OnDestroy
 * notes the place, and the destructor enables the windows again. Drawing messages go to the menu
 * or button concerned, or else to CDialog.
 */
#include "bases/baze_orvw_dialog.h"

#include "app/messages.h"
#include "app/orvw_app.h"
#include "orvw_services.h"
#include "settings/settings_clamp.h"
#include "win/mfc/cmenu.h"
#include "win/system.h"

namespace orvw {

using namespace plat::win;

Point dialogPlace(int mode, Point stored, Point cursor, int cx, int cy) {
    const int sx = GetSystemMetrics(SM_CXSCREEN), sy = GetSystemMetrics(SM_CYSCREEN);
    if (mode != kPlaceStored && mode != kPlaceCursor) return Point{(sx - cx) / 2, (sy - cy) / 2};
    Point p = mode == kPlaceStored ? stored : Point{cursor.x - cx / 2, cursor.y - cy / 2};
    std::int32_t x = p.x, y = p.y;
    clampToScreen(&x, &y);
    // A dialog that would still reach past the screen's edge is moved back so that its far
    // corner lies inside by the same margin.
    if (x + cx > sx - 5) x = sx - 20 - cx;
    // On a 1280 by 1024 screen a 400 by 300 dialog with the cursor at (1200, 500) starts at (1000,
    // 350). If clampToScreen leaves that alone, 1400 is past 1275, so x becomes 860, while y
    // stays.
    if (y + cy > sy - 5) y = sy - 20 - cy;
    // A dialog larger than the screen would get a negative place; 0 keeps its top left corner in
    // view.
    return Point{x < 0 ? 0 : x, y < 0 ? 0 : y};
}

CBazeOrvwDialog::CBazeOrvwDialog(UINT templateId)
    : CDialog(templateId, CWnd::FromHandle(DialogOwner())), templateId_(templateId) {
    const ParParamWnd& p = theApp.m_parData.parParamWnd;
    xPos = p.xPos;
    yPos = p.yPos;
    placeMode = p.placeMode;
    // The dialog's own window does not exist yet, so it is not disabled with the others. The flag
    // stays 0 when an outer dialog already holds access off.
    taskAccessChanged = SetTaskAccess(false) ? 1 : 0;
}

CBazeOrvwDialog::~CBazeOrvwDialog() {
    if (taskAccessChanged) SetTaskAccess(true);
}

bool CBazeOrvwDialog::OnInitDialog() {
    bool result = CDialog::OnInitDialog();
    bigIcon = icon;
    if (CMenu* sys = GetSystemMenu(false)) sys->InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR);

    okButton.ReplaceDlgButton(this, IDOK);
    cancelButton.ReplaceDlgButton(this, IDCANCEL);
    if (helpButton.ReplaceDlgButton(this, IDHELP)) helpButton.EnableWindow(ORV_IsFileHelpOrv());

    Rect r;
    GetWindowRect(&r);
    Point cursor;
    GetCursorPos(&cursor);
    Point at = dialogPlace(placeMode, Point{xPos, yPos}, cursor, r.width(), r.height());
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return result;
}

void CBazeOrvwDialog::OnDestroy() {
    // In the other modes the place is worked out at each opening, and noting it would overwrite
    // the stored one.
    if (placeMode == kPlaceStored) {
        Rect r;
        GetWindowRect(&r);
        theApp.m_parData.parParamWnd.xPos = r.left;
        theApp.m_parData.parParamWnd.yPos = r.top;
    }
    CDialog::OnDestroy();
}

bool CBazeOrvwDialog::OnCommand(WPARAM wp, LPARAM lp) {
    if (LOWORD(wp) == static_cast<unsigned>(IDHELP)) {
        // The dialog's template id serves as its help context.
        ORV_WinHelp(templateId_);
        return true;
    }
    return CDialog::OnCommand(wp, lp);
}

COrvwButton* CBazeOrvwDialog::buttonOf(std::uintptr_t hwnd) {
    for (COrvwButton* b : {&okButton, &cancelButton, &helpButton})
        if (b->GetSafeHwnd() && b->GetSafeHwnd() == hwnd) return b;
    return nullptr;
}

void CBazeOrvwDialog::OnDrawItem(int id, LPARAM item) {
    const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(item);
    if (d && d->CtlType == ODT_MENU && popupMenu) {
        popupMenu->DrawItem(item);
        return;
    }
    // Owner-drawn buttons draw themselves, as the framework hands the message back to them.
    if (d && d->CtlType == ODT_BUTTON)
        if (COrvwButton* b = buttonOf(d->hwndItem)) {
            b->DrawItem(*d);
            return;
        }
    CDialog::OnDrawItem(id, item);
}

void CBazeOrvwDialog::OnMeasureItem(int id, LPARAM item) {
    const auto* m = reinterpret_cast<const MEASUREITEMSTRUCT*>(item);
    if (m && m->CtlType == ODT_MENU && popupMenu) {
        popupMenu->MeasureItem(item);
        return;
    }
    CDialog::OnMeasureItem(id, item);
}

bool CBazeOrvwDialog::dispatchFramework(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // The framework's modal loop sends this message when it is idle.
    if (msg == WM_KICKIDLE) {
        dialog().runEnablers();
        result = 0;
        return true;
    }
    return CDialog::dispatchFramework(msg, wp, lp, result);
}

}  // namespace orvw
