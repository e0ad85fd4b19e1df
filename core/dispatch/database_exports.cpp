// The exports of the element-database program (the upper-case names, ordinals 100 to 113): its
// messages and questions, its choosers of database, help and package files, the catalogue
// settings, the help, editing a help file in the user's text editor, the preview window, the
// title block of a chosen drawing and the standard-value menu. GETIDELEMENT lives with its
// dialog.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/file_choosers.h"
#include "dialogs/library_windows.h"
#include "dialogs/win_menu.h"
#include "export_guard.h"
#include "fs/fs.h"
#include "fs/resolve.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "sheets/katalog_settings.h"
#include "support/orvw2_strings.h"
#include "support/program_error.h"
#include "text/cp1251.h"
#include "text/letter_case.h"
#include "win/process.h"

namespace orvw {

namespace {

namespace pw = plat::win;

// Catalogue paths of the program's data.
constexpr int kPathMikrosPackages = 3;
constexpr int kPathElementBase = 4;
constexpr int kPathElementHelp = 5;
constexpr int kPathHelpEditor = 6;
constexpr int kPathElementPackages = 7;
constexpr int kPathProvodBase = 8;
constexpr int kPathProvodHelp = 9;

// Pages of the catalogue settings.
constexpr int kPageElements = 1015;
constexpr int kPageProvods = 1022;

constexpr std::size_t kHelpNameMax = 30;
constexpr std::size_t kDesignationMax = 126;
constexpr std::uint32_t kFragmentAnswerSize = 510;
constexpr std::uint32_t kDocumentPathSize = 255;
constexpr std::uint32_t kTaskWaitMs = 30000;  // the longest wait for the editor to be ready

// The record of GETDOCOTRISELEMENT.
constexpr std::size_t kAtDesignation = 256, kDesignationField = 30;
constexpr std::size_t kAtName = 288, kNameField = 126;
constexpr std::size_t kAtNumber = 416;
constexpr std::uint32_t kDocumentRecordSize = 788;

std::string str(int id) {
    return orvw2String(id);
}

void message(const std::string& text, std::int32_t kind) {
    ORV_MessageOrv(text.c_str(), kind);
}

// Copies `text` with its zero when it fits `size` bytes; otherwise leaves `out` alone.
bool copyInto(char* out, std::size_t size, std::string_view text) {
    if (!out || text.size() >= size) return false;
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = 0;
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The fragment's own name in a reference "library|section|...|fragment".
std::string fragmentNameOf(const std::string& reference) {
    const std::size_t cut = reference.find_last_of("\\|");
    return cut == std::string::npos ? reference : reference.substr(cut + 1);
}

// "C:" is the root of a drive: its folder is "C:\".
std::string asFolder(std::string folder) {
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    return folder;
}

// The folder of a chosen file, compared with a data folder of the catalogue: the backslash is
// kept when that folder is a drive's root.
bool inFolder(const std::string& path, const std::string& folder) {
    std::string own = folderOf(path);
    if (!folder.empty() && folder.back() == '\\') own += '\\';
    return plat::text::equalsNoCase(own, folder);
}

// The parent of the export's choosers: the library's object of the active window, or an alias
// made for it, disposed of when the chooser is done.
class ChooserParent {
  public:
    ChooserParent() : window_(GetActiveParentWindow()) {}
    ~ChooserParent() { DisposeParentAlias(window_); }
    ChooserParent(const ChooserParent&) = delete;
    ChooserParent& operator=(const ChooserParent&) = delete;
    pw::TWindow* get() const { return window_; }

  private:
    pw::TWindow* window_;
};

// The options of the program's file choosers.
constexpr std::uint32_t kChooserFlags = pw::OFN_HIDEREADONLY | pw::OFN_PATHMUSTEXIST |
                                        pw::OFN_LONGNAMES | pw::OFN_NONETWORKBUTTON |
                                        pw::OFN_SHAREAWARE;

std::string filterOf(int description, int pattern) {
    return str(description) + "|" + str(pattern) + "|";
}

// While a host chooser runs, the library's windows take no input when the host takes it.
template <class Body>
auto withoutLibraryInput(Body&& body) {
    const bool off = IsEnableTaskAccess() != 0;
    if (off) ORV_EnableTaskAccessOrvwWnd(0);
    auto answer = body();
    if (off) ORV_EnableTaskAccessOrvwWnd(1);
    return answer;
}

bool exists(const std::string& path) {
    return !path.empty() && plat::fs::exists(path);
}

// A catalogue path that must name an existing file or folder: asked for (`question`, then the
// settings page) when it does not. Empty when it still does not.
std::string requiredPath(int index, int question, int page) {
    std::string path = ORV_GetPathParamKat(index);
    if (exists(path)) return path;
    if (!ShowYesNo(str(question).c_str(), nullptr, nullptr)) return {};
    SetParamKatalog(page);
    path = ORV_GetPathParamKat(index);
    return exists(path) ? path : std::string();
}

// A name handed over as a file name must be nothing else: no folder, no drive, no way out.
bool bareFileName(std::string_view name) {
    return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// A command file would be run by a command interpreter with the help file's path as its input.
bool commandFile(const std::string& program) {
    const std::string name = plat::text::toLower(nameOf(program));
    const auto ends = [&](std::string_view ext) {
        return name.size() >= ext.size() &&
               name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
    };
    return ends(".bat") || ends(".cmd");
}

// The open document whose file name is `name` (ignoring case), the current one for an empty
// name; 0 when none is.
std::uint32_t FindDocByName(const std::string& name) {
    if (name.empty()) return lbGetCurrentDocument(0);
    std::uint32_t found = 0;
    const std::uint32_t it = CreateIterator(LT_DOCUMENT, 0);
    if (!it) return 0;
    std::vector<char> record(kDocumentRecordSize);
    for (std::uint32_t d = MoveIterator(it, 'F'); d && !found; d = MoveIterator(it, 'N')) {
        if (GetObjParam(d, record.data(), kDocumentRecordSize, -1) != kDocumentRecordSize) continue;
        const std::string file(record.data() + 2, strnlen(record.data() + 2, kDocumentPathSize));
        if (plat::text::equalsNoCase(file, name)) found = d;
    }
    DeleteIterator(it);
    return found;
}

// The texts of the selected column of the open title block: each line's items, then a blank.
std::string GetStampText() {
    std::string out;
    const std::uint32_t lines = GetStampColumnText();
    if (!lines) return out;
    const std::uint32_t n = GetArrayCount(lines);
    for (std::uint32_t k = 0; k < n; ++k) {
        std::uint32_t line = 0;
        if (GetArrayItem(lines, k, &line, sizeof line) != sizeof line || !line) continue;
        const std::uint32_t items = GetArrayCount(line);
        char item[415];
        for (std::uint32_t i = 0; i < items; ++i)
            if (GetArrayItem(line, i, item, sizeof item) == sizeof item)
                out.append(item + 283, strnlen(item + 283, sizeof item - 283));
        out += ' ';
        DeleteArray(line);
    }
    DeleteArray(lines);
    return out;
}

// A decimal whole number at the start of the text (after blanks); 0 when there is none.
std::int32_t decimalValue(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() ? value : 0;
}

void clearHostError() {
    if (ReturnResult()) ResultNULL();
}

std::int32_t DatabaseChooseFile(char* path, std::int32_t mode) {
    if (!path) return 0;
    const bool database = mode == 0 || mode == 2 || mode == 4;
    const int helpIndex = mode == 1 ? kPathElementHelp : kPathProvodHelp;
    const std::string given(path, strnlen(path, kMaxDatabasePath - 1));
    const std::string helpFolder = database ? std::string() : ORV_GetPathParamKat(helpIndex);

    TOpenSaveDialog::TData data;
    data.Flags = kChooserFlags | (mode == 4 ? pw::OFN_OVERWRITEPROMPT : pw::OFN_FILEMUSTEXIST);
    data.InitialDir = database ? asFolder(folderOf(given)) : helpFolder;
    data.Filter = database ? filterOf(orvw2::kStrDatabaseFilter, orvw2::kStrDatabasePattern)
                           : filterOf(orvw2::kStrHelpFileFilter, orvw2::kStrHelpFilePattern);
    const int title = database ? orvw2::kStrChooseDatabase : orvw2::kStrChooseHelpFile;
    bool chosen;
    {
        ChooserParent parent;
        // A new database is named in the save chooser, which asks before replacing a file.
        chosen = mode == 4 ? SaveFileDlg(parent.get(), title, data)
                           : OpenFileDlg(parent.get(), title, data);
    }
    if (!chosen) return 0;
    if (database) return copyInto(path, kMaxDatabasePath, data.FileName) ? 1 : 0;

    if (!inFolder(data.FileName, helpFolder)) {
        message(str(orvw2::kErrHelpFileFolder) + helpFolder + str(orvw2::kStrRepeatHelpFile), 1);
        return 0;
    }
    const std::string name = nameOf(data.FileName);
    if (name.size() > kHelpNameMax) {
        message(str(orvw2::kErrHelpFileNameLength) + name, 1);
        return 0;
    }
    return copyInto(path, kMaxDatabasePath, name) ? 1 : 0;
}

void DatabaseEditHelpFile(const char* fileName, std::int32_t which) {
    const std::string name =
        fileName ? std::string(fileName, strnlen(fileName, kMaxDatabasePath)) : std::string();
    if (!bareFileName(name)) {
        message(str(orvw2::kErrHelpFileBareName) + name, 0);
        return;
    }
    const int page = which ? kPageProvods : kPageElements;
    const std::string editor =
        requiredPath(kPathHelpEditor, orvw2::kStrNoHelpEditor, kPageElements);
    if (editor.empty()) return;
    if (commandFile(editor)) {
        message(str(orvw2::kErrHelpEditorScript) + editor, 0);
        return;
    }
    const std::string folder =
        requiredPath(which ? kPathProvodHelp : kPathElementHelp, orvw2::kStrNoHelpFolder, page);
    if (folder.empty() || !plat::fs::isDirectory(folder)) return;
    const std::string file = folder + (folder.back() == '\\' ? "" : "\\") + name;
    if (!plat::fs::exists(file) && !plat::fs::writeFileAtomic(file, "")) {
        message(str(orvw2::kErrFileOpen), 0);
        return;
    }
    // The editor gets the file as one argument, the way the file system of this machine names
    // it; no command interpreter stands between.
    const std::string argument = plat::text::cp(plat::fs::toLinux(file).string());
    if (auto process = pw::startProcess(editor, {argument}, folder))
        pw::WaitForInputIdle(*process, kTaskWaitMs);
}

std::int32_t DatabaseChoosePackage(char* out, std::int32_t which) {
    if (!out) return 0;
    const std::string folder =
        ORV_GetPathParamKat(which ? kPathMikrosPackages : kPathElementPackages);
    const int title = which ? orvw2::kStrChooseMikrosPackages : orvw2::kStrChooseElementPackages;
    std::string library;
    for (;;) {
        TOpenSaveDialog::TData data;
        data.Flags = kChooserFlags | pw::OFN_FILEMUSTEXIST;
        data.InitialDir = folder;
        data.Filter = filterOf(orvw2::kStrTypeFragmentLibrary, orvw2::kStrFragmentLibraryPattern);
        bool chosen;
        {
            ChooserParent parent;
            chosen = OpenFileDlg(parent.get(), title, data);
        }
        if (!chosen) return 0;
        if (inFolder(data.FileName, folder)) {
            library = data.FileName;
            break;
        }
        message(str(orvw2::kErrPackageFolder) + folder + str(orvw2::kStrRepeatPackageLibrary), 1);
    }
    if (lbCheckFragmentLibrary(library.c_str(), 0)) lbFragmentLibrary(library.c_str(), 0);
    char answer[kFragmentAnswerSize] = {};
    const std::uint32_t chosen = withoutLibraryInput(
        [&] { return lbChoiceFragmentFromLib(library.c_str(), answer, kFragmentAnswerSize); });
    if (!chosen) return 0;
    // The chooser answers the reference "library|section|fragment": the name is its last part.
    const std::string name = fragmentNameOf(std::string(answer, strnlen(answer, sizeof answer)));
    if (name.size() > kDesignationMax) {
        message(str(orvw2::kErrDesignationLength) + name, 1);
        return 0;
    }
    return copyInto(out, kMaxPackageName, name) ? 1 : 0;
}

std::int32_t DatabaseReadTitleBlock(std::int32_t kind, void* recordPtr) {
    auto* record = static_cast<char*>(recordPtr);
    if (!record) return 0;
    const bool sheet = kind == 0;
    const std::string first = str(sheet ? orvw2::kStrSheetsPattern : orvw2::kStrAssembliesPattern);
    const std::string filter =
        sheet ? filterOf(orvw2::kStrTypeSheets, orvw2::kStrSheetsPattern) +
                    filterOf(orvw2::kStrTypeFragments, orvw2::kStrFragmentsPattern)
              : filterOf(orvw2::kStrTypeAssemblies, orvw2::kStrAssembliesPattern);
    const std::uint32_t chosen = withoutLibraryInput([&] {
        return lbChoiceFileAppointedDir(first.c_str(), filter.c_str(), record, kDocumentPathSize, 1,
                                        2);
    });
    if (!chosen) return 0;
    const std::string path(record, strnlen(record, kDocumentPathSize));

    const std::uint32_t remembered = lbGetCurrentDocument(0);
    clearHostError();
    std::uint32_t document = FindDocByName(path);
    bool opened = false;
    if (document) {
        const std::uint32_t zero = 0;
        SetObjParam(document, &zero, sizeof zero, 1);
    } else {
        document = OpenDocument(path.c_str(), 1);
        opened = document != 0;
    }
    // Goes back to the document that was current, closing the one this call opened.
    const auto restore = [&] {
        if (opened) CloseDocument(document);
        if (remembered) {
            const std::uint32_t zero = 0;
            SetObjParam(remembered, &zero, sizeof zero, 1);
        }
        clearHostError();
    };
    std::vector<char> info(kDocumentRecordSize, 0);
    bool rightType = false;
    if (document) {
        const bool read =
            GetObjParam(document, info.data(), kDocumentRecordSize, -1) == kDocumentRecordSize;
        clearHostError();
        const auto type = static_cast<std::uint8_t>(info[1]);
        rightType = read && (sheet ? type >= 1 && type <= 3 : type == 6);
    } else {
        clearHostError();
    }
    if (!rightType) {
        restore();
        message(str(orvw2::kErrNotGraphicDocument), 1);
        return 0;
    }
    if (!sheet) {
        copyInto(record + kAtName, kNameField, std::string(&info[257], strnlen(&info[257], 128)));
        restore();
        return 1;
    }
    std::string name, designation, number;
    if (OpenStamp(document)) {
        if (ColumnNumber(1)) name = GetStampText();
        if (ColumnNumber(2)) designation = GetStampText();
        if (ColumnNumber(7)) number = GetStampText();
        CloseStamp();
    }
    clearHostError();
    restore();
    copyInto(record + kAtDesignation, kDesignationField, designation);
    copyInto(record + kAtName, kNameField, name);
    const std::int32_t value = decimalValue(number);
    std::memcpy(record + kAtNumber, &value, sizeof value);
    return 1;
}

}  // namespace

}  // namespace orvw

using orvw::guardExport;
using orvw2::ShowProgramError;

std::int32_t MESSAGEBASE(const char* text, std::int32_t kind) {
    return guardExport(ShowProgramError, 0, [&] {
        ORV_MessageOrv(text ? text : "", kind != 0 ? 1 : 0);
        return 1;
    });
}

std::int32_t YESNOBASE(const char* text) {
    return guardExport(ShowProgramError, 0,
                       [&] { return orvw::ShowYesNo(text, nullptr, nullptr) ? 1 : 0; });
}

std::int32_t OBZOR(char* path, std::int32_t mode) {
    return guardExport(ShowProgramError, 0, [&] { return orvw::DatabaseChooseFile(path, mode); });
}

std::int32_t NASTR(char* out, std::int32_t which) {
    return guardExport(ShowProgramError, 0, [&] {
        if (!orvw::SetParamKatalog(which ? orvw::kPageProvods : orvw::kPageElements)) return 0;
        const std::string path =
            ORV_GetPathParamKat(which ? orvw::kPathProvodBase : orvw::kPathElementBase);
        return orvw::copyInto(out, kMaxDatabasePath, path) ? 1 : 0;
    });
}

void SPRAVKA(std::int32_t topic) {
    guardExport(ShowProgramError, [&] {
        // The context is unsigned: the caller's topic is added in its width, so that no topic
        // overflows the sum.
        ORV_WinHelp(topic == 0 ? 11800u : 21800u + static_cast<std::uint32_t>(topic));
    });
}

void EDITFILESPRAVKA(const char* fileName, std::int32_t which) {
    guardExport(ShowProgramError, [&] { orvw::DatabaseEditHelpFile(fileName, which); });
}

std::int32_t KORPUSELEMENTBASE(char* out, std::int32_t which) {
    return guardExport(ShowProgramError, 0,
                       [&] { return orvw::DatabaseChoosePackage(out, which); });
}

void SHOWWINVIDELEMENT(std::int32_t show, std::uint32_t n, const char* packageText,
                       const char* elementText) {
    guardExport(ShowProgramError, [&] {
        if (!show) {
            ORV_DeleteVievWnd();
            return;
        }
        ORV_CreateVievWnd(0, 11800, 2);
        ORV_SetStrIDElementStrKorpus(elementText ? elementText : "", packageText ? packageText : "",
                                     n);
    });
}

void ENABLEDVIDELEMENT(std::uint32_t, std::uint32_t) {}

std::int32_t GETDOCOTRISELEMENT(std::int32_t kind, void* record) {
    return guardExport(ShowProgramError, 0,
                       [&] { return orvw::DatabaseReadTitleBlock(kind, record); });
}

void CREATEMENUTIPELEMENT(char* text, std::int32_t* selectionStart, std::int32_t* selectionEnd) {
    guardExport(ShowProgramError, [&] {
        if (!text) return;
        orvw::TWinMenu menu(text, selectionStart, selectionEnd);
        menu.Show();
    });
}

void SETDATAPOZOBOZBASE(std::uint32_t, std::uint32_t, std::uint32_t) {}

void NEWMEMORYDATA(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
