/*
 * Lets the user pick a microchip from a catalogue, a fragment library or a fragment file and
 * places it on the drawing, over and over until the dialog is cancelled or a drawing result ends
 * the loop. The number `view` steers everything: 1 lists catalogue files, 2 shows the opened
 * catalogue as a tree, 3 lists libraries, 4 lists fragment files. The choices and the catalogue's
 * contents belong to the loop, not to the dialog, so a new dialog object resumes where the last
 * one closed. View 2 is reached by opening a catalogue from view 1, which fills the contents that
 * the tree items index.
 */
#include "microchips/mikros_katalog_draw.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/creator_engine.h"
#include "common/dialog_controls.h"
#include "common/library_messages.h"
#include "dialogs/file_choosers.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "microchips/designation_choice.h"
#include "microchips/draw_mikros.h"
#include "microchips/mikros_stored_draw.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "records.h"
#include "sheets/katalog_settings.h"
#include "sheets/style_sheets.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "text/letter_case.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr std::int32_t kKatalogId = 1401;
constexpr std::int32_t kMikrosSettingsPage = 1016;
constexpr std::int32_t kMikrosFolderIndex = 2;
constexpr std::size_t kFolderBuffer = 512;
constexpr std::size_t kFileNameChars = 255;
constexpr double kSlideTextHeight = 5.0, kSlideTextWidth = 1.0;
// The drawing results that can end the loop in runKatalog; any other value brings the dialog back.
constexpr std::uint32_t kNothingPlaced = 0, kPlacedLast = 1;

std::string text(int id) {
    return orvw::orvw2String(id);
}

// An empty folder stays empty, so that joining a file name to it does not produce a path from the
// drive's root. "C:\Lib" becomes "C:\Lib\", and "C:\Lib\" is left as it is.
std::string withBackslash(std::string folder) {
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

// View 2 falls through to the catalogue pattern: the hidden list behind the tree still holds
// catalogue files.
int patternOf(std::int32_t view) {
    return view == 4   ? kStrFragmentsPattern
           : view == 3 ? kStrFragmentLibraryPattern
                       : kStrMikrosKatalogPattern;
}

void drawSlide(std::int32_t, std::uint32_t, const char*) {
    const std::string t = text(kStrKatalogMikros);
    Text(0, 0, 0, kSlideTextHeight, kSlideTextWidth, 0, t.c_str());
}

// `data` and `contents` are declared outside the loop because the dialog only keeps pointers to
// them; they carry the folder, view, selection and check boxes from one showing to the next. The
// host's preview setting therefore counts for the first showing only.
void runKatalog(const CreatorRow&) {
    TDataOtrisMikKatalog data;
    data.view = 1;
    data.preview = ORV_GetParDataOrvw()->parParamWnd.showGraphics ? 1 : 0;
    const char* folder = ORV_GetPathParamKat(kMikrosFolderIndex);
    data.folder = folder ? folder : "";
    OglavKatMikros contents{100, 0, 50};
    for (;;) {
        int answer;
        {
            orvw::ModalDlgPtr<TOtrisMikKatalog> dlg(new TOtrisMikKatalog(&contents, &data));
            answer = dlg->Execute();
        }
        if (answer != pw::IDOK) break;
        // 2 matches neither ending below, so when no drawing call is made the dialog simply
        // returns, even with exitAfter set.
        std::uint32_t result = 2;
        const bool exitAfter = data.exitAfterDrawing != 0;
        // In view 2 `selected` is an index into `contents`; in the list views it is a line number
        // and the file path alone is used.
        if (data.view == 2 && data.selected >= 0 && data.selected < contents.GetItemsInContainer())
            result = DrawOboznMikrosKatalog(data.file, contents[data.selected].offset, exitAfter);
        else if (data.view == 3)
            result = ChooseFragmentMikros(data.cycleFromLibrary != 0, data.file, exitAfter);
        else if (data.view == 4)
            result = DrawFragmentMikros(data.file, exitAfter);
        if (result == kNothingPlaced) break;
        // Result 1 ends the loop only together with exitAfter; without it the user gets the dialog
        // again for the next symbol.
        if (result == kPlacedLast && exitAfter) break;
    }
}

// clang-format off
constexpr CreatorRow kRows[] = {
    {.id = kKatalogId,
     .form = CreatorForm::Own,
     .recordSize = 0,
     .draw = drawSlide,
     .hasSlide = true,
     .run = runKatalog},
};
// clang-format on

}  // namespace

template struct CreatorFamily<kRows>;

// Runs the same loop directly, for callers that do not go through the creator's row.
void CreateFantomKatalogMikros() {
    runKatalog(kRows[0]);
}

// Binds the controls to their handlers. Neither pointer is owned, and both objects must outlive
// the dialog.
TOtrisMikKatalog::TOtrisMikKatalog(OglavKatMikros* contents, TDataOtrisMikKatalog* data)
    : TDialogBaza(kDlgOtrisMikKatalog),
      contents_(contents),
      data_(data),
      tree_(this, kIdOtrTree),
      list_(this, kIdOtrList) {
    bindHelp();
    orvw::InitStil(&style_, orvw::kStilMikros);
    orvw::LoadStilMikros(&style_);
    auto& r = responses();
    r.onCommand(kIdOtrMenuChoose, [this] { CmOk(); });
    // Button and menu numbering differ by one: view 3 is button kIdOtrViewFirst + 2 but menu item
    // kIdOtrMenuChoose + 3. View 2 is left out because it needs a catalogue to be opened first.
    for (int v : {1, 3, 4}) {
        r.onCommand(kIdOtrViewFirst + v - 1, [this, v] { setView(v); });
        r.onCommand(kIdOtrMenuChoose + v, [this, v] { setView(v); });
    }
    for (int id : {kIdOtrViewFirst + 1, kIdOtrMenuChoose + 2})
        r.onCommand(id, [this] {
            // In view 2 a catalogue is already open, and in views 3 and 4 the list holds no
            // catalogues, so the command does nothing there.
            if (data_->view == 1) OpenKatalogMikros();
        });
    r.onCommand(kIdOtrPreview, [this] { CmPreview(); });
    r.onCommand(kIdOtrBrowse, [this] { CmBrowse(); });
    r.onCommand(kIdOtrSettings, [this] { CmSettings(); });
    r.onCommand(kIdOtrStyle, [this] { CmStyle(); });
    r.onCommand(kIdOtrList, [this] { previewList(); });
    // The notification comes before the selection moves, so the new item is taken from the
    // message; selectedItem() would still give the old one. Returning 0 permits the change.
    r.onNotify(kIdOtrTree, pw::TVN_SELCHANGING, [this](pw::NMHDR& hdr) -> pw::LRESULT {
        PreviewKatalogMikros(reinterpret_cast<pw::NMTREEVIEW&>(hdr).itemNew);
        return 0;
    });
    r.onNotify(kIdOtrTree, pw::TVN_ITEMEXPANDING,
               [this](pw::NMHDR& hdr) { return KatalogTree::RefuseTopCollapse(hdr, top_); });
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM, pw::LPARAM) -> pw::LRESULT {
        EvContextMenu();
        return 0;
    });
    r.onEnable(orvw::kIdOk, [this](pw::CommandEnabler& ce) { ce.Enable(okEnabled()); });
    r.onEnable(kIdOtrViewFirst + 1, [this](pw::CommandEnabler& ce) {
        ce.Enable(data_->view == 2 || (data_->view == 1 && listSelection() >= 0));
    });
    // The cycle option belongs to libraries (view 3). Clearing the box in the other views keeps
    // storeChecks from carrying a leftover tick into `data_`.
    r.onEnable(kIdOtrCycle, [this](pw::CommandEnabler& ce) {
        const bool libraries = IsChecked(*this, kIdOtrViewFirst + 2);
        if (!libraries) SetChecked(*this, kIdOtrCycle, false);
        ce.Enable(libraries);
    });
}

// The menu is loaded in SetupWindow, so it is still null if the window was never set up.
TOtrisMikKatalog::~TOtrisMikKatalog() {
    if (menu_) pw::DestroyMenu(menu_);
}

// Restores the controls from `data_`, for the first showing and for later ones alike.
void TOtrisMikKatalog::SetupWindow() {
    TDialogBaza::SetupWindow();
    menu_ = pw::LoadMenu(kModule, kMenuOtrisMikKatalog);
    show(kIdOtrList, data_->view != 2);
    show(kIdOtrTree, data_->view == 2);
    SetChecked(*this, kIdOtrCycle, data_->cycleFromLibrary != 0);
    SetChecked(*this, kIdOtrExit, data_->exitAfterDrawing != 0);
    SetChecked(*this, kIdOtrPreview, data_->preview != 0);
    for (int v = 1; v <= 4; ++v) SetChecked(*this, kIdOtrViewFirst + v - 1, v == data_->view);
    pw::SetWindowText(GetDlgItem(kIdOtrFolder), data_->folder);
    char sys[1024] = {};
    ORV_GetPathSysFileOrv(sys);
    if (!sys[0]) pw::EnableWindow(GetDlgItem(kIdOtrSettings), false);
    // The tree goes first: both fills write the comment line, and outside view 2 the list's text
    // must be the one that stays. In view 2 FillListKatalog leaves the comment alone.
    FillTreeKatalog();
    FillListKatalog();
}

void TOtrisMikKatalog::EvShowWindow(bool show, pw::UINT status) {
    TDialogBaza::EvShowWindow(show, status);
    // Posted rather than called, so CmPreview runs after the show message has been handled; it
    // then shows or hides the preview according to the check box.
    if (show) pw::PostMessage(GetHandle(), pw::WM_COMMAND, kIdOtrPreview, 0);
}

void TOtrisMikKatalog::show(int id, bool on) {
    if (pw::HWND h = GetDlgItem(id)) pw::ShowWindow(h, on ? pw::SW_SHOW : pw::SW_HIDE);
}

// List lines are added in the order of `files_`, so a line number indexes both. Returns -1 for no
// selection or a line beyond `files_`.
int TOtrisMikKatalog::listSelection() const {
    const int s = list_.GetSelIndex();
    return s >= 0 && s < static_cast<int>(files_.size()) ? s : -1;
}

// Checks that the remembered handle still exists in the tree; 0 means no usable selection.
pw::HTREEITEM TOtrisMikKatalog::selectedItem() const {
    const pw::TreeItems* it = tree_.items();
    return it && it->find(it->selected) ? it->selected : 0;
}

// An item's data is its index in `contents_`. The top item stands for the catalogue itself and
// yields null, as does an unknown item or an index out of range. The pointer leads into
// `contents_`, so do not keep it across OpenKatalogMikros, which flushes them.
const TOglavKatMikros* TOtrisMikKatalog::entryOf(pw::HTREEITEM item) const {
    const pw::TreeItems* it = tree_.items();
    const pw::TreeItems::Item* found = it ? it->find(item) : nullptr;
    if (!found || item == top_) return nullptr;
    const auto index = static_cast<int>(found->data);
    return index >= 0 && index < contents_->GetItemsInContainer() ? &(*contents_)[index] : nullptr;
}

bool TOtrisMikKatalog::okEnabled() const {
    if (data_->view == 2) {
        const TOglavKatMikros* e = entryOf(selectedItem());
        return e && !IsSectionEntry(*e);
    }
    return listSelection() >= 0;
}

// Takes the folder from the control, not from `data_`, so callers that change the folder must set
// the control's text before calling.
void TOtrisMikKatalog::FillListKatalog() {
    const std::string folder = withBackslash(pw::GetWindowText(GetDlgItem(kIdOtrFolder)));
    list_.ClearList();
    files_.clear();
    for (const auto& e : plat::fs::listDirectory(folder, text(patternOf(data_->view))))
        if (!e.isDirectory) files_.push_back(e.name);
    std::sort(files_.begin(), files_.end(), [](const std::string& a, const std::string& b) {
        return plat::text::toLower(a) < plat::text::toLower(b);
    });
    for (const std::string& f : files_) list_.AddString(f);
    if (data_->view != 2) {
        const int name = data_->view == 4   ? kStrViewFragments
                         : data_->view == 3 ? kStrViewLibraries
                                            : kStrViewKatalogs;
        pw::SetWindowText(GetDlgItem(kIdOtrComment), text(name));
    }
    if (!files_.empty()) {
        const int line = std::clamp(data_->selected, 0, static_cast<int>(files_.size()) - 1);
        list_.SetSelIndex(line);
        previewList();
    }
}

// `view` and `selected` must be set before the list is filled, since they decide the file pattern
// and the line selected. Used for the list views only; the tree is hidden at the end.
void TOtrisMikKatalog::setView(std::int32_t view) {
    data_->view = view;
    for (int v = 1; v <= 4; ++v) SetChecked(*this, kIdOtrViewFirst + v - 1, v == view);
    data_->selected = 0;
    FillListKatalog();
    show(kIdOtrTree, false);
    show(kIdOtrList, true);
}

void TOtrisMikKatalog::backToFiles() {
    setView(1);
}

// Reads the selected catalogue and switches to view 2. A name that is too long or a file that
// cannot be opened returns to view 1 and leaves the earlier contents untouched.
bool TOtrisMikKatalog::OpenKatalogMikros() {
    const int line = listSelection();
    if (line < 0) return false;
    // A reference into `files_`, which backToFiles clears and refills, so `name` must not be used
    // after that call.
    const std::string& name = files_[static_cast<std::size_t>(line)];
    if (name.size() > kFileNameChars) {
        ORV_MessageOrv((text(kErrMikrosPathTooLong) + name).c_str(), 0);
        backToFiles();
        return false;
    }
    const std::string folder = withBackslash(data_->folder);
    KatalogMikros katalog;
    if (!OpenKatalogFile(folder + name, katalog)) {
        backToFiles();
        return false;
    }
    data_->file = folder + name;
    // The entries are copied, so the tree can be rebuilt after the local `katalog` is gone.
    // `chosen` is reset because the old index has no meaning in the new contents.
    contents_->Flush();
    for (const TOglavKatMikros& e : katalog.oglav) contents_->Add(e);
    data_->chosen = 0;
    // The first two bytes of the opening caption are dropped; the string needs at least two, or
    // substr throws.
    data_->rootText = text(kStrKatalogMikrosTop) + text(kStrCaptionFileOpen).substr(2) + name +
                      text(kStrCaptionFileClose);
    data_->view = 2;
    for (int v = 1; v <= 4; ++v) SetChecked(*this, kIdOtrViewFirst + v - 1, v == 2);
    FillTreeKatalog();
    show(kIdOtrList, false);
    show(kIdOtrTree, true);
    return true;
}

// Rebuilds the tree from `contents_`. With no symbol chosen yet the top item is selected;
// otherwise the symbol taken at the last OK is found again by its index.
void TOtrisMikKatalog::FillTreeKatalog() {
    pw::TreeItems* items = tree_.items();
    if (!items) return;
    items->clear();
    top_ = 0;
    if (contents_->IsEmpty()) return;
    top_ = tree_.Fill(*contents_);
    if (pw::TreeItems::Item* top = items->find(top_)) top->text = data_->rootText;
    if (!data_->chosen) {
        pw::SetWindowText(GetDlgItem(kIdOtrComment), text(kStrKatalogMikros));
        items->selected = top_;
        return;
    }
    // The sections down to the chosen symbol are expanded and the symbol selected again.
    for (pw::HTREEITEM h : items->walk(false)) {
        // The top item is skipped because it stands for no entry, whatever its data holds.
        if (items->find(h)->data != data_->selected || h == top_) continue;
        for (pw::HTREEITEM p = items->find(h)->parent; p; p = items->find(p)->parent)
            items->find(p)->expanded = true;
        items->selected = h;
        const TOglavKatMikros* e = entryOf(h);
        pw::SetWindowText(GetDlgItem(kIdOtrComment),
                          e ? std::string(orvw::fieldText(e->comment)) : std::string());
        break;
    }
}

// Takes the item as a parameter because during a selection change it is not yet the selected one.
// The comment line is updated even with the preview off; the picture is cleared for the top item,
// a section, or a symbol that cannot be read.
void TOtrisMikKatalog::PreviewKatalogMikros(pw::HTREEITEM item) {
    const TOglavKatMikros* e = entryOf(item);
    pw::SetWindowText(GetDlgItem(kIdOtrComment),
                      e ? std::string(orvw::fieldText(e->comment)) : text(kStrKatalogMikros));
    if (!e || IsSectionEntry(*e) || !IsChecked(*this, kIdOtrPreview)) {
        preview_.Redraw(nullptr);
        return;
    }
    StoredMikros stored;
    if (!stored.Read(data_->file, e->offset)) {
        preview_.Redraw(nullptr);
        return;
    }
    // The lambda refers to locals of this call, so it may run only while Redraw is executing.
    preview_.Redraw([&] {
        std::int32_t row = 0;
        DrawMikros(stored.rows, stored.head.functionText, "", stored.head.extraMode, 0, row,
                   style_);
    });
}

// Only fragment files have a preview among the lists, and the host draws it from the path. The
// dialog's own picture is cleared first in either case.
void TOtrisMikKatalog::previewList() {
    const int line = listSelection();
    if (data_->view == 4 && IsChecked(*this, kIdOtrPreview) && line >= 0) {
        preview_.Redraw(nullptr);
        const std::string path =
            withBackslash(data_->folder) + files_[static_cast<std::size_t>(line)];
        ORV_SetGRMqhVievWnd(path.c_str());
        return;
    }
    preview_.Redraw(nullptr);
}

void TOtrisMikKatalog::CmPreview() {
    if (!IsChecked(*this, kIdOtrPreview)) {
        preview_.Redraw(nullptr);
        preview_.Show(false, 0, kDlgOtrisMikKatalog);
        return;
    }
    // The preview window is shown before anything is drawn into it.
    preview_.Show(true, GetDlgItem(kIdOtrPreview), kDlgOtrisMikKatalog);
    if (data_->view == 2) {
        const pw::HTREEITEM sel = selectedItem();
        if (tree_.items() && tree_.items()->children(sel).empty())
            PreviewKatalogMikros(sel);
        else
            preview_.Redraw(nullptr);
    } else {
        previewList();
    }
}

void TOtrisMikKatalog::storeChecks() {
    data_->cycleFromLibrary = IsChecked(*this, kIdOtrCycle) ? 1 : 0;
    data_->exitAfterDrawing = IsChecked(*this, kIdOtrExit) ? 1 : 0;
    data_->preview = IsChecked(*this, kIdOtrPreview) ? 1 : 0;
}

// In view 1 OK opens the catalogue and keeps the dialog up; the other views record the choice and
// close. In view 2 `data_->file` was already set when the catalogue was opened, so only the
// entry's index is stored.
void TOtrisMikKatalog::CmOk() {
    if (data_->view == 1) {
        if (listSelection() >= 0) OpenKatalogMikros();
        return;
    }
    if (data_->view == 2) {
        const pw::HTREEITEM sel = selectedItem();
        const TOglavKatMikros* e = entryOf(sel);
        if (!e || IsSectionEntry(*e)) return;
        data_->selected = static_cast<std::int32_t>(tree_.items()->find(sel)->data);
        data_->chosen = 1;
    } else {
        const int line = listSelection();
        if (line < 0) return;
        data_->file = withBackslash(data_->folder) + files_[static_cast<std::size_t>(line)];
        data_->selected = line;
    }
    storeChecks();
    CloseWindow(pw::IDOK);
}

void TOtrisMikKatalog::CmBrowse() {
    char folder[kFolderBuffer] = {};
    // Cut to leave room for the terminating zero, which the zeroed buffer supplies. This holds as
    // long as kMaxFolderPath does not exceed kFolderBuffer.
    const std::string now =
        pw::GetWindowText(GetDlgItem(kIdOtrFolder)).substr(0, orvw::kMaxFolderPath - 1);
    std::memcpy(folder, now.data(), now.size());
    if (!orvw::BrowseFolderDlg(GetHandle(), kStrChooseMikrosFolder, folder)) return;
    data_->folder = folder;
    pw::SetWindowText(GetDlgItem(kIdOtrFolder), data_->folder);
    FillListKatalog();
}

// Rereads the folder from the settings, replacing one picked with CmBrowse; a null path becomes an
// empty folder, as in runKatalog.
void TOtrisMikKatalog::CmSettings() {
    if (!orvw::SetParamKatalog(kMikrosSettingsPage)) return;
    const char* folder = ORV_GetPathParamKat(kMikrosFolderIndex);
    data_->folder = folder ? folder : "";
    pw::SetWindowText(GetDlgItem(kIdOtrFolder), data_->folder);
    FillListKatalog();
}

// The style is initialised and loaded again in the constructor's order, so later previews are
// drawn with the edited values.
void TOtrisMikKatalog::CmStyle() {
    orvw::SetParamStilMikros();
    orvw::InitStil(&style_, orvw::kStilMikros);
    orvw::LoadStilMikros(&style_);
}

// Item states are worked out at each opening and repeat the enabling rules set in the constructor;
// a change to one must be made in the other.
void TOtrisMikKatalog::EvContextMenu() {
    const pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (!popup) return;
    const auto state = [](bool on) {
        return pw::MF_BYCOMMAND | (on ? pw::MF_ENABLED : pw::MF_GRAYED);
    };
    pw::EnableMenuItem(popup, kIdOtrMenuChoose, state(okEnabled()));
    pw::EnableMenuItem(popup, kIdOtrMenuChoose + 2,
                       state(data_->view == 2 || (data_->view == 1 && listSelection() >= 0)));
    orvw::TrackMenuAtCursor(popup, GetHandle());
}

}  // namespace orvw2
