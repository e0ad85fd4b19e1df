/*
 * Lets a person choose which parts of a microchip are placed and with what designation text, and
 * leaves the answer in the head the caller passed in. The dialog gives the head's designation list
 * to the combo box once its window is set up and takes list and text back on OK, while the part
 * marks change in the caller's list itself. The combo box edits its text through menu commands
 * that the dialog's response table forwards. After the dialog closes, the head is cut to one part
 * unless separate designations were asked for, and the result is worked out from what remains.
 */
#include "microchips/designation_choice.h"

#include <algorithm>

#include "dialogs/dialog_preview.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

// The menu commands run without a gap from 1550 to 1563, because BindCommands binds them as one
// range; a new command has to fall inside it.
constexpr int kIdPrefixNone = 1550, kIdPrefixLast = 1558;
constexpr int kIdAdd = 1559, kIdDelete = 1560;
constexpr int kIdBreakSeries = 1561, kIdBreakPackage = 1562, kIdBreakCaret = 1563;
constexpr std::size_t kReadChars = 47, kAddChars = 45, kPrefixChars = 3;
// Two characters, a backslash and the letter n, not a newline: the caret step of 2 and the
// two-character compare depend on that length.
constexpr const char* kBreak = "\\n";
constexpr int kIdSeveral = 9951, kIdParts = 9938, kIdDesignation = 9960;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

TComboBoxTipMik::TComboBoxTipMik(pw::TWindow* parent, int id, unsigned textLen, bool noAddDelete)
    : TComboBox(parent, id, static_cast<int>(textLen)), textLen_(textLen) {
    // The box owns this menu. The pop-up inside it is destroyed along with it, so only the outer
    // handle is kept.
    menu_ = pw::LoadMenu(kModule, kMenuTipMik);
    pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (popup && noAddDelete) {
        pw::DeleteMenu(popup, kIdAdd, pw::MF_BYCOMMAND);
        pw::DeleteMenu(popup, kIdDelete, pw::MF_BYCOMMAND);
        // The separator after the package pop-up.
        pw::DeleteMenu(popup, 1, pw::MF_BYPOSITION);
    }
}

TComboBoxTipMik::~TComboBoxTipMik() {
    if (menu_) pw::DestroyMenu(menu_);
}

std::size_t TComboBoxTipMik::SkipPrefixTipMik(std::string& buffer, bool digitsOnly) const {
    buffer = GetText().substr(0, kReadChars);
    std::size_t at = 0;
    // "AB\n155" gives 2, the place of the marker, or 4 with `digitsOnly`. A text with neither
    // digit nor marker gives its whole length, so a prefix command then replaces all of it.
    while (at < buffer.size() && !isDigit(buffer[at]) &&
           (digitsOnly || buffer.compare(at, 2, kBreak) != 0))
        ++at;
    return at;
}

void TComboBoxTipMik::setEdited(const std::string& text, std::size_t caret) {
    // A text longer than the field would be cut where the person cannot see it: refused.
    if (textLen_ > 0 && text.size() > textLen_ - 1) {
        pw::MessageBeep(0xFFFFFFFF);
        return;
    }
    // Clearing the list selection also empties the edit field, so it has to come before the new
    // text is set.
    pw::SendMessage(GetHandle(), pw::CB_SETCURSEL, static_cast<pw::WPARAM>(-1));
    SetText(text);
    const auto at = static_cast<unsigned>(caret);
    // The message takes the start in the low word and the end in the high word; equal values place
    // the caret without selecting anything.
    pw::SendMessage(GetHandle(), pw::CB_SETEDITSEL, 0, static_cast<pw::LPARAM>((at << 16) | at));
}

void TComboBoxTipMik::Command(int id) {
    std::string text;
    if (id >= kIdPrefixNone && id <= kIdPrefixLast) {
        const std::size_t end = SkipPrefixTipMik(text, false);
        // The first three characters of the menu item are the prefix: an item beginning "XYZ"
        // turns "AB155" into "XYZ155", caret at 3. The "none" command leaves "155", caret at 0.
        const std::string prefix =
            id == kIdPrefixNone
                ? std::string()
                : pw::GetMenuString(menu_, static_cast<pw::UINT>(id), pw::MF_BYCOMMAND)
                      .substr(0, kPrefixChars);
        setEdited(prefix + text.substr(end), prefix.size());
        return;
    }
    switch (id) {
        case kIdBreakSeries:
        case kIdBreakPackage:
        case kIdBreakCaret: {
            std::size_t at = 0;
            if (id == kIdBreakCaret) {
                text = GetText().substr(0, kReadChars);
                std::uint32_t from = 0, to = 0;
                pw::SendMessage(GetHandle(), pw::CB_GETEDITSEL, reinterpret_cast<pw::WPARAM>(&from),
                                reinterpret_cast<pw::LPARAM>(&to));
                // The text was cut to 47 characters but the caret was not, and `substr` throws on
                // a start past the end.
                at = std::min<std::size_t>(to, text.size());
            } else {
                // A series break goes after the first run of digits, so "AB155CD3" becomes
                // "AB155\nCD3"; a package break goes before the first digit or existing marker,
                // giving "AB\n155CD3".
                at = SkipPrefixTipMik(text, id == kIdBreakSeries);
                if (id == kIdBreakSeries)
                    while (at < text.size() && isDigit(text[at])) ++at;
            }
            setEdited(text.substr(0, at) + kBreak + text.substr(at), at + 2);
            return;
        }
        case kIdAdd: {
            text = GetText().substr(0, kAddChars);
            if (FindExact(text) >= 0) {
                ORV_MessageOrv(orvw::orvw2String(kErrDesignationInList).c_str(), 1);
                return;
            }
            AddString(text);
            return;
        }
        case kIdDelete: {
            const int i = GetSelIndex();
            if (i < 0) return;
            pw::SendMessage(GetHandle(), pw::CB_DELETESTRING, static_cast<pw::WPARAM>(i));
            // The selection moves to the item above the deleted one, or stays at the top when the
            // first was deleted.
            pw::SendMessage(GetHandle(), pw::CB_SETCURSEL,
                            static_cast<pw::WPARAM>(i > 0 ? i - 1 : 0));
            return;
        }
        default:
            return;
    }
}

void TComboBoxTipMik::EvContextMenu() {
    pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (!popup) return;
    const auto state = [](bool on) {
        return pw::MF_BYCOMMAND | (on ? pw::MF_ENABLED : pw::MF_GRAYED);
    };
    const bool text = !GetText().empty();
    pw::EnableMenuItem(popup, kIdDelete, state(GetSelIndex() >= 0));
    for (int id : {kIdAdd, kIdBreakSeries, kIdBreakPackage})
        pw::EnableMenuItem(popup, id, state(text));
    orvw::TrackMenuAtCursor(popup, Parent ? Parent->GetHandle() : 0);
}

void TComboBoxTipMik::BindCommands(pw::ResponseTable& table) {
    table.onCommandRange(kIdPrefixNone, kIdBreakCaret, [this](int id) { Command(id); });
}

void TComboBoxTipMik::Load(const TComboBoxData& data) {
    ClearList();
    for (const std::string& s : data.GetStrings()) AddString(s);
    const int at = data.GetSelIndex() >= 0 ? FindExact(data.GetSelString()) : -1;
    // Selecting an item overwrites the edit field, so the text is set afterwards; a text that is
    // not in the list is still shown.
    if (at >= 0) pw::SendMessage(GetHandle(), pw::CB_SETCURSEL, static_cast<pw::WPARAM>(at));
    SetText(data.GetSelString());
}

void TComboBoxTipMik::Store(TComboBoxData& data) const {
    data.Clear();
    const pw::Control* c = control();
    for (int i = 0; c && i < c->items.count(); ++i) data.AddString(c->items.at(i).text);
    data.SelectString(GetText());
}

TViborObozMikOtrisov::TViborObozMikOtrisov(TDataKatMikros* head)
    : TDialogBaza(kDlgViborOboznMikOtrisov),
      head_(head),
      parts_(this, kIdParts, head ? head->parts : nullptr),
      designation_(this, kIdDesignation, 46, true) {
    bindHelp();
    auto& r = responses();
    designation_.BindCommands(r);
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM wp, pw::LPARAM) -> pw::LRESULT {
        // The message carries the handle of the window clicked, so a click elsewhere in the dialog
        // opens no menu here.
        if (static_cast<pw::HWND>(wp) == designation_.GetHandle()) designation_.EvContextMenu();
        return 0;
    });
}

void TViborObozMikOtrisov::SetupWindow() {
    TDialogBaza::SetupWindow();
    if (!head_) return;
    if (head_->designations) designation_.Load(*head_->designations);
    const pw::HWND several = GetDlgItem(kIdSeveral);
    // With fewer than two parts the box is cleared and locked, so OK stores 0 and the microchip is
    // placed as one.
    if (head_->partCount < 2) {
        pw::SendMessage(several, pw::BM_SETCHECK, pw::BST_UNCHECKED);
        pw::EnableWindow(several, false);
    } else {
        pw::SendMessage(several, pw::BM_SETCHECK, pw::BST_CHECKED);
    }
}

void TViborObozMikOtrisov::CmOk() {
    if (head_) {
        // The controls are read before the base class handles OK, while their windows still exist.
        head_->severalDesignations =
            pw::SendMessage(GetDlgItem(kIdSeveral), pw::BM_GETCHECK) == pw::BST_CHECKED ? 1 : 0;
        if (head_->designations) designation_.Store(*head_->designations);
    }
    TDialogBaza::CmOk();
}

bool ExecViborObozMikOtrisov(TDataKatMikros* head) {
    if (!head || !head->parts) return false;
    orvw::ModalDlgPtr<TViborObozMikOtrisov> dialog(new TViborObozMikOtrisov(head));
    const int result = dialog->Execute();
    dialog.reset();
    std::vector<TCheckListItem>& parts = *head->parts;
    // No item is read past the list, whatever part count the head holds.
    const std::size_t count =
        std::min(parts.size(), static_cast<std::size_t>(std::max(head->partCount, 0)));
    // Looks at the first `n` items. With three parts, only the third marked and no separate
    // designations, the first gets marked too, the count drops to 1, and the later check of one
    // item still answers true.
    const auto marked = [&](std::size_t n) {
        return std::any_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(n),
                           [](const TCheckListItem& i) { return i.IsChecked(); });
    };
    if (!head->severalDesignations) {
        // One designation with all its rows: placed when any part was chosen, and the placement
        // looks at the first item only.
        if (marked(count) && !parts.empty()) parts.front().Check();
        head->partCount = 1;
    }
    // The answer is taken after the cut, so that it says whether anything will be placed.
    const std::size_t placed =
        std::min(parts.size(), static_cast<std::size_t>(std::max(head->partCount, 0)));
    return result == pw::IDOK && marked(placed);
}

}  // namespace orvw2
