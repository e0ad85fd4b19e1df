/*
 * Lets the person pick a symbol of a catalogue file and loads its record into the microchip
 * editor. ReadMikrosFromKatalog opens the catalogue and runs TMikKatalogL modally over its table
 * of contents. The dialog does not touch the editor: it hands back the record offset, the comment
 * and the wish for another catalogue through pointers to its caller's variables, which must
 * outlive it. The record is then read afresh from the file and merged by ReadRecordIntoEditor. For
 * the preview the dialog reads records in the same way, one for each symbol shown.
 */
#include "microchips/mikros_katalog_read.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "common/dialog_controls.h"
#include "dialogs/file_choosers.h"
#include "microchips/draw_mikros.h"
#include "microchips/mikros_editor.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "sheets/katalog_settings.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

// The microchip page of the catalogue settings and the index of its folder.
constexpr std::int32_t kMikrosSettingsPage = 1016;
constexpr std::int32_t kMikrosFolderIndex = 2;
constexpr std::size_t kFolderBuffer = 512;

std::string text(int id) {
    return orvw::orvw2String(id);
}

// An id of 0 leaves a part out: prefix and suffix become empty texts, while the name is passed as
// a null pointer.
bool ask(int prefix, int name, int suffix) {
    const std::string p = prefix ? text(prefix) : std::string();
    const std::string n = name ? text(name) : std::string();
    const std::string s = suffix ? text(suffix) : std::string();
    return orvw::ShowYesNo(p.c_str(), name ? n.c_str() : nullptr, s.c_str());
}

// Shows what a failed read of the catalogue found.
void readFailed(KatalogStatus status) {
    ORV_MessageOrv(text(KatalogRecordError(status)).c_str(), 0);
}

}  // namespace

bool ReadRecordIntoEditor(TParWinMikros* editor, const MikrosRecord& record, bool add) {
    DataParWinMikros& data = *editor->dialogData;
    // Adding keeps what the editor holds, replacing clears it first. The extra mode applies to the
    // whole microchip, so rows of two modes cannot be mixed: if they differ, the person either
    // agrees to replace everything or the function returns before anything has changed.
    bool replace = !add;
    const bool hasRows = editor->rows && !editor->rows->IsEmpty();
    if (add && hasRows && record.extraMode != editor->ExtraModeMikros()) {
        if (!ask(kStrAddExtraPrefix, kStrAddExtraName, kStrAddExtraSuffix)) return false;
        replace = true;
    }
    if (replace) {
        editor->ClearStrokiMikros();
        data.designations.Clear();
        editor->ShowDesignationMikros("");
    }
    editor->SetExtraModeMikros(record.extraMode);

    const std::string function(orvw::fieldText(record.functionText));
    const std::string current = editor->FunctionTextMikros();
    // The question comes up only when adding would overwrite a different, non-empty text; a
    // refusal keeps the editor's text and the merge goes on.
    if (replace || current.empty() || current == function ||
        ask(kStrAddFunctionPrefix, 0, kStrAddFunctionSuffix)) {
        editor->SetFunctionTextMikros(function);
    }

    // The current selection is read before the list is extended, since the choice depends on what
    // the editor had selected.
    const std::string selected = data.designations.GetSelString();
    const bool takeDesignation = replace || selected.empty() || selected == record.current ||
                                 ask(kStrAddDesignationPrefix, 0, kStrAddDesignationSuffix);
    // Designations already listed are not repeated: a list of A, B and a record with B, C give A,
    // B, C. The names are added even when the person keeps the old selection.
    for (const std::string& d : record.designations) {
        const auto& have = data.designations.GetStrings();
        if (std::find(have.begin(), have.end(), d) == have.end()) data.designations.AddString(d);
    }
    if (takeDesignation) {
        data.designations.SelectString(record.current);
        editor->ShowDesignationMikros(record.current);
    }

    const int n = record.rows.GetItemsInContainer();
    // The second argument is true for the final row only; a record without rows makes no call at
    // all.
    for (int i = 0; i < n; ++i) editor->AppendRowMikros(record.rows[i], i == n - 1);
    return true;
}

// True is answered only when the dialog was left through CmAnother. A chosen symbol, a cancelled
// dialog and a failed read all give false.
bool ReadMikrosFromKatalog(TParWinMikros* editor) {
    if (!editor || !editor->dialogData || !editor->dialogData->readData) return false;
    DataParWinMikros& data = *editor->dialogData;
    KatalogMikros katalog;
    if (!OpenKatalogFile(editor->readPath, katalog)) return false;
    std::uint8_t another = 0;
    // Starts at the contents offset, where no record can lie; CmOk replaces it before the dialog
    // closes with IDOK.
    std::int32_t recordOffset = katalog.oglavOffset;
    char comment[TMikKatalogL::kCommentOutSize] = {};
    orvw::ModalDlgPtr<TMikKatalogL> dialog(new TMikKatalogL(&katalog.oglav, data.readData,
                                                            &recordOffset, editor->readPath,
                                                            comment, &another, editor->style));
    const int answer = dialog->Execute();
    dialog.reset();
    if (answer != pw::IDOK) return another != 0;

    // The record is read whole before the editor is touched: a file that no longer reads
    // leaves the editor as it was.
    MikrosRecord record;
    const KatalogStatus status = ReadKatalogRecord(editor->readPath, recordOffset, record);
    if (status != KatalogStatus::Ok) {
        readFailed(status);
        return another != 0;
    }
    if (!ReadRecordIntoEditor(editor, record, data.readData->addToCurrent != 0)) return false;
    if (data.partData) orvw::setFieldText(data.partData->partComment, comment);
    return another != 0;
}

TMikKatalogL::TMikKatalogL(OglavKatMikros* oglav, MikrosReadData* settings,
                           std::int32_t* recordOffset, std::string path, char* commentOut,
                           std::uint8_t* another, const orvw::StilData* style)
    : TDialogBaza(kDlgMikKatalogL),
      another_(another),
      commentOut_(commentOut),
      tree_(this, orvw::kIdTreeControl),
      path_(std::move(path)),
      oglav_(oglav),
      settings_(settings),
      recordOffset_(recordOffset),
      style_(style),
      comment_(this, kIdKatLComment),
      folder_(this, kIdKatLFolder) {
    bindHelp();
    auto& r = responses();
    // The menu command and OK both end in CmOk, but only OK is covered by the enabler below, so
    // CmOk tests the selection again itself.
    r.onCommand(kIdKatLMenuChoose, [this] { CmOk(); });
    r.onCommand(kIdKatLBrowse, [this] { CmBrowse(); });
    r.onCommand(kIdKatLSettings, [this] { CmSettings(); });
    r.onCommand(kIdKatLStore, [this] { storeSettings(); });
    for (int id : {kIdKatLAnother, kIdKatLMenuAnother}) r.onCommand(id, [this] { CmAnother(); });
    r.onCommand(kIdKatLPreview, [this] { CmPreview(); });
    r.onNotify(orvw::kIdTreeControl, pw::TVN_SELCHANGING,
               [this](pw::NMHDR& hdr) { return TvnSelChanging(hdr); });
    r.onNotify(orvw::kIdTreeControl, pw::TVN_ITEMEXPANDING,
               [this](pw::NMHDR& hdr) { return KatalogTree::RefuseTopCollapse(hdr, top_); });
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM, pw::LPARAM) -> pw::LRESULT {
        EvContextMenu();
        return 0;
    });
    r.onEnable(orvw::kIdOk, [this](pw::CommandEnabler& ce) { ce.Enable(chooseEnabled()); });
}

TMikKatalogL::~TMikKatalogL() {
    // The popup used by EvContextMenu is a submenu of this menu and is destroyed with it.
    if (menu_) pw::DestroyMenu(menu_);
}

void TMikKatalogL::SetupWindow() {
    TDialogBaza::SetupWindow();
    SetCaption(KatalogCaption(path_));
    menu_ = pw::LoadMenu(kModule, kMenuMikKatalogL);
    top_ = tree_.Fill(*oglav_);
    // The top item is selected at first and has no entry, so the comment field shows the
    // catalogue's title, as showItem does for it later.
    comment_.SetText(text(kStrKatalogMikros));
    if (settings_) {
        folder_.SetText(orvw::fieldText(settings_->folder));
        pw::SendMessage(GetDlgItem(kIdKatLAdd), pw::BM_SETCHECK,
                        settings_->addToCurrent ? pw::BST_CHECKED : pw::BST_UNCHECKED);
        pw::SendMessage(GetDlgItem(kIdKatLPreview), pw::BM_SETCHECK,
                        settings_->preview ? pw::BST_CHECKED : pw::BST_UNCHECKED);
    }
    char sys[1024] = {};
    ORV_GetPathSysFileOrv(sys);
    // Without a system file path the catalogue settings cannot be opened from here.
    if (!sys[0]) pw::EnableWindow(GetDlgItem(kIdKatLSettings), false);
}

void TMikKatalogL::EvShowWindow(bool show, pw::UINT status) {
    TDialogBaza::EvShowWindow(show, status);
    // The preview window follows its check box once the dialog is shown.
    if (show) pw::PostMessage(GetHandle(), pw::WM_COMMAND, kIdKatLPreview, 0);
}

// Falls back to the top item when the stored selection is no longer an item of the tree, so
// callers need no separate test for "nothing selected".
pw::HTREEITEM TMikKatalogL::selectedItem() const {
    const pw::TreeItems* it = items();
    return it && it->find(it->selected) ? it->selected : top_;
}

// Null for the top item, an unknown item or an index outside the contents. The pointer leads into
// the caller's table of contents and is not owned here.
const TOglavKatMikros* TMikKatalogL::entryOf(pw::HTREEITEM item) const {
    const pw::TreeItems* it = items();
    const pw::TreeItems::Item* found = it ? it->find(item) : nullptr;
    if (!found || item == top_) return nullptr;
    const auto index = static_cast<int>(found->data);
    return index >= 0 && index < oglav_->GetItemsInContainer() ? &(*oglav_)[index] : nullptr;
}

// A symbol without children can be chosen. entryOf is non-null only if the tree exists, so items()
// may be used without a further test. An entry with offset kNoRecord passes too; its read then
// fails with BadRecord, and the editor stays as it was.
bool TMikKatalogL::chooseEnabled() const {
    const pw::HTREEITEM sel = selectedItem();
    const TOglavKatMikros* e = entryOf(sel);
    return e && !IsSectionEntry(*e) && items()->children(sel).empty();
}

// Every result is written before the window closes, because the caller reads them as soon as
// Execute returns. Without a symbol selected nothing happens and the dialog stays open.
void TMikKatalogL::CmOk() {
    if (!chooseEnabled()) return;
    *recordOffset_ = entryOf(selectedItem())->offset;
    storeSettings();
    if (commentOut_) {
        const std::string c = comment_.GetText();
        const std::size_t n = std::min(c.size(), kCommentOutSize - 1);
        std::memcpy(commentOut_, c.data(), n);
        commentOut_[n] = 0;
    }
    CloseWindow(pw::IDOK);
}

// Writes straight into the caller's settings, so what was stored with the button remains even if
// the dialog is cancelled afterwards.
void TMikKatalogL::storeSettings() {
    if (!settings_) return;
    // The whole folder field is kept: a long folder path is never cut short.
    orvw::setFieldText(settings_->folder, folder_.GetText());
    settings_->addToCurrent = IsChecked(*this, kIdKatLAdd) ? 1 : 0;
    settings_->preview = IsChecked(*this, kIdKatLPreview) ? 1 : 0;
}

void TMikKatalogL::CmBrowse() {
    char folder[kFolderBuffer] = {};
    // The buffer is zero-filled and at most 509 of its 512 bytes are copied, so the text handed to
    // the folder chooser is terminated.
    const std::string now = folder_.GetText().substr(0, kFolderBuffer - 3);
    std::memcpy(folder, now.data(), now.size());
    if (orvw::BrowseFolderDlg(GetHandle(), kStrChooseMikrosFolder, folder)) folder_.SetText(folder);
}

void TMikKatalogL::CmSettings() {
    if (orvw::SetParamKatalog(kMikrosSettingsPage))
        folder_.SetText(ORV_GetPathParamKat(kMikrosFolderIndex));
}

// The flag must be set before closing: the dialog answers IDCANCEL here as for a plain cancel, and
// only the flag tells the two apart.
void TMikKatalogL::CmAnother() {
    if (another_) *another_ = 1;
    CloseWindow(pw::IDCANCEL);
}

void TMikKatalogL::CmPreview() {
    if (!IsChecked(*this, kIdKatLPreview)) {
        clearPreview();
        preview_.Show(false, 0, kDlgMikKatalogL);
        return;
    }
    // The window is opened before the drawing, so that showItem has somewhere to draw the current
    // symbol. An item with children is a section and leaves the preview empty.
    preview_.Show(true, GetDlgItem(kIdKatLPreview), kDlgMikKatalogL);
    const pw::HTREEITEM sel = selectedItem();
    if (items() && items()->children(sel).empty())
        showItem(sel);
    else
        clearPreview();
}

void TMikKatalogL::clearPreview() {
    // A window this dialog did not open (the editor's own preview) is left alone.
    if (preview_.open() || preview_.group()) preview_.Redraw(nullptr);
}

// The comment is updated even when the preview is off; the record is read from the file only when
// there is something to draw. A failed read clears the old drawing before the message, so the
// previous symbol does not stay visible under the new comment.
void TMikKatalogL::showItem(pw::HTREEITEM item) {
    const TOglavKatMikros* e = entryOf(item);
    comment_.SetText(e ? std::string(orvw::fieldText(e->comment)) : text(kStrKatalogMikros));
    if (!e || IsSectionEntry(*e) || !IsChecked(*this, kIdKatLPreview) || !style_) {
        clearPreview();
        return;
    }
    MikrosRecord record;
    const KatalogStatus status = ReadKatalogRecord(path_, e->offset, record);
    if (status != KatalogStatus::Ok) {
        clearPreview();
        readFailed(status);
        return;
    }
    const std::string function(orvw::fieldText(record.functionText));
    preview_.Redraw([&] {
        std::int32_t row = 0;
        DrawMikros(record.rows, function.c_str(), "", record.extraMode, 0, row, *style_);
    });
}

void TMikKatalogL::EvContextMenu() {
    const pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (!popup) return;
    // The state is set each time just before the menu appears, since the selection may have
    // changed since the last time.
    pw::EnableMenuItem(popup, kIdKatLMenuChoose,
                       pw::MF_BYCOMMAND | (chooseEnabled() ? pw::MF_ENABLED : pw::MF_GRAYED));
    orvw::TrackMenuAtCursor(popup, GetHandle());
}

// The notification arrives before the selection moves, so the new item is taken from the message;
// selectedItem() would still give the old one. Returning 0 lets the change go ahead.
pw::LRESULT TMikKatalogL::TvnSelChanging(pw::NMHDR& hdr) {
    showItem(reinterpret_cast<pw::NMTREEVIEW&>(hdr).itemNew);
    return 0;
}

}  // namespace orvw2
