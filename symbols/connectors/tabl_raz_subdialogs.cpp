#include "connectors/tabl_raz_subdialogs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "dialogs/combo_entry.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "support/text_lines.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr int kIdNames = 9960;
constexpr int kIdWrite = 9901, kIdRead = 9902, kIdDelete = 9903;
constexpr int kIdPrompt = 9941, kIdStyleName = 9942;
// The combo box of the names takes 126 characters (its limit counts the zero).
constexpr int kNameLimit = 127;
constexpr std::size_t kNameMax = 251;
constexpr std::size_t kCellMax = 253;

// The add-rows dialog.
constexpr int kIdBefore = orvw::kIdFirstRadio + 1;  // 9972
constexpr int kIdAfter = orvw::kIdFirstRadio + 2;   // 9973
constexpr int kIdCopy = orvw::kIdFirstCheck;        // 9951
constexpr int kIdCount = orvw::kIdFirstEdit;        // 9920
constexpr int kIdCountUpDown = orvw::kIdFirstUpDown;

// The contact-numbering dialog.
constexpr int kIdNoPrefix = orvw::kIdFirstRadio;  // 9971
constexpr int kIdPrefix = orvw::kIdFirstEdit;     // 9920
constexpr int kIdColumn = 9960;
constexpr int kNumberMin = 1, kNumberMax = 99;

constexpr std::string_view kLineEnd = "\r\n";

bool startsRecord(std::string_view line) {
    return !line.empty() && line.front() == '#';
}

bool hasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// A record's style line follows its name line. A style whose name begins with "#" would read
// as the name line of another record, and deleting one of its records could join the lines
// around it into a record it never was: such a style keeps no named texts.
bool styleRefused(std::string_view styleName) {
    return startsRecord(styleName) || hasLineBreak(styleName);
}

std::string cut(std::string_view s, std::size_t max) {
    return std::string(s.substr(0, std::min(s.size(), max)));
}

void message(int id, std::int32_t kind) {
    ORV_MessageOrv(orvw::orvw2String(id).c_str(), kind);
}

void setName(orvw::ParWinOpcData& d, int i, int stringId) {
    orvw::setFieldText(d.name[i], orvw::orvw2String(stringId));
}

// Binds up-down `upDown` to `edit` with the range of the numbers and the edit's value.
void bindUpDown(pw::HWND upDown, pw::HWND edit) {
    if (!upDown || !edit) return;
    pw::SendMessage(upDown, pw::UDM_SETBUDDY, static_cast<pw::WPARAM>(edit));
    pw::SendMessage(upDown, pw::UDM_SETRANGE32, static_cast<pw::WPARAM>(kNumberMin), kNumberMax);
    const std::string text = pw::GetWindowText(edit);
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') break;
        value = value * 10 + (ch - '0');
        if (value > kNumberMax) break;
    }
    // The up-down holds a position within its range only; the edit keeps the text as it was
    // until an arrow is pressed.
    pw::SendMessage(upDown, pw::UDM_SETPOS32, 0, std::clamp(value, kNumberMin, kNumberMax));
    pw::SetWindowText(edit, text);
}

}  // namespace

// ---- the add-rows dialog

orvw::ParWinOpcData AddStrTablRazDescriptor(AddStrTablRazData* record) {
    orvw::ParWinOpcData d{};
    d.nRadio = 3;
    d.nCheck = 1;
    d.nEdit = 1;
    d.editLen[0] = 2;
    d.editValid[0] = orvw::ParWinOpcData::kWholeRange;
    d.min[0] = kNumberMin;
    d.max[0] = kNumberMax;
    setName(d, 0, kStrAddRowsName);
    d.extra[0] = orvw::ParWinOpcData::kUpDown;
    d.transfer = record;
    return d;
}

TParWinAddStrTablRaz::TParWinAddStrTablRaz(orvw::ParWinOpcData* descriptor, bool currentRowExists)
    : TParWinOpc(kDlgAddStrTablRaz, descriptor), currentRowExists_(currentRowExists) {}

void TParWinAddStrTablRaz::SetupWindow() {
    TParWinOpc::SetupWindow();
    for (int id : {kIdBefore, kIdAfter, kIdCopy})
        pw::EnableWindow(GetDlgItem(id), currentRowExists_);
    bindUpDown(GetDlgItem(kIdCountUpDown), GetDlgItem(kIdCount));
}

bool RunAddStrTablRaz(bool currentRowExists, AddStrTablRazData* out) {
    if (!out) return false;
    AddStrTablRazData record;
    orvw::ParWinOpcData descriptor = AddStrTablRazDescriptor(&record);
    orvw::ModalDlgPtr<TParWinAddStrTablRaz> dialog(
        new TParWinAddStrTablRaz(&descriptor, currentRowExists));
    const int result = dialog->Execute();
    dialog.reset();
    if (result != pw::IDOK) return false;
    // Without a current row there is nowhere but the end to add, and nothing to copy.
    if (!currentRowExists) {
        record.atEnd = 1;
        record.beforeCurrent = record.afterCurrent = record.copyCurrent = 0;
    }
    *out = record;
    return true;
}

// ---- the contact-numbering dialog

orvw::ParWinOpcData PrintKontaktDescriptor(PrintKontaktData* record) {
    orvw::ParWinOpcData d{};
    d.nRadio = 6;
    d.nCheck = 0;
    d.nEdit = 4;
    d.editLen[0] = 4;
    d.editValid[0] = orvw::ParWinOpcData::kNoValidator;
    const int names[] = {kStrStartContactName, kStrEndContactName, kStrStartRowName};
    for (int i = 1; i < 4; ++i) {
        d.editLen[i] = 2;
        d.editValid[i] = orvw::ParWinOpcData::kWholeRange;
        d.min[i] = kNumberMin;
        d.max[i] = kNumberMax;
        setName(d, i, names[i - 1]);
    }
    // The up-downs 9965 to 9967 belong to the edits 9921 to 9923, not to the base's
    // numbering: the dialog binds them itself.
    d.transfer = record;
    return d;
}

TPrintKontakt::TPrintKontakt(orvw::ParWinOpcData* descriptor,
                             std::vector<std::string> columnHeaders, int* column)
    : TParWinOpc(kDlgPrintKontakt, descriptor),
      headers_(std::move(columnHeaders)),
      column_(column),
      columns_(this, kIdColumn) {
    responses().onEnable(kIdPrefix, [this](pw::CommandEnabler& ce) {
        ce.Enable(pw::SendMessage(GetDlgItem(kIdNoPrefix), pw::BM_GETCHECK) != pw::BST_CHECKED);
    });
    responses().onEnable(kIdPrompt, [this](pw::CommandEnabler& ce) {
        ce.Enable(pw::SendMessage(GetDlgItem(kIdNoPrefix), pw::BM_GETCHECK) != pw::BST_CHECKED);
    });
}

void TPrintKontakt::SetupWindow() {
    TParWinOpc::SetupWindow();
    for (int i = 0; i < 3; ++i)
        bindUpDown(GetDlgItem(orvw::kIdFirstUpDown + i), GetDlgItem(orvw::kIdFirstEdit + 1 + i));
    for (const std::string& h : headers_) columns_.AddString(h);
    const int first = column_ && *column_ >= 0 && *column_ < columns_.GetCount() ? *column_ : 0;
    if (columns_.GetCount() > 0)
        pw::SendMessage(columns_.GetHandle(), pw::CB_SETCURSEL, static_cast<pw::WPARAM>(first));
}

void TPrintKontakt::CmOk() {
    if (column_) {
        const auto sel = pw::SendMessage(columns_.GetHandle(), pw::CB_GETCURSEL);
        *column_ = sel < 0 ? 0 : static_cast<int>(sel);
    }
    // The platform's own OK: validation, then the transfer; no value history.
    plat::win::TDialog::CmOk();
}

bool RunPrintKontakt(PrintKontaktData* record, const std::vector<std::string>& columnHeaders,
                     int* column) {
    if (!record || !column || columnHeaders.empty()) return false;
    orvw::ParWinOpcData descriptor = PrintKontaktDescriptor(record);
    int selected = 0;
    orvw::ModalDlgPtr<TPrintKontakt> dialog(
        new TPrintKontakt(&descriptor, columnHeaders, &selected));
    const int result = dialog->Execute();
    dialog.reset();
    if (result != pw::IDOK) return false;
    *column = std::clamp(selected, 0, static_cast<int>(columnHeaders.size()) - 1) + 1;
    return true;
}

// ---- the named texts of orvw_tr.ept

std::string TablRazTextFilePath() {
    char folder[1024] = {};
    ORV_GetPathSysFileOrv(folder);
    return std::string(orvw::fieldText(folder)) + orvw::orvw2String(kStrTablRazFileName);
}

std::vector<std::string> ReadTablRazTextNames(std::string_view path, std::string_view styleName) {
    std::vector<std::string> names;
    if (styleRefused(styleName)) return names;
    const std::optional<std::string> bytes = plat::fs::readFile(path);
    if (!bytes) return names;
    const std::vector<std::string> lines = orvw::SplitTextLines(*bytes);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (startsRecord(lines[i]) && lines[i].size() > 1 && lines[i + 1] == styleName)
            names.push_back(lines[i].substr(1));
    return names;
}

bool TablRazCellRefused(std::string_view cell) {
    return startsRecord(cell) || hasLineBreak(cell);
}

namespace {

// The cells of the rows as the file writes them, or nothing when one would not read back.
std::optional<std::vector<std::string>> recordCells(const pw::ListViewItems& rows,
                                                    int columnCount) {
    std::vector<std::string> cells;
    for (std::size_t r = 0; r < rows.rows.size(); ++r)
        for (int c = 1; c <= columnCount; ++c) {
            std::string cell = cut(rows.text(static_cast<int>(r), c), kCellMax);
            if (TablRazCellRefused(cell)) return std::nullopt;
            cells.push_back(std::move(cell));
        }
    return cells;
}

bool nameRefused(std::string_view name) {
    return name.empty() || hasLineBreak(name);
}

}  // namespace

std::string TablRazTextRecord(std::string_view name, std::string_view styleName,
                              const pw::ListViewItems& rows, int columnCount) {
    std::vector<std::string> lines{"#" + cut(name, kNameMax), std::string(styleName)};
    for (std::size_t r = 0; r < rows.rows.size(); ++r)
        for (int c = 1; c <= columnCount; ++c)
            lines.push_back(cut(rows.text(static_cast<int>(r), c), kCellMax));
    return orvw::JoinTextLines(lines);
}

TablRazTextResult AppendTablRazText(std::string_view path, std::string_view name,
                                    std::string_view styleName, const pw::ListViewItems& rows,
                                    int columnCount) {
    if (nameRefused(name) || styleRefused(styleName) || !recordCells(rows, columnCount))
        return TablRazTextResult::Refused;
    std::string bytes;
    if (plat::fs::exists(path)) {
        std::optional<std::string> old = plat::fs::readFile(path);
        if (!old) return TablRazTextResult::OpenFailed;
        bytes = std::move(*old);
    }
    if (!bytes.empty()) bytes += kLineEnd;
    bytes += TablRazTextRecord(name, styleName, rows, columnCount);
    return plat::fs::writeFileAtomic(path, bytes) ? TablRazTextResult::Ok
                                                  : TablRazTextResult::OpenFailed;
}

TablRazTextResult ReadTablRazText(std::string_view path, std::string_view name,
                                  std::string_view styleName, pw::ListViewItems* rows,
                                  int columnCount) {
    if (!rows || columnCount < 1) return TablRazTextResult::Refused;
    if (styleRefused(styleName)) return TablRazTextResult::NotFound;
    const std::optional<std::string> bytes = plat::fs::readFile(path);
    if (!bytes) return TablRazTextResult::OpenFailed;
    const std::vector<std::string> lines = orvw::SplitTextLines(*bytes);
    const std::string key = "#" + std::string(name);
    // A key line followed by another style's name is another style's record: the search goes
    // on from the line after it.
    std::size_t i = 0;
    while (i + 1 < lines.size() && !(lines[i] == key && lines[i + 1] == styleName)) ++i;
    if (i + 1 >= lines.size()) return TablRazTextResult::NotFound;

    pw::ListViewItems read;
    read.columns = rows->columns;
    int c = 1;
    for (std::size_t j = i + 2; j < lines.size() && !startsRecord(lines[j]); ++j) {
        if (c == 1) {
            const int r = read.insert(-1, std::to_string(read.rows.size() + 1));
            for (int k = 1; k <= columnCount; ++k) read.setText(r, k, "");
        }
        read.setText(static_cast<int>(read.rows.size()) - 1, c, lines[j]);
        c = c == columnCount ? 1 : c + 1;
    }
    rows->rows = std::move(read.rows);
    return TablRazTextResult::Ok;
}

TablRazTextResult DeleteTablRazText(std::string_view path, std::string_view copyPath,
                                    std::string_view name, std::string_view styleName) {
    if (styleRefused(styleName)) return TablRazTextResult::NotFound;
    // The copy is the file as it was: without it nothing is touched.
    if (copyPath.empty() || !plat::fs::copyFile(path, copyPath, false))
        return TablRazTextResult::CopyFailed;
    const std::optional<std::string> bytes = plat::fs::readFile(copyPath);
    if (!bytes) return TablRazTextResult::OpenFailed;
    const std::vector<std::string> lines = orvw::SplitTextLines(*bytes);
    const std::string key = "#" + std::string(name);
    std::vector<std::string> kept;
    bool found = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A key line followed by another style's name is kept; the line after it is looked
        // at in its turn, as the list of names does (it may begin a record of this style).
        if (lines[i] != key || i + 1 >= lines.size() || lines[i + 1] != styleName) {
            kept.push_back(lines[i]);
            continue;
        }
        // This style's record: dropped up to the next line that begins a record.
        found = true;
        i += 2;
        while (i < lines.size() && !startsRecord(lines[i])) ++i;
        --i;
    }
    if (!found) return TablRazTextResult::NotFound;
    return plat::fs::writeFileAtomic(path, orvw::JoinTextLines(kept))
               ? TablRazTextResult::Ok
               : TablRazTextResult::OpenFailed;
}

// ---- the dialog of the named texts

namespace {

std::string uniqueFile() {
    char buffer[1024] = {};
    if (!UniqueFileName(buffer, sizeof buffer)) return {};
    return std::string(orvw::fieldText(buffer));
}

}  // namespace

TFileTablRaz::TFileTablRaz(bool reading, pw::ListViewItems* rows, std::string path,
                           std::string styleName, int columnCount)
    : TDialogBaza(kDlgFileTablRaz, orvw::kNoGlyphOk),
      reading_(reading),
      rows_(rows),
      path_(std::move(path)),
      style_(std::move(styleName)),
      columnCount_(columnCount),
      names_(this, kIdNames, kNameLimit),
      copy_(uniqueFile()) {
    bindHelp();
    orvw::BindNamedSetButtons(
        responses(), names_, reading_, {kIdWrite, kIdRead, kIdDelete}, [this] { CmWrite(); },
        [this] { CmRead(); }, [this] { CmDelete(); });
}

TFileTablRaz::~TFileTablRaz() {
    if (!copy_.empty()) {
        // The copy took the file's read-only attribute with it.
        plat::fs::setReadOnly(copy_, false);
        RemoveUniqueFile(copy_.c_str());
    }
}

void TFileTablRaz::SetupWindow() {
    TDialogBaza::SetupWindow();
    pw::SetWindowText(GetDlgItem(kIdPrompt),
                      orvw::orvw2String(reading_ ? kStrTablRazTextChoose : kStrTablRazTextNew));
    pw::SetWindowText(GetDlgItem(kIdStyleName), style_);
    pw::EnableWindow(GetDlgItem(reading_ ? kIdWrite : kIdRead), false);
    for (const std::string& name : ReadTablRazTextNames(path_, style_)) names_.AddString(name);
    if (names_.GetCount() > 0) {
        pw::SendMessage(names_.GetHandle(), pw::CB_SETCURSEL, 0);
    } else if (reading_) {
        message(kErrTablRazNoText, 1);
        CloseWindow(pw::IDCANCEL);
    }
}

int TFileTablRaz::selectedEntry() const {
    return orvw::SelectedComboEntry(names_);
}

void TFileTablRaz::CmWrite() {
    if (reading_ || !rows_) return;
    const std::string name = cut(names_.GetText(), kNameMax);
    if (nameRefused(name) || names_.FindExact(name) >= 0) {
        message(kErrTablRazTextExistsOrEmpty, 1);
        return;
    }
    // A cell that begins with "#" would end the record when it is read back, and the rows
    // after it would be lost: such a table is not written.
    if (!recordCells(*rows_, columnCount_)) {
        message(kErrTablRazCellHash, 1);
        return;
    }
    if (AppendTablRazText(path_, name, style_, *rows_, columnCount_) != TablRazTextResult::Ok) {
        message(kErrTablRazTextOpen, 0);
        return;
    }
    CloseWindow(pw::IDCANCEL);
}

void TFileTablRaz::CmRead() {
    if (!reading_ || !rows_) return;
    switch (ReadTablRazText(path_, names_.GetText(), style_, rows_, columnCount_)) {
        case TablRazTextResult::Ok:
            rowsRead_ = true;
            break;
        case TablRazTextResult::OpenFailed:
            message(kErrTablRazTextOpen, 0);
            return;
        default:
            // Nothing of that name for this style: nothing changes.
            break;
    }
    CloseWindow(pw::IDCANCEL);
}

void TFileTablRaz::CmDelete() {
    const int sel = selectedEntry();
    if (sel < 0) return;
    const std::string name = names_.GetText();
    const std::string ask = orvw::orvw2String(kStrTablRazTextDeleteAsk),
                      askEnd = orvw::orvw2String(kStrDeleteQuestionEnd);
    if (!orvw::ShowYesNo(ask.c_str(), name.c_str(), askEnd.c_str())) return;
    switch (DeleteTablRazText(path_, copy_, name, style_)) {
        case TablRazTextResult::CopyFailed:
            message(kErrTablRazTextCopy, 0);
            return;
        case TablRazTextResult::OpenFailed:
            message(kErrTablRazTextOpen, 0);
            return;
        default:
            break;
    }
    orvw::RemoveComboEntry(names_, sel);
}

bool RunFileTablRaz(bool reading, pw::ListViewItems* rows, std::string_view path,
                    std::string_view styleName, int columnCount) {
    if (!rows) return false;
    orvw::ModalDlgPtr<TFileTablRaz> dialog(
        new TFileTablRaz(reading, rows, std::string(path), std::string(styleName), columnCount));
    dialog->Execute();
    const bool read = dialog->rowsRead();
    dialog.reset();
    return read;
}

}  // namespace orvw2
