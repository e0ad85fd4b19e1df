// The connector table's creator (element 3526) and its editor, dialog kDlgTablRaz: a list of
// the table's rows edited cell by cell, the row commands, the style, the named texts, the
// table's options and a live preview of the table; and the cell editor, dialog kDlgEditTablRaz,
// with its pick list file orvw_mtr.ept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "connectors/tabl_raz_subdialogs.h"
#include "connectors/tabl_razem_draw.h"
#include "dialogs/dialog_preview.h"
#include "dialogs/par_win_opc.h"
#include "dialogs/par_win_opc_data.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "win/owl/tcontrols.h"
#include "win/owner_draw.h"
#include "win/tree_items.h"
#include "win/window.h"

namespace orvw2 {

// The creator of element 3526 inside a pass of the current symbol object.
void CreateFantomTablRazem();

// The editor's descriptor over `options`: five radios, six check boxes and the part count, one
// digit from 1 to 9 with its up-down.
orvw::ParWinOpcData TablRazemDescriptor(OpcTablRazem* options);

// Runs the editor on the creator's columns, descriptor and style record: true on OK, when the
// columns hold the edited rows (all with as many cells), the options behind the descriptor the
// chosen ones and `style` the chosen style. False on cancel; the columns then hold the rows of
// the last "Копировать".
bool RunParWinTablRaz(orvw::TablRazColumns* columns, orvw::ParWinOpcData* descriptor,
                      orvw::StilData* style);

// Numbers contacts into list column `column` (1 ... columnCount) of `rows` as `rec` asks: the
// numbers from its start to its end (either way), from its first row on, replacing the texts
// there or inserting rows for them, with its prefix before, after or in place of each number;
// rows are appended as needed. False (nothing changed) for a column or a number out of range.
bool NumberTablRazContacts(const PrintKontaktData& rec, int column, plat::win::ListViewItems* rows,
                           int columnCount);

// A text of a row as the editor keeps it: at most 127 characters.
inline constexpr std::size_t kTablRazCellChars = 127;

// The list control of the editor's rows (9938): column 0 the row number, column c the texts of
// data column c. It keeps the number of data columns and the geometry of its rows, and turns
// a click on the current row or a double click into the cell editor (command 3100).
class TListWindowTablRaz : public plat::win::TControl, private plat::win::WindowProc {
  public:
    static constexpr int kCmEditCell = 3100;

    TListWindowTablRaz(plat::win::TWindow* parent, int id);
    ~TListWindowTablRaz() override;

    // Takes the messages of the list's window (after the dialog made it).
    void attach();
    // The rows of the list; an empty set while the window does not exist.
    plat::win::ListViewItems& items();
    const plat::win::ListViewItems& items() const;

    int columnCount() const { return columnCount_; }
    void setColumnCount(int n) { columnCount_ = n; }
    // The list columns, column 0 first: titles, widths in pixels, the alignment of each list
    // column and of the texts drawn in its cells (0 left, 1 centre, 2 right).
    void setColumns(std::vector<std::string> titles, std::vector<int> widths,
                    std::vector<int> aligns, std::vector<int> textAligns);
    const std::vector<int>& widths() const { return widths_; }
    const std::vector<int>& aligns() const { return aligns_; }
    const std::vector<int>& textAligns() const { return textAligns_; }

    // The row with the highest index that is focused or selected; -1 none.
    int current() const;
    // Makes `row` the focused and selected one (-1 none).
    void setCurrent(int row);
    // Column 0 of every row: its index + 1.
    void renumber();

    // The row height in pixels: the dialog font's height + 2.
    static int rowHeight();
    // The row and the data column (1 ...) under a point of the list's client area, as the list
    // finds them; -1 for none (column 0 cannot be edited).
    bool cellAt(plat::win::Point p, int* row, int* column) const;
    // The rectangle of a cell in the list's client area (empty for none).
    plat::win::Rect cellRect(int row, int column) const;

  private:
    plat::win::LRESULT windowProc(plat::win::HWND hwnd, plat::win::UINT msg, plat::win::WPARAM wp,
                                  plat::win::LPARAM lp) override;
    void editCell();
    int rowAt(plat::win::Point p) const;
    int columnCount_ = 0;
    std::vector<int> widths_;
    std::vector<int> aligns_;
    std::vector<int> textAligns_;
    plat::win::HWND attached_ = 0;
    plat::win::WindowProc* previous_ = nullptr;
    plat::win::ListViewItems none_;
};

// Draws one row of the list into `d.hDC`, cell by cell: each text shortened with "..." to its
// column's width less 2 pixels, drawn opaque and cut at its cell 1 pixel below the row's top,
// column 0 (the row number) left-aligned on the button face, a data column as its text
// alignment says on the window colour, a selected row in the highlight colours; the focus
// rectangle around a focused row.
void DrawTablRazRow(const plat::win::DRAWITEMSTRUCT& d, const TListWindowTablRaz& list);

// The list column title of a data column: its name, and " (n)" for header picture n.
std::string TablRazColumnTitle(const orvw::TDataTablRaz& column);

// The pick list of the cell editor, one value a line: the non-empty lines of the file.
std::vector<std::string> ReadTablRazPickList(const std::string& path);
// Appends `text` (its first 29 characters) as a new line unless it is empty or a line already
// equals it; the file is written beside and renamed over the old one. False when nothing was
// added.
bool AppendTablRazPickList(const std::string& path, std::string_view text);

// The cell editor: combo 9960 with the column's texts, the pick list "..." (9901) and ">.<"
// (9902). OK leaves the chosen text in text().
class TDialogEditTablRaz : public plat::win::TDialog {
  public:
    TDialogEditTablRaz(plat::win::TWindow* parent, plat::win::Point at,
                       std::vector<std::string> texts, std::string current, int kind = 0);
    void SetupWindow() override;
    void CmOk() override;
    const std::string& text() const { return text_; }

  private:
    void CmPickList();
    void CmAddToPickList();
    std::string pickPath() const;
    plat::win::Point at_;
    std::vector<std::string> texts_;
    std::string text_;
    int kind_;
    plat::win::TComboBox combo_;
};

// The editor, dialog kDlgTablRaz, on the creator's columns, descriptor and style record.
class TParWinTablRaz : public orvw::TParWinOpc {
  public:
    TParWinTablRaz(orvw::TablRazColumns* columns, orvw::ParWinOpcData* descriptor,
                   orvw::StilData* style);
    ~TParWinTablRaz() override;
    void SetupWindow() override;
    void CmOk() override;
    void EvShowWindow(bool show, plat::win::UINT status) override;

    TListWindowTablRaz& list() { return list_; }
    // The group the preview window shows, 0 none.
    std::uint32_t previewGroup() const { return preview_.group(); }
    bool restoreEnabled() const { return restore_; }

  private:
    void buildColumns();
    void loadRows();
    void storeRows();
    void redraw();
    void showPreview();
    bool checked(int id) const;
    std::string partsText() const;

    void CmUp();
    void CmDown();
    void CmDelete();
    void CmDeleteAll();
    void CmStyle();
    void CmAdd();
    void CmKontakt();
    void CmReadWrite(bool reading);
    void CmCopy();
    void EvContextMenu();
    plat::win::LRESULT EvDrawItem(plat::win::LPARAM lp);
    plat::win::LRESULT EvMeasureItem(plat::win::LPARAM lp);

    orvw::TablRazColumns* columns_;
    orvw::StilData* style_;
    TListWindowTablRaz list_;
    orvw::DialogPreview preview_;
    bool restore_ = false;
    PrintKontaktData kontakt_{};
    plat::win::HMENU menu_ = 0;
};

}  // namespace orvw2
