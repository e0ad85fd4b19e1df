/*
 * Sits between a template's tree control and its dialog. SetupWindow takes over the control's
 * window procedure and keeps the old one in control_, defaultProc forwards to it, and the
 * destructor puts it back. A double click is resolved against the control's own item store, which
 * also records the selection, before OK is posted to the parent.
 */
#include "dialogs/tree_window_orv.h"

#include "win/messages.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

TTreeWindowOrv::TTreeWindowOrv(pw::TWindow* parent, int id, std::string_view /*module*/)
    : pw::TControl(parent, id) {
    responses().onMessage(pw::WM_LBUTTONDBLCLK,
                          [this](pw::WPARAM, pw::LPARAM lp) { return EvLButtonDblClk(lp); });
    // A right-button press changes nothing: no selection, no default processing.
    responses().onMessage(pw::WM_RBUTTONDOWN,
                          [](pw::WPARAM, pw::LPARAM) -> pw::LRESULT { return 0; });
}

TTreeWindowOrv::~TTreeWindowOrv() {
    // Hand the control back its own handler when it outlives this object.
    pw::HWND h = detach();
    if (h && pw::IsWindow(h)) pw::setWindowProc(h, control_);
}

void TTreeWindowOrv::SetupWindow() {
    pw::HWND h = GetHandle();
    // Once attached, a repeated call must skip this: it would record the handler now installed as
    // the control's own. For the same reason control_ is read before attach().
    if (h && handle() != h) {
        control_ = pw::getWindowProc(h);
        attach(h);
    }
    pw::TControl::SetupWindow();
}

pw::TreeItems* TTreeWindowOrv::items() const {
    pw::Control* c = control();
    return c ? &c->tree : nullptr;
}

pw::LRESULT TTreeWindowOrv::defaultProc(pw::UINT msg, pw::WPARAM wp, pw::LPARAM lp) {
    if (control_ && handle()) return control_->windowProc(handle(), msg, wp, lp);
    return pw::TControl::defaultProc(msg, wp, lp);
}

pw::LRESULT TTreeWindowOrv::EvLButtonDblClk(pw::LPARAM lp) {
    pw::TreeItems* tree = items();
    if (!tree) return defaultProcessing();
    const auto packed = static_cast<std::uintptr_t>(lp);
    // The casts to short keep the sign of a coordinate: 0xFFFF becomes -1, not 65535.
    const pw::Point at{static_cast<short>(pw::LOWORD(packed)),
                       static_cast<short>(pw::HIWORD(packed))};
    const int width = pw::GetClientRect(handle()).width();

    // The item hit is the first shown one whose whole row (not only its text) holds the point.
    pw::HTREEITEM hit = 0;
    for (pw::HTREEITEM item : tree->visibleFromTop()) {
        if (tree->rowRect(item, width).contains(at)) {
            hit = item;
            break;
        }
    }
    if (!hit) return defaultProcessing();

    // Set before OK is posted, because the dialog's OK handler reads the selection from here.
    tree->selected = hit;
    const auto& roots = tree->children(pw::TVI_ROOT);
    const bool firstTopLevel = !roots.empty() && roots.front() == hit;
    if (!firstTopLevel && !tree->children(hit).empty()) {
        if (pw::TreeItems::Item* it = tree->find(hit)) it->expanded = !it->expanded;
    }
    // Posted, not sent, so this handler has returned before the parent reacts, possibly by closing
    // the dialog.
    if (pw::HWND parent = pw::GetParent(handle()))
        pw::PostMessage(parent, pw::WM_COMMAND, pw::MAKEWPARAM(pw::IDOK, 0), 0);
    return 0;
}

}  // namespace orvw
