/*
 * Lets the user edit a connector table's rows in a modal dialog with a live preview. Opening the
 * dialog copies the cell texts from the caller's columns into a list control. The row commands
 * then work on the list alone, and the columns get the rows back on OK or on the copy command.
 * List column 0 is only a row number, so data column c of the container is list column c + 1, and
 * code that adds, moves or removes rows must renumber afterwards. A click in the list posts a
 * command that opens a small cell editor, and closing that posts another command that refreshes
 * the preview.
 */
#include "connectors/par_win_tabl_raz.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "connectors/tabl_raz_subdialogs.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/glyph_buttons.h"
#include "draw/text_ellipsis.h"
#include "fs/fs.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "res/resources.h"
#include "sheets/style_sheets.h"
#include "support/fixed_text.h"
#include "text/text.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/queue.h"
#include "win/system.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

// Controls and commands of the editor.
constexpr int kIdList = 9938;
constexpr int kIdPartsEdit = 9920;
constexpr int kIdAsHostTable = 9951, kIdGraphics = 9953, kIdHorizontal = 9954,
              kIdEqualWidths = 9955, kIdPinPoints = 9956;
constexpr int kIdHeaderTop = 9973, kIdHeaderBottom = 9974, kIdHeaderNone = 9975;
constexpr int kIdAdd = 9905, kIdUp = 9906, kIdDown = 9907, kIdDelete = 9908, kIdDeleteAll = 9909;
// The cell editor below uses 9901 and 9902 again for its own buttons. The values do not clash
// because each dialog registers its own responses.
constexpr int kIdKontakt = 9901, kIdStyle = 9902, kIdRead = 9903, kIdWrite = 9904;
constexpr int kMenuAdd = 3101, kMenuUp = 3102, kMenuDown = 3103, kMenuDelete = 3104,
              kMenuDeleteAll = 3105, kMenuKontakt = 3106, kMenuStyle = 3107, kMenuRead = 3108,
              kMenuWrite = 3109, kMenuCopy = 3110, kMenuRestore = 3111;

// The cell editor.
constexpr int kIdCombo = 9960, kIdPick = 9901, kIdAddPick = 9902;
constexpr int kComboChars = 63;
constexpr std::size_t kPickChars = 29;
// TrackPopupMenu returns 0 when nothing is chosen, so numbering the items from 10 keeps every real
// choice apart from that result.
constexpr int kPickFirstCommand = 10;
constexpr int kPickColumnItems = 15;  // the first column; later ones hold 16

// The list's geometry headless: the dialog font is 13 pixels high.
constexpr int kDialogFontHeight = 13;

std::string libraryString(int id) {
    return plat::res::stringOr(kModule, id);
}

// Takes the text by value, so it can be shortened in place and the caller's string stays as it
// was. The limit counts bytes of the std::string.
std::string cut(std::string text, std::size_t chars) {
    if (text.size() > chars) text.resize(chars);
    return text;
}

// An alignment code of the style (0 left, 1 centre, 2 right, 3 full width) as the list's:
// 0 left, 2 right, any other centred.
int listAlign(std::uint8_t headerAlign) {
    return headerAlign == 0 ? 0 : headerAlign == 2 ? 2 : 1;
}

}  // namespace

// ---- numbering contacts

bool NumberTablRazContacts(const PrintKontaktData& rec, int column, pw::ListViewItems* rows,
                           int columnCount) {
    // The field is read through at most 3 characters and copied into a std::string, because atoi
    // needs a terminating zero. Empty or non-numeric text gives 0, which the range check below
    // rejects.
    const auto number = [](const char* text) {
        return std::atoi(std::string(orvw::fieldText(text, 3)).c_str());
    };
    const int a = number(rec.startNumber), b = number(rec.endNumber), s = number(rec.startRow);
    // The dialog validated these; a record out of its ranges numbers nothing.
    if (column < 1 || column > columnCount || a < 1 || a > 99 || b < 1 || b > 99 || s < 1 || s > 99)
        return false;
    // The count includes both ends and ignores the direction: 5 to 8 and 8 to 5 both give 4.
    const int m = std::abs(b - a) + 1;
    // Replacing needs the target rows to exist already, inserting only the rows before them. With
    // s = 3 and m = 4, replacing needs 6 rows, while inserting needs 2 and then makes its own 4.
    const int need = rec.insert ? s - 1 : s - 1 + m;
    while (static_cast<int>(rows->rows.size()) < need) rows->insert(-1, "");
    // Inserting m times at the same index pushes the old row s down to s + m. The new rows have an
    // empty column 0 until the caller renumbers the list.
    if (rec.insert)
        for (int i = 0; i < m; ++i) rows->insert(s - 1, "");
    const std::string prefix(orvw::fieldText(rec.prefix));
    // Start 8 and end 5 write 8, 7, 6, 5 from row s downwards.
    const int step = b >= a ? 1 : -1;
    for (int i = 0, n = a; i < m; ++i, n += step) {
        std::string text;
        // With prefix "X" and number 3, the prefix before gives "X3", after gives "3X", and in
        // place of the number gives "X".
        if (rec.prefixBefore || rec.prefixOnly) text += prefix;
        if (!rec.prefixOnly) text += std::to_string(n);
        if (rec.prefixAfter) text += prefix;
        rows->setText(s - 1 + i, column, text);
    }
    return true;
}

// ---- the list of rows

TListWindowTablRaz::TListWindowTablRaz(pw::TWindow* parent, int id) : pw::TControl(parent, id) {}

// The old procedure is put back only while the window exists and this object is still its
// procedure. If something else has taken over the window since, restoring here would cut that out
// of the chain.
TListWindowTablRaz::~TListWindowTablRaz() {
    if (attached_ && pw::IsWindow(attached_) && pw::getWindowProc(attached_) == this)
        pw::setWindowProc(attached_, previous_);
}

// Calling this again for the same window does nothing. Without that check previous_ would become
// this object itself, and windowProc would call itself without end for messages it passes on.
void TListWindowTablRaz::attach() {
    const pw::HWND h = GetHandle();
    if (!h || h == attached_) return;
    attached_ = h;
    previous_ = pw::setWindowProc(h, this);
}

// The rows belong to the window's control, not to this object, so fetch the reference when it is
// needed and do not keep it beyond the life of the window.
pw::ListViewItems& TListWindowTablRaz::items() {
    pw::Control* c = control();
    return c ? c->rows : none_;
}

const pw::ListViewItems& TListWindowTablRaz::items() const {
    pw::Control* c = control();
    return c ? c->rows : none_;
}

// The widths and header alignments go to the control and are also kept here, while the text
// alignments are kept only here for DrawTablRazRow. The number of data columns is not derived from
// these vectors: the caller sets it with setColumnCount.
void TListWindowTablRaz::setColumns(std::vector<std::string> titles, std::vector<int> widths,
                                    std::vector<int> aligns, std::vector<int> textAligns) {
    items().columns = std::move(titles);
    // The list's columns are as wide as the style's columns; the list tells the cells apart.
    items().widths = widths;
    // The formats are appended one by one, so the old ones must go first. The columns are built
    // again whenever another style is chosen.
    items().formats.clear();
    for (int a : aligns)
        items().formats.push_back(a == 0   ? pw::ListViewItems::LVCFMT_LEFT
                                  : a == 2 ? pw::ListViewItems::LVCFMT_RIGHT
                                           : pw::ListViewItems::LVCFMT_CENTER);
    widths_ = std::move(widths);
    aligns_ = std::move(aligns);
    textAligns_ = std::move(textAligns);
}

int TListWindowTablRaz::current() const {
    const auto& rows = items().rows;
    // Focus and selection can sit on different rows. With the focus on row 2 and the selection on
    // row 5, the search from the end returns 5.
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
        if (rows[static_cast<std::size_t>(i)].state &
            (pw::ListViewItems::LVIS_FOCUSED | pw::ListViewItems::LVIS_SELECTED))
            return i;
    return -1;
}

void TListWindowTablRaz::setCurrent(int row) {
    items().select(row);
}

// Rewrites column 0 from the present order of the rows. It is needed after an insert or erase,
// because new rows start with an empty number and the rows below them have shifted.
void TListWindowTablRaz::renumber() {
    auto& list = items();
    for (std::size_t i = 0; i < list.rows.size(); ++i)
        list.setText(static_cast<int>(i), 0, std::to_string(i + 1));
}

// 13 + 2 gives 15 pixels. DrawTablRazRow puts the text 1 pixel below the top, which leaves 1 pixel
// under it.
int TListWindowTablRaz::rowHeight() {
    return kDialogFontHeight + 2;
}

// The list answers which row and column lie under a point and where a cell lies: its rows
// start below its header, as high as the owner measured them.
int TListWindowTablRaz::rowAt(pw::Point p) const {
    pw::LVHITTESTINFO hit;
    hit.pt = p;
    return static_cast<int>(
        pw::SendMessage(GetHandle(), pw::LVM_HITTEST, 0, reinterpret_cast<pw::LPARAM>(&hit)));
}

// Both outputs are written even when the result is false. A point on the row number gives a valid
// row and column 0, but still returns false because that column is not editable.
bool TListWindowTablRaz::cellAt(pw::Point p, int* row, int* column) const {
    pw::LVHITTESTINFO hit;
    hit.pt = p;
    pw::SendMessage(GetHandle(), pw::LVM_SUBITEMHITTEST, 0, reinterpret_cast<pw::LPARAM>(&hit));
    *row = hit.iItem;
    *column = hit.iItem >= 0 ? hit.iSubItem : -1;
    return *row >= 0 && *column >= 1 && *column <= columnCount_;
}

pw::Rect TListWindowTablRaz::cellRect(int row, int column) const {
    pw::Rect r;
    // LVM_GETSUBITEMRECT takes its input through the rectangle it fills: top carries the column
    // index and left the part wanted. The message then overwrites both with the cell's
    // coordinates.
    r.top = column;
    r.left = pw::LVIR_LABEL;
    if (!pw::SendMessage(GetHandle(), pw::LVM_GETSUBITEMRECT, static_cast<pw::WPARAM>(row),
                         reinterpret_cast<pw::LPARAM>(&r)))
        return pw::Rect{};
    return r;
}

pw::LRESULT TListWindowTablRaz::windowProc(pw::HWND hwnd, pw::UINT msg, pw::WPARAM wp,
                                           pw::LPARAM lp) {
    switch (msg) {
        case pw::WM_LBUTTONDOWN: {
            // A click on the row that was current already edits the cell under it.
            const auto packed = static_cast<std::uintptr_t>(lp);
            // The casts to short keep the sign of the packed coordinates, which are negative for
            // points left of or above the client area.
            const int row = rowAt(
                {static_cast<short>(pw::LOWORD(packed)), static_cast<short>(pw::HIWORD(packed))});
            // This must be read before the row is selected below; afterwards a click on any row
            // would look like a click on the current one, and the first click would already open
            // the editor.
            const bool wasCurrent = row >= 0 && row == current();
            if (row >= 0) {
                // The click is not passed on to the previous procedure, so the selection has to be
                // moved here.
                if (pw::Control* c = control()) c->select(hwnd, row);
            }
            // Posted rather than called, so the mouse message is finished before the modal cell
            // editor starts its own message loop.
            if (wasCurrent) pw::PostMessage(hwnd, pw::WM_COMMAND, kCmEditCell, 0);
            return 0;
        }
        case pw::WM_LBUTTONDBLCLK:
            pw::PostMessage(hwnd, pw::WM_COMMAND, kCmEditCell, 0);
            return 0;
        case pw::WM_COMMAND:
            if (pw::LOWORD(static_cast<std::uintptr_t>(wp)) == kCmEditCell) {
                editCell();
                return 0;
            }
            break;
        default:
            break;
    }
    return previous_ ? previous_->windowProc(hwnd, msg, wp, lp) : 0;
}

void TListWindowTablRaz::editCell() {
    pw::Point at;
    // The posted command carries no coordinates, so the cell is found from where the cursor is
    // now. If the cursor has left the data cells in the meantime, nothing opens.
    pw::GetCursorPos(&at);
    const pw::Point p = pw::ScreenToClient(GetHandle(), at);
    int row = -1, column = -1;
    if (!cellAt(p, &row, &column)) return;
    auto& list = items();
    // The distinct texts of the column in row order.
    std::vector<std::string> texts;
    for (std::size_t r = 0; r < list.rows.size(); ++r) {
        std::string t = cut(list.text(static_cast<int>(r), column), kComboChars);
        // Empty cells are skipped and the first occurrence decides the order: "A", "B", "", "A"
        // offers "A", "B". The comparison uses the shortened texts, so two cells that differ only
        // after character 63 count as one.
        if (!t.empty() && std::find(texts.begin(), texts.end(), t) == texts.end())
            texts.push_back(std::move(t));
    }
    const pw::Rect cell = cellRect(row, column);
    // The dialog positions itself in screen coordinates, while the cell rectangle is relative to
    // the list.
    const pw::Point corner = pw::ClientToScreen(GetHandle(), {cell.left, cell.top});
    auto* dialog = new TDialogEditTablRaz(Parent, corner, std::move(texts),
                                          cut(list.text(row, column), kComboChars));
    orvw::ModalDlgPtr<TDialogEditTablRaz> owner(dialog);
    // The text must be read before the owner is reset, because the reset destroys the dialog that
    // holds it.
    if (dialog->Execute() == pw::IDOK) list.setText(row, column, dialog->text());
    owner.reset();
    // The parent answers this command with showPreview, which redraws the table. The check box is
    // not toggled by it, since only the notification is sent. It is posted after cancel too, where
    // it merely redraws the same rows.
    if (Parent) pw::PostMessage(Parent->GetHandle(), pw::WM_COMMAND, kIdGraphics, 0);
}

// ---- drawing a row

void DrawTablRazRow(const pw::DRAWITEMSTRUCT& d, const TListWindowTablRaz& list) {
    const pw::HDC dc = d.hDC;
    const bool selected = (d.itemState & pw::ODS_SELECTED) != 0;
    const orvw::DcTextMeasure measure(dc);
    // The device context belongs to the caller, so its colours and text alignment are saved here
    // and restored at the end.
    const pw::COLORREF oldBack = pw::GetBkColor(dc), oldText = pw::GetTextColor(dc);
    const pw::UINT oldAlign = pw::SetTextAlign(dc, pw::TA_LEFT | pw::TA_TOP);
    int left = d.rcItem.left;
    const auto& widths = list.widths();
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const pw::Rect cell{left, d.rcItem.top, left + widths[c], d.rcItem.bottom};
        left += widths[c];
        // Column 0, the row number, on the button face; the data columns on the window colour.
        pw::SetBkColor(dc, pw::GetSysColor(selected ? pw::COLOR_HIGHLIGHT
                                           : c == 0 ? pw::COLOR_BTNFACE
                                                    : pw::COLOR_WINDOW));
        pw::SetTextColor(
            dc, pw::GetSysColor(selected ? pw::COLOR_HIGHLIGHTTEXT : pw::COLOR_WINDOWTEXT));
        // The 2 pixels taken off the width match the margin that x leaves for left- and
        // right-aligned text.
        const std::string text = orvw::FitTextEllipsis(
            measure, list.items().text(static_cast<int>(d.itemID), static_cast<int>(c)),
            widths[c] - 2);
        // The row number is always left-aligned. A data column without a stored alignment falls
        // back to 1, centred.
        const int align = c == 0 ? 0 : c < list.textAligns().size() ? list.textAligns()[c] : 1;
        pw::SetTextAlign(dc, (align == 0   ? pw::TA_LEFT
                              : align == 2 ? pw::TA_RIGHT
                                           : pw::TA_CENTER) |
                                 pw::TA_TOP);
        // The text alignment decides which point of the text x stands for. In a cell from 30 to
        // 130, x is 32 for left, 128 for right and 80 for centred text.
        const int x = align == 0   ? cell.left + 2
                      : align == 2 ? cell.right - 2
                                   : (cell.left + cell.right) / 2;
        // The opaque flag fills the whole cell with the background colour, so no separate erase is
        // needed, and clipping keeps the text out of the neighbouring cells.
        pw::ExtTextOut(dc, x, d.rcItem.top + 1, pw::ETO_CLIPPED | pw::ETO_OPAQUE, &cell, text);
    }
    // This comes after the cells, because their opaque fill would otherwise paint over the focus
    // rectangle.
    if (d.itemState & pw::ODS_FOCUS) pw::DrawFocusRect(dc, d.rcItem);
    pw::SetTextAlign(dc, oldAlign);
    pw::SetTextColor(dc, oldText);
    pw::SetBkColor(dc, oldBack);
}

// The list headings and the choice of columns for numbering contacts both use this, so a column
// carries the same title in both places. Header type 0 adds no suffix.
std::string TablRazColumnTitle(const orvw::TDataTablRaz& column) {
    std::string title(column.nameText());
    if (column.headerType != 0) title += " (" + std::to_string(column.headerType) + ")";
    return title;
}

// ---- the pick list

std::vector<std::string> ReadTablRazPickList(const std::string& path) {
    std::vector<std::string> lines;
    // A file that cannot be read gives the same empty result as an empty file, and callers do not
    // tell the two apart.
    const std::optional<std::string> bytes = plat::fs::readFile(path);
    if (!bytes) return lines;
    std::size_t at = 0;
    // The bound includes the size itself. After a final line break the last pass finds an empty
    // line and drops it; without one, the last line ends at the size and the next start lies
    // beyond it, which ends the loop.
    while (at <= bytes->size()) {
        std::size_t end = bytes->find('\n', at);
        if (end == std::string::npos) end = bytes->size();
        std::string line = bytes->substr(at, end - at);
        // Removing one trailing carriage return lets the file use either kind of line ending.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

bool AppendTablRazPickList(const std::string& path, std::string_view text) {
    // Shortened before the comparison, so duplicates are judged by what would be stored: a
    // 40-character text counts as present if its first 29 characters are already a line.
    const std::string value = cut(std::string(text), kPickChars);
    // A line break inside the value would turn one entry into several when the file is read back.
    if (value.empty() || value.find_first_of("\r\n") != std::string::npos) return false;
    const std::string old = plat::fs::readFile(path).value_or(std::string());
    for (const std::string& line : ReadTablRazPickList(path))
        if (line == value) return false;
    // The separator goes before the new value, not after it: "A" plus "B" becomes "A\r\nB". If the
    // old file already ended in a line break, this leaves an empty line, which the reader skips.
    const std::string bytes = old + (old.empty() ? "" : "\r\n") + value;
    return plat::fs::writeFileAtomic(path, bytes);
}

// ---- the cell editor

TDialogEditTablRaz::TDialogEditTablRaz(pw::TWindow* parent, pw::Point at,
                                       std::vector<std::string> texts, std::string current,
                                       int kind)
    : pw::TDialog(parent, kDlgEditTablRaz, kModule),
      at_(at),
      texts_(std::move(texts)),
      text_(std::move(current)),
      kind_(kind),
      combo_(this, kIdCombo, kComboChars + 1) {
    auto& r = responses();
    r.onCommand(kIdPick, [this] { CmPickList(); });
    r.onCommand(kIdAddPick, [this] { CmAddToPickList(); });
}

void TDialogEditTablRaz::SetupWindow() {
    pw::TDialog::SetupWindow();
    orvw::GlyphButtons faces;
    faces.add(orvw::kIdOk, kBmpEditTablRazOk, 0);
    faces.add(orvw::kIdCancel, kBmpEditTablRazCancel, 0);
    faces.attach(GetHandle());
    pw::SendMessage(combo_.GetHandle(), pw::CB_LIMITTEXT, kComboChars);
    for (const std::string& t : texts_) combo_.AddString(t);
    if (!text_.empty()) {
        const int i = combo_.FindExact(text_);
        if (i >= 0) pw::SendMessage(combo_.GetHandle(), pw::CB_SETCURSEL, i);
    }
    // Set explicitly even after a selection, so the edit field also shows a text the list does not
    // contain, or an empty one.
    combo_.SetText(text_);
    const pw::Rect r = pw::GetWindowRect(GetHandle());
    // With these flags the size and the z-order arguments are ignored, and only the position takes
    // effect.
    pw::SetWindowPos(GetHandle(), pw::HWND_TOP, at_.x, at_.y, r.right - r.left, r.bottom - r.top,
                     pw::SWP_NOSIZE | pw::SWP_NOZORDER);
}

void TDialogEditTablRaz::CmOk() {
    // CB_LIMITTEXT restricts only what the user types, so the length is enforced again here. On
    // cancel text_ keeps the text the dialog was opened with.
    text_ = cut(combo_.GetText(), kComboChars);
    pw::TDialog::CmOk();
}

std::string TDialogEditTablRaz::pickPath() const {
    char folder[1024] = {};
    ORV_GetPathSysFileOrv(folder);
    // Only the first list is ever asked for; the others name their own files.
    const int id = kind_ == 1   ? kStrTablRazPickFile1
                   : kind_ == 2 ? kStrTablRazPickFile2
                                : kStrTablRazPickFile;
    // No separator is added between the two parts, so the folder or the name has to bring it.
    return std::string(folder) + libraryString(id);
}

void TDialogEditTablRaz::CmPickList() {
    const std::vector<std::string> values = ReadTablRazPickList(pickPath());
    // A missing file and an empty list both end in a beep instead of an empty menu.
    if (values.empty()) {
        pw::MessageBeep(static_cast<pw::UINT>(-1));
        return;
    }
    pw::HMENU menu = pw::CreatePopupMenu();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The 16th item and every 16th after it begin a new column.
        const bool newColumn = i >= kPickColumnItems && (i - kPickColumnItems) % 16 == 0;
        pw::AppendMenu(menu, pw::MF_STRING | (newColumn ? pw::MF_MENUBREAK : 0u),
                       static_cast<std::uintptr_t>(kPickFirstCommand + static_cast<int>(i)),
                       values[i]);
    }
    pw::Point at;
    pw::GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the chosen command instead of sending it to the window.
    const int chosen =
        pw::TrackPopupMenu(menu, pw::TPM_LEFTBUTTON | pw::TPM_RIGHTBUTTON | pw::TPM_RETURNCMD, at.x,
                           at.y, GetHandle());
    pw::DestroyMenu(menu);
    // Command 12 means values[2]. A dismissed menu gives 0, which wraps to a huge index here; the
    // test below catches it before k is used.
    const std::size_t k = static_cast<std::size_t>(chosen - kPickFirstCommand);
    if (chosen < kPickFirstCommand || k >= values.size()) return;
    const std::string text = cut(values[k], kComboChars);
    // The picked text joins the combo's entries only once, and only for as long as this dialog
    // lives.
    if (combo_.FindExact(text) < 0) combo_.AddString(text);
    combo_.SetText(text);
}

void TDialogEditTablRaz::CmAddToPickList() {
    // Errors are silent: the list is a convenience.
    AppendTablRazPickList(pickPath(), combo_.GetText());
}

// ---- the editor

TParWinTablRaz::TParWinTablRaz(orvw::TablRazColumns* columns, orvw::ParWinOpcData* descriptor,
                               orvw::StilData* style)
    : orvw::TParWinOpc(kDlgTablRaz, descriptor),
      columns_(columns),
      style_(style),
      list_(this, kIdList) {
    auto& r = responses();
    // Binds a button and its context menu item to one handler. The function is copied for the
    // first and moved into the second, so the order of the two lines matters.
    const auto both = [&r](int button, int item, std::function<void()> f) {
        r.onCommand(button, f);
        r.onCommand(item, std::move(f));
    };
    both(kIdUp, kMenuUp, [this] { CmUp(); });
    both(kIdDown, kMenuDown, [this] { CmDown(); });
    both(kIdDelete, kMenuDelete, [this] { CmDelete(); });
    both(kIdDeleteAll, kMenuDeleteAll, [this] { CmDeleteAll(); });
    both(kIdAdd, kMenuAdd, [this] { CmAdd(); });
    both(kIdKontakt, kMenuKontakt, [this] { CmKontakt(); });
    both(kIdStyle, kMenuStyle, [this] { CmStyle(); });
    both(kIdRead, kMenuRead, [this] { CmReadWrite(true); });
    both(kIdWrite, kMenuWrite, [this] { CmReadWrite(false); });
    r.onCommand(kMenuCopy, [this] { CmCopy(); });
    // Restoring reloads the list from the columns, that is, from the rows as they were last stored
    // there.
    r.onCommand(kMenuRestore, [this] { loadRows(); });
    r.onCommand(
        kIdPartsEdit, [this] { redraw(); }, pw::EN_CHANGE);
    // These are the check boxes and radio buttons that redraw() reads. An option that starts to
    // affect the preview must be added here as well as there.
    for (int id : {kIdHorizontal, kIdEqualWidths, kIdHeaderTop, kIdHeaderBottom, kIdHeaderNone})
        r.onCommand(id, [this] { redraw(); });
    r.onCommand(kIdGraphics, [this] { showPreview(); });
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM, pw::LPARAM) -> pw::LRESULT {
        EvContextMenu();
        return 0;
    });
    r.onMessage(pw::WM_DRAWITEM, [this](pw::WPARAM, pw::LPARAM lp) { return EvDrawItem(lp); });
    // Windows sends WM_MEASUREITEM while an owner-drawn control is being created, so this response
    // must be registered in the constructor; SetupWindow would be too late.
    r.onMessage(pw::WM_MEASUREITEM,
                [this](pw::WPARAM, pw::LPARAM lp) { return EvMeasureItem(lp); });

    // The enablers below keep a copy of this function, because they run long after the
    // constructor's locals are gone.
    const auto rows = [this] { return static_cast<int>(list_.items().rows.size()); };
    // An empty list disables OK, so a table without rows cannot be accepted through the button.
    for (int id : {orvw::kIdOk, kIdWrite, kIdDeleteAll, kMenuCopy})
        r.onEnable(id, [rows](pw::CommandEnabler& ce) { ce.Enable(rows() > 0); });
    r.onEnable(kIdUp, [this](pw::CommandEnabler& ce) { ce.Enable(list_.current() > 0); });
    r.onEnable(kIdDown, [this, rows](pw::CommandEnabler& ce) {
        const int c = list_.current();
        ce.Enable(c >= 0 && c < rows() - 1);
    });
    r.onEnable(kIdDelete, [this](pw::CommandEnabler& ce) { ce.Enable(list_.current() >= 0); });
    r.onEnable(kMenuRestore, [this](pw::CommandEnabler& ce) { ce.Enable(restore_); });
    r.onEnable(kIdEqualWidths,
               [this](pw::CommandEnabler& ce) { ce.Enable(checked(kIdHorizontal)); });
    // Pin points need a table that is not a host table and has exactly one part: "1" enables the
    // box, while "2" or an empty field, which reads as 0, disables it. Disabling also clears the
    // check, so the option cannot stay set behind a greyed box.
    r.onEnable(kIdPinPoints, [this](pw::CommandEnabler& ce) {
        const bool on =
            !checked(kIdAsHostTable) && std::atoi(partsText().substr(0, 3).c_str()) == 1;
        ce.Enable(on);
        if (!on) pw::SendMessage(GetDlgItem(kIdPinPoints), pw::BM_SETCHECK, pw::BST_UNCHECKED);
    });
}

TParWinTablRaz::~TParWinTablRaz() {
    // The loaded menu is never attached to a window, so Windows does not free it along with the
    // dialog.
    if (menu_) pw::DestroyMenu(menu_);
}

void TParWinTablRaz::SetupWindow() {
    // The base class goes first, because attach() needs the list's window to exist. The columns
    // are then built before the rows that fill them.
    orvw::TParWinOpc::SetupWindow();
    list_.attach();
    // A placed macro is edited inside its symbol: it cannot become a host table there.
    if (ORV_EditMacroMode()) pw::EnableWindow(GetDlgItem(kIdAsHostTable), false);
    menu_ = pw::LoadMenu(kModule, kMenuTablRaz);
    buildColumns();
    loadRows();
}

void TParWinTablRaz::EvShowWindow(bool show, pw::UINT status) {
    orvw::TParWinOpc::EvShowWindow(show, status);
    if (show) showPreview();
}

bool TParWinTablRaz::checked(int id) const {
    return pw::SendMessage(GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

std::string TParWinTablRaz::partsText() const {
    return pw::GetWindowText(GetDlgItem(kIdPartsEdit));
}

void TParWinTablRaz::buildColumns() {
    std::vector<std::string> titles{plat::text::cp("№")};
    std::vector<int> widths{30}, aligns{0}, textAligns{0};
    // The header alignment is one setting of the style for all data columns, whereas the text
    // alignment is stored with each column.
    const int align = listAlign(style_->tablRazem.headerFont.align);
    for (const orvw::TDataTablRaz& c : *columns_) {
        titles.push_back(TablRazColumnTitle(c));
        // A list column takes no negative width; the column's text stays as stored.
        widths.push_back(std::max(0, std::atoi(std::string(c.widthText()).c_str())));
        aligns.push_back(align);
        textAligns.push_back(listAlign(c.textAlign));
    }
    list_.setColumns(std::move(titles), std::move(widths), std::move(aligns),
                     std::move(textAligns));
    // This count leaves out the row number, so the list itself has one column more. It is the
    // upper bound for editable columns and for the loops that copy a row's texts.
    list_.setColumnCount(columns_->GetItemsInContainer());
}

void TParWinTablRaz::loadRows() {
    auto& items = list_.items();
    items.rows.clear();
    if (!columns_->IsEmpty()) {
        // The first column decides the number of rows. Shorter columns are padded with empty
        // texts, and cells beyond that number in longer columns are not shown.
        const std::size_t n = (*columns_)[0].cells.size();
        for (std::size_t r = 0; r < n; ++r) {
            const int row = items.insert(-1, std::to_string(r + 1));
            for (int c = 0; c < columns_->GetItemsInContainer(); ++c) {
                const auto& cells = (*columns_)[c].cells;
                items.setText(row, c + 1, r < cells.size() ? cut(cells[r], kTablRazCellChars) : "");
            }
        }
    }
    // Restoring is possible only when the columns hold rows to go back to.
    restore_ = !items.rows.empty();
    redraw();
}

// Replaces the columns' cells with the list's rows. One text per row is added to each column,
// empty ones included, so the columns end up equally long.
void TParWinTablRaz::storeRows() {
    const auto& items = list_.items();
    for (auto& c : *columns_) c.cells.clear();
    for (std::size_t r = 0; r < items.rows.size(); ++r)
        for (int c = 0; c < columns_->GetItemsInContainer(); ++c)
            (*columns_)[c].cells.push_back(
                cut(items.text(static_cast<int>(r), c + 1), kTablRazCellChars));
    restore_ = true;
}

// Makes the present rows the new restore point. They go into the caller's columns at once, so a
// later cancel does not take them back.
void TParWinTablRaz::CmCopy() {
    storeRows();
}

void TParWinTablRaz::CmOk() {
    // The rows go into the columns only once the options are valid.
    if (!CanClose()) return;
    storeRows();
    orvw::TParWinOpc::CmOk();
}

void TParWinTablRaz::showPreview() {
    preview_.Show(checked(kIdGraphics), GetDlgItem(kIdGraphics), kDlgTablRaz);
    redraw();
}

void TParWinTablRaz::redraw() {
    // Because of this early return the row commands can call redraw() without checking whether a
    // preview is showing.
    if (!checked(kIdGraphics) || !preview_.open()) return;
    // The rows as they stand in the list, in columns of the style's definitions.
    orvw::TablRazColumns columns(columns_->GetItemsInContainer() + 1, 0, 5);
    for (const orvw::TDataTablRaz& c : *columns_) columns.Add(c);
    const auto& items = list_.items();
    for (std::size_t r = 0; r < items.rows.size(); ++r)
        for (int c = 0; c < columns.GetItemsInContainer(); ++c)
            columns[c].cells.push_back(
                cut(items.text(static_cast<int>(r), c + 1), kTablRazCellChars));
    // All zero but what the preview shows.
    OpcTablRazem options;
    options.cursorLeft = options.baseOnFirstRow = options.withPinPoints = 0;
    options.headerTop = checked(kIdHeaderTop) ? 1 : 0;
    options.headerBottom = checked(kIdHeaderBottom) ? 1 : 0;
    options.headerNone = checked(kIdHeaderNone) ? 1 : 0;
    options.horizontal = checked(kIdHorizontal) ? 1 : 0;
    options.equalWidths = checked(kIdEqualWidths) ? 1 : 0;
    // The part count as typed, 1 to 9; anything else draws one part.
    const std::string parts = partsText().substr(0, 1);
    // Only the first character counts: "3" draws three parts, "12" draws one, and so do "0" and an
    // empty field.
    options.columnGroups[0] =
        parts.size() == 1 && parts[0] >= '1' && parts[0] <= '9' ? parts[0] : '1';
    // The drawing receives a pointer, so it gets a copy and cannot change the style record being
    // edited.
    orvw::StilTablRazem area = style_->tablRazem;
    preview_.Redraw([&] { DrawTablRazem(columns, &area, options); });
}

void TParWinTablRaz::CmAdd() {
    AddStrTablRazData add;
    if (!RunAddStrTablRaz(list_.current() >= 0, &add)) return;
    auto& items = list_.items();
    int cur = list_.current();
    // The dialog validated the count; a count out of its range adds nothing.
    const int n = std::atoi(std::string(orvw::fieldText(add.count)).c_str());
    if (n < 1 || n > 99) return;
    // The rows go to the end unless the dialog asked for a place relative to the current row and
    // there is one.
    int at = static_cast<int>(items.rows.size());
    if (!add.atEnd && cur >= 0) at = add.afterCurrent ? cur + 1 : cur;
    for (int i = 0; i < n; ++i) {
        const int row = items.insert(at, "");
        if (add.copyCurrent && cur >= 0) {
            // With rows A, B, C and B current at 1, inserting before it puts the new row at 1 and
            // B at 2, so cur must follow to 2 or the blank row would be copied. Inserting after it
            // leaves cur alone.
            if (row <= cur) ++cur;  // the copied row moved down
            for (int c = 1; c <= list_.columnCount(); ++c)
                items.setText(row, c, cut(items.text(cur, c), kTablRazCellChars));
        }
    }
    list_.renumber();
    redraw();
}

// Moves the row by copying it above its neighbour and erasing the original. For A, B, C with c =
// 2, the insert gives A, blank, B, C, so the source is now at c + 1 = 3; erasing that leaves A, C,
// B.
void TParWinTablRaz::CmUp() {
    const int c = list_.current();
    if (c <= 0) return;
    auto& items = list_.items();
    const int row = items.insert(c - 1, "");
    for (int k = 1; k <= list_.columnCount(); ++k)
        items.setText(row, k, cut(items.text(c + 1, k), kTablRazCellChars));
    items.rows.erase(items.rows.begin() + c + 1);
    list_.setCurrent(c - 1);
    list_.renumber();
    redraw();
}

void TParWinTablRaz::CmDown() {
    const int c = list_.current();
    auto& items = list_.items();
    if (c < 0 || c >= static_cast<int>(items.rows.size()) - 1) return;
    // The copy goes below the neighbour, so the source keeps its index c until it is erased. For
    // A, B, C with c = 0, the insert gives A, B, blank, C, and erasing row 0 leaves B, A, C with
    // row 1 current.
    const int row = items.insert(c + 2, "");
    for (int k = 1; k <= list_.columnCount(); ++k)
        items.setText(row, k, cut(items.text(c, k), kTablRazCellChars));
    items.rows.erase(items.rows.begin() + c);
    list_.setCurrent(c + 1);
    list_.renumber();
    redraw();
}

void TParWinTablRaz::CmDelete() {
    const int c = list_.current();
    auto& items = list_.items();
    if (c < 0 || c >= static_cast<int>(items.rows.size())) return;
    items.rows.erase(items.rows.begin() + c);
    const int n = static_cast<int>(items.rows.size());
    // The row that moved up into the gap becomes current. Deleting the last of three rows gives
    // min(2, 1) = 1, and deleting the only row leaves none current.
    list_.setCurrent(n == 0 ? -1 : std::min(c, n - 1));
    list_.renumber();
    redraw();
}

// Only the list is emptied. The columns keep their cells, so the rows can still be restored.
void TParWinTablRaz::CmDeleteAll() {
    list_.items().rows.clear();
    redraw();
}

void TParWinTablRaz::CmStyle() {
    if (!list_.items().rows.empty() &&
        !orvw::ShowYesNo(libraryString(kAskTablRazStyle).c_str(), nullptr, nullptr))
        return;
    if (!orvw::SetParamStilTablRazem()) return;
    // The rows belong to the old style's columns, so they go before the column set is replaced.
    list_.items().rows.clear();
    orvw::InitStil(style_, orvw::kStilTablRazem);
    // The flush also discards the cells stored in the old columns, which is why restoring is
    // switched off below. The list columns must be rebuilt after the new definitions are loaded,
    // because they are derived from them.
    columns_->Flush();
    orvw::LoadStilTablRazem(style_, columns_);
    buildColumns();
    restore_ = false;
    redraw();
}

void TParWinTablRaz::CmKontakt() {
    std::vector<std::string> headers;
    for (const orvw::TDataTablRaz& c : *columns_) headers.push_back(TablRazColumnTitle(c));
    int column = 0;
    // kontakt_ is a member, so the record from one run is handed to the next while the editor
    // stays open.
    if (!RunPrintKontakt(&kontakt_, headers, &column)) return;
    if (!NumberTablRazContacts(kontakt_, column, &list_.items(), list_.columnCount())) return;
    list_.renumber();
    redraw();
}

void TParWinTablRaz::CmReadWrite(bool reading) {
    const std::string path = TablRazTextFilePath();
    // Only reading insists on an existing file.
    if (reading && !plat::fs::exists(path)) {
        ORV_MessageOrv(libraryString(kErrNoTablRazFile).c_str(), 1);
        return;
    }
    const bool read = RunFileTablRaz(reading, &list_.items(), path, orvw::fieldText(style_->name),
                                     list_.columnCount());
    if (read) {
        list_.renumber();
        redraw();
    }
}

void TParWinTablRaz::EvContextMenu() {
    // The popup is a submenu of menu_ and is destroyed with it, so it must not be destroyed
    // separately.
    pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (!popup) return;
    const int rows = static_cast<int>(list_.items().rows.size());
    const int c = list_.current();
    auto state = [](bool on) { return pw::MF_BYCOMMAND | (on ? pw::MF_ENABLED : pw::MF_GRAYED); };
    // These states repeat the enabling rules registered in the constructor, so a change to a rule
    // has to be made in both places.
    pw::EnableMenuItem(popup, kMenuUp, state(c > 0));
    pw::EnableMenuItem(popup, kMenuDown, state(c >= 0 && c < rows - 1));
    pw::EnableMenuItem(popup, kMenuDelete, state(c >= 0));
    pw::EnableMenuItem(popup, kMenuDeleteAll, state(rows > 0));
    pw::EnableMenuItem(popup, kMenuWrite, state(rows > 0));
    pw::EnableMenuItem(popup, kMenuCopy, state(rows > 0));
    pw::EnableMenuItem(popup, kMenuRestore, state(restore_));
    orvw::TrackMenuAtCursor(popup, GetHandle());
}

pw::LRESULT TParWinTablRaz::EvMeasureItem(pw::LPARAM lp) {
    auto* m = reinterpret_cast<pw::MEASUREITEMSTRUCT*>(lp);
    // Returning 0 leaves other owner-drawn controls of the dialog alone; 1 reports the message as
    // handled.
    if (!m || m->CtlID != static_cast<pw::UINT>(kIdList)) return 0;
    m->itemHeight = static_cast<pw::UINT>(TListWindowTablRaz::rowHeight());
    return 1;
}

pw::LRESULT TParWinTablRaz::EvDrawItem(pw::LPARAM lp) {
    const auto* d = reinterpret_cast<const pw::DRAWITEMSTRUCT*>(lp);
    if (!d || d->CtlID != static_cast<pw::UINT>(kIdList)) return 0;
    DrawTablRazRow(*d, list_);
    return 1;
}

bool RunParWinTablRaz(orvw::TablRazColumns* columns, orvw::ParWinOpcData* descriptor,
                      orvw::StilData* style) {
    if (!columns || !descriptor || !style) return false;
    // The setting covers the whole life of the dialog. A return added between here and the closing
    // call would leave it switched on.
    GR_SetFuncShowVievWnd(true);
    orvw::ModalDlgPtr<TParWinTablRaz> dialog(new TParWinTablRaz(columns, descriptor, style));
    const int result = dialog->Execute();
    // The dialog, and the preview it owns, is destroyed before the setting is switched off.
    dialog.reset();
    GR_SetFuncShowVievWnd(false);
    return result == pw::IDOK;
}

}  // namespace orvw2
