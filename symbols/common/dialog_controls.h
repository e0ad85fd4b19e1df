// The buttons of a symbol dialog by control id: check boxes and radio buttons read and set, and
// controls enabled. A control that the dialog's template lacks reads unchecked and is left
// alone.
#pragma once

#include "win/owl/twindow.h"

namespace orvw2 {

bool IsChecked(const plat::win::TWindow& dialog, int id);
void SetChecked(const plat::win::TWindow& dialog, int id, bool on);
void EnableControl(const plat::win::TWindow& dialog, int id, bool on);

}  // namespace orvw2
