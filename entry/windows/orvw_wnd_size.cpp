#include "windows/orvw_wnd_size.h"

#include <charconv>
#include <string>

#include "app/orvw_app.h"
#include "bases/edit_checks.h"
#include "orvw_ids.h"
#include "win/control.h"
#include "win/window.h"

namespace orvw {

using namespace plat::win;

namespace {
constexpr int kEditChars = 2;
// Below this the buttons "1" to "12" serve; the edit then offers the first value past them.
constexpr std::int32_t kFirstEditValue = 13, kFirstValueKept = 14;
}  // namespace

COrvwWndSize::COrvwWndSize(std::int32_t* buttonsInRow_)
    : CBazeOrvwDialog(kDlgWndSize), buttonsInRow(buttonsInRow_) {
    // Wherever the settings put the library's dialogs, this one comes up under the cursor.
    placeMode = kPlaceCursor;
}

bool COrvwWndSize::OnInitDialog() {
    const bool result = CBazeOrvwDialog::OnInitDialog();
    const std::int32_t current = buttonsInRow ? *buttonsInRow : kFirstEditValue;
    const HWND dialog = handle();
    const HWND edit = plat::win::GetDlgItem(dialog, kWndSizeEdit);
    if (edit) plat::win::SendMessage(edit, EM_LIMITTEXT, kEditChars, 0);
    if (const HWND updown = plat::win::GetDlgItem(dialog, kWndSizeUpDown)) {
        plat::win::SendMessage(updown, UDM_SETBUDDY, static_cast<WPARAM>(edit), 0);
        plat::win::SendMessage(updown, UDM_SETRANGE32, kWndSizeMin, kWndSizeMax);
    }
    if (const HWND label = plat::win::GetDlgItem(dialog, kWndSizeStatic))
        plat::win::SetWindowText(label, plat::win::GetWindowText(label) + std::to_string(current));
    if (edit)
        plat::win::SetWindowText(
            edit, std::to_string(current >= kFirstValueKept ? current : kFirstEditValue));
    return result;
}

bool COrvwWndSize::checkEdit() {
    return CheckIntEdit(handle(), kWndSizeEdit, kWndSizeMin, kWndSizeMax, kStrWndSizeRange);
}

void COrvwWndSize::OnOK() {
    if (!checkEdit()) return;
    const std::string text =
        plat::win::GetWindowText(plat::win::GetDlgItem(handle(), kWndSizeEdit));
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The check is silent while the dialog is hidden: a value it let pass unseen is refused
    // here all the same, so nothing out of range is ever stored.
    if (ec != std::errc{} || end != text.data() + text.size() || value < kWndSizeMin ||
        value > kWndSizeMax)
        return;
    if (buttonsInRow) *buttonsInRow = value;
    EndDialog(IDOK);
}

bool COrvwWndSize::OnCommand(WPARAM wp, LPARAM lp) {
    const int id = static_cast<int>(LOWORD(wp));
    const UINT code = HIWORD(wp);
    if (id == kWndSizeEdit && code == EN_KILLFOCUS) {
        // Leaving the edit for OK is checked by OK itself.
        const HWND ok = plat::win::GetDlgItem(handle(), IDOK);
        if (!(ok && plat::win::GetFocus() == ok)) checkEdit();
        return true;
    }
    if (id >= kWndSizeFirstButton && id <= kWndSizeLastButton && code == BN_CLICKED) {
        plat::win::SetWindowText(plat::win::GetDlgItem(handle(), kWndSizeEdit),
                                 std::to_string(id - (kWndSizeFirstButton - 1)));
        if (theApp.m_pOrvwWnd) {
            const HWND main = theApp.m_pOrvwWnd->GetSafeHwnd();
            if (main && plat::win::IsWindow(main)) plat::win::SetActiveWindow(main);
        }
        OnOK();
        return true;
    }
    return CBazeOrvwDialog::OnCommand(wp, lp);
}

}  // namespace orvw
