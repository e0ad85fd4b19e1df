/*
 * Keeps one drawn group and one preview window for a dialog, each tracked apart, so Redraw builds
 * a group even while the window is closed.
 */
#include "dialogs/dialog_preview.h"

#include <utility>

#include "host/lapi2d5.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "win/menu.h"
#include "win/system.h"

namespace orvw {

DialogPreview::~DialogPreview() {
    if (open_) ORV_DeleteVievWnd();
    if (group_) ClearGroup(group_);
}

void DialogPreview::Show(bool show, plat::win::HWND control, int templateId) {
    if (show) {
        // open_ keeps the call's answer, so after a false one the next Show(true) tries again.
        if (!open_) open_ = ORV_CreateVievWnd(control, static_cast<std::uint32_t>(templateId), 0);
    } else if (open_) {
        ORV_DeleteVievWnd();
        open_ = false;
    }
}

void DialogPreview::Redraw(const std::function<void()>& draw) {
    // group_ is zeroed before the drawing, so that an exception from draw cannot leave the
    // destructor a group already cleared.
    if (group_) ClearGroup(std::exchange(group_, 0u));
    if (draw) {
        HP_SetYesNoAddHotPoint(false);
        NewGroup(1);
        draw();
        group_ = EndGroup();
        HP_SetYesNoAddHotPoint(true);
    }
    ORV_SetGRGroupVievWnd(group_);
}

void TrackMenuAtCursor(plat::win::HMENU popup, plat::win::HWND owner) {
    if (!popup) return;
    plat::win::Point at;
    plat::win::GetCursorPos(&at);
    plat::win::TrackPopupMenu(popup, plat::win::TPM_LEFTBUTTON | plat::win::TPM_RIGHTBUTTON, at.x,
                              at.y, owner);
}

}  // namespace orvw
