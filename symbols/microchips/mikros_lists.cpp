// The function texts of orvw_mik.ept, the designation list, the part choice and the label pick
// lists of the microchip editor.
#include "microchips/mikros_lists.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/library_messages.h"
#include "dialogs/value_history.h"
#include "fs/fs.h"
#include "microchips/mikros_editor.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

// The id 9960 serves two windows: the editor's function box and the combo box of the designations
// dialog.
constexpr int kIdFunction = 9960, kIdInLabel = 9921, kIdOutLabel = 9923;
constexpr int kIdSeveral = 9954;
constexpr int kIdAdd = 9901, kIdDelete = 9902, kIdDeleteAll = 9903;
constexpr int kIdParts = 9938, kIdComment = 9920, kIdCommentLabel = 9941;
constexpr int kIdHistoryBase = 9916;  // + 1 the inputs, + 2 the outputs
constexpr std::size_t kCommentChars = 125;
// Labels taken from the history are cut to this length before they go into the edit field.
constexpr int kLabelChars = 4;

std::string systemFolder() {
    char folder[1024] = {};
    ORV_GetPathSysFileOrv(folder);
    return std::string(orvw::fieldText(folder, sizeof folder));
}

// An unknown system folder gives an empty path, which the callers treat as having no file. No
// separator is added between the folder and the file name.
std::string funkMikrosPath() {
    const std::string folder = systemFolder();
    return folder.empty() ? std::string() : folder + orvw::orvw2String(kStrFunkMikrosFile);
}

}  // namespace

// ---- function texts

void TParWinMikros::LoadFunkMikros() {
    pw::TComboBox box(this, kIdFunction);
    const std::string path = funkMikrosPath();
    // The file is read whole, its path found once; only when it cannot be read is it asked
    // whether it is there at all.
    const std::optional<std::string> file = path.empty() ? std::nullopt : plat::fs::readFile(path);
    if (!file) {
        // A missing file still leaves the box with the entry "1" to choose; a file that exists but
        // cannot be read gives a different message and adds nothing.
        if (path.empty() || !plat::fs::exists(path)) {
            MessageOrv2(kErrNoFunkMikrosFile, 1);
            box.AddString("1");
        } else {
            MessageOrv2(kErrFunkMikrosOpen, 0);
        }
        return;
    }
    // Line after line, each without the CR of its line break; a last line break ends the
    // last line and begins none.
    const std::string_view text = *file;
    // For "AB\r\nCD\r\n" the first break is at 3, giving "AB" and a restart at 4; the second is at
    // 7, giving "CD" and a restart at 8, the text's size, which ends the loop. Without a last
    // break, `end` is the size and the next start lies beyond it. Blank lines in between are added
    // as empty entries.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        box.AddString(std::string(line));
        at = end + 1;
    }
}

void TParWinMikros::AppendFunkMikros() {
    const std::string path = funkMikrosPath();
    // Measured before the file is opened for appending; a size that cannot be obtained counts as
    // empty.
    const bool empty = plat::fs::fileSize(path).value_or(0) == 0;
    // An empty path yields a stream that is not open, so it falls into the same error branch as a
    // failed open.
    std::ofstream out =
        path.empty() ? std::ofstream() : plat::fs::openWrite(path, plat::fs::WriteMode::Append);
    if (!out.is_open()) {
        MessageOrv2(kErrFunkMikrosOpen, 0);
        return;
    }
    // The line break goes in front of the new text, so a new file does not start with a blank
    // line.
    if (!empty) out << "\r\n";
    out << orvw::fieldText(dialogData->functionText);
    // Flushing first makes errors in the buffered write visible to the test that follows.
    out.flush();
    if (!out) MessageOrv2(kErrFunkMikrosOpen, 0);
}

// ---- label pick lists

void TParWinMikros::ShowIstoriyaMetok(std::int32_t buttonId) {
    // Button 9917 gives 1, the inputs, and 9918 gives 2, the outputs; other ids are ignored. The
    // history files are numbered one lower, 0 and 1, here and in SaveIstoriyaMetok.
    const int n = buttonId - kIdHistoryBase;
    if (n != 1 && n != 2) return;
    const std::vector<std::string> values = orvw::ValueHistoryMenuValues(
        orvw::ReadValueHistory(orvw::ValueHistoryPath(kDlgMikros, n - 1)));
    const pw::HMENU menu = orvw::CreateValueHistoryMenu(values);
    if (!menu) {
        pw::MessageBeep(0xFFFFFFFF);
        return;
    }
    pw::Point at;
    pw::GetCursorPos(&at);
    // TPM_RETURNCMD makes the call answer with the chosen command instead of sending it, so the
    // menu can be destroyed right afterwards.
    const int command =
        pw::TrackPopupMenu(menu, pw::TPM_LEFTBUTTON | pw::TPM_RIGHTBUTTON | pw::TPM_RETURNCMD, at.x,
                           at.y, GetHandle());
    pw::DestroyMenu(menu);
    // The commands run in the order of the values, so the distance from the first command is the
    // index; results outside the list leave the field unchanged.
    const int k = command - orvw::kValueHistoryFirstCommand;
    if (k < 0 || k >= static_cast<int>(values.size())) return;
    pw::SetWindowText(GetDlgItem(n == 1 ? kIdInLabel : kIdOutLabel),
                      values[static_cast<std::size_t>(k)].substr(0, kLabelChars));
}

void TParWinMikros::SaveIstoriyaMetok() {
    for (int n : {1, 2}) {
        // The labels are gathered from the items of the two boxes, not from the text typed in
        // them; a box that is missing or empty is skipped.
        const pw::Control* box = pw::controlOf(GetDlgItem(n == 1 ? kIdInLabel : kIdOutLabel));
        if (!box || box->items.count() == 0) continue;
        const std::string path = orvw::ValueHistoryPath(kDlgMikros, n - 1);
        if (path.empty()) continue;
        // Empty labels and labels the file holds already are not written; a file that cannot
        // be written is passed over.
        for (int i = 0; i < box->items.count(); ++i)
            orvw::RecordValueHistory(path, box->items.at(i).text);
    }
}

// ---- parts

bool TParWinMikros::ChooseChastiMikros(bool forWriting) {
    // True means that the block holds at least one checked part; on a false answer after the
    // dialog the block has been released again.
    if (!dialogData || !dialogData->partData || !rows) return false;
    PartBlockMikros& block = *dialogData->partData;
    // The items are appended below, so those of an earlier choice have to go first.
    block.Release();
    // Separate parts are counted from the lower boundaries of the rows only when several are asked
    // for; a count of 0 becomes 1, so there is something to choose.
    block.partCount = checked(kIdSeveral) ? CountLowerBoundaries(*rows) : 0;
    if (block.partCount == 0) block.partCount = 1;
    std::string item = orvw::orvw2String(kStrPartItem);
    if (!item.empty()) item.pop_back();  // "Обозначение -"
    const bool editing = ORV_EditMacroMode();
    // With 3 parts the items are numbered 1 to 3, all checked normally and all unchecked while a
    // placed macro is edited, where the person has to pick one. A single part is checked in both
    // cases.
    for (std::int32_t k = 1; k <= block.partCount; ++k)
        block.partItems.emplace_back(item + std::to_string(k), !editing || block.partCount == 1);
    // One part leaves nothing to choose, but for writing the dialog is still shown because the
    // comment is entered there.
    if (block.partCount == 1 && !forWriting) return true;
    orvw::ModalDlgPtr<TViborObozMikros> dialog(new TViborObozMikros(&block, forWriting));
    const int result = dialog->Execute();
    dialog.reset();
    const bool any = std::any_of(block.partItems.begin(), block.partItems.end(),
                                 [](const TCheckListItem& i) { return i.IsChecked(); });
    // OK with nothing checked is handled like a cancel.
    if (result == pw::IDOK && any) return true;
    block.Release();
    return false;
}

// The check list is given the block's own items, the same ones that chosenCount and
// ChooseChastiMikros examine, so no copying back is needed.
TViborObozMikros::TViborObozMikros(PartBlockMikros* partData, bool forWriting)
    : TDialogBaza(kDlgViborOboznMikros),
      partData_(partData),
      forWriting_(forWriting),
      parts_(this, kIdParts, partData ? &partData->partItems : nullptr),
      comment_(this, kIdComment, static_cast<int>(kCommentChars) + 1) {
    bindHelp();
    auto& r = responses();
    // Editing a placed part: exactly one part is redrawn.
    r.onEnable(orvw::kIdOk, [this](pw::CommandEnabler& ce) {
        ce.Enable(!ORV_EditMacroMode() || chosenCount() == 1);
    });
    if (partData_) SetTransferBuffer(partData_->partComment);
}

void TViborObozMikros::SetupWindow() {
    TDialogBaza::SetupWindow();
    // The comment belongs to writing, so the field and its label are disabled otherwise. This
    // follows the base setup, when the controls have their windows.
    pw::EnableWindow(GetDlgItem(kIdComment), forWriting_);
    pw::EnableWindow(GetDlgItem(kIdCommentLabel), forWriting_);
}

void TViborObozMikros::CmOk() {
    TDialogBaza::CmOk();
}

int TViborObozMikros::chosenCount() const {
    if (!partData_) return 0;
    return static_cast<int>(std::count_if(partData_->partItems.begin(), partData_->partItems.end(),
                                          [](const TCheckListItem& i) { return i.IsChecked(); }));
}

// ---- designations

TObozMikros::TObozMikros(TComboBoxData* designations)
    : TDialogBaza(kDlgOboznMikros),
      designations_(designations),
      combo_(this, kIdFunction, static_cast<unsigned>(kDesignationChars) + 1, false) {
    bindHelp();
    auto& r = responses();
    combo_.BindCommands(r);
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM wp, pw::LPARAM) -> pw::LRESULT {
        // The message's first parameter is the window that was clicked, so the combo box opens its
        // menu for clicks on itself and not for the rest of the dialog.
        if (static_cast<pw::HWND>(wp) == combo_.GetHandle()) combo_.EvContextMenu();
        return 0;
    });
    r.onCommand(kIdAdd, [this] { CmAdd(); });
    r.onCommand(kIdDelete, [this] { CmDelete(); });
    r.onCommand(kIdDeleteAll, [this] { CmDeleteAll(); });
    r.onEnable(kIdAdd, [this](pw::CommandEnabler& ce) { ce.Enable(!combo_.GetText().empty()); });
    // Deleting needs a selected list entry; text that was merely typed is not enough.
    r.onEnable(kIdDelete, [this](pw::CommandEnabler& ce) { ce.Enable(combo_.GetSelIndex() >= 0); });
    r.onEnable(kIdDeleteAll, [this](pw::CommandEnabler& ce) { ce.Enable(combo_.GetCount() > 0); });
}

void TObozMikros::SetupWindow() {
    TDialogBaza::SetupWindow();
    // Loading waits for the base setup, because the combo box has no window before it.
    if (designations_) combo_.Load(*designations_);
}

void TObozMikros::CmOk() {
    // The list goes back to the caller here, before the base class closes the dialog; a cancel
    // does not pass through this step.
    if (designations_) combo_.Store(*designations_);
    TDialogBaza::CmOk();
}

void TObozMikros::CmAdd() {
    // Adding and deleting one entry are handed to the combo box's own commands, while deleting all
    // clears the list directly.
    combo_.Command(1559);
}

void TObozMikros::CmDelete() {
    combo_.Command(1560);
}

void TObozMikros::CmDeleteAll() {
    combo_.ClearList();
}

// True only when the dialog was closed with OK; a null list is refused before any window opens.
bool ExecOboznMikros(TComboBoxData* designations) {
    if (!designations) return false;
    orvw::ModalDlgPtr<TObozMikros> dialog(new TObozMikros(designations));
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

}  // namespace orvw2
