/*
 * Shows three radios and four check boxes over the caller's record and answers whether the dialog
 * closed with OK. The exported function builds the descriptor and runs the dialog modally; during
 * set-up the caller's disable switches are laid over the values of the record. The style button
 * works apart from the record: it reports through its own flag and runs the sheet bound in a
 * shared slot.
 */
#include "dialogs/par_win_dop_param.h"

#include "export_guard.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "support/program_error.h"
#include "user/journal.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {

constexpr int kIdNoTerminal = kIdFirstRadio;             // 9971
constexpr int kIdTerminalFixed = kIdFirstRadio + 1;      // 9972
constexpr int kIdTerminalSeparable = kIdFirstRadio + 2;  // 9973
constexpr int kIdNodeAuto = kIdFirstCheck;               // 9951
constexpr int kIdTwoLetter = kIdFirstCheck + 1;          // 9952
constexpr int kIdSplit = kIdFirstCheck + 2;              // 9953
constexpr int kIdNoPosition = kIdFirstCheck + 3;         // 9954

}  // namespace

// The slot is built on the first call, so it can be bound even while other static objects are
// still being initialised.
Slot<TerminalStyleSheet>& terminalStyleSheet() {
    static Slot<TerminalStyleSheet> sheet;
    return sheet;
}

TParWinDopParam::TParWinDopParam(ParWinOpcData* data, DopParamDisable disable,
                                 std::uint8_t* styleOpened)
    : TParWinOpc(orvw2::kDlgDopParam, data), disable_(disable), styleOpened_(styleOpened) {
    responses().onCommand(kIdTerminalStyleButton, [this] { CmTerminalStyle(); });
}

void TParWinDopParam::SetupWindow() {
    // The base goes first; run later, it would put the record's values back over the forced
    // states.
    TParWinOpc::SetupWindow();
    auto set = [this](int id, bool checked) {
        pw::SendMessage(GetDlgItem(id), pw::BM_SETCHECK,
                        static_cast<pw::WPARAM>(checked ? pw::BST_CHECKED : pw::BST_UNCHECKED));
    };
    auto grey = [this](int id) { pw::EnableWindow(GetDlgItem(id), false); };
    // BM_SETCHECK does not clear the other radios of a group, so all three are set explicitly.
    if (disable_.terminal) {
        set(kIdNoTerminal, true);
        set(kIdTerminalFixed, false);
        set(kIdTerminalSeparable, false);
        grey(kIdTerminalFixed);
        grey(kIdTerminalSeparable);
        grey(kIdTerminalStyleButton);
    }
    // Greying alone would keep a check that came from the record, and OK would read it back as 1.
    if (disable_.node) {
        set(kIdNodeAuto, false);
        grey(kIdNodeAuto);
    }
    if (disable_.twoLetter) {
        set(kIdTwoLetter, false);
        grey(kIdTwoLetter);
        set(kIdNoPosition, false);
        grey(kIdNoPosition);
    }
    if (disable_.split) {
        set(kIdSplit, false);
        grey(kIdSplit);
    }
}

void TParWinDopParam::CmTerminalStyle() {
    // Set before the slot is looked at, so it becomes 1 even with no sheet bound, and Cancel does
    // not take it back.
    if (styleOpened_) *styleOpened_ = 1;
    if (const auto& sheet = terminalStyleSheet())
        sheet();
    else
        plat::user::journal().write(orvw2::kModule, "terminal style sheet is not available");
}

}  // namespace orvw

bool SetDopParamDrawOboznOrv(void* record, std::uint8_t disable1, std::uint8_t disable2,
                             std::uint8_t disable3, std::uint8_t disable4,
                             std::uint8_t* styleOpened) {
    // A dialog that fails answers as a cancelled one.
    return orvw::guardExport(orvw2::ShowProgramError, false, [&] {
        // Without a record there is nothing to show nor to answer into.
        if (!record) return false;
        orvw::ParWinOpcData data{};
        // Three radios and four checks make 7 words, so `record` must have room for 28 bytes.
        data.nRadio = 3;
        data.nCheck = 4;
        data.nEdit = 0;
        data.transfer = record;
        orvw::ModalDlgPtr<orvw::TParWinDopParam> dlg(new orvw::TParWinDopParam(
            &data, {disable1, disable2, disable3, disable4}, styleOpened));
        const int result = dlg->Execute();
        dlg.reset();
        return result == plat::win::IDOK;
    });
}
