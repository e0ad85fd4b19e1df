/*
 * Edits the columns of a table style and its header and row heights on one property page. The
 * columns live in defs_, a working copy that runs parallel to the list box: insertItem, removeItem
 * and clearItems change both together, so an index means the same column in each. ShowStilData
 * fills them from the style, the button handlers rearrange them, and GetStilData writes them back.
 * Handlers end with refresh, which brings the controls in line with the selection. The width,
 * header kind and alignment controls reach a column only through the add and change commands. The
 * header kinds are drawn by the page's owner-drawn combo box.
 */
#include "sheets/page_win_tabl_raz_stil.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialogs/par_win_opc.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "sheets/page_win_graphics.h"
#include "styles/stil_ranges.h"
#include "styles/tabl_raz_header_pictures.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/messages.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {

constexpr int kIdAdd = 9901, kIdChange = 9902, kIdUp = 9903, kIdDown = 9904, kIdDelete = 9905,
              kIdDeleteAll = 9906;
constexpr int kIdWidth = 9920, kIdHeaderHeight = 9921, kIdRowHeight = 9922;
constexpr int kIdWidthLabel = 9941, kIdHeaderHeightLabel = 9942, kIdRowHeightLabel = 9943;
constexpr int kIdTypeName = 9944;
constexpr int kIdAutoWidth = 9951, kIdAutoHeader = 9952, kIdAutoRows = 9953;
constexpr int kIdFirstAlign = 9971, kAlignCount = 4;
constexpr int kIdHeaderKind = 9960, kIdColumns = 9938;

// The defaults a new column takes while the style has no column.
constexpr const char* kDefaultWidth = "20.00";
// An index into the alignment radio group, whose buttons are numbered from 0.
constexpr int kDefaultAlign = 1;  // centre

// The column dialog: five radios for the column type, then the name.
constexpr int kColumnTypes = 5;
constexpr std::size_t kColumnNameChars = 60;
// The dialog's transfer buffer: the radio states, then the text with room for its zero. The order
// and sizes must agree with the counts that runColumnDialog puts into ParWinOpcData.
struct ColumnDialogRecord {
    std::uint32_t type[kColumnTypes];
    char name[kColumnNameChars + 1];
};

// Pixels per millimetre of the header pictures in the list: the 12 mm of a picture span 30.
constexpr double kPixelsPerMm = 2.5;

std::string cut(std::string text, std::size_t chars) {
    if (text.size() > chars) text.resize(chars);
    return text;
}

// The edit's limit counts the terminating zero, hence one more than the range's characters. The
// validator is handed over to the edit, which owns it.
std::unique_ptr<TEditPar> makeEdit(pw::TWindow* page, int id, const StilValueRange& r) {
    return std::make_unique<TEditPar>(page, id, r.chars + 1, StilValueValidator(r));
}

// Rounds to the nearest pixel with halves away from zero, so offsets on both sides of the centre
// stay symmetric: 1 mm is 2.5 and gives 3, -1 mm gives -3.
int toPixels(double mm) {
    return static_cast<int>(std::lround(mm * kPixelsPerMm));
}

}  // namespace

// ---- the header-kind box

TComboBoxTypeZagTR::TComboBoxTypeZagTR(pw::TWindow* parent, int controlId)
    : pw::TComboBox(parent, controlId) {}

// The items carry empty strings because DrawItem paints them from their index alone. The list is
// cleared first, so a repeated setup does not double the kinds.
void TComboBoxTypeZagTR::SetupWindow() {
    pw::TComboBox::SetupWindow();
    text_ = cut(orvw2String(orvw2::kStrHeaderKindText), 6);
    if (!GetHandle()) return;
    ClearList();
    for (int i = 0; i < kKindCount; ++i) AddString("");
    SetSelIndex(0);
}

void TComboBoxTypeZagTR::MeasureItem(pw::MEASUREITEMSTRUCT& m) const {
    const pw::LRESULT h = pw::SendMessage(GetHandle(), pw::CB_GETITEMHEIGHT, 0);
    // An error answer is negative; the height already in the structure is then kept.
    if (h > 0) m.itemHeight = static_cast<pw::UINT>(h);
}

void TComboBoxTypeZagTR::DrawItem(const pw::DRAWITEMSTRUCT& d) const {
    const pw::HDC dc = d.hDC;
    // Neither a full redraw nor a selection change is asked for, so the contents stay untouched.
    // Drawing the focus rectangle a second time over the first removes it.
    if (!(d.itemAction & (pw::ODA_DRAWENTIRE | pw::ODA_SELECT))) {
        // Only the focus changed: its rectangle, drawn by inverting, comes or goes.
        if (d.itemAction & pw::ODA_FOCUS) pw::DrawFocusRect(dc, d.rcItem);
        return;
    }
    const bool selected = (d.itemState & pw::ODS_SELECTED) != 0;
    const pw::COLORREF background =
        pw::GetSysColor(selected ? pw::COLOR_HIGHLIGHT : pw::COLOR_WINDOW);
    const pw::COLORREF ink =
        pw::GetSysColor(selected ? pw::COLOR_HIGHLIGHTTEXT : pw::COLOR_WINDOWTEXT);
    const pw::HPEN pen = pw::CreatePen(pw::PS_SOLID, 1, ink);
    const pw::HPEN oldPen = pw::SelectObject(dc, pen);
    // An owner-drawn box without a current item reports an item number of all ones, which becomes
    // -1 here; then nothing but the focus rectangle can be drawn.
    const auto item = static_cast<std::int32_t>(d.itemID);
    if (item >= 0) {
        const pw::HBRUSH fill = pw::CreateSolidBrush(background);
        pw::FillRect(dc, d.rcItem, fill);
        pw::DeleteObject(fill);
        const int cx = (d.rcItem.left + d.rcItem.right) / 2;
        const int cy = (d.rcItem.top + d.rcItem.bottom) / 2;
        // Kind 0 is shown as text, the others as pictures.
        if (item == 0) {
            const int oldMode = pw::SetBkMode(dc, pw::TRANSPARENT);
            const pw::COLORREF oldColour = pw::SetTextColor(dc, ink);
            const pw::UINT oldAlign = pw::SetTextAlign(dc, pw::TA_CENTER | pw::TA_TOP);
            pw::TextOut(dc, cx, d.rcItem.top + 2, text_);
            pw::SetTextAlign(dc, oldAlign);
            pw::SetTextColor(dc, oldColour);
            pw::SetBkMode(dc, oldMode);
        } else {
            const TablRazHeaderPicture& picture = TablRazHeaderPictureOf(item);
            for (const TablRazPictureLine& l : picture.lines) {
                // Picture coordinates are millimetres from the item's centre with y pointing up,
                // so y is subtracted: a point at y = 2 lies 5 pixels above the centre.
                pw::MoveToEx(dc, cx + toPixels(l.x1), cy - toPixels(l.y1));
                pw::LineTo(dc, cx + toPixels(l.x2), cy - toPixels(l.y2));
            }
            // A filled circle takes a brush of the ink inside its outline.
            const pw::HBRUSH solid = pw::CreateSolidBrush(ink);
            const pw::HBRUSH oldBrush =
                pw::SelectObject(dc, pw::HBRUSH{pw::GetStockObject(pw::NULL_BRUSH)});
            for (const TablRazPictureCircle& c : picture.circles) {
                const int x = cx + toPixels(c.x), y = cy - toPixels(c.y);
                // The radius is cut down to whole pixels, not rounded: 1 mm gives 2.
                const int r = static_cast<int>(c.radius * kPixelsPerMm);
                pw::SelectObject(dc,
                                 c.filled ? solid : pw::HBRUSH{pw::GetStockObject(pw::NULL_BRUSH)});
                // Ellipse leaves out its right and bottom edges, so one is added to keep the
                // circle centred: with r = 2 it covers x - 2 to x + 2.
                pw::Ellipse(dc, x - r, y - r, x + r + 1, y + r + 1);
            }
            // The old brush goes back first, since a brush still selected into the context must
            // not be deleted.
            pw::SelectObject(dc, oldBrush);
            pw::DeleteObject(solid);
        }
    }
    if (d.itemState & pw::ODS_FOCUS) pw::DrawFocusRect(dc, d.rcItem);
    pw::SelectObject(dc, oldPen);
    pw::DeleteObject(pen);
}

// ---- the page

TPageWinTablRazStil::TPageWinTablRazStil(pw::TPropertySheet* sheet, StilTablRazem* style,
                                         TablRazColumns* columns)
    : TPropertyPageOrv(sheet, orvw2::kDlgPageTablRazStil), style_(style), columns_(columns) {
    headerKind_ = std::make_unique<TComboBoxTypeZagTR>(this, kIdHeaderKind);
    list_ = std::make_unique<pw::TListBox>(this, kIdColumns);
    width_ = makeEdit(this, kIdWidth, TablRazColumnWidthRange());
    headerHeight_ = makeEdit(this, kIdHeaderHeight, TablRazHeaderHeightRange());
    rowHeight_ = makeEdit(this, kIdRowHeight, TablRazRowHeightRange());

    // Adding is possible in every state and refresh never disables this button, so it has no
    // picture for the disabled state.
    glyphs_.add(kIdAdd, orvw2::kBmpMikrosInsert, 0);
    glyphs_.add(kIdChange, orvw2::kBmpRowReplace, orvw2::kBmpRowReplaceOff);
    glyphs_.add(kIdUp, orvw2::kBmpMoveUp, orvw2::kBmpMoveUpOff);
    glyphs_.add(kIdDown, orvw2::kBmpMoveDown, orvw2::kBmpMoveDownOff);
    glyphs_.add(kIdDelete, orvw2::kBmpRowDelete, orvw2::kBmpRowDeleteOff);
    glyphs_.add(kIdDeleteAll, orvw2::kBmpRowDeleteAll, orvw2::kBmpRowDeleteAllOff);

    auto& r = responses();
    r.onCommand(
        kIdColumns, [this] { refresh(); }, pw::LBN_SELCHANGE);
    r.onCommand(kIdAdd, [this] { CmAddColumn(); });
    r.onCommand(kIdChange, [this] { CmChangeColumn(); });
    r.onCommand(kIdUp, [this] { CmMoveUp(); });
    r.onCommand(kIdDown, [this] { CmMoveDown(); });
    r.onCommand(kIdDelete, [this] { CmDelete(); });
    r.onCommand(kIdDeleteAll, [this] { CmDeleteAll(); });
    // Clicking an automatic-size box only switches its edit and label; the value is read later.
    for (int id : {kIdAutoWidth, kIdAutoHeader, kIdAutoRows})
        r.onCommand(id, [this] { applyEnableRules(); });
    // Windows sends the owner-draw messages to the control's parent, so the page receives them and
    // passes them to the box.
    r.onMessage(pw::WM_MEASUREITEM,
                [this](pw::WPARAM, pw::LPARAM lp) { return EvMeasureItem(lp); });
    r.onMessage(pw::WM_DRAWITEM, [this](pw::WPARAM, pw::LPARAM lp) { return EvDrawItem(lp); });
}

TPageWinTablRazStil::~TPageWinTablRazStil() = default;

void TPageWinTablRazStil::SetupWindow() {
    TPropertyPageOrv::SetupWindow();
    if (!GetHandle()) return;
    glyphs_.attach(GetHandle());
    ShowStilData();
}

bool TPageWinTablRazStil::checked(int id) const {
    return pw::SendMessage(GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

void TPageWinTablRazStil::setCheck(int id, bool on) {
    pw::SendMessage(GetDlgItem(id), pw::BM_SETCHECK,
                    static_cast<pw::WPARAM>(on ? pw::BST_CHECKED : pw::BST_UNCHECKED));
}

// Returns -1 when nothing is selected or the index has no entry in defs_, so callers may index
// defs_ with any result that is not negative.
int TPageWinTablRazStil::selection() const {
    const int i = list_->GetSelIndex();
    return i >= 0 && i < static_cast<int>(defs_.size()) ? i : -1;
}

// Setting the selection by message raises no LBN_SELCHANGE, so callers must run refresh
// themselves.
void TPageWinTablRazStil::select(int index) {
    pw::SendMessage(list_->GetHandle(), pw::LB_SETCURSEL, static_cast<pw::WPARAM>(index));
}

// The index may run from 0 to defs_.size(), the latter appending. LB_INSERTSTRING puts the name
// exactly there and does not sort, which keeps the list in step with defs_.
void TPageWinTablRazStil::insertItem(int index, const TDataTablRaz& def) {
    pw::SendMessage(list_->GetHandle(), pw::LB_INSERTSTRING, static_cast<pw::WPARAM>(index),
                    reinterpret_cast<pw::LPARAM>(std::string(def.nameText()).c_str()));
    defs_.insert(defs_.begin() + index, def);
}

// The index must be valid. Removing the selected entry leaves the list without a selection, so
// callers choose a new one.
void TPageWinTablRazStil::removeItem(int index) {
    pw::SendMessage(list_->GetHandle(), pw::LB_DELETESTRING, static_cast<pw::WPARAM>(index));
    defs_.erase(defs_.begin() + index);
}

void TPageWinTablRazStil::clearItems() {
    list_->ClearList();
    defs_.clear();
}

void TPageWinTablRazStil::ShowStilData() {
    if (!GetHandle() || !style_ || !columns_) return;
    clearItems();
    // The current size is the insertion index, so the columns keep the style's order.
    for (const TDataTablRaz& column : *columns_) insertItem(static_cast<int>(defs_.size()), column);
    if (!defs_.empty()) select(0);
    setCheck(kIdAutoHeader, style_->headerHeightAuto != 0);
    setCheck(kIdAutoRows, style_->rowHeightAuto != 0);
    headerHeight_->SetText(fieldText(style_->headerHeight));
    rowHeight_->SetText(fieldText(style_->rowHeight));
    // The edits' state depends on the automatic boxes just set. refresh follows, as it loads the
    // first column, or the defaults when there is none.
    applyEnableRules();
    refresh();
}

// The style's columns are rebuilt from defs_ in list order, and the count in the style is set from
// the same list so that the two agree. Values typed into the column controls but not applied with
// add or change are not included.
void TPageWinTablRazStil::GetStilData() {
    if (!GetHandle() || !style_ || !columns_) return;
    columns_->Flush();
    style_->columnCount = static_cast<std::uint32_t>(defs_.size());
    for (const TDataTablRaz& d : defs_)
        columns_->Add(TDataTablRaz(d.nameText(), d.widthText(), d.headerType, d.autoWidth,
                                   d.textAlign, d.columnType));
    style_->headerHeightAuto = checked(kIdAutoHeader) ? 1 : 0;
    style_->rowHeightAuto = checked(kIdAutoRows) ? 1 : 0;
    setFieldText(style_->headerHeight, headerHeight_->GetText());
    setFieldText(style_->rowHeight, rowHeight_->GetText());
}

std::string TPageWinTablRazStil::headerHeightText() {
    return headerHeight_->GetText();
}
bool TPageWinTablRazStil::headerHeightAuto() {
    return checked(kIdAutoHeader);
}
std::string TPageWinTablRazStil::rowHeightText() {
    return rowHeight_->GetText();
}
bool TPageWinTablRazStil::rowHeightAuto() {
    return checked(kIdAutoRows);
}

// An automatic size makes its number meaningless, so the edit and its label are enabled only while
// the box is unchecked.
void TPageWinTablRazStil::applyEnableRules() {
    if (!GetHandle()) return;
    const struct {
        int check, edit, label;
    } rules[] = {{kIdAutoWidth, kIdWidth, kIdWidthLabel},
                 {kIdAutoHeader, kIdHeaderHeight, kIdHeaderHeightLabel},
                 {kIdAutoRows, kIdRowHeight, kIdRowHeightLabel}};
    for (const auto& r : rules) {
        const bool on = !checked(r.check);
        pw::EnableWindow(GetDlgItem(r.edit), on);
        pw::EnableWindow(GetDlgItem(r.label), on);
    }
}

// Loads the selected column into the controls and enables the buttons that make sense for it.
// Whatever was in the column controls is overwritten. With columns present but none selected,
// those controls keep their contents and just the type name is cleared.
void TPageWinTablRazStil::refresh() {
    if (!GetHandle()) return;
    pw::SetWindowText(GetDlgItem(kIdTypeName), "");
    const int n = static_cast<int>(defs_.size());
    const int sel = selection();
    auto showAlign = [this](int align) {
        for (int i = 0; i < kAlignCount; ++i) setCheck(kIdFirstAlign + i, i == align);
    };
    if (n == 0) {
        headerKind_->SetSelIndex(0);
        setCheck(kIdAutoWidth, false);
        width_->SetText(kDefaultWidth);
        showAlign(kDefaultAlign);
    }
    pw::EnableWindow(GetDlgItem(kIdDeleteAll), n > 0);
    pw::EnableWindow(GetDlgItem(kIdDelete), sel >= 0);
    pw::EnableWindow(GetDlgItem(kIdChange), sel >= 0);
    pw::EnableWindow(GetDlgItem(kIdUp), sel > 0);
    // The last column cannot move down: with n = 3 and sel = 2 the test 2 < 2 fails.
    pw::EnableWindow(GetDlgItem(kIdDown), sel >= 0 && sel < n - 1);
    if (sel >= 0) {
        const TDataTablRaz& d = defs_[static_cast<std::size_t>(sel)];
        // Values outside the controls' ranges are shown as a valid choice: an unknown kind or
        // column type as 0, an alignment above 3 as 3. The column itself is not altered.
        headerKind_->SetSelIndex(d.headerType < TComboBoxTypeZagTR::kKindCount ? d.headerType : 0);
        setCheck(kIdAutoWidth, d.autoWidth != 0);
        width_->SetText(d.widthText());
        showAlign(std::min<int>(d.textAlign, kAlignCount - 1));
        const int type = d.columnType < kColumnTypes ? d.columnType : 0;
        pw::SetWindowText(GetDlgItem(kIdTypeName), orvw2String(orvw2::kStrColumnTypeFirst + type));
    }
    applyEnableRules();
}

// Serves both commands: with `change` it replaces the selected column, otherwise it appends a new
// one. defs_ and the list are touched only after the checks and the dialog have passed, so a
// refusal or a cancel leaves the columns as they were.
void TPageWinTablRazStil::runColumnDialog(bool change) {
    const int sel = selection();
    if (change && sel < 0) return;
    // The column takes the width as it stands: a text the page would not accept is refused with
    // the validator's message before the dialog asks for the name, so no column leaves the page
    // with a width the page itself refuses.
    const std::string width = cut(width_->GetText(), TablRazColumnWidthRange().chars);
    if (pw::TValidator* v = width_->GetValidator(); v && !v->IsValid(width)) {
        v->Error(GetHandle());
        pw::SetFocus(width_->GetHandle());
        return;
    }
    // All radios start at zero, so setting a single one below leaves exactly one checked.
    ColumnDialogRecord rec{};
    if (change) {
        const TDataTablRaz& d = defs_[static_cast<std::size_t>(sel)];
        setFieldText(rec.name, d.nameText());
        rec.type[d.columnType < kColumnTypes ? d.columnType : 0] = 1;
    } else {
        rec.type[0] = 1;
    }
    ParWinOpcData dialog{};
    dialog.nRadio = kColumnTypes;
    dialog.nEdit = 1;
    dialog.editLen[0] = static_cast<std::int32_t>(kColumnNameChars);
    dialog.transfer = &rec;
    if (!ExecuteParWinOpc(orvw2::kDlgColumnName, &dialog)) return;

    // The first checked radio gives the type; with none checked it stays 0.
    std::uint8_t type = 0;
    for (int i = 0; i < kColumnTypes; ++i)
        if (rec.type[i]) {
            type = static_cast<std::uint8_t>(i);
            break;
        }
    // Type 0 may occur any number of times, each other type once in the table. When changing, the
    // column itself is left out of the comparison, or it could not keep its own type.
    if (type != 0)
        for (int i = 0; i < static_cast<int>(defs_.size()); ++i)
            if (!(change && i == sel) && defs_[static_cast<std::size_t>(i)].columnType == type) {
                ORV_MessageOrv(orvw2String(orvw2::kErrSameColumnType).c_str(), 1);
                return;
            }
    std::uint8_t align = 0;
    for (int i = 0; i < kAlignCount; ++i)
        if (checked(kIdFirstAlign + i)) {
            align = static_cast<std::uint8_t>(i);
            break;
        }
    // Without a selection the box reports a negative index, which becomes kind 0.
    const int kind = std::max(headerKind_->GetSelIndex(), 0);
    const TDataTablRaz def(fieldText(rec.name), width, static_cast<std::uint8_t>(kind),
                           checked(kIdAutoWidth) ? 1 : 0, align, type);
    // A new column goes to the end. A changed one is removed and inserted again at its old index,
    // which is still valid because the list is then one shorter.
    int at = static_cast<int>(defs_.size());
    if (change) {
        removeItem(sel);
        at = sel;
    }
    insertItem(at, def);
    select(at);
}

void TPageWinTablRazStil::CmAddColumn() {
    runColumnDialog(false);
    refresh();
}

void TPageWinTablRazStil::CmChangeColumn() {
    runColumnDialog(true);
    refresh();
}

void TPageWinTablRazStil::CmMoveUp() {
    const int sel = selection();
    if (sel <= 0) return;
    // A copy, not a reference: removeItem erases the entry that a reference would point to.
    const TDataTablRaz def = defs_[static_cast<std::size_t>(sel)];
    removeItem(sel);
    insertItem(sel - 1, def);
    select(sel - 1);
    refresh();
}

void TPageWinTablRazStil::CmMoveDown() {
    const int sel = selection();
    // The last column has nothing below it. With no columns selection is -1, so the first test
    // already ends the call.
    if (sel < 0 || sel >= static_cast<int>(defs_.size()) - 1) return;
    const TDataTablRaz def = defs_[static_cast<std::size_t>(sel)];
    removeItem(sel);
    insertItem(sel + 1, def);
    select(sel + 1);
    refresh();
}

void TPageWinTablRazStil::CmDelete() {
    const int i = selection();
    if (i < 0) return;
    removeItem(i);
    const int n = static_cast<int>(defs_.size());
    // n is the count after the removal. From index 2 on the column before is selected: removing 3
    // selects 2. For 0 and 1 the same index is kept if it is not the new last one: removing 1 of
    // four selects 1, removing 1 of three selects 0.
    if (n > 0) select(i >= 2 ? i - 1 : (i < n - 1 ? i : 0));
    refresh();
}

void TPageWinTablRazStil::CmDeleteAll() {
    clearItems();
    // With the list empty, refresh puts the default width, kind and alignment back into the
    // controls and disables the buttons that need a column.
    refresh();
}

// Answers 1 only for the header-kind box; a message for another control, or one without data, is
// reported as not handled.
pw::LRESULT TPageWinTablRazStil::EvMeasureItem(pw::LPARAM lp) {
    auto* m = reinterpret_cast<pw::MEASUREITEMSTRUCT*>(lp);
    if (!m || m->CtlID != static_cast<pw::UINT>(kIdHeaderKind)) return 0;
    headerKind_->MeasureItem(*m);
    return 1;
}

pw::LRESULT TPageWinTablRazStil::EvDrawItem(pw::LPARAM lp) {
    const auto* d = reinterpret_cast<const pw::DRAWITEMSTRUCT*>(lp);
    if (!d || d->CtlID != static_cast<pw::UINT>(kIdHeaderKind)) return 0;
    headerKind_->DrawItem(*d);
    return 1;
}

}  // namespace orvw
