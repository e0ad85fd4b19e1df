/*
 * Offers a pop-up menu of ready texts for an edit buffer owned by the caller and puts the chosen
 * one in place of the selection. Show opens the menu and hands the command to ExecMenuTipElement,
 * which picks the text by command range, sometimes through a second pop-up or the fraction dialog,
 * and passes it to insertText. Text, start and end are the caller's memory and are updated in
 * place. The search command inserts nothing: it moves the selection to the next '@' placeholder to
 * be filled in.
 */
#include "dialogs/win_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "dialogs/library_windows.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {

// A composed fraction is exempt from this limit.
constexpr std::size_t kMaxInsert = 29;  // the longest text a menu item inserts
constexpr std::size_t kFractionEdit = 15;
constexpr int kCmdSearch = 1990;
constexpr int kCmdFraction = 2980;
constexpr int kIdUpper = kIdFirstEdit;      // 9920
constexpr int kIdLower = kIdFirstEdit + 1;  // 9921
constexpr int kIdFraction = kIdFirstCheck;  // 9951
constexpr int kIdPreview = 9941;

// The fraction dialog's record: u32 fraction, then the two edits' texts.
struct FractionRecord {
    std::uint32_t fraction;
    char upper[kFractionEdit + 1];
    char lower[kFractionEdit + 1];
};
// 4 + 16 + 16 bytes without padding; the dialog receives the record as a bare pointer in
// ParWinOpcData, so its layout matters.
static_assert(sizeof(FractionRecord) == 36);

// The caller's selection, clamped to 0 <= start <= end <= the text's length.
std::pair<std::size_t, std::size_t> selection(const TWinMenu& m, std::size_t length) {
    const auto clamp = [&](std::int32_t v) {
        return static_cast<std::size_t>(std::clamp<std::int64_t>(v, 0, length));
    };
    const std::size_t start = clamp(m.start() ? *m.start() : 0);
    // In a text of 5 characters, start 4 and end 2 give the empty range 4 to 4, and end 99 gives
    // 5. A null pointer counts as 0.
    const std::size_t end = std::max(start, clamp(m.end() ? *m.end() : 0));
    return {start, end};
}

void select(TWinMenu& m, std::size_t start, std::size_t end) {
    if (m.start()) *m.start() = static_cast<std::int32_t>(start);
    if (m.end()) *m.end() = static_cast<std::int32_t>(end);
}

std::string callerText(const TWinMenu& m) {
    // The search for the terminator stops inside the buffer, so an unterminated text is read as
    // one character less than the buffer's size.
    return m.text() ? std::string(m.text(), strnlen(m.text(), kTipElementTextSize - 1))
                    : std::string();
}

// Replaces the selection by `insert`; the caret goes behind it. A result that would not be
// shorter than the caller's buffer beeps and changes nothing.
void insertText(TWinMenu& m, const std::string& insert) {
    if (!m.text()) return;
    std::string text = callerText(m);
    const auto [start, end] = selection(m, text.size());
    text.replace(start, end - start, insert);
    // The size must stay below the buffer's, as the terminating zero copied below needs a place
    // too.
    if (text.size() >= kTipElementTextSize) {
        pw::MessageBeep(0xFFFFFFFFu);
        return;
    }
    std::memcpy(m.text(), text.c_str(), text.size() + 1);
    // Start and end become equal, which is a caret: inserting 4 characters at 3 leaves both at 7.
    select(m, start + insert.size(), start + insert.size());
}

// A tolerance "+30/-10%" in the host's stacked notation "$+30;-10$%".
std::string stackedTolerance(std::string text) {
    // Traced for "+30/-10%": the slash becomes a semicolon, a '$' goes before the last character,
    // taken as the unit, and another to the front. A text without a slash, such as a symmetric
    // tolerance, is returned unchanged.
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || text.empty()) return text;
    text[slash] = ';';
    text.insert(text.size() - 1, "$");
    return "$" + text;
}

// The value times 10^k, with at most 8 significant digits as the C library's gcvt writes it.
std::string multiple(double value, int k) {
    // Small negative powers are divided out because 1000 is exact in a double and 0.001 is not.
    // 4.7 gives 0.0047 for k = -3 and 470 for k = 2.
    const double v = k < 0 ? value / std::pow(10.0, -k) : value * std::pow(10.0, k);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.8g", v);
    return buffer;
}

// The special-sign code of a command of the "Спецзнак" sub-menu.
int specialSign(std::uint32_t command) {
    switch (command) {
        case 2960:
            return 4;  // multiply
        case 2961:
            return 1;  // degree
        case 2962:
            return 68;  // the sign &
        default:
            // 2963 gives 41 and 2972 gives 50.
            return static_cast<int>(command) - 2922;  // Roman 1 to 10: 41 to 50
    }
}

// Fills the pop-up of multiples from the series value of `command` and opens it above the
// cursor; answers the chosen command, 0 when it was dismissed.
std::uint32_t chooseMultiple(TWinMenu& m, std::uint32_t command) {
    const std::string valueText = pw::GetMenuString(m.menu(), command, pw::MF_BYCOMMAND);
    // atof reads the number at the start of the item's text; a text that starts with none counts
    // as 0.
    const double value = std::atof(valueText.c_str());
    // The items exist from the constructor on, so each opening rewrites their texts and keeps
    // their ids. Item 0 is a thousandth of the value and item 3 the value itself.
    for (int k = 0; k < kMultiples; ++k)
        pw::ModifyMenu(m.multiples(), static_cast<pw::UINT>(kCmdFirstMultiple + k),
                       pw::MF_BYCOMMAND | pw::MF_STRING,
                       static_cast<std::uintptr_t>(kCmdFirstMultiple + k), multiple(value, k - 3));
    pw::Point at;
    pw::GetCursorPos(&at);
    // With a menu height of 20 pixels the pop-up opens 70 higher, which brings its fourth item,
    // the unscaled value, close to the cursor.
    const int above = static_cast<int>(3.5 * pw::GetSystemMetrics(pw::SM_CYMENU));
    return static_cast<std::uint32_t>(pw::TrackPopupMenu(
        m.multiples(),
        pw::TPM_CENTERALIGN | pw::TPM_LEFTBUTTON | pw::TPM_RIGHTBUTTON | pw::TPM_RETURNCMD, at.x,
        at.y - above, m.GetHandle()));
}

}  // namespace

// ---- the menu

TWinMenu::TWinMenu(char* text, std::int32_t* start, std::int32_t* end)
    : window_(pw::GetActiveWindow()), text_(text), start_(start), end_(end) {
    // popup_ is a part of menu_ and goes with it, so the destructor destroys just menu_ and
    // multiples_.
    menu_ = pw::LoadMenu(orvw2::kModule, orvw2::kMenuTipElement);
    popup_ = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    multiples_ = pw::CreatePopupMenu();
    for (int k = 0; k < kMultiples; ++k)
        pw::AppendMenu(multiples_, pw::MF_STRING,
                       static_cast<std::uintptr_t>(kCmdFirstMultiple + k), "");
    RegisterLibraryWindow(this);
}

TWinMenu::~TWinMenu() {
    // Taken off the library's list first, before the menus it holds are destroyed.
    UnregisterLibraryWindow(this);
    if (menu_) pw::DestroyMenu(menu_);
    if (multiples_) pw::DestroyMenu(multiples_);
}

void TWinMenu::Show() {
    if (!popup_) return;
    // The search command makes sense only while the text holds a placeholder sign.
    const bool placeholder = text_ && callerText(*this).find('@') != std::string::npos;
    pw::EnableMenuItem(popup_, kCmdSearch,
                       pw::MF_BYCOMMAND | (placeholder ? pw::MF_ENABLED : pw::MF_GRAYED));
    pw::Point at;
    pw::GetCursorPos(&at);
    const int command = pw::TrackPopupMenu(
        popup_, pw::TPM_LEFTALIGN | pw::TPM_LEFTBUTTON | pw::TPM_RIGHTBUTTON | pw::TPM_RETURNCMD,
        at.x, at.y, window_);
    // With TPM_RETURNCMD the choice comes back as the result instead of a message; 0 means that
    // the menu was dismissed.
    if (command > 0) ExecMenuTipElement(this, static_cast<std::uint32_t>(command));
}

void ExecMenuTipElement(TWinMenu* menu, std::uint32_t command) {
    if (!menu || command < kCmdSearch) return;
    if (command == kCmdSearch) {
        CheckMakroPodstanovka(menu);
        return;
    }
    // A series value is not inserted directly. The multiple picked from the second pop-up comes
    // back into this function under its own id, and a dismissed pop-up leaves the text alone.
    if (command >= 2000 && command <= 2299) {
        if (const std::uint32_t chosen = chooseMultiple(*menu, command))
            ExecMenuTipElement(menu, chosen);
        return;
    }
    std::string insert;
    if (command >= kCmdFirstMultiple && command < kCmdFirstMultiple + kMultiples) {
        // The multiples live in their own menu, so the text is fetched from there and not from the
        // main one.
        insert = pw::GetMenuString(menu->multiples(), command, pw::MF_BYCOMMAND);
    } else if (command >= 2960 && command <= 2979) {
        char code[16];
        std::snprintf(code, sizeof code, orvw2String(orvw2::kStrSpecialSign).c_str(),
                      specialSign(command));
        insert = code;
    } else if (command == kCmdFraction) {
        // A composed fraction is inserted whole (up to 34 characters with its marks).
        if (!RunFractionEntry(insert)) return;
    } else {
        insert = pw::GetMenuString(menu->menu(), command, pw::MF_BYCOMMAND);
    }
    // The cut comes before the tolerance marks are added: done afterwards, it could remove the
    // closing '$' of a long tolerance.
    if (command != kCmdFraction && insert.size() > kMaxInsert) insert.resize(kMaxInsert);
    if (command >= 2700 && command <= 2799) insert = stackedTolerance(insert);
    insertText(*menu, insert);
}

// Placeholders are '@' followed by a digit, and the lowest digit comes first wherever it stands:
// in "@2 x @1" the selection lands on "@1". Replacing it and searching again then leads to "@2".
void CheckMakroPodstanovka(TWinMenu* menu) {
    if (!menu || !menu->text()) return;
    const std::string text = callerText(*menu);
    const std::size_t first = text.find('@');
    if (first == std::string::npos) return;
    const auto digitAfter = [&](std::size_t at) {
        return at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9';
    };
    // Only the first '@' is tested here. One without a digit is reported and selected together
    // with the character behind it, or alone at the end of the text.
    if (!digitAfter(first)) {
        ORV_MessageOrv(orvw2String(orvw2::kErrMacroPlaceholder).c_str(), 1);
        select(*menu, first, std::min(first + 2, text.size()));
        return;
    }
    for (char n = '0'; n <= '9'; ++n) {
        const std::size_t at = text.find(std::string{'@', n});
        if (at != std::string::npos) {
            select(*menu, at, at + 2);
            return;
        }
    }
}

// ---- the fraction

std::string ComposeFraction(bool fraction, std::string_view upper, std::string_view lower) {
    // Upper "1" and lower "2" give "$d1;2$" as a fraction and "$1;2$" otherwise. An upper text
    // "d5" without the fraction mark becomes "$ d5;2$": the blank keeps its own 'd' from standing
    // where the mark would.
    std::string out = "$";
    if (fraction)
        out += 'd';
    else if (!upper.empty() && upper.front() == 'd')
        out += ' ';
    out += upper;
    out += ';';
    out += lower;
    out += '$';
    return out;
}

bool RunFractionEntry(std::string& out) {
    ParWinOpcData data{};
    data.nCheck = 1;
    data.nEdit = 2;
    data.editLen[0] = data.editLen[1] = static_cast<std::int32_t>(kFractionEdit);
    FractionRecord record{};
    // The dialog works on this record through the pointer, so the record is declared outside the
    // block in which the dialog lives and is read after that block.
    data.transfer = &record;
    {
        ModalDlgPtr<TParWinOpcDrob> dialog(new TParWinOpcDrob(&data));
        const bool ok = dialog->Execute() == pw::IDOK;
        dialog.reset();
        if (!ok) return false;
    }
    const std::string upper(record.upper, strnlen(record.upper, sizeof record.upper));
    const std::string lower(record.lower, strnlen(record.lower, sizeof record.lower));
    // Two empty fields count as a cancelled entry, so the caller inserts nothing.
    if (upper.empty() && lower.empty()) return false;
    out = ComposeFraction(record.fraction != 0, upper, lower);
    return true;
}

TParWinOpcDrob::TParWinOpcDrob(ParWinOpcData* data) : TParWinOpc(orvw2::kDlgFraction, data) {
    // Starts with an empty group, which UpdatePreview replaces at the first change.
    group_ = NewGroup(1);
    EndGroup();
    responses().onCommand(
        kIdUpper, [this] { UpdatePreview(); }, pw::EN_CHANGE);
    responses().onCommand(
        kIdLower, [this] { UpdatePreview(); }, pw::EN_CHANGE);
    responses().onCommand(kIdFraction, [this] { UpdatePreview(); });
    responses().onMessage(pw::WM_PAINT, [this](pw::WPARAM wp, pw::LPARAM lp) {
        // The default painting runs first; the other way round it could cover the preview.
        const pw::LRESULT r = pw::DefWindowProc(GetHandle(), pw::WM_PAINT, wp, lp);
        drawPreview();
        return r;
    });
}

TParWinOpcDrob::~TParWinOpcDrob() {
    if (group_) ClearGroup(group_);
}

void TParWinOpcDrob::UpdatePreview() {
    const auto editText = [this](int id) {
        std::string t = pw::GetWindowText(GetDlgItem(id));
        // Cut to the length the record holds, so that the preview shows what OK would insert.
        if (t.size() > kFractionEdit) t.resize(kFractionEdit);
        return t;
    };
    const bool fraction =
        pw::SendMessage(GetDlgItem(kIdFraction), pw::BM_GETCHECK) == pw::BST_CHECKED;
    const std::string text = ComposeFraction(fraction, editText(kIdUpper), editText(kIdLower));
    // The old group is released before its handle is overwritten. Text adds to the group opened by
    // NewGroup, so it must stand before EndGroup.
    if (group_) ClearGroup(group_);
    group_ = NewGroup(1);
    Text(0, 0, 0, 5.0, 1.0, 0, text.c_str());
    EndGroup();
    // Draws at once, as a change in an edit need not cause a WM_PAINT of the dialog.
    drawPreview();
}

void TParWinOpcDrob::drawPreview() {
    if (group_) lbDrawLimborGroup(GetDlgItem(kIdPreview), group_);
}

}  // namespace orvw
