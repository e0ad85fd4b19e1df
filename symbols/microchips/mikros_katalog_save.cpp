/*
 * Lets the person file the editor's microchip in a catalogue through a dialog that edits a table
 * of contents held in memory and shown as a tree. Tree items carry indices into that table, so the
 * commands append entries or remove items without renumbering anything. Copy, cut and paste work
 * on those indices, and deletions collect record offsets for later. The final write re-reads the
 * file, cuts off its old contents, appends the record, compacts, writes the contents from the tree
 * and then replaces the file. Control returns to the caller with a flag telling whether another
 * catalogue was asked for.
 */
#include "microchips/mikros_katalog_save.h"

#include <algorithm>
#include <optional>

#include "fs/file_ops.h"
#include "microchips/mikros_editor.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/control.h"
#include "win/messages.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

// Limits for typing only; name() and CmRename cut the texts again to the sizes of the entry's
// fields.
constexpr int kNameLimit = 47, kCommentLimit = 127;

}  // namespace

bool SaveMikrosToKatalog(TParWinMikros* editor) {
    if (!editor || !editor->dialogData) return false;
    DataParWinMikros& data = *editor->dialogData;
    const std::string& path = editor->writeKatalogPath;
    // A catalogue is created just when none exists at the path, so an existing file that fails to
    // open is not overwritten by a new one.
    if (!plat::fs::exists(path) && !CreateKatalogMikros(path)) return false;
    KatalogMikros katalog;
    if (!OpenKatalogFile(path, katalog)) return false;
    if (!CheckSpaceKatalog(path, katalog.size)) return false;

    TDataSaveKatMikros request;
    // Apart from the path, the request mostly borrows: the parts, designations and function text
    // stay in the editor's data, which has to outlive the dialog.
    request.path = path;
    request.parts = data.partData;
    request.designations = &data.designations;
    request.functionText = data.functionText;
    request.extraMode = editor->ExtraModeMikros();
    request.oglavOffset = katalog.oglavOffset;
    request.defaultNames = data.saveData ? data.saveData->words[kDefaultNames] : 0;
    // The dialog holds pointers to two locals, the request and the opened contents, so it is
    // destroyed before the function returns.
    orvw::ModalDlgPtr<TMikKatalogS> dialog(
        new TMikKatalogS(&request, &katalog.oglav, editor->rows));
    dialog->Execute();
    dialog.reset();
    // The flag set by CmAnother decides the answer; neither the dialog result nor the success of
    // the write takes part in it.
    return request.another != 0;
}

TMikKatalogS::TMikKatalogS(TDataSaveKatMikros* request, OglavKatMikros* oglav, MikrosRows* rows)
    : TDialogBaza(kDlgMikKatalogS),
      tree_(this, orvw::kIdTreeControl),
      oglav_(oglav),
      rows_(rows),
      request_(request),
      nameEdit_(this, kIdKatName, kNameLimit),
      sectionCommentEdit_(this, kIdKatSectionComment, kCommentLimit),
      symbolCommentEdit_(this, kIdKatSymbolComment, kCommentLimit),
      changesOnly_(this, kIdKatChangesOnly) {
    deleted_.reserve(5);
    bindHelp();
    auto& r = responses();
    // The menu's choose command leads to the same write as OK, and the other menu entries share
    // handlers with their buttons.
    r.onCommand(kIdKatMenuChoose, [this] { WriteKatalogMikros(); });
    for (int id : {kIdKatNewSection, kIdKatMenuNewSection})
        r.onCommand(id, [this] { CmNewSection(); });
    for (int id : {kIdKatRename, kIdKatMenuRename}) r.onCommand(id, [this] { CmRename(); });
    for (int id : {kIdKatCopy, kIdKatMenuCopy}) r.onCommand(id, [this] { CmCopy(); });
    for (int id : {kIdKatPaste, kIdKatMenuPaste}) r.onCommand(id, [this] { CmPaste(); });
    for (int id : {kIdKatCut, kIdKatMenuCut}) r.onCommand(id, [this] { CmCutDelete(true); });
    for (int id : {kIdKatDelete, kIdKatMenuDelete}) r.onCommand(id, [this] { CmCutDelete(false); });
    for (int id : {kIdKatAnother, kIdKatMenuAnother}) r.onCommand(id, [this] { CmAnother(); });
    r.onNotify(orvw::kIdTreeControl, pw::TVN_SELCHANGING,
               [this](pw::NMHDR& hdr) { return TvnSelChanging(hdr); });
    r.onNotify(orvw::kIdTreeControl, pw::TVN_ITEMEXPANDING,
               [this](pw::NMHDR& hdr) { return KatalogTree::RefuseTopCollapse(hdr, top_); });
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM, pw::LPARAM) -> pw::LRESULT {
        EvContextMenu();
        return 0;
    });
    // Enabling of the controls is wired here, while the menu entries are greyed in EvContextMenu;
    // both ask commandEnabled, so a rule changes in one place. The id is captured by value because
    // the loop variable is gone when the enabler runs.
    for (int id : {orvw::kIdOk, int(kIdKatNewSection), int(kIdKatRename), int(kIdKatCopy),
                   int(kIdKatPaste), int(kIdKatCut), int(kIdKatDelete), int(kIdKatChangesOnly)})
        r.onEnable(id, [this, id](pw::CommandEnabler& ce) { ce.Enable(commandEnabled(id)); });
}

TMikKatalogS::~TMikKatalogS() {
    // The menu is loaded in SetupWindow, so it is still zero if the window was not set up.
    if (menu_) pw::DestroyMenu(menu_);
}

void TMikKatalogS::SetupWindow() {
    TDialogBaza::SetupWindow();
    SetCaption(KatalogCaption(request_->path));
    menu_ = pw::LoadMenu(kModule, kMenuMikKatalogS);
    // Fill supplies top_, which selectedItem, isTop and parentForNew rely on; before this line it
    // is 0.
    top_ = tree_.Fill(*oglav_);
    if (request_->defaultNames && request_->designations)
        nameEdit_.SetText(request_->designations->GetSelString());
    sectionCommentEdit_.SetText(orvw::orvw2String(kStrKatalogMikros));
    if (request_->parts) symbolCommentEdit_.SetText(orvw::fieldText(request_->parts->partComment));
}

// A selection that no longer names an existing item falls back to the top item, so callers get a
// usable place after a removal.
pw::HTREEITEM TMikKatalogS::selectedItem() const {
    const pw::TreeItems* it = items();
    return it && it->find(it->selected) ? it->selected : top_;
}

// The item's data is its index in the table of contents. Removing an item leaves its entry in
// place, and new entries go to the end, so the indices of the remaining items stay valid while the
// dialog is edited.
TOglavKatMikros* TMikKatalogS::entryOf(pw::HTREEITEM item) const {
    const pw::TreeItems* it = items();
    const pw::TreeItems::Item* found = it ? it->find(item) : nullptr;
    if (!found || isTop(item)) return nullptr;
    const auto index = static_cast<int>(found->data);
    return index >= 0 && index < oglav_->GetItemsInContainer() ? &(*oglav_)[index] : nullptr;
}

std::string TMikKatalogS::name() const {
    return nameEdit_.GetText().substr(0, kOglavNameChars);
}

bool TMikKatalogS::changesOnly() const {
    return changesOnly_.GetCheck() == pw::BST_CHECKED;
}

// Takes button and menu ids alike; the handlers for new section, rename, copy and delete call it
// again before acting. An id without a case, such as the one for another catalogue, is enabled.
bool TMikKatalogS::commandEnabled(int id) const {
    const pw::HTREEITEM sel = selectedItem();
    const pw::TreeItems* it = items();
    // An item with children is not a leaf, so a filled section cannot be copied, cut or deleted
    // until it has been emptied; an empty section can.
    const bool leaf = it && it->children(sel).empty() && !isTop(sel);
    switch (id) {
        case orvw::kIdOk:
        case kIdKatMenuChoose:
            // Storing a new symbol needs a name, but saving just the reorganisation does not.
            return !name().empty() || changesOnly();
        case kIdKatNewSection:
        case kIdKatMenuNewSection:
            return !name().empty();
        case kIdKatRename:
        case kIdKatMenuRename:
            return !name().empty() && !isTop(sel);
        case kIdKatCopy:
        case kIdKatMenuCopy:
        case kIdKatCut:
        case kIdKatMenuCut:
        case kIdKatDelete:
        case kIdKatMenuDelete:
            return leaf;
        case kIdKatPaste:
        case kIdKatMenuPaste:
            return clipValid_;
        case kIdKatChangesOnly:
            return modified_;
        default:
            return true;
    }
}

// With a symbol selected, the new item becomes its sibling; with a section selected, its child.
pw::HTREEITEM TMikKatalogS::parentForNew() const {
    const pw::HTREEITEM sel = selectedItem();
    const TOglavKatMikros* e = entryOf(sel);
    if (!e) return top_;
    if (IsSectionEntry(*e)) return sel;
    const pw::TreeItems::Item* found = items()->find(sel);
    return found && found->parent ? found->parent : top_;
}

pw::HTREEITEM TMikKatalogS::insertItem(std::int32_t index, std::int32_t image) {
    pw::TreeItems* it = items();
    if (!it) return 0;
    const pw::HTREEITEM parent = parentForNew();
    // TVI_SORT places the item by name among its siblings, so its position in the tree says
    // nothing about its index, which travels as the item's data.
    const pw::HTREEITEM item = it->insert(
        parent, pw::TVI_SORT, std::string(orvw::fieldText((*oglav_)[index].name)), index);
    if (pw::TreeItems::Item* found = it->find(item)) found->image = found->selectedImage = image;
    // The parent is opened so that the new item can be seen.
    if (pw::TreeItems::Item* p = it->find(parent)) p->expanded = true;
    return item;
}

// The entry has to be in the table before its item is made, because insertItem reads the name
// through the index. With 4 entries present, the new one gets index 4. The kind serves as the
// item's image number as well.
std::int32_t TMikKatalogS::AddOglavKatalog(std::int32_t kind) {
    const std::string comment =
        (kind == kOglavSection ? sectionCommentEdit_ : symbolCommentEdit_).GetText();
    oglav_->Add(MakeOglavEntry(name(), comment));
    const std::int32_t index = oglav_->GetItemsInContainer() - 1;
    insertItem(index, kind);
    return index;
}

void TMikKatalogS::CmNewSection() {
    if (!commandEnabled(kIdKatNewSection)) return;
    AddOglavKatalog(kOglavSection);
    modified_ = true;
}

void TMikKatalogS::CmRename() {
    if (!commandEnabled(kIdKatRename)) return;
    const pw::HTREEITEM sel = selectedItem();
    TOglavKatMikros* e = entryOf(sel);
    if (!e) return;
    orvw::setFieldText(e->name, name(), kOglavNameChars);
    // The comment comes from the section comment field for symbols too, since showComment puts the
    // selected entry's comment there whatever its kind.
    orvw::setFieldText(e->comment, sectionCommentEdit_.GetText(), kOglavCommentChars);
    // The item keeps its place among its siblings.
    if (pw::TreeItems::Item* found = items()->find(sel))
        found->text = std::string(orvw::fieldText(e->name));
    modified_ = true;
}

// Remembers the index and not the contents, so an entry renamed after being copied is pasted under
// its new name. Nothing is marked as modified yet.
void TMikKatalogS::CmCopy() {
    if (!commandEnabled(kIdKatCopy)) return;
    const pw::TreeItems::Item* found = items()->find(selectedItem());
    if (!found) return;
    clipIndex_ = static_cast<std::int32_t>(found->data);
    clipValid_ = true;
}

// Cut is a delete that also fills the clipboard, which is why one enabling check serves both.
void TMikKatalogS::CmCutDelete(bool cut) {
    if (!commandEnabled(kIdKatDelete)) return;
    pw::TreeItems* it = items();
    const pw::HTREEITEM sel = selectedItem();
    const pw::TreeItems::Item* found = it->find(sel);
    const TOglavKatMikros* e = entryOf(sel);
    if (!found || !e) return;
    // Index and parent are taken out now, because `found` points into the item that is about to be
    // removed.
    const auto index = static_cast<std::int32_t>(found->data);
    const pw::HTREEITEM parent = found->parent;
    // An entry whose record is not in the file has nothing to remove.
    if (!IsSectionEntry(*e) && e->offset != kNoRecord) {
        const auto offset = static_cast<std::uint32_t>(e->offset);
        // Inserting at the upper bound keeps the list ascending: 200 put into {100, 300} gives
        // {100, 200, 300}. Pasted entries share their source's offset, so the same offset can be
        // entered twice.
        deleted_.insert(std::upper_bound(deleted_.begin(), deleted_.end(), offset), offset);
    }
    // The item goes; its entry stays in the table of contents for the compaction.
    it->remove(sel);
    // If the selection went with the item, it moves to the parent and the comment field is brought
    // into line with it.
    if (!it->find(it->selected)) {
        it->selected = parent ? parent : top_;
        showComment(it->selected);
    }
    if (cut) {
        clipIndex_ = index;
        clipValid_ = true;
    }
    modified_ = true;
}

// Works for a cut entry as well, since the entry stays in the table after its item is gone. The
// range check guards the index before it is used.
void TMikKatalogS::CmPaste() {
    if (!clipValid_ || clipIndex_ < 0 || clipIndex_ >= oglav_->GetItemsInContainer()) return;
    // A copy is taken, not a reference, so that Add may enlarge the table without disturbing the
    // source. The new entry gets the same record offset; no record is duplicated.
    const TOglavKatMikros clip = (*oglav_)[clipIndex_];
    oglav_->Add(
        MakeOglavEntry(orvw::fieldText(clip.name), orvw::fieldText(clip.comment), clip.offset));
    const std::int32_t index = oglav_->GetItemsInContainer() - 1;
    insertItem(index, IsSectionEntry(clip) ? kOglavSection : kOglavSymbol);
    modified_ = true;
}

void TMikKatalogS::CmAnother() {
    // The answer 0 stays in the dialog, 1 saves first, and anything else leaves without saving.
    // The preset 2 applies when there is neither a name nor a change to lose.
    std::int32_t answer = 2;
    if (!name().empty() || modified_) {
        answer = orvw::ExecuteParWin(kDlgMikKatalogAnother);
        if (answer == 0) return;
    }
    request_->another = 1;
    if (answer == 1) {
        // Without a name there is no new symbol to store, and this point is reached only because
        // something was modified. Checking the changes-only box lets the write pass its opening
        // guard.
        if (name().empty()) {
            const std::string question = orvw::orvw2String(kStrAskYesNoSaveNoName);
            if (!orvw::ShowYesNo(question.c_str(), nullptr, nullptr)) return;
            if (modified_) changesOnly_.Check();
        }
        WriteKatalogMikros();
        return;
    }
    CloseWindow(pw::IDCANCEL);
}

// The result is indexed like the table of contents: with 5 entries and the item of entry 2
// removed, it is true, true, false, true, true. A negative index turns into a huge unsigned number
// and fails the bounds test.
std::vector<bool> TMikKatalogS::liveEntries() const {
    std::vector<bool> live(static_cast<std::size_t>(oglav_->GetItemsInContainer()), false);
    if (const pw::TreeItems* it = items())
        for (const pw::HTREEITEM h : it->walk(false)) {
            const auto index = static_cast<std::size_t>(it->find(h)->data);
            if (!isTop(h) && index < live.size()) live[index] = true;
        }
    return live;
}

void TMikKatalogS::WriteKatalogMikros() {
    if (name().empty() && !changesOnly()) return;
    const std::string& path = request_->path;
    // Before any change the catalogue as it is goes to its backup; without it nothing changes.
    if (!BackupKatalog(path)) {
        ErrorWriteKatalog();
        CloseWindow(pw::IDOK);
        return;
    }
    // The file must still be the one the dialog opened.
    const std::optional<std::string> bytes = plat::fs::readFile(path);
    KatalogMikros now;
    KatalogImage image;
    // The test of `bytes` comes first, so an unreadable file is not dereferenced. A contents
    // offset other than the one seen at opening stops the write.
    bool ok = bytes && ParseKatalogMikros(*bytes, now) == KatalogStatus::Ok &&
              now.oglavOffset == request_->oglavOffset;
    if (ok) {
        image.bytes = *bytes;
        // Cutting at the contents offset makes the new record start exactly there, which is why
        // that offset can be given to the entry before the record is written.
        ok = TruncKatalog(image, request_->oglavOffset);
    }
    if (ok && !changesOnly()) {
        const std::int32_t index = AddOglavKatalog(kOglavSymbol);
        (*oglav_)[index].offset = request_->oglavOffset;
        // Stands in for a missing function text; missing designations, rows and parts are likewise
        // replaced by empty values.
        static const char kNoFunction[12] = {};
        const pw::TComboBoxData none;
        const MikrosRecord record = MakeMikrosRecord(
            request_->extraMode,
            request_->functionText ? *reinterpret_cast<const char(*)[12]>(request_->functionText)
                                   : kNoFunction,
            request_->designations ? *request_->designations : none, rows_ ? *rows_ : MikrosRows(),
            request_->parts ? request_->parts->partItems : std::vector<pw::TCheckListItem>());
        // The record must land at the offset already noted in its entry; any other answer counts
        // as failure.
        ok = WriteMikrosRecord(image, record) == request_->oglavOffset;
    }
    // Compaction follows the append, so the new entry already has its tree item and counts as
    // live. It precedes the contents, whose position depends on the compacted size.
    if (ok && !deleted_.empty()) ok = CompactKatalog(image, deleted_, *oglav_, liveEntries());
    if (ok) {
        // The size is taken before the contents are appended. With the old contents at 5000, a
        // 700-byte record and no deletions, the new contents begin at 5700.
        const std::int32_t oglavOffset = image.size();
        SetOglavOffset(image, oglavOffset);
        std::int32_t level = 0;
        WriteOglavKatalog(image, *items(), top_, *oglav_, level);
        ok = ReplaceKatalog(path, image);
        // The remembered offset moves on only after the file has really been replaced.
        if (ok) request_->oglavOffset = oglavOffset;
    }
    if (!ok) ErrorWriteKatalog();
    // The dialog closes after a failure too; by then the table in memory may already hold the new
    // entry.
    CloseWindow(pw::IDOK);
}

void TMikKatalogS::EvContextMenu() {
    const pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (!popup) return;
    // Depends on the menu ids being consecutive, 1520 to 1527; an id outside that run would not be
    // greyed.
    for (int id = kIdKatMenuChoose; id <= kIdKatMenuAnother; ++id)
        pw::EnableMenuItem(
            popup, id, pw::MF_BYCOMMAND | (commandEnabled(id) ? pw::MF_ENABLED : pw::MF_GRAYED));
    pw::Point at;
    pw::GetCursorPos(&at);
    // No TPM_RETURNCMD is passed, so the choice arrives as a command message and reaches the
    // handlers bound in the constructor.
    pw::TrackPopupMenu(popup, pw::TPM_LEFTBUTTON | pw::TPM_RIGHTBUTTON, at.x, at.y, GetHandle());
}

void TMikKatalogS::showComment(pw::HTREEITEM item) {
    const TOglavKatMikros* e = entryOf(item);
    sectionCommentEdit_.SetText(e ? std::string(orvw::fieldText(e->comment))
                                  : orvw::orvw2String(kStrKatalogMikros));
}

pw::LRESULT TMikKatalogS::TvnSelChanging(pw::NMHDR& hdr) {
    // This notification comes before the selection changes, so the new item is read from the
    // message and not from selectedItem(). Returning 0 permits the change.
    showComment(reinterpret_cast<pw::NMTREEVIEW&>(hdr).itemNew);
    return 0;
}

}  // namespace orvw2
