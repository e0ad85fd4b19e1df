/*
 * Edits the stored paths of one catalogue on a modal sheet with a single page. The page template
 * picks a row of the layout table, which ties each path edit to the number of a stored path. Setup
 * copies the stored values into the controls, and the browse buttons change only the text of an
 * edit. Nothing reaches the store until the sheet applies: one pass over the edits checks them
 * all, and a second pass stores them.
 */
#include "sheets/katalog_settings.h"

#include <array>
#include <string>

#include "dialogs/dialog_baza.h"
#include "dialogs/file_choosers.h"
#include "fs/file_ops.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"
#include "win/choosers.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {

constexpr int kIdFirstPathEdit = 9920;  // 9920 to 9923
constexpr int kIdTypeCombo0 = 9960, kIdTypeCombo1 = 9961;
constexpr int kIdBrowseFirst = 9901, kIdBrowseNone = 9905;

// Texts of an edit are read at most this long when they are stored, and when they start a
// folder chooser.
constexpr std::size_t kStoredPathChars = 255;
// One less than the buffer that browseFolder hands to the chooser, which leaves room for the
// terminating zero.
constexpr std::size_t kFolderTextChars = 1023;

// The catalogue path that each edit 9920 to 9923 edits, -1 for an edit the page has not.
struct PageLayout {
    int pageId;
    // Position i belongs to edit 9920 + i, and the value is the path number given to
    // ORV_GetPathParamKat and ORV_SetPathParamKat. The numbers need not ascend: on the element
    // page edit 9922 holds path 7 and edit 9923 path 6.
    std::array<int, 4> path;
};
constexpr PageLayout kLayouts[] = {
    {orvw2::kDlgKatObozn, {-1, 0, -1, 1}},
    {orvw2::kDlgKatElement, {4, 5, 7, 6}},
    {orvw2::kDlgKatMikros, {-1, 2, 3, -1}},
    {orvw2::kDlgKatProvod, {8, 9, 10, -1}},
};

// A page id without a row gives nullptr. SetupWindow then fills no control, and Apply goes
// straight to the base class.
const PageLayout* layoutOf(int pageId) {
    for (const auto& l : kLayouts)
        if (l.pageId == pageId) return &l;
    return nullptr;
}

// Items of the type combos of the symbol page: combo 9960 lists all four, 9961 the first three.
constexpr int kTypeStrings[] = {orvw2::kStrTypeFragmentLibrary, orvw2::kStrTypeFragments,
                                orvw2::kStrTypeFragmentWindow, orvw2::kStrTypeAlternative};

// Titles of the folder choosers of buttons 9902 and 9903, by page (0: the page has none).
int folderTitle(int pageId, int buttonId) {
    // Neither switch has a default, so a page without a folder for the button drops through to the
    // final return of 0, which CmBrowse takes as "open no chooser".
    if (buttonId == 9902) switch (pageId) {
            case orvw2::kDlgKatObozn:
                return orvw2::kStrChooseKatOboznFolder;
            case orvw2::kDlgKatElement:
                return orvw2::kStrChooseElementHelpFolder;
            case orvw2::kDlgKatMikros:
                return orvw2::kStrChooseMikrosFolder;
            case orvw2::kDlgKatProvod:
                return orvw2::kStrChooseProvodHelpFolder;
        }
    if (buttonId == 9903) switch (pageId) {
            case orvw2::kDlgKatElement:
                return orvw2::kStrChooseElementGraphicsFolder;
            case orvw2::kDlgKatMikros:
                return orvw2::kStrChooseMikrosGraphicsFolder;
            case orvw2::kDlgKatProvod:
                return orvw2::kStrChooseProvodGraphicsFolder;
        }
    return 0;
}

// The empty default fragment library of the symbol page is allowed; nothing else is.
bool emptiedWhenMissing(int pageId, int editId) {
    return pageId == orvw2::kDlgKatObozn && editId == kIdFirstPathEdit + 3;
}

}  // namespace

TPageWinKatalogPath::TPageWinKatalogPath(pw::TPropertySheet* sheet, int pageId)
    : TPropertyPageOrv(sheet, pageId), pageId_(pageId) {
    responses().onCommandRange(kIdBrowseFirst, kIdBrowseNone, [this](int id) { CmBrowse(id); });
}

TPageWinKatalogPath::~TPageWinKatalogPath() = default;

void TPageWinKatalogPath::SetupWindow() {
    TPropertyPageOrv::SetupWindow();
    const PageLayout* layout = layoutOf(pageId_);
    if (!layout) return;
    for (int i = 0; i < 4; ++i) {
        // A negative number would be no valid path to ask for, so the edit is skipped here and in
        // both passes of Apply.
        if (layout->path[static_cast<std::size_t>(i)] < 0) continue;
        if (pw::HWND e = GetDlgItem(kIdFirstPathEdit + i))
            pw::SetWindowText(e, ORV_GetPathParamKat(layout->path[static_cast<std::size_t>(i)]));
    }
    if (pageId_ != orvw2::kDlgKatObozn) return;
    const struct { int id, items, type; } combos[] = {{kIdTypeCombo0, 4, 0}, {kIdTypeCombo1, 3, 1}};
    for (const auto& c : combos) {
        pw::HWND combo = GetDlgItem(c.id);
        if (!combo) continue;
        pw::SendMessage(combo, pw::CB_RESETCONTENT);
        for (int i = 0; i < c.items; ++i) {
            // The message carries only a raw pointer, so the text is kept in a local string that
            // outlives the call.
            std::string item = orvw2String(kTypeStrings[i]);
            pw::SendMessage(combo, pw::CB_ADDSTRING, 0, reinterpret_cast<pw::LPARAM>(item.c_str()));
        }
        // A stored type outside the list selects nothing.
        pw::SendMessage(combo, pw::CB_SETCURSEL,
                        static_cast<pw::WPARAM>(ORV_GetTypeParamKat(c.type)));
    }
}

void TPageWinKatalogPath::CmBrowse(int buttonId) {
    // Buttons and edits run in parallel: 9902 gives 9920 + 1 = 9921. Button 9905 would give 9924,
    // so it is sent to 9923, the edit that 9904 also serves.
    const int editId =
        kIdFirstPathEdit + (buttonId == kIdBrowseNone ? 3 : buttonId - kIdBrowseFirst);
    if (!GetDlgItem(editId)) return;
    switch (buttonId) {
        case 9901:
            browseFile(editId, orvw2::kStrChooseDatabase, orvw2::kStrDatabaseFilter,
                       orvw2::kStrDatabasePattern);
            break;
        case 9902:
        case 9903:
            if (int title = folderTitle(pageId_, buttonId)) browseFolder(editId, title);
            break;
        // The same button and edit serve two purposes, a fragment library on the symbol page and a
        // help editor program on the element page. On other pages the button does nothing.
        case 9904:
            if (pageId_ == orvw2::kDlgKatObozn)
                browseFile(editId, orvw2::kStrChooseFragmentLibrary, orvw2::kStrTypeFragmentLibrary,
                           orvw2::kStrFragmentLibraryPattern);
            else if (pageId_ == orvw2::kDlgKatElement)
                browseFile(editId, orvw2::kStrChooseHelpEditor, orvw2::kStrProgramsFilter,
                           orvw2::kStrProgramsPattern);
            break;
        case kIdBrowseNone:
            // Clears the control only; the stored path follows when the sheet applies.
            if (pageId_ == orvw2::kDlgKatObozn) pw::SetWindowText(GetDlgItem(editId), "");
            break;
    }
}

void TPageWinKatalogPath::browseFile(int editId, int titleId, int descId, int patternId) {
    pw::HWND edit = GetDlgItem(editId);
    TOpenSaveDialog::TData data;
    data.Flags = pw::OFN_HIDEREADONLY | pw::OFN_PATHMUSTEXIST | pw::OFN_FILEMUSTEXIST |
                 pw::OFN_LONGNAMES | pw::OFN_NONETWORKBUTTON | pw::OFN_SHAREAWARE;
    // Description and pattern, each closed by a bar, make up one filter entry.
    data.Filter = orvw2String(descId) + "|" + orvw2String(patternId) + "|";
    data.InitialDir = pw::GetWindowText(edit);
    // The fragment library starts, when it has no path yet, in the symbol catalogue's folder.
    if (data.InitialDir.empty() && pageId_ == orvw2::kDlgKatObozn && editId == kIdFirstPathEdit + 3)
        data.InitialDir = ORV_GetPathParamKat(0);
    // When the dialog returns false the edit keeps its text.
    if (OpenFileDlg(this, titleId, data)) pw::SetWindowText(edit, data.FileName);
}

void TPageWinKatalogPath::browseFolder(int editId, int titleId) {
    pw::HWND edit = GetDlgItem(editId);
    std::string text = pw::GetWindowText(edit);
    // std::string::copy writes no terminating zero. Cutting the text to 1023 characters keeps the
    // last byte of the zeroed buffer untouched, so the path stays terminated.
    if (text.size() > kFolderTextChars) text.resize(kFolderTextChars);
    char path[kFolderTextChars + 1] = {};
    text.copy(path, text.size());
    if (BrowseFolderDlg(GetHandle(), titleId, path)) pw::SetWindowText(edit, path);
}

bool TPageWinKatalogPath::Apply() {
    const PageLayout* layout = layoutOf(pageId_);
    if (!layout) return TPropertyPageOrv::Apply();
    // Holds the checked texts until every edit has passed, so that a refusal at a later edit
    // leaves all stored paths as they were.
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i) {
        const int editId = kIdFirstPathEdit + i;
        pw::HWND edit = GetDlgItem(editId);
        if (!edit || layout->path[static_cast<std::size_t>(i)] < 0) continue;
        std::string text = pw::GetWindowText(edit);
        // Cut before the existence check, so the text that is checked is the text that is stored:
        // of 300 characters, the first 255 are both tested and kept.
        if (text.size() > kStoredPathChars) text.resize(kStoredPathChars);
        // An empty text counts as missing too, except for the fragment library edit of the symbol
        // page.
        if (text.empty() || !plat::fs::exists(text)) {
            if (emptiedWhenMissing(pageId_, editId)) {
                text.clear();
                pw::SetWindowText(edit, "");
            } else {
                ORV_MessageOrv(orvw2String(orvw2::kErrMissingPath).c_str(), 1);
                return false;
            }
        }
        texts[static_cast<std::size_t>(i)] = std::move(text);
    }
    // Skips by the same conditions as the first pass; otherwise the empty text of an edit that was
    // never checked would be stored.
    for (int i = 0; i < 4; ++i) {
        if (!GetDlgItem(kIdFirstPathEdit + i) || layout->path[static_cast<std::size_t>(i)] < 0)
            continue;
        ORV_SetPathParamKat(layout->path[static_cast<std::size_t>(i)],
                            texts[static_cast<std::size_t>(i)].c_str());
    }
    if (pageId_ == orvw2::kDlgKatObozn) {
        // The stored type is the index of the selected item, so it depends on the order of
        // kTypeStrings. With no selection the message gives -1.
        if (pw::HWND c = GetDlgItem(kIdTypeCombo0))
            ORV_SetTypeParamKat(0, static_cast<std::int32_t>(pw::SendMessage(c, pw::CB_GETCURSEL)));
        if (pw::HWND c = GetDlgItem(kIdTypeCombo1))
            ORV_SetTypeParamKat(1, static_cast<std::int32_t>(pw::SendMessage(c, pw::CB_GETCURSEL)));
    }
    return TPropertyPageOrv::Apply();
}

// The page gets the sheet as its parent, and no pointer to it is kept here. The result is saved
// first because the sheet is destroyed before the function returns.
bool SetParamKatalog(std::int32_t pageId) {
    ModalDlgPtr<TPropertySheetOrv> sheet(new TPropertySheetOrv(orvw2::kStrKatalogSheet));
    new TPageWinKatalogPath(sheet.get(), pageId);
    const int result = sheet->Execute();
    sheet.reset();
    return result == pw::IDOK;
}

}  // namespace orvw
