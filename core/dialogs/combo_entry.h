// The entry of a combo box that the person has chosen, as the named-set dialogs need it.
#pragma once

#include <functional>

#include "win/owl/tcontrols.h"
#include "win/response_table.h"

namespace orvw {

// The index of the selected entry of `combo`: -1 when none is selected, or when the text of
// its edit field is no longer the entry's (the person has typed over it).
int SelectedComboEntry(const plat::win::TComboBox& combo);

// Takes entry `index` out of `combo`'s list and selects the first entry left (none when the
// list is empty), as a named-set dialog does after a delete.
void RemoveComboEntry(const plat::win::TComboBox& combo, int index);

// The write, read and delete buttons of a named-set dialog over its name list `names`: each
// runs its handler; write is enabled while writing with no entry chosen, read while reading
// with an entry chosen, delete while an entry is chosen. `names` outlives the table.
struct NamedSetButtons {
    int write, read, remove;
};
void BindNamedSetButtons(plat::win::ResponseTable& table, const plat::win::TComboBox& names,
                         bool reading, NamedSetButtons ids, std::function<void()> onWrite,
                         std::function<void()> onRead, std::function<void()> onRemove);

}  // namespace orvw
