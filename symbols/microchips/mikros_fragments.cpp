/*
 * Writes the microchip in the editor to a catalogue, a fragment library or single fragment files,
 * and reads one back into the editor. WriteOboznMikros checks the rows, has the parts chosen, asks
 * for the target and hands over to its writer; the library and fragment writers walk parts and
 * rows in step and draw each chosen part into a new document. ReadOboznMikros picks a reader by
 * file kind, and the library and fragment readers both end in ReadMikrosFromMakro, which checks
 * the stored block before the editor takes it. Paths and kinds kept in the editor carry over
 * between calls, and a reader answering true asks for another file.
 */
#include "microchips/mikros_fragments.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "common/dialog_controls.h"
#include "common/library_messages.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/file_choosers.h"
#include "dialogs/par_win_opc.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "microchips/draw_mikros.h"
#include "microchips/mikros_editor.h"
#include "microchips/mikros_editor_data.h"
#include "microchips/mikros_katalog_read.h"
#include "microchips/mikros_katalog_save.h"
#include "microchips/mikros_model.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "sheets/katalog_settings.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "text/letter_case.h"
#include "win/choosers.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr int kIdTextDesignations = 9951;
// These belong to the editor window, while kIdTextDesignations above belongs to the writing
// dialog; the shared number 9951 is no clash, because each is looked up in its own window.
constexpr int kIdLeftExtra = 9951, kIdRightExtra = 9952, kIdSeveral = 9954, kIdGraphics = 9957;
constexpr int kIdToKatalog = 9971, kIdToLibrary = 9972;
constexpr int kIdBrowse = 9901, kIdSettings = 9902, kIdFolder = 9920;
constexpr std::uint32_t kMikrosElement = 1402;
// The base flags equal the creator's kMikrosFlags, and the split flag joins them under the
// creator's condition, two parts or more.
constexpr std::uint32_t kFragmentFlags = 0xA2, kSplitFlag = 0x40000;
constexpr std::int32_t kKatalogPage = 1016;
constexpr std::uint32_t kDocumentRecordSize = 788;
// Offsets in the 788-byte document record: the path field starts at byte 2 and takes 255 bytes, so
// the comment begins at 2 + 255 = 257. Its 125 characters end at byte 381, which leaves a zero
// before the title at 385.
constexpr std::size_t kDocumentPathSize = 255, kCommentAt = 257, kCommentChars = 125;
constexpr std::size_t kTitleAt = 385, kTitleChars = 19;
constexpr std::uint8_t kFragmentDocument = 3;
constexpr std::uint32_t kChooserSize = 510;
constexpr std::size_t kLibraryNameChars = 46;
constexpr std::size_t kHostTextSize = 126;
constexpr std::int32_t kMacroIterator = 27, kDocumentIterator = 124;

constexpr std::uint32_t kChooserFlags = pw::OFN_LONGNAMES | pw::OFN_NONETWORKBUTTON |
                                        pw::OFN_NOREADONLYRETURN | pw::OFN_SHAREAWARE |
                                        pw::OFN_PATHMUSTEXIST | pw::OFN_HIDEREADONLY;

std::string str(int id) {
    return orvw::orvw2String(id);
}

// The closing bar lets several filters be joined by plain concatenation, as ChooseFileReadMikros
// does with three.
std::string filterOf(int description, int pattern) {
    return str(description) + "|" + str(pattern) + "|";
}

// Without dialog data or save data each option reads as off, so callers need no null check of
// their own.
bool saveWord(const TParWinMikros* editor, SaveWord w) {
    const ParSaveMikros* s = editor->dialogData ? editor->dialogData->saveData : nullptr;
    return s && s->words[w] != 0;
}

std::string saveFolder(const TParWinMikros* editor) {
    const ParSaveMikros* s = editor->dialogData ? editor->dialogData->saveData : nullptr;
    return s ? std::string(orvw::fieldText(s->folder)) : std::string();
}

// The host's error text, a line break when there is one, then string `id`; shown as an error.
void hostErrorMessage(int id) {
    // The buffer is zeroed and one byte longer than the size given to the host, and strnlen bounds
    // the read as well. The text describes the host's current error, so callers must show it
    // before they call ResultNULL.
    char text[kHostTextSize + 1] = {};
    StrResult(text, kHostTextSize);
    std::string shown(text, strnlen(text, kHostTextSize));
    if (!shown.empty()) shown += "\n";
    shown += str(id);
    ORV_MessageOrv(shown.c_str(), 0);
}

// The part of the designation record that stays the same for every written part.
TDataOboznMikros designationRecord(const TParWinMikros* editor) {
    // The three options come from the check boxes as they stand in the window. The part number and
    // the fragment name differ from part to part and are left to drawPartToDocument.
    TDataOboznMikros r = EmptyOboznMikros();
    if (editor->style) orvw::setFieldText(r.styleName, orvw::fieldText(editor->style->name));
    r.leftExtra = editor->IsChecked(kIdLeftExtra) ? 1 : 0;
    r.rightExtra = editor->IsChecked(kIdRightExtra) ? 1 : 0;
    r.severalDesignations = editor->IsChecked(kIdSeveral) ? 1 : 0;
    const PartBlockMikros* parts = editor->dialogData->partData;
    r.partCount = parts ? parts->partCount : 0;
    orvw::setFieldText(r.designation, editor->dialogData->designations.GetSelString(),
                       kDesignationChars);
    orvw::setFieldText(r.functionText, editor->FunctionTextMikros());
    return r;
}

// The document record of a new fragment document at `path`; false when the path does not fit.
bool fragmentDocumentRecord(const TParWinMikros* editor, const std::string& path,
                            std::vector<char>& record) {
    // One byte is kept for the terminating zero: 254 bytes fit, 255 are refused. A path is refused
    // rather than cut, since a cut one would name another file.
    if (path.size() > kDocumentPathSize - 1) return false;
    record.assign(kDocumentRecordSize, 0);
    record[0] = 1;
    record[1] = static_cast<char>(kFragmentDocument);
    std::memcpy(record.data() + 2, path.data(), path.size());
    const PartBlockMikros* parts = editor->dialogData->partData;
    if (parts) {
        const std::string_view comment = orvw::fieldText(parts->partComment);
        std::memcpy(record.data() + kCommentAt, comment.data(),
                    std::min(comment.size(), kCommentChars));
    }
    // The title is cut to its field; together with the zero fill above this keeps the text
    // terminated.
    const std::string title = str(kStrLoading).substr(0, kTitleChars);
    std::memcpy(record.data() + kTitleAt, title.data(), title.size());
    return true;
}

void tooLong(const std::string& path) {
    ORV_MessageOrv((str(kErrMikrosPathTooLong) + path).c_str(), 0);
}

// The row after the rows of part `r` starts: past the next row of kind 1 is the next part.
std::int32_t skipPart(const MikrosRows& rows, std::int32_t r) {
    const std::int32_t n = rows.GetItemsInContainer();
    // Row r may itself be the boundary that opens the part, so it is stepped over before the
    // search. With upper rows at 0 and 4 of 7, r = 0 gives 4, and r = 4 gives 7, the end.
    // NextMikrosPart passes over a part in the same way.
    if (r < n) ++r;
    while (r < n && rows[r].kind != kRowUpper) ++r;
    return r;
}

// Used between parts, so that the next one starts on a row with content; NextMikrosPart does the
// same after drawing. Answers the row count when only empty rows are left.
std::int32_t skipEmpty(const MikrosRows& rows, std::int32_t r) {
    const std::int32_t n = rows.GetItemsInContainer();
    while (r < n && rows[r].kind == kRowEmpty) ++r;
    return r;
}

// The first macro object of `scope` (a group, or 0 for the current document) into `macro`;
// false when the host gives no iterator over it.
bool firstMacroOf(std::uint32_t scope, std::uint32_t& macro) {
    const std::uint32_t it = CreateIterator(kMacroIterator, scope);
    if (!it) return false;
    // A scope without macros gives 0 here and the function still answers true; ReadMikrosFromMakro
    // is what refuses a zero macro.
    macro = MoveIterator(it, 'F');
    DeleteIterator(it);
    return true;
}

bool partChosen(const PartBlockMikros& parts, std::int32_t p) {
    // A part without an item counts as not chosen, so a part count larger than the item list reads
    // nothing past its end.
    return p < static_cast<std::int32_t>(parts.partItems.size()) &&
           parts.partItems[static_cast<std::size_t>(p)].IsChecked();
}

// The name proposed for part `p`: the designation, numbered when there are several parts.
std::string proposedName(const TDataOboznMikros& record, const PartBlockMikros& parts,
                         std::int32_t p) {
    // Designation DD1 gives DD1.2 for p = 1 when there are several parts, and plain DD1 when there
    // is one. The number is added first, then characters a file name cannot hold are replaced.
    return NameFromDesignation(
        MakeNameNomer(orvw::fieldText(record.designation), parts.partCount >= 2 ? p + 1 : 0));
}

// Draws part `p` from row `r` into the current (new) document as a placed microchip of element
// 1402 with the block; answers the macro (0 when the host refused it).
std::uint32_t drawPartToDocument(TParWinMikros* editor, TDataOboznMikros record, std::int32_t p,
                                 const std::string& fragmentName, std::string& block,
                                 std::int32_t& r) {
    // The record is a copy, so the part number and name set here do not leak into the caller's
    // record for the next part.
    record.currentPart = p;
    if (fragmentName.size() < sizeof record.fragmentName) {
        std::memset(record.fragmentName, 0, sizeof record.fragmentName);
        std::memcpy(record.fragmentName, fragmentName.data(), fragmentName.size());
    }
    // Only the head of the block changes from part to part. The rows behind it are the whole
    // editor's, which is why one block serves the entire run and each written part can be edited
    // later with all rows at hand.
    std::memcpy(block.data(), &record, sizeof record);
    HP_SetYesNoAddHotPoint(true);
    // The same coding as the creator's extraMode: 0 for neither side, 1 for left, 2 for right, 3
    // for both. DrawMikros also moves r past the rows it draws, and the callers rely on that to
    // find the next part.
    const std::int32_t extra = record.leftExtra + 2 * record.rightExtra;
    const std::uint32_t object = DrawMikros(*editor->rows, record.functionText, record.designation,
                                            extra, record.partCount, r, *editor->style);
    if (!object) return 0;
    HP_CreateHotPoints(object);
    const std::uint32_t flags = kFragmentFlags | (record.partCount >= 2 ? kSplitFlag : 0);
    // Element number and block are attached to the drawn object; ReadMikrosFromMakro looks for
    // this same number and block when the fragment is read back.
    GR_SaveDataOrvwObjGR(object, kMikrosElement, flags, block.data(),
                         static_cast<std::uint32_t>(block.size()));
    // The list of designations is stored with the object only on request; SaveLoadAttrMikros with
    // false reads it back.
    if (saveWord(editor, kTextDesignations))
        SaveLoadAttrMikros(object, &editor->dialogData->designations, true);
    return object;
}

// The record's fragment name is the last name of a path: after its last backslash (or bar).
std::string lastName(const std::string& path, const char* separators) {
    const std::size_t cut = path.find_last_of(separators);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Whether a document open in the host has the file `path`.
bool openInHost(const std::string& path) {
    const std::uint32_t it = CreateIterator(kDocumentIterator, 0);
    if (!it) return false;
    std::vector<char> record(kDocumentRecordSize);
    bool found = false;
    for (std::uint32_t d = MoveIterator(it, 'F'); d && !found; d = MoveIterator(it, 'N')) {
        // A document whose record does not come back at full length is passed over, since its path
        // cannot be relied on.
        if (GetObjParam(d, record.data(), kDocumentRecordSize, -1) != kDocumentRecordSize) continue;
        const std::string file(record.data() + 2, strnlen(record.data() + 2, kDocumentPathSize));
        found = plat::text::equalsNoCase(file, path);
    }
    DeleteIterator(it);
    // Clears an error the queries may have left, which the writer would otherwise take for a
    // failure of its own save when it checks ReturnResult.
    ResultNULL();
    return found;
}

// The block of the written parts: 240 bytes for the record, then every row of the editor.
bool allocateBlock(const TParWinMikros* editor, std::string& block) {
    // The block is built once before any part is drawn, so running out of memory is reported
    // before a document is created. Its record is an empty one until drawPartToDocument fills it.
    try {
        block = MikrosBlockBytes(EmptyOboznMikros(), *editor->rows);
    } catch (const std::bad_alloc&) {
        MessageOrv2(kErrCannotWrite, 0);
        return false;
    }
    return true;
}

// ---- the writing dialog

class TParSaveMikros : public orvw::TParWinOpc {
  public:
    explicit TParSaveMikros(orvw::ParWinOpcData* data) : TParWinOpc(kDlgSaveMikros, data) {
        auto& r = responses();
        r.onCommand(kIdBrowse, [this] { CmBrowse(); });
        r.onCommand(kIdSettings, [this] { CmSettings(); });
        r.onEnable(kIdTextDesignations, [this](pw::CommandEnabler& ce) {
            // With a nonzero answer the box is open for all targets; otherwise only the catalogue
            // target allows it.
            if (ORV_GetpMqa()) return ce.Enable(true);
            const bool katalog = IsChecked(*this, kIdToKatalog);
            // The box is also unticked, not just greyed: the library and fragment writers read
            // this option through saveWord and would still act on a tick left behind.
            if (!katalog)
                pw::SendMessage(GetDlgItem(kIdTextDesignations), pw::BM_SETCHECK,
                                pw::BST_UNCHECKED);
            ce.Enable(katalog);
        });
    }

    void SetupWindow() override {
        TParWinOpc::SetupWindow();
        char sys[orvw::kMaxFolderPath] = {};
        ORV_GetPathSysFileOrv(sys);
        // Without a system file folder the settings button is greyed when the dialog opens.
        if (!*sys)
            if (pw::HWND h = GetDlgItem(kIdSettings)) pw::EnableWindow(h, false);
    }

  private:
    void CmBrowse() {
        char folder[orvw::kMaxFolderPath] = {};
        const std::string now = pw::GetWindowText(GetDlgItem(kIdFolder));
        // The present folder text goes in as far as it fits; the zero-filled buffer keeps it
        // terminated. The edit field changes only when the folder dialog is confirmed.
        std::memcpy(folder, now.data(), std::min(now.size(), sizeof folder - 1));
        if (orvw::BrowseFolderDlg(GetHandle(), kStrChooseMikrosFolder, folder))
            pw::SetWindowText(GetDlgItem(kIdFolder), folder);
    }
    void CmSettings() {
        if (!orvw::SetParamKatalog(kKatalogPage)) return;
        // The settings may have changed the catalogue folder, so the field is filled again from
        // the same source that CreatorData starts with.
        const char* folder = ORV_GetPathParamKat(2);
        pw::SetWindowText(GetDlgItem(kIdFolder), folder ? folder : "");
    }
};

// The name of a part in a fragment library (11311), its caption ending with the part's number.
class TParWinNameMikros : public orvw::TParWinOpc {
  public:
    // The part number counts from 1, so callers pass p + 1.
    TParWinNameMikros(orvw::ParWinOpcData* data, std::int32_t part)
        : TParWinOpc(kDlgMikrosLibraryName, data), part_(part) {}
    void SetupWindow() override {
        TParWinOpc::SetupWindow();
        pw::SetWindowText(GetHandle(), str(kStrLibraryNameCaption) + std::to_string(part_));
    }

  private:
    std::int32_t part_;
};

bool runSaveDialog(ParSaveMikros* save) {
    orvw::ParWinOpcData d{};
    // The transfer goes straight into ParSaveMikros, so these counts and the text length must
    // agree with the layout of its words and folder. Changing the dialog's controls means changing
    // both.
    d.nRadio = 3;
    d.nCheck = 3;
    d.nEdit = 1;
    d.editLen[0] = 510;
    d.transfer = save;
    orvw::ModalDlgPtr<TParSaveMikros> dlg(new TParSaveMikros(&d));
    const int result = dlg->Execute();
    dlg.reset();
    return result == pw::IDOK;
}

// A catalogue once chosen is written into again by the next "Запись..." of the same editor run.
void writeToKatalog(TParWinMikros* editor) {
    for (;;) {
        if (editor->writeKatalogPath.empty() && !ChooseKatalogWriteMikros(editor)) return;
        // False ends the writing and keeps the path for next time. True asks for another
        // catalogue, so the path is cleared below and the loop opens the chooser again.
        if (!SaveMikrosToKatalog(editor)) return;
        editor->writeKatalogPath.clear();
    }
}

void writeToLibrary(TParWinMikros* editor) {
    orvw::TOpenSaveDialog::TData data;
    // Unlike the fragment chooser this one does not ask about overwriting: parts are added to an
    // existing library and the file itself is not replaced.
    data.Flags = kChooserFlags;
    data.Filter = filterOf(kStrTypeFragmentLibrary, kStrFragmentLibraryPattern);
    data.DefExt = "mqk";
    data.InitialDir = saveFolder(editor);
    data.FileName = editor->libraryName;
    if (!orvw::SaveFileDlg(editor, kStrChooseLibraryWrite, data)) return;
    // Only the file name is kept, and it is proposed the next time the chooser opens.
    editor->libraryName = lastName(data.FileName, "\\");
    WriteMikrosToLibrary(editor, data.FileName);
}

}  // namespace

// Number 0 means unnumbered: DD1 with 3 gives DD1.3, with 0 it stays DD1.
std::string MakeNameNomer(std::string_view name, std::int32_t number) {
    std::string out(name);
    if (number != 0) out += "." + std::to_string(number);
    return out;
}

std::string NameFromDesignation(std::string_view designation) {
    std::string out;
    for (std::size_t k = 0; k < designation.size(); ++k) {
        const char c = designation[k];
        // The two characters \n mark a line break in a designation and become one space. This test
        // must come before the next one, which would turn the backslash into an underscore and
        // leave the n: DD1\nA/B gives DD1 A_B.
        if (c == '\\' && k + 1 < designation.size() && designation[k + 1] == 'n') {
            out += ' ';
            ++k;
        } else if (std::strchr("\\/:*?\"<>|", c) || static_cast<unsigned char>(c) < 0x20) {
            // The cast in the test keeps letters with codes above 127 from counting as control
            // characters where char is signed. A zero byte also lands here, because strchr finds
            // the terminator of its list.
            out += '_';
        } else {
            out += c;
        }
    }
    return out;
}

void WriteOboznMikros(TParWinMikros* editor) {
    if (!editor || !editor->rows || !editor->dialogData || !editor->style) return;
    if (editor->rows->IsEmpty()) return;
    // The rows are checked before the parts are chosen, and both come before the writing dialog.
    // The choice of parts stays in partData, where the writers read it.
    if (!editor->CheckStrokiMikros()) return;
    if (!editor->ChooseChastiMikros(true)) return;
    ParSaveMikros* save = editor->dialogData->saveData;
    const bool run = !save || save->words[kNoDialog] != 0 || runSaveDialog(save);
    if (run && save) {
        ORV_DeleteVievWnd();
        pw::SetActiveWindow(editor->GetHandle());
        // The target words act as one choice: neither set gives 0, the catalogue; library gives 1;
        // fragment gives 2 and falls to the default.
        switch (save->words[kToLibrary] + 2 * save->words[kToFragment]) {
            case 0:
                writeToKatalog(editor);
                break;
            case 1:
                writeToLibrary(editor);
                break;
            default:
                SaveMikrosToFragment(editor);
                break;
        }
        editor->SaveIstoriyaMetok();
        if (editor->IsChecked(kIdGraphics))
            pw::SendMessage(editor->GetHandle(), pw::WM_COMMAND, kIdGraphics);
    }
    // Also reached when the writing dialog was cancelled, so the choice of parts does not carry
    // over into the next command.
    if (editor->dialogData->partData) editor->dialogData->partData->Release();
}

bool ChooseKatalogWriteMikros(TParWinMikros* editor) {
    orvw::TOpenSaveDialog::TData data;
    data.Flags = kChooserFlags;
    data.Filter = filterOf(kStrTypeMikrosKatalog, kStrMikrosKatalogPattern);
    data.DefExt = "zqj";
    data.InitialDir = saveFolder(editor);
    if (!orvw::SaveFileDlg(editor, kStrChooseKatalogWrite, data)) return false;
    // Set only after a confirmed choice; a cancelled chooser leaves the path empty, and
    // writeToKatalog stops.
    editor->writeKatalogPath = data.FileName;
    return true;
}

void SaveMikrosToFragment(TParWinMikros* editor) {
    orvw::TOpenSaveDialog::TData data;
    data.Flags = kChooserFlags | pw::OFN_OVERWRITEPROMPT;
    data.Filter = filterOf(kStrTypeFragments, kStrFragmentsPattern);
    data.DefExt = "mqh";
    data.InitialDir = saveFolder(editor);
    const TDataOboznMikros record = designationRecord(editor);
    std::string block;
    if (!allocateBlock(editor, block)) return;
    const PartBlockMikros& parts = *editor->dialogData->partData;
    const MikrosRows& rows = *editor->rows;
    const std::int32_t n = rows.GetItemsInContainer();
    std::string fragmentName;
    // At the top of each round r is the first row of part p. Each way through the loop must
    // therefore move r past that part's rows, or the following parts would be drawn from the wrong
    // ones. The walk ends with whichever runs out first, parts or rows.
    for (std::int32_t p = 0, r = 0; p < parts.partCount && r < n; ++p) {
        if (!partChosen(parts, p)) {
            r = skipPart(rows, r);
            continue;
        }
        if (saveWord(editor, kDefaultNames)) data.FileName = proposedName(record, parts, p);
        // Cancelling ends the whole run; fragments already written stay.
        if (!orvw::SaveFileDlg(editor, kStrChooseFragmentWrite, data)) break;
        const std::string path = data.FileName;
        if (openInHost(path)) {
            MessageOrv2(kErrFragmentOpenInHost, 1);
            // Nothing was drawn, so r still stands at this part's start and has to pass its rows
            // as well as the empty ones after them.
            r = skipEmpty(rows, skipPart(rows, r));
            continue;
        }
        // The fragment is saved beside the file it replaces and renamed over it: a failure
        // keeps the old fragment.
        const std::string beside = path + ".new";
        std::vector<char> doc;
        // The limit applies to the longer temporary name: with the four characters of .new, a
        // chosen path may have at most 250 bytes. The message shows the path the person chose.
        if (!fragmentDocumentRecord(editor, beside, doc)) {
            tooLong(path);
            r = skipEmpty(rows, skipPart(rows, r));
            continue;
        }
        bool saved = false;
        // Remembers the start of the part, to tell below whether the drawing moved r.
        const std::int32_t from = r;
        if (const std::uint32_t document = CreateDocument(doc.data())) {
            fragmentName = lastName(path, "\\");
            drawPartToDocument(editor, record, p, fragmentName, block, r);
            saved = SaveDocument(document, 0) != 0;
            // A document that does not close cleanly counts as not saved, so the old fragment is
            // not replaced by it.
            if (!CloseDocument(document)) saved = false;
        }
        // r has not moved when the document was not created or nothing was drawn; without this
        // step the next part would take this part's rows.
        if (r == from) r = skipPart(rows, r);
        if (saved && ReturnResult() == 0) {
            if (!plat::fs::renameFile(beside, path)) {
                // When the rename fails the temporary file is removed, so no .new file is meant to
                // stay beside the old fragment.
                plat::fs::removeFile(beside);
                saved = false;
            }
        } else {
            plat::fs::removeFile(beside);
        }
        if (ReturnResult() != 0 || !saved) {
            hostErrorMessage(kErrFragmentWrite);
            // Cleared after the message has used the error text, so that the next part starts
            // without an old error.
            ResultNULL();
        }
        r = skipEmpty(rows, r);
    }
}

void WriteMikrosToLibrary(TParWinMikros* editor, const std::string& libraryPath) {
    // A missing library is created first, then checked like an existing one. Errors of these calls
    // are gathered in the single ReturnResult test that follows.
    if (!plat::fs::exists(libraryPath)) lbFragmentLibrary(libraryPath.c_str(), 5);
    if (lbCheckFragmentLibrary(libraryPath.c_str(), 0)) lbFragmentLibrary(libraryPath.c_str(), 0);
    if (ReturnResult() != 0) {
        ResultNULL();
        MessageOrv2(kErrMikrosLibrary, 0);
        return;
    }
    const TDataOboznMikros record = designationRecord(editor);
    std::string block;
    if (!allocateBlock(editor, block)) return;
    // Transfer buffer of the name dialog, shared by all parts. When default names are off, the
    // name typed for one part is what the dialog shows for the next.
    char name[kLibraryNameChars + 1] = {};
    orvw::ParWinOpcData d{};
    d.nEdit = 1;
    d.editLen[0] = static_cast<std::int32_t>(kLibraryNameChars);
    d.transfer = name;
    const PartBlockMikros& parts = *editor->dialogData->partData;
    const MikrosRows& rows = *editor->rows;
    const std::int32_t n = rows.GetItemsInContainer();
    std::string fragmentName;
    for (std::int32_t p = 0, r = 0; p < parts.partCount && r < n; ++p) {
        if (!partChosen(parts, p)) {
            r = skipPart(rows, r);
            continue;
        }
        if (saveWord(editor, kDefaultNames)) {
            const std::string proposed = proposedName(record, parts, p);
            // Cleared first, since a shorter name copied over a longer one would keep the tail of
            // the old text.
            std::memset(name, 0, sizeof name);
            std::memcpy(name, proposed.data(), std::min(proposed.size(), kLibraryNameChars));
        }
        bool ok;
        {
            // The inner block destroys the name dialog before the library chooser opens.
            orvw::ModalDlgPtr<TParWinNameMikros> dlg(new TParWinNameMikros(&d, p + 1));
            ok = dlg->Execute() == pw::IDOK;
        }
        // Cancelling here, or in the library chooser below, ends the run; parts already added stay
        // in the library.
        if (!ok) return;
        std::string typed(name, strnlen(name, sizeof name));
        if (typed.empty()) typed = str(kStrUnnamed);
        // Bars and backslashes would name sections: they cannot stand in a name.
        typed = NameFromDesignation(typed);
        char target[kChooserSize + 1] = {};
        // The editor is disabled while the host's chooser is open, so its rows and parts cannot be
        // changed in the middle of the walk.
        pw::EnableWindow(editor->GetHandle(), false);
        const std::uint32_t answer =
            lbChoiceFragmentFromLib(libraryPath.c_str(), target, kChooserSize);
        pw::EnableWindow(editor->GetHandle(), true);
        pw::SetActiveWindow(editor->GetHandle());
        std::string reference(target, strnlen(target, sizeof target));
        if (answer == 0) return;
        // The answer tells how the name joins the chosen place. For the name DD1, answer 1 appends
        // it directly, and answer 2 puts a bar between: L.mqk|S becomes L.mqk|S|DD1.
        if (answer == 1)
            reference += typed;
        else if (answer == 2)
            reference += "|" + typed;
        else {
            // Otherwise the last name is replaced: L.mqk|S|Old becomes L.mqk|S|DD1. Without a bar
            // the name is added after one.
            const std::size_t bar = reference.rfind('|');
            reference =
                (bar == std::string::npos ? reference + "|" : reference.substr(0, bar + 1)) + typed;
        }
        char temporary[kDocumentPathSize + 1] = {};
        std::vector<char> doc;
        bool saved = false;
        const std::int32_t from = r;
        if (UniqueFileName(temporary, kDocumentPathSize) &&
            fragmentDocumentRecord(editor, temporary, doc)) {
            if (const std::uint32_t document = CreateDocument(doc.data())) {
                // Cutting at the backslash alone keeps the library file and its sections in the
                // name, such as L.mqk|S|DD1, whereas a single fragment stores just its file name.
                if (reference.find('\\') != std::string::npos)
                    fragmentName = lastName(reference, "\\");
                drawPartToDocument(editor, record, p, fragmentName, block, r);
                saved = SaveDocument(document, 0) != 0;
                if (!CloseDocument(document)) saved = false;
            }
        }
        // As in SaveMikrosToFragment, a part that was not drawn still has its rows passed over.
        if (r == from) r = skipPart(rows, r);
        if (ReturnResult() == 0 && saved)
            lbAddFragmentToLibrary(reference.c_str(), temporary);
        else
            hostErrorMessage(kErrFragmentWrite);
        // The temporary file is removed only now, because adding to the library reads it; it goes
        // after a failure too. An empty name means there is no file to remove.
        if (*temporary) RemoveUniqueFile(temporary);
        if (ReturnResult() != 0) {
            ResultNULL();
            MessageOrv2(kErrNotWrittenToLibrary, 1);
        }
        r = skipEmpty(rows, r);
    }
}

void ReadOboznMikros(TParWinMikros* editor) {
    if (!editor) return;
    // Kind 0 means no file was chosen yet and 3 a single fragment; both open the chooser. A
    // catalogue or library (1 or 2) is read again without asking, as it can hold several
    // microchips.
    if (editor->readKind == 0 || editor->readKind == 3) editor->readPath.clear();
    ORV_DeleteVievWnd();
    bool another = false;
    for (;;) {
        // The last reader asked for another file, so path and kind are forgotten and the chooser
        // opens without a preselected kind.
        if (another) {
            editor->readPath.clear();
            editor->readKind = 0;
        }
        pw::SetActiveWindow(editor->GetHandle());
        if (editor->readPath.empty() && !ChooseFileReadMikros(editor)) break;
        pw::SetActiveWindow(editor->GetHandle());
        switch (editor->readKind) {
            case 1:
                another = ReadMikrosFromKatalog(editor);
                break;
            case 2:
                another = ReadMikrosFromLibrary(editor);
                break;
            default:
                another = ReadMikrosFromFragment(editor);
                break;
        }
        if (!another) break;
    }
    if (editor->IsChecked(kIdGraphics))
        pw::SendMessage(editor->GetHandle(), pw::WM_COMMAND, kIdGraphics);
    editor->RedrawGrafMikros();
}

bool ChooseFileReadMikros(TParWinMikros* editor) {
    orvw::TOpenSaveDialog::TData data;
    data.Flags = pw::OFN_LONGNAMES | pw::OFN_NONETWORKBUTTON | pw::OFN_SHAREAWARE |
                 pw::OFN_FILEMUSTEXIST | pw::OFN_PATHMUSTEXIST | pw::OFN_HIDEREADONLY;
    // The order of these filters defines readKind: 1 catalogue, 2 library, 3 fragment. It must
    // match the switch in ReadOboznMikros.
    data.Filter = filterOf(kStrTypeMikrosKatalog, kStrMikrosKatalogPattern) +
                  filterOf(kStrTypeFragmentLibrary, kStrFragmentLibraryPattern) +
                  filterOf(kStrTypeFragments, kStrFragmentsPattern);
    if (editor->readKind != 0) data.FilterIndex = editor->readKind;
    const MikrosReadData* read = editor->dialogData ? editor->dialogData->readData : nullptr;
    if (read) data.InitialDir = std::string(orvw::fieldText(read->folder));
    if (!orvw::OpenFileDlg(editor, kStrChooseMikrosRead, data)) return false;
    editor->readPath = data.FileName;
    // An index outside the three filters is brought to the nearest one, so 0 reads as a catalogue.
    editor->readKind = std::clamp(data.FilterIndex, 1, 3);
    return true;
}

bool ReadMikrosFromLibrary(TParWinMikros* editor) {
    const char* path = editor->readPath.c_str();
    if (lbCheckFragmentLibrary(path, 0)) lbFragmentLibrary(path, 0);
    if (ReturnResult() != 0) {
        ResultNULL();
        MessageOrv2(kErrMikrosLibrary, 0);
        return true;
    }
    // Repeats only while the person picks something that is not a drawing; a drawing or a
    // cancelled choice leaves the function.
    for (;;) {
        char buffer[kChooserSize + 1] = {};
        pw::EnableWindow(editor->GetHandle(), false);
        const std::uint32_t answer = lbChoiceFragmentFromLib(path, buffer, kChooserSize);
        pw::EnableWindow(editor->GetHandle(), true);
        if (answer == 0) {
            ResultNULL();
            return true;
        }
        if (answer != 3) {
            MessageOrv2(kErrChooseDrawing, 1);
            continue;
        }
        pw::SetActiveWindow(editor->GetHandle());
        const double place[4] = {0, 0, 1.0, 0};
        const std::uint32_t group = lbReadFragmentToGroup(buffer, 0, place);
        std::uint32_t macro = 0;
        if (!group || !firstMacroOf(group, macro)) {
            if (group) ClearGroup(group);
            ResultNULL();
            MessageOrv2(kErrProgram, 0);
            return true;
        }
        // The macro lives in the temporary group, so everything needed is taken from it before the
        // group is cleared.
        const bool result = ReadMikrosFromMakro(editor, macro);
        ClearGroup(group);
        return result;
    }
}

bool ReadMikrosFromFragment(TParWinMikros* editor) {
    const std::uint32_t document = OpenDocument(editor->readPath.c_str(), 1);
    if (!document) {
        ResultNULL();
        MessageOrv2(kErrFileOpen, 0);
        return true;
    }
    std::vector<char> record(kDocumentRecordSize);
    // Byte 1 is the document type, the same place where fragmentDocumentRecord puts it. Each
    // refusal from here on closes the document first.
    if (GetObjParam(document, record.data(), kDocumentRecordSize, -1) != kDocumentRecordSize ||
        static_cast<std::uint8_t>(record[1]) != kFragmentDocument) {
        CloseDocument(document);
        ResultNULL();
        MessageOrv2(kErrNotFragment, 1);
        return true;
    }
    std::uint32_t macro = 0;
    if (!firstMacroOf(0, macro)) {
        CloseDocument(document);
        ResultNULL();
        MessageOrv2(kErrProgram, 0);
        return true;
    }
    // The macro belongs to the opened document, so it is read before the document closes.
    const bool result = ReadMikrosFromMakro(editor, macro);
    CloseDocument(document);
    return result;
}

bool ReadMikrosFromMakro(TParWinMikros* editor, std::uint32_t macro) {
    std::uint32_t flags = 0, id = 0;
    const std::uint32_t size = macro && ExistObj(macro) ? GetMacroParamSize(macro) : 0;
    // Only a macro of element 1402 with stored parameters is accepted; a zero or vanished macro
    // has size 0 and is refused here as well.
    if (size == 0 || !GR_GetMacroParamOrvFunck(macro, &flags, &id) || id != kMikrosElement) {
        ResultNULL();
        MessageOrv2(kErrNoMikrosInFragment, 1);
        return true;
    }
    std::string buffer;
    try {
        buffer.assign(size, '\0');
    } catch (const std::bad_alloc&) {
        MessageOrv2(kErrProgram, 0);
        return true;
    }
    constexpr std::size_t kHead = 12;
    // The block starts after the first 12 bytes. Shorter data is refused before the subtraction
    // below, which in unsigned arithmetic would wrap round to a huge size.
    if (!GetMacroParam(macro, buffer.data(), size) || size < kHead) {
        ResultNULL();
        MessageOrv2(kErrNoMikrosInFragment, 1);
        return true;
    }
    // The block comes from a file: it must hold the record and whole rows.
    MikrosBlockCheck check = ReadMikrosBlock(buffer.data() + kHead, size - kHead);
    if (!check.block) {
        MessageOrv2(
            std::string_view(check.problem) == "size" ? kErrNoMikrosInFragment : kErrMikrosRecord,
            std::string_view(check.problem) == "size" ? 1 : 0);
        return true;
    }
    const MikrosBlock& block = *check.block;
    // The style is found by its name, so a record without one cannot be read.
    if (orvw::fieldText(block.record.styleName).empty()) {
        MessageOrv2(kErrMikrosRecord, 0);
        return true;
    }
    orvw::StilData style{};
    orvw::InitStil(&style, orvw::kStilMikros);
    orvw::setFieldText(style.name, orvw::fieldText(block.record.styleName));
    orvw::LoadStilMikros(&style);
    // After loading, a name that differs from the stored one means the style was not found. The
    // person may go on with the style that was loaded, or return to choosing a file.
    if (!orvw::fieldEquals(style.name, orvw::fieldText(block.record.styleName))) {
        const std::string prefix = str(kStrMikrosStyleMissing);
        const std::string suffix = str(kStrMikrosContinueRead);
        if (!orvw::ShowYesNo(prefix.c_str(), block.record.styleName, suffix.c_str())) return true;
    }
    TComboBoxData designations;
    SaveLoadAttrMikros(macro, &designations, false);
    // The editor is changed only here, after all checks and questions, so a refused or declined
    // file leaves its present rows as they were.
    editor->TakeStoredMikros(block.record, block.rows, designations, style);
    return false;
}

}  // namespace orvw2
