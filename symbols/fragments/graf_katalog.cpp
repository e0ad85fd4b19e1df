// The catalogue of ready symbols (4800) and of microchip packages (1408): the creator with its
// loops over the catalogue dialog and the host's fragment chooser, the catalogue dialog, and the
// direction bits of a drawing's extent.
#include "fragments/graf_katalog.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialog_controls.h"
#include "common/library_messages.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/file_choosers.h"
#include "dispatch/creator_table.h"
#include "fragments/otris_mqh.h"
#include "fs/fs.h"
#include "fs/listing.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "par_data_orvw.h"
#include "records.h"
#include "sheets/katalog_settings.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/owl/tcontrols.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr std::int32_t kSymbolCatalogue = 4800, kPackageCatalogue = 1408;
constexpr std::uint32_t kFlagsMask = 0x3FFFFF;
// A drawing placed as a symbol of this library: drawn again with the dialog, without
// connection terminals and junction nodes.
constexpr std::uint32_t kSymbolFlags =
    orvw::kFlagRedoWithDialog | orvw::kFlagNoTerminals | orvw::kFlagNoJunction;  // 0x18002
constexpr double kSlideTextHeight = 5.0, kSlideTextWidth = 1.0;
// The host's fragment chooser: cancelled, a drawing chosen; -1: it offered a place instead.
constexpr std::uint32_t kChoiceCancelled = 0, kChoiceDrawing = 3;
constexpr std::int32_t kChoicePlace = -1;
constexpr std::uint32_t kChooserRoom = 510;
// GR_CreateAndDrawFantomMqhToObj: failed, placed, back from the placement window's dialog.
constexpr std::uint32_t kPlaceFailed = 0, kPlaced = 1, kPlaceAgain = 2;

// The dialog's controls.
constexpr int kIdLibraries = 9971, kIdFiles = 9972;
// The six check boxes must keep consecutive numbers: the dialog's constructor counts from the
// first to the last of them to create its controls.
constexpr int kIdFromCurrent = 9951, kIdCycle = 9952, kIdPreview = 9953, kIdAsSymbol = 9954,
              kIdLibraryWindow = 9955, kIdFragmentCycle = 9956;
constexpr int kIdFolder = 9920, kIdList = 9938, kIdBrowse = 9901, kIdSettings = 9902;
constexpr int kPageSymbols = 1014, kPageMicrochips = 1016;
// 510 characters, a closing backslash and the ending zero make exactly the 512 bytes of a path
// field.
constexpr std::size_t kFolderReadChars = 510, kNameChars = 255;

std::string withBackslash(std::string folder) {
    // An empty folder stays empty; a backslash alone would point to the root of the current drive.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder;
}

bool isSymbolCatalogue(std::int32_t id) {
    return id == kSymbolCatalogue;
}

}  // namespace

// The folder and the kind are separate settings with their own indexes: 0 and 0 for the symbols, 3
// and 1 for the packages. A null `folder` asks for the kind alone.
std::int32_t GetKatalogFolder(std::int32_t elementId, char* folder) {
    const bool symbols = isSymbolCatalogue(elementId);
    if (folder) {
        const char* path = ORV_GetPathParamKat(symbols ? 0 : 3);
        std::memset(folder, 0, kGrafKatPathSize);
        const std::string_view text = path ? path : "";
        // At most 511 bytes are copied into the cleared field, so a longer path is cut and still
        // ends in a zero.
        std::memcpy(folder, text.data(), std::min(text.size(), kGrafKatPathSize - 1));
    }
    // The settings count from 0 and the kinds from 1: a stored 1 becomes 2, fragment files, while
    // a stored -1 becomes 0 and falls outside the range checked below.
    const std::int32_t kind = ORV_GetTypeParamKat(symbols ? 0 : 1) + 1;
    // Nothing stored, the other view of the symbol catalogue or a value the settings cannot
    // hold: fragment libraries.
    return kind >= kKindLibraries && kind <= kKindLibraryWindow ? kind : kKindLibraries;
}

bool ReferenceInsideFolder(const char* reference) {
    if (!reference) return false;
    const std::string_view r = reference;
    if (r.empty() || r[0] == '\\' || r[0] == '/') return false;
    // A colon is refused even behind the bar. "D:part" starts with no slash and yet leaves the
    // folder for another drive.
    if (r.find(':') != std::string_view::npos) return false;
    // A ".." anywhere among the parts of the path before the library's bar.
    const std::string_view path = r.substr(0, r.find('|'));
    std::size_t at = 0;
    // Each part between slashes of either direction is compared as a whole: "a\..\b" is refused at
    // its second part, while "a..b" passes. A path ending in a slash gives one last empty part,
    // and the step past `end` then stops the loop.
    while (at <= path.size()) {
        std::size_t end = path.find_first_of("\\/", at);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(at, end - at) == "..") return false;
        at = end + 1;
    }
    return true;
}

// Reads the drawing into a temporary group, measures its rectangle and picks the side that lies
// farthest from the drawing's origin.
std::uint32_t FragmentExtentFlag(const char* reference) {
    const double place[4] = {0, 0, 1.0, 0};
    const std::uint32_t group = lbReadFragment(reference, 0, place);
    if (!group) {
        // A drawing that cannot be read has no extent: the entry library reports it when it
        // reads it for the placement.
        ResultNULL();
        return 0;
    }
    double rect[4] = {};
    const bool measured = GetObjGabaritRect(group, rect) != 0;
    // The group is cleared before the measurement is judged, so that both ways out leave nothing
    // behind.
    ClearGroup(group);
    if (!measured) {
        ResultNULL();
        return 0;
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    SheetToView(rect[0], rect[1], &x1, &y1);
    SheetToView(rect[2], rect[3], &x2, &y2);
    const double a = std::fabs(x1), b = std::fabs(y1), c = std::fabs(x2), d = std::fabs(y2);
    // The distances are those of the left, bottom, right and top sides. Corners (-20, -5) and (4,
    // 5) give 20, 5, 4 and 5, so the answer is left. The comparisons are strict, so a tie for the
    // largest distance, such as a square centred on the origin, ends as up.
    if (a > b && a > c && a > d) return orvw::kFlagDirLeft;
    if (b > a && b > c && b > d) return orvw::kFlagDirDown;
    if (c > a && c > b && c > d) return 0;
    return orvw::kFlagDirUp;
}

// ---- the catalogue dialog

class TParWinGrafKat : public orvw::TDialogBaza {
  public:
    // The dialog keeps pointers to the caller's `kind` and to the name inside `block` and writes
    // through them while it runs, so both must outlive it.
    TParWinGrafKat(std::int32_t elementId, std::int32_t* kind, TDataGrafKat* block)
        : TDialogBaza(kDlgGrafKat),
          id_(elementId),
          symbols_(isSymbolCatalogue(elementId)),
          kind_(kind),
          name_(block->name),
          list_(this, kIdList) {
        // The controls are created in the order of the block's fields, two radio buttons, six
        // check boxes and the folder, because the transfer buffer has no names to match them by. A
        // new control needs its field at the same place.
        for (int id : {kIdLibraries, kIdFiles})
            transferred_.push_back(std::make_unique<pw::TRadioButton>(this, id));
        for (int id = kIdFromCurrent; id <= kIdFragmentCycle; ++id)
            transferred_.push_back(std::make_unique<pw::TCheckBox>(this, id));
        transferred_.push_back(
            std::make_unique<pw::TEdit>(this, kIdFolder, static_cast<int>(kGrafKatPathSize)));
        bindHelp();
        auto& r = responses();
        r.onCommand(kIdLibraries, [this] { kindChanged(); });
        r.onCommand(kIdFiles, [this] { kindChanged(); });
        // The list is not filled again here: both library kinds use the same file pattern, so its
        // lines would not change.
        r.onCommand(kIdLibraryWindow, [this] {
            *kind_ = IsChecked(*this, kIdLibraryWindow) ? kKindLibraryWindow : kKindLibraries;
        });
        r.onCommand(kIdBrowse, [this] { CmBrowse(); });
        r.onCommand(kIdSettings, [this] { CmSettings(); });
        r.onCommand(kIdPreview, [this] { CmPreview(); });
        r.onCommand(
            kIdList, [this] { UpdatePreview(); }, pw::LBN_SELCHANGE);
        r.onCommand(
            kIdList, [this] { CmOk(); }, pw::LBN_DBLCLK);
        r.onEnable(orvw::kIdOk,
                   [this](pw::CommandEnabler& ce) { ce.Enable(list_.GetSelIndex() >= 0); });
        // These two options concern libraries alone and are fixed while a placed symbol is edited.
        for (int id : {kIdFromCurrent, kIdLibraryWindow})
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                ce.Enable(IsChecked(*this, kIdLibraries) && !ORV_EditMacroMode());
            });
        // Only the symbol catalogue offers this choice. It is also off when the library window is
        // asked for, since that way opens the library and places nothing; with fragment files
        // chosen, a leftover tick on the library window does not count.
        r.onEnable(kIdAsSymbol, [this](pw::CommandEnabler& ce) {
            ce.Enable(symbols_ &&
                      (IsChecked(*this, kIdFiles) || !IsChecked(*this, kIdLibraryWindow)) &&
                      !ORV_EditMacroMode());
        });
        SetTransferBuffer(block);
    }

    // Closes the preview on every way out, including a cancelled dialog, which does not pass
    // through CmOk.
    ~TParWinGrafKat() override { ORV_DeleteVievWnd(); }

    void SetupWindow() override {
        TDialogBaza::SetupWindow();
        // One template serves both catalogues: each shows its own name.
        SetCaption(orvw::orvw2String(symbols_ ? kStrKatOboznSlide : kStrKatKorpusSlide));
        // Needs the base class's setup done first, because the folder is read from the edit
        // control and not from the block.
        FillListGrafKat();
        const std::string name(orvw::fieldText(name_, kGrafKatPathSize));
        int line = -1;
        // The search covers the whole list from its top and ignores case. A name that is not
        // listed leaves -1, and the first line is selected instead.
        if (!name.empty())
            line = static_cast<int>(pw::SendMessage(GetDlgItem(kIdList), pw::LB_FINDSTRINGEXACT,
                                                    static_cast<pw::WPARAM>(-1),
                                                    reinterpret_cast<pw::LPARAM>(name.c_str())));
        list_.SetSelIndex(line >= 0 ? line : 0);
        // The name has been used for the selection above and is cleared only now; the field stays
        // empty until CmOk writes the chosen line.
        std::memset(name_, 0, kGrafKatPathSize);
        // An edited symbol is placed once and stays a symbol, so the repeating options are
        // switched off, the symbol option is switched on and all of them are locked.
        if (ORV_EditMacroMode()) {
            for (int id : {kIdFromCurrent, kIdCycle, kIdLibraryWindow, kIdFragmentCycle})
                SetChecked(*this, id, false);
            SetChecked(*this, kIdAsSymbol, true);
            for (int id :
                 {kIdFromCurrent, kIdCycle, kIdAsSymbol, kIdLibraryWindow, kIdFragmentCycle})
                EnableControl(*this, id, false);
        }
        char sys[1024] = {};
        // Without a path to the system file the settings button is disabled.
        ORV_GetPathSysFileOrv(sys);
        if (!sys[0]) EnableControl(*this, kIdSettings, false);
    }

    void EvShowWindow(bool show, pw::UINT status) override {
        TDialogBaza::EvShowWindow(show, status);
        if (show) CmPreview();
    }

    void CmOk() override {
        const int line = list_.GetSelIndex();
        // The OK button is disabled without a selection, but a double click calls this method
        // directly, so the line is checked again.
        if (line < 0) return;
        const std::string name = lineText(line).substr(0, kNameChars);
        std::memset(name_, 0, kGrafKatPathSize);
        std::memcpy(name_, name.data(), name.size());
        ORV_DeleteVievWnd();
        TDialogBaza::CmOk();
    }

    // Lists the files of the folder now in the edit control. The pattern depends on `*kind_`, so
    // callers must update the kind before they call this.
    void FillListGrafKat() {
        const std::string folder = withBackslash(text(kIdFolder).substr(0, kFolderReadChars));
        list_.ClearList();
        const std::string pattern = orvw::orvw2String(
            *kind_ == kKindFiles ? kStrFragmentsPattern : kStrFragmentLibraryPattern);
        for (const plat::fs::DirEntry& e : plat::fs::listDirectory(folder, pattern))
            if (!e.isDirectory) list_.AddString(e.name);
        if (list_.GetCount() > 0) {
            // Selecting a line from code sends no selection message, so the preview has to be
            // updated by hand.
            list_.SetSelIndex(0);
            UpdatePreview();
        }
    }

  private:
    std::string text(int id) const {
        const pw::HWND h = GetDlgItem(id);
        return h ? pw::GetWindowText(h) : std::string();
    }
    std::string lineText(int line) const {
        char buffer[1024] = {};
        pw::SendMessage(GetDlgItem(kIdList), pw::LB_GETTEXT, static_cast<pw::WPARAM>(line),
                        reinterpret_cast<pw::LPARAM>(buffer));
        return std::string(buffer, strnlen(buffer, sizeof buffer - 1));
    }
    // The files button decides first. The library window box may still be ticked from before and
    // counts only among the libraries.
    void kindChanged() {
        *kind_ = IsChecked(*this, kIdFiles)           ? kKindFiles
                 : IsChecked(*this, kIdLibraryWindow) ? kKindLibraryWindow
                                                      : kKindLibraries;
        FillListGrafKat();
    }
    void CmBrowse() {
        char folder[orvw::kMaxFolderPath] = {};
        orvw::setFieldText(folder, text(kIdFolder).substr(0, kFolderReadChars));
        if (!orvw::BrowseFolderDlg(GetHandle(),
                                   symbols_ ? kStrChooseKatOboznFolder : kStrChooseKatKorpusFolder,
                                   folder))
            return;
        // The list takes its folder from this control, so the text must be set before the list is
        // filled.
        pw::SetWindowText(GetDlgItem(kIdFolder), folder);
        FillListGrafKat();
    }
    void CmSettings() {
        if (!orvw::SetParamKatalog(symbols_ ? kPageSymbols : kPageMicrochips)) return;
        char folder[kGrafKatPathSize] = {};
        *kind_ = GetKatalogFolder(id_, folder);
        pw::SetWindowText(GetDlgItem(kIdFolder), folder);
        SetChecked(*this, kIdFiles, *kind_ == kKindFiles);
        // Stays on for the library window as well, which is a variant of the library kind and not
        // a third button.
        SetChecked(*this, kIdLibraries, *kind_ != kKindFiles);
        SetChecked(*this, kIdLibraryWindow, *kind_ == kKindLibraryWindow);
        FillListGrafKat();
    }
    void CmPreview() {
        if (IsChecked(*this, kIdPreview)) {
            ORV_CreateVievWnd(static_cast<std::uint32_t>(GetDlgItem(kIdPreview)), kDlgGrafKat, 0);
            UpdatePreview();
        } else {
            ORV_DeleteVievWnd();
        }
    }
    void UpdatePreview() {
        if (!IsChecked(*this, kIdPreview)) return;
        const int line = list_.GetSelIndex();
        // A library holds many drawings and a line names only the library, so there is no single
        // drawing to show and the preview is emptied.
        if (IsChecked(*this, kIdLibraries) || line < 0) {
            ORV_SetGRMqhVievWnd("");
            return;
        }
        const std::string path =
            withBackslash(text(kIdFolder).substr(0, kFolderReadChars)) + lineText(line);
        ORV_SetGRMqhVievWnd(path.c_str());
    }

    std::int32_t id_;
    bool symbols_;
    std::int32_t* kind_;
    char* name_;
    pw::TListBox list_;
    std::vector<std::unique_ptr<pw::TControl>> transferred_;
};

bool ExecParWinGrafKat(std::int32_t elementId, std::int32_t* kind, TDataGrafKat* block) {
    if (!kind || !block) return false;
    orvw::ModalDlgPtr<TParWinGrafKat> dialog(new TParWinGrafKat(elementId, kind, block));
    const int result = dialog->Execute();
    // Destroying the dialog here also closes its preview before the creator goes on to the
    // placement.
    dialog.reset();
    return result == pw::IDOK;
}

// ---- the creator

namespace {

struct Command {
    std::int32_t id = 0;
    std::int32_t kind = kKindLibraries;
    // Starts with every option off and every text empty. Packages rely on this: their
    // `asLibrarySymbol` stays 0, which leads to insertion as a host fragment.
    TDataGrafKat block{};
    bool editing = false;
};

// A placed symbol of 4800 is edited: its stored drawing is looked for again. False when the
// command ends.
bool takeStoredDrawing(Command& c, const char (&record)[kGrafKatRecordSize]) {
    // Must come before the record is made into a string, which would otherwise read past its 260
    // bytes in search of a zero.
    if (!std::memchr(record, 0, sizeof record)) {
        GR_SeterrorID(orvw::kErrorWrongRecord);
        return false;
    }
    const std::string stored = record;
    if (stored.empty()) {
        MessageOrv2(kErrNoDrawingInfo, 1);
        return false;
    }
    // The record comes from the document: a reference that leaves the catalogue folder is
    // not followed.
    if (!ReferenceInsideFolder(stored.c_str())) {
        MessageOrv2(kErrReferenceOutside, 1);
        return false;
    }
    // The stored reference decides the kind, not the current settings: one with the library mark
    // is looked up inside a library, any other as a file on disk.
    c.kind = stored.find(orvw::orvw2String(kStrLibraryMark)) != std::string::npos ? kKindLibraries
                                                                                  : kKindFiles;
    const std::string full = withBackslash(std::string(orvw::fieldText(c.block.folder))) + stored;
    const bool exists = c.kind == kKindLibraries ? lbExistFragmentInLibrary(full.c_str()) == 1
                                                 : plat::fs::isFile(full);
    ResultNULL();
    if (!exists) {
        const std::string question = orvw::orvw2String(kStrFragmentNotFound);
        // A yes goes on with the name left empty, which makes the creator open the dialog for a
        // new choice; a no ends the command.
        if (!orvw::ShowYesNo(full.c_str(), nullptr, question.c_str())) return false;
    } else {
        orvw::setFieldText(c.block.name, stored);
    }
    // Editing replaces one symbol, so the command must not start another round after it.
    c.block.cycle = 0;
    return true;
}

// The host could not read the fragment library: the person is told which, in the message of a
// drawing that cannot be drawn.
void tellLibraryUnreadable(const std::string& library) {
    ResultNULL();
    const std::string text = library + "\n" + orvw::orvw2String(kErrFragmentNotDrawn);
    ORV_MessageOrv(text.c_str(), 0);
}

void drawSlide(std::int32_t elementId) {
    const std::string text =
        orvw::orvw2String(isSymbolCatalogue(elementId) ? kStrKatOboznSlide : kStrKatKorpusSlide);
    Text(0, 0, 0, kSlideTextHeight, kSlideTextWidth, 0, text.c_str());
}

}  // namespace

void CreateFantomGrafKatalog(std::int32_t elementId) {
    if (elementId != kSymbolCatalogue && elementId != kPackageCatalogue) return;
    // For a slide only the catalogue's name is drawn, and neither settings nor dialogs are
    // touched.
    if (GR_IsCreateSlide()) {
        drawSlide(elementId);
        return;
    }
    Command c;
    c.id = elementId;
    TDataGrafKat& b = c.block;
    // Comes before takeStoredDrawing, which joins this folder with the stored reference.
    c.kind = GetKatalogFolder(elementId, b.folder);
    b.preview = ORV_GetParDataOrvw()->parParamWnd.showGraphics ? 1 : 0;
    b.cycle = 1;
    char record[kGrafKatRecordSize] = {};
    if (!GR_SetDataToFantomGR(0, record, sizeof record)) return;
    c.editing = ORV_EditMacroMode();
    if (c.editing && !takeStoredDrawing(c, record)) return;
    // The three flags are set only now because takeStoredDrawing may have replaced the kind.
    b.libraries = c.kind != kKindFiles ? 1 : 0;
    b.files = c.kind == kKindFiles ? 1 : 0;
    b.libraryWindow = c.kind == kKindLibraryWindow ? 1 : 0;
    if (isSymbolCatalogue(elementId)) {
        b.asLibrarySymbol = 1;
        // A new symbol from a library starts with the library kept in the settings, so the first
        // round goes to the chooser without the dialog. An empty setting leaves the usual way
        // through the dialog.
        if (c.kind != kKindFiles && !c.editing) {
            const char* library = ORV_GetPathParamKat(1);
            orvw::setFieldText(b.startPath, library ? library : "");
        }
    }

    // Fragment files never pass through the chooser, so this first value is what takes them
    // straight to the placement.
    std::int32_t answer = static_cast<std::int32_t>(kChoiceDrawing);
    bool again = false;
    char reference[kGrafKatReferenceSize] = {};
    do {
        // A stored drawing that is no longer there leaves no name: it is chosen again in the
        // dialog.
        const bool noName = c.editing && !b.name[0];
        if (again || ((GR_IsEditParam() || noName) && !b.startPath[0]))
            if (!ExecParWinGrafKat(elementId, &c.kind, &b)) return;
        std::string library;
        if (b.startPath[0]) {
            orvw::setFieldText(reference, orvw::fieldText(b.startPath));
            // The start path serves one round only; later rounds build the reference from the
            // folder and name the dialog leaves in the block.
            std::memset(b.startPath, 0, sizeof b.startPath);
            library = reference;
        } else {
            orvw::setFieldText(reference, withBackslash(std::string(orvw::fieldText(b.folder))) +
                                              std::string(orvw::fieldText(b.name)));
            const std::string_view r = reference;
            // "C:\Lib\a|b" gives "C:\Lib\a"; without a bar the whole reference is the library.
            library = std::string(r.substr(0, r.find('|')));
        }
        if (c.kind != kKindFiles && lbCheckFragmentLibrary(library.c_str(), 0))
            lbFragmentLibrary(library.c_str(), 0);
        ResultNULL();
        // Opening the library window ends the command whatever the cycle option says, since
        // nothing is placed from here.
        if (c.kind == kKindLibraryWindow) {
            if (!lbFragmentLibrary(library.c_str(), 1)) tellLibraryUnreadable(library);
            ResultNULL();
            return;
        }
        do {
            // The chooser runs for every new choice; while a placed symbol is edited the stored
            // drawing is placed at once, unless no drawing of a library is named or the chooser
            // offered a place instead of a drawing (which would otherwise come back for ever).
            const bool named = std::string_view(reference).find('|') != std::string_view::npos;
            if (c.kind != kKindFiles && (!c.editing || again || answer == kChoicePlace || !named)) {
                ORV_EnableTaskAccessOrvwWnd(0);
                // The same buffer is input and output: the chooser starts from the reference in it
                // and leaves the chosen drawing there. Access to the library's windows is off
                // meanwhile, and no return may be added before it is switched on again.
                answer = static_cast<std::int32_t>(
                    lbChoiceFragmentFromLib(reference, reference, kChooserRoom));
                ORV_EnableTaskAccessOrvwWnd(1);
                // Nothing chosen with an error: the chooser could not read the library, which is
                // then handled as a cancelled choice.
                if (answer == static_cast<std::int32_t>(kChoiceCancelled) &&
                    ReturnResult() != LR_OK)
                    tellLibraryUnreadable(std::string(std::string_view(reference).substr(
                        0, std::string_view(reference).find('|'))));
                ResultNULL();
            }
            again = false;
            if (answer == static_cast<std::int32_t>(kChoiceCancelled)) {
                // With the cycle on, a cancelled choice only leaves the inner loop, and the outer
                // condition decides whether the dialog opens again.
                if (!b.cycle) return;
            } else if (answer == static_cast<std::int32_t>(kChoiceDrawing)) {
                // As a plain fragment the drawing goes to its own placement window; as a symbol it
                // becomes an object of this library, which is given the reference as its data.
                if (!b.asLibrarySymbol) {
                    GR_Setpf(kFlagsMask, b.fragmentCycle ? std::uint32_t{orvw::kFlagCycleOn} : 0u);
                    ExecWinOtrisMqh(reference);
                    if (!b.cycle) return;
                } else {
                    // The flags and the reference have to be set before the object is created and
                    // drawn below. The extent supplies the direction bits, and the two cycle
                    // options each add their own bit.
                    GR_Setpf(kFlagsMask,
                             FragmentExtentFlag(reference) | kSymbolFlags |
                                 (b.cycle ? std::uint32_t{orvw::kFlagFinishAndDialog} : 0u) |
                                 (b.fragmentCycle ? std::uint32_t{orvw::kFlagCycleOn} : 0u));
                    GR_InitDataOrvwObjGR(reference, sizeof reference);
                    const std::uint32_t result = GR_CreateAndDrawFantomMqhToObj();
                    if (result == kPlaceFailed) return;
                    if (result == kPlaced && !b.cycle) return;
                    // Leaves the inner loop and opens the dialog again, even when the cycle option
                    // is off.
                    if (result == kPlaceAgain) again = true;
                }
            } else {
                // Any other answer is reduced to this one value, which makes the loop below run
                // the chooser again, also for an edited symbol.
                answer = kChoicePlace;
                MessageOrv2(kErrChooseDrawing, 1);
            }
        } while (!again && (answer == kChoicePlace ||
                            (c.kind != kKindFiles && !c.editing && b.fromCurrentLibrary &&
                             answer != static_cast<std::int32_t>(kChoiceCancelled))));
    } while (again || (b.cycle && GR_IsEditParam()));
}

namespace {
// Both elements share one creator, which tells them apart by the number it is called with.
const CreatorEntry kCreators[] = {{kPackageCatalogue, CreateFantomGrafKatalog},
                                  {kSymbolCatalogue, CreateFantomGrafKatalog}};
const CreatorRegistration kRegistered{kCreators};
}  // namespace

}  // namespace orvw2
