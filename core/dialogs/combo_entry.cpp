/*
 * Works out which entry of a combo box counts as chosen and switches a named-set dialog's buttons
 * by that answer. An entry counts while it is selected and the edit text still equals it. The
 * enabling handlers ask anew each time they run, so nothing is cached here.
 */
#include "dialogs/combo_entry.h"

#include <string>
#include <utility>

#include "win/messages.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

int SelectedComboEntry(const pw::TComboBox& combo) {
    const pw::HWND h = combo.GetHandle();
    if (!h) return -1;
    const int i = static_cast<int>(pw::SendMessage(h, pw::CB_GETCURSEL));
    if (i < 0) return -1;
    const pw::LRESULT len = pw::SendMessage(h, pw::CB_GETLBTEXTLEN, static_cast<pw::WPARAM>(i));
    if (len < 0) return -1;
    // The extra byte takes the terminating null that CB_GETLBTEXT writes, and the resize below
    // drops it before the comparison: for "abc" the buffer is 4 bytes, then 3.
    std::string entry(static_cast<std::size_t>(len) + 1, '\0');
    pw::SendMessage(h, pw::CB_GETLBTEXT, static_cast<pw::WPARAM>(i),
                    reinterpret_cast<pw::LPARAM>(entry.data()));
    entry.resize(static_cast<std::size_t>(len));
    return entry == combo.GetText() ? i : -1;
}

void RemoveComboEntry(const pw::TComboBox& combo, int index) {
    pw::SendMessage(combo.GetHandle(), pw::CB_DELETESTRING, static_cast<pw::WPARAM>(index));
    // The count is read after the deletion; index -1 clears the selection.
    pw::SendMessage(combo.GetHandle(), pw::CB_SETCURSEL,
                    static_cast<pw::WPARAM>(combo.GetCount() > 0 ? 0 : -1));
}

void BindNamedSetButtons(pw::ResponseTable& table, const pw::TComboBox& names, bool reading,
                         NamedSetButtons ids, std::function<void()> onWrite,
                         std::function<void()> onRead, std::function<void()> onRemove) {
    table.onCommand(ids.write, std::move(onWrite));
    table.onCommand(ids.read, std::move(onRead));
    table.onCommand(ids.remove, std::move(onRemove));
    const pw::TComboBox* list = &names;
    table.onEnable(ids.write, [list, reading](pw::CommandEnabler& ce) {
        // With entry "A" selected and "AB" typed over it the answer is -1, so writing is allowed
        // and removing is not.
        ce.Enable(!reading && SelectedComboEntry(*list) < 0);
    });
    table.onEnable(ids.read, [list, reading](pw::CommandEnabler& ce) {
        ce.Enable(reading && list->GetCount() > 0 && SelectedComboEntry(*list) >= 0);
    });
    table.onEnable(ids.remove,
                   [list](pw::CommandEnabler& ce) { ce.Enable(SelectedComboEntry(*list) >= 0); });
}

}  // namespace orvw
