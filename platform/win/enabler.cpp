/*
 * Puts a command's state on its control; enabling and text are compared first, so repeated idle
 * passes leave an unchanged control alone.
 */
#include "win/enabler.h"

#include "win/queue.h"
#include "win/window.h"

namespace plat::win {

void ControlEnabler::Enable(bool on) {
    if (IsWindowEnabled(control_) != on) EnableWindow(control_, on);
}
void ControlEnabler::SetCheck(int state) {
    SendMessage(control_, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}
void ControlEnabler::SetText(std::string_view text) {
    if (GetWindowText(control_) != text) SetWindowText(control_, text);
}

}  // namespace plat::win
