/*
 * Works on a dialog's buttons by fetching the control's window anew on every call and sending it
 * the standard button messages, so the control itself holds the state and nothing is cached.
 */
#include "common/dialog_controls.h"

#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

bool IsChecked(const pw::TWindow& dialog, int id) {
    const pw::HWND h = dialog.GetDlgItem(id);
    // A three-state box in its indeterminate state also reads as unchecked.
    return h && pw::SendMessage(h, pw::BM_GETCHECK) == pw::BST_CHECKED;
}

void SetChecked(const pw::TWindow& dialog, int id, bool on) {
    if (const pw::HWND h = dialog.GetDlgItem(id))
        pw::SendMessage(h, pw::BM_SETCHECK, on ? pw::BST_CHECKED : pw::BST_UNCHECKED);
}

void EnableControl(const pw::TWindow& dialog, int id, bool on) {
    if (const pw::HWND h = dialog.GetDlgItem(id)) pw::EnableWindow(h, on);
}

}  // namespace orvw2
