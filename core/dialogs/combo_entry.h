// The entry of a combo box that the person has chosen, as the named-set dialogs need it.
#pragma once

#include "win/owl/tcontrols.h"

namespace orvw {

// The index of the selected entry of `combo`: -1 when none is selected, or when the text of
// its edit field is no longer the entry's (the person has typed over it).
int SelectedComboEntry(const plat::win::TComboBox& combo);

}  // namespace orvw
