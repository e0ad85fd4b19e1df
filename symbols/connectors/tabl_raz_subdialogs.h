// The three small dialogs of the connector-table editor and the text file of named row sets:
//   - kDlgAddStrTablRaz: how many rows to add, and where (at the end, before or after the
//     current row, empty or as copies of the current row);
//   - kDlgPrintKontakt: how to number contacts into one column of the table;
//   - kDlgFileTablRaz: writes the editor's rows under a name into orvw_tr.ept, reads a named
//     set back into the rows, or deletes one.
//
// The rows these act on are the rows of the editor's list view (control 9938): column 0 holds
// the row number (its index + 1), columns 1 to N the texts of the N data columns.
//
// orvw_tr.ept (in the library's system folder) is text, lines separated by CR LF and no line
// break after the last line. A record is "#" and its name, the name of the connector-table
// style, then one line per cell, row after row, data column 1 to N within a row (an empty cell
// is an empty line). A record ends before the next non-empty line that begins with "#", or at
// the end of the file. A name is unique among the records of one style; another style may use
// it again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "win/owl/tcontrols.h"
#include "win/tree_items.h"

namespace orvw2 {

#pragma pack(push, 1)

// The transfer record of kDlgAddStrTablRaz (radios 9971-9973, check 9951, edit 9920). Made
// afresh for every run.
struct AddStrTablRazData {
    std::uint32_t atEnd = 1;          // 9971 "Добавить в конец таблицы"
    std::uint32_t beforeCurrent = 0;  // 9972 "Добавить перед текущей строкой"
    std::uint32_t afterCurrent = 0;  // 9973 "Добавить после текущей строки"
    std::uint32_t copyCurrent = 0;  // 9951 "Копировать текущую строку таблицы"
    char count[3] = "1";            // 9920, 1 to 99
};

// The transfer record of kDlgPrintKontakt (radios 9971-9976, edits 9920-9923). The editor owns
// it and keeps it between the runs while it is open.
struct PrintKontaktData {
    std::uint32_t prefixNone = 1;    // 9971 "Нет"
    std::uint32_t prefixBefore = 0;  // 9972 "Перед № контакта"
    std::uint32_t prefixAfter = 0;   // 9973 "После № контакта"
    std::uint32_t prefixOnly = 0;    // 9974 "Только префикс"
    std::uint32_t replace = 1;       // 9975 "№ контактов заменить"
    std::uint32_t insert = 0;        // 9976 "№ контактов вставить"
    char prefix[5] = "";             // 9920, up to 4 characters
    char startNumber[3] = "1";       // 9921, 1 to 99
    char endNumber[3] = "10";        // 9922, 1 to 99
    char startRow[3] = "1";          // 9923, 1 to 99
};

#pragma pack(pop)
static_assert(sizeof(AddStrTablRazData) == 19);
static_assert(sizeof(PrintKontaktData) == 38);

// ---- the add-rows dialog

class TParWinAddStrTablRaz : public orvw::TParWinOpc {
  public:
    TParWinAddStrTablRaz(orvw::ParWinOpcData* descriptor, bool currentRowExists);
    // After the base's set-up: "before", "after" and "copy" only with a current row; the
    // up-down 9965 over the count, 1 to 99, at 1.
    void SetupWindow() override;

  private:
    bool currentRowExists_;
};

// The descriptor of kDlgAddStrTablRaz over `record`.
orvw::ParWinOpcData AddStrTablRazDescriptor(AddStrTablRazData* record);

// Runs kDlgAddStrTablRaz on a fresh record: true on OK, and then `*out` holds the choice (the
// count a validated decimal text 1 to 99). Without a current row only adding at the end is
// offered. `*out` is untouched on cancel.
bool RunAddStrTablRaz(bool currentRowExists, AddStrTablRazData* out);

// ---- the contact-numbering dialog

class TPrintKontakt : public orvw::TParWinOpc {
  public:
    // `columnHeaders`: the header texts of the editor's data columns, offered by combo box 9960
    // (which takes no part in the record); `*column` the index selected (0-based) in and out.
    TPrintKontakt(orvw::ParWinOpcData* descriptor, std::vector<std::string> columnHeaders,
                  int* column);
    void SetupWindow() override;
    // The combo box's selection goes back to the caller, then the platform's OK handling
    // (validation and transfer; no value history).
    void CmOk() override;

  private:
    void enablePrefix();
    std::vector<std::string> headers_;
    int* column_;
    plat::win::TComboBox columns_;
};

// The descriptor of kDlgPrintKontakt over `record`.
orvw::ParWinOpcData PrintKontaktDescriptor(PrintKontaktData* record);

// Runs kDlgPrintKontakt on the caller's record: true on OK, and then `*column` is the list
// column to number, 1-based (1 = the first data column). False without headers.
bool RunPrintKontakt(PrintKontaktData* record, const std::vector<std::string>& columnHeaders,
                     int* column);

// ---- the named texts of orvw_tr.ept

enum class TablRazTextResult {
    Ok,
    NotFound,    // no record of that name for that style
    OpenFailed,  // the file (or its copy) could not be opened, read or written
    CopyFailed,  // the safety copy before a delete could not be made
    Refused,     // a name that is empty or not one line, or a cell that begins with "#"
};

// The file's path: the library's system folder and string kStrTablRazFileName (orvw_tr.ept).
std::string TablRazTextFilePath();

// A style whose name begins with "#" (or is not one line) keeps no named texts: its name line
// would read as the name line of a record. The functions below find nothing of it and write
// nothing for it.

// The names of the records of style `styleName`, in file order; empty when the file cannot be
// read.
std::vector<std::string> ReadTablRazTextNames(std::string_view path, std::string_view styleName);

// The record's lines joined by CR LF: "#" + name, the style name, every cell of `rows`
// (columns 1 to columnCount, each up to 253 characters), no line break after the last.
std::string TablRazTextRecord(std::string_view name, std::string_view styleName,
                              const plat::win::ListViewItems& rows, int columnCount);

// Whether a cell text would end a record on reading (it begins with "#").
bool TablRazCellRefused(std::string_view cell);

// Appends the record to the file (created when missing; a line break first when it is not
// empty). The whole new file goes beside the old one and is renamed over it, so a failure
// leaves the old file as it was.
TablRazTextResult AppendTablRazText(std::string_view path, std::string_view name,
                                    std::string_view styleName,
                                    const plat::win::ListViewItems& rows, int columnCount);

// Reads the record `name` of style `styleName` into `rows`: all rows are replaced, one row per
// columnCount lines (the cells wrap), each numbered in column 0. `rows` changes only on Ok.
TablRazTextResult ReadTablRazText(std::string_view path, std::string_view name,
                                  std::string_view styleName, plat::win::ListViewItems* rows,
                                  int columnCount);

// Removes the record `name` of style `styleName` (records of other styles stay). The file is
// first copied to `copyPath`; when that fails nothing else happens. The rest is read from the
// copy and written beside the file, then renamed over it.
TablRazTextResult DeleteTablRazText(std::string_view path, std::string_view copyPath,
                                    std::string_view name, std::string_view styleName);

// ---- the dialog of the named texts

class TFileTablRaz : public orvw::TDialogBaza {
  public:
    TFileTablRaz(bool reading, plat::win::ListViewItems* rows, std::string path,
                 std::string styleName, int columnCount);
    ~TFileTablRaz() override;

    void SetupWindow() override;
    void CmWrite();   // 9901 "Запись"
    void CmRead();    // 9902 "Чтение"
    void CmDelete();  // 9903 "Удалить"

    // Whether a read replaced the rows.
    bool rowsRead() const { return rowsRead_; }
    // The temporary file a delete copies the file to (removed with the dialog).
    const std::string& copyPath() const { return copy_; }

  private:
    // The selected entry of the combo box: -1 when none is, or when its text was typed over.
    int selectedEntry() const;

    bool reading_;
    plat::win::ListViewItems* rows_;
    std::string path_, style_;
    int columnCount_;
    plat::win::TComboBox names_;
    std::string copy_;
    bool rowsRead_ = false;
};

// Runs kDlgFileTablRaz on the editor's rows (`styleName` the table's style, `columnCount` its
// data columns). Answers whether the rows were replaced by a read (the editor then redraws its
// preview). The caller checks that the file exists before reading.
bool RunFileTablRaz(bool reading, plat::win::ListViewItems* rows, std::string_view path,
                    std::string_view styleName, int columnCount);

}  // namespace orvw2
