/*
 * Runs the modal dialog that edits a list of contact groups together with a button type and a link
 * type. ExecParWinKnMgk turns the one-based types into a one-hot transfer record, runs the dialog
 * and turns the record back after OK. The group list is no part of that record: the dialog edits
 * the caller's list in place. Row i of the list box stands for element i of that list, so each
 * command changes both and then refreshes the preview. Drawing takes a row's step and kind from
 * the list, not from the list box.
 */
#include "switching/par_win_kn_mgk.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "dialogs/dialog_preview.h"
#include "dialogs/validators_orv.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "res/resources.h"
#include "support/orvw2_strings.h"
#include "switching/file_kn_mgk.h"
#include "switching/kontakt_draw.h"
#include "switching/switching_dialogs.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr int kIdFirstButtonType = 9971;  // 9971-9977
// Must follow the last button type id directly, because the constructor makes both sets of radios
// in one loop and one command range covers them.
constexpr int kIdFirstLinkType = 9978;    // 9978-9980
constexpr int kIdPreview = 9951;
constexpr int kIdStep = 9920;
constexpr int kIdList = 9938;
constexpr int kIdLabel1 = 9941, kIdLabel2 = 9942;
constexpr int kIdUpDown = 9965;
constexpr int kIdAddButton = 9900;  // + contact type 1..6: buttons 9901-9906
constexpr int kIdDeleteCurrent = 9907, kIdChangeStep = 9908, kIdDeleteAll = 9909;
constexpr int kIdRead = 9910, kIdWrite = 9911;
constexpr int kIdMenuAdd = 1529;  // + contact type 1..6: items 1530-1535
constexpr int kIdMenuChangeStep = 1536, kIdMenuDeleteCurrent = 1537, kIdMenuDeleteAll = 1538;

// The step edit takes six characters.
constexpr int kStepChars = 6;

// RGB(0, 0, 255) as a COLORREF (0x00BBGGRR).
constexpr pw::COLORREF kPureBlue = 0x00FF0000;

void enable(pw::HWND dialog, int id, bool on) {
    if (pw::HWND h = pw::GetDlgItem(dialog, id)) pw::EnableWindow(h, on);
}

// Text without a leading number, the empty text included, gives 0. The 5 to 100 range is not
// applied here.
double stepOf(const std::string& text) {
    return std::atof(text.substr(0, kStepChars).c_str());
}

}  // namespace

// Looks the icons up once for the whole dialog. The 0 kept for a missing icon makes the drawing
// skip it and show the text alone.
KnMgkIcons LoadKnMgkIcons() {
    KnMgkIcons icons{};
    for (int i = 0; i < 12; ++i)
        icons[static_cast<std::size_t>(i)] =
            plat::res::hasIcon(kModule, kIconKnMgkFirst + i) ? kIconKnMgkFirst + i : 0;
    return icons;
}

std::string KnMgkItemText(double step) {
    return orvw::orvw2String(kStrItemPrefix) + KnMgkStepText(step) +
           orvw::orvw2String(kStrItemSuffix);
}

void DrawKnMgkItem(const pw::DRAWITEMSTRUCT& d, const TKontakt& group, const KnMgkIcons& icons,
                   int textMargin) {
    const pw::HDC dc = d.hDC;
    // Returns before the group is looked at, so a pure focus change may come with an empty group.
    if (d.itemAction == pw::ODA_FOCUS) {
        // Only the focus changed: its rectangle, drawn by inverting, comes or goes.
        pw::DrawFocusRect(dc, d.rcItem);
        return;
    }
    const bool selected = (d.itemState & pw::ODS_SELECTED) != 0;
    const pw::COLORREF background =
        pw::GetSysColor(selected ? pw::COLOR_HIGHLIGHT : pw::COLOR_WINDOW);
    // The device context belongs to the list box, so both old colours are kept here and put back
    // at the end.
    const pw::COLORREF oldBack = pw::SetBkColor(dc, background);
    const pw::COLORREF oldText = pw::SetTextColor(
        dc, pw::GetSysColor(selected ? pw::COLOR_HIGHLIGHTTEXT : pw::COLOR_WINDOWTEXT));
    // The text opaque over the whole item, after the icon's width and 5 pixels.
    pw::ExtTextOut(dc, d.rcItem.left + pw::GetSystemMetrics(pw::SM_CXICON) + 5,
                   d.rcItem.top + textMargin, pw::ETO_OPAQUE, &d.rcItem, KnMgkItemText(group.step));
    // Light icons on backgrounds whose value is at least pure blue's, dark ones below it.
    const bool light = background >= kPureBlue;
    // Entries 0-5 are for light backgrounds and 6-11 for dark ones: kind 3 takes entry 2 on white
    // (0x00FFFFFF) and entry 8 on 0x00800000. A kind outside 1..6 would index past its half of the
    // table, so it gets no icon.
    const std::int32_t kind = group.kind;
    if (kind >= 1 && kind <= 6)
        if (const int icon = icons[static_cast<std::size_t>(kind - 1 + (light ? 0 : 6))])
            pw::DrawIcon(dc, d.rcItem.left, d.rcItem.top, pw::LoadIcon(kModule, icon));
    // Drawn last, over the finished item: being an inversion, it can then be removed by the next
    // focus-only request.
    if (d.itemState & pw::ODS_FOCUS) pw::DrawFocusRect(dc, d.rcItem);
    pw::SetTextColor(dc, oldText);
    pw::SetBkColor(dc, oldBack);
}

TParWinKnMgk::TParWinKnMgk(KontaktList* list, KnMgkTransfer* transfer, const KnMgkIcons* icons)
    : TDialogBaza(kDlgKnMgk),
      list_(list),
      icons_(icons),
      // No transfer field: the step is read from its text when a group is added or changed.
      step_(this, kIdStep, 0),
      groups_(this, kIdList) {
    // Ten controls cover the seven button types and, from i = 7, the three link types. With the
    // check box after them they match the record's 7 + 3 + 1 words in order.
    for (int i = 0; i < 10; ++i)
        transferred_.push_back(std::make_unique<pw::TRadioButton>(this, kIdFirstButtonType + i));
    transferred_.push_back(std::make_unique<pw::TCheckBox>(this, kIdPreview));
    const std::string set = plat::res::stringOr(kModule, kStrDecimalSet, "0-9.");
    const std::string name = orvw::orvw2String(kStrStepName);
    step_.SetValidator(new orvw::TFilterValidatorOrv(5.0, 100.0, set.c_str(), name.c_str()));

    bindHelp();
    auto& r = responses();
    // A list box with items of fixed height is measured while the dialog is being created, before
    // SetupWindow, so this handler has to be in place by then.
    r.onMessage(pw::WM_MEASUREITEM,
                [this](pw::WPARAM, pw::LPARAM lp) { return EvMeasureItem(lp); });
    r.onMessage(pw::WM_DRAWITEM, [this](pw::WPARAM, pw::LPARAM lp) { return EvDrawItem(lp); });
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM, pw::LPARAM) -> pw::LRESULT {
        EvContextMenu();
        return 0;
    });
    r.onCommand(kIdPreview, [this] { CmPreview(); });
    r.onCommandRange(kIdFirstButtonType, kIdFirstLinkType + 2, [this](int) { RedrawPreview(); });
    // The distance from the base id is the contact type: button 9903 gives 3, as does menu item
    // 1532 below.
    r.onCommandRange(kIdAddButton + 1, kIdAddButton + 6,
                     [this](int id) { CmAdd(id - kIdAddButton); });
    r.onCommandRange(kIdMenuAdd + 1, kIdMenuAdd + 6, [this](int id) { CmAdd(id - kIdMenuAdd); });
    for (int id : {kIdChangeStep, kIdMenuChangeStep}) r.onCommand(id, [this] { CmChangeStep(); });
    for (int id : {kIdDeleteCurrent, kIdMenuDeleteCurrent})
        r.onCommand(id, [this] { CmDeleteCurrent(); });
    for (int id : {kIdDeleteAll, kIdMenuDeleteAll}) r.onCommand(id, [this] { CmDeleteAll(); });
    r.onCommand(kIdRead, [this] { CmReadWrite(true); });
    r.onCommand(kIdWrite, [this] { CmReadWrite(false); });

    // The step, the list and their labels are of use only while there are groups; an empty
    // button can be neither confirmed nor written.
    for (int id :
         {kIdStep, kIdList, kIdLabel1, kIdLabel2, kIdUpDown, kIdDeleteAll, kIdWrite, orvw::kIdOk})
        r.onEnable(id, [this](pw::CommandEnabler& ce) { ce.Enable(itemCount() > 0); });
    // The first group's step is 0 by definition.
    r.onEnable(kIdChangeStep,
               [this](pw::CommandEnabler& ce) { ce.Enable(selection() > 0 && itemCount() >= 2); });
    r.onEnable(kIdDeleteCurrent, [this](pw::CommandEnabler& ce) { ce.Enable(selection() >= 0); });

    // The record stays the caller's and has to outlive the dialog, which fills it when it is
    // confirmed.
    SetTransferBuffer(transfer);
}

TParWinKnMgk::~TParWinKnMgk() {
    // The menu is loaded on its own and not attached to the window, so Windows does not destroy it
    // with the dialog.
    if (menu_) pw::DestroyMenu(menu_);
}

void TParWinKnMgk::SetupWindow() {
    // The base goes first: the messages below need the controls' window handles.
    TDialogBaza::SetupWindow();
    pw::SendMessage(step_.GetHandle(), pw::EM_LIMITTEXT, kStepChars);
    menu_ = pw::LoadMenu(kModule, kMenuKnMgk);
    const pw::HWND d = GetHandle();
    if (!list_ || list_->empty()) {
        for (int id : {kIdDeleteCurrent, kIdChangeStep, kIdDeleteAll, kIdList, kIdStep, kIdLabel1,
                       kIdLabel2, kIdUpDown})
            enable(d, id, false);
        return;
    }
    fillList();
}

// The list box shows the list, the last group selected, the edit ready for a next group.
void TParWinKnMgk::fillList() {
    // Only inserts, so the list box must be empty on entry; CmReadWrite clears it before calling.
    for (std::size_t i = 0; i < list_->size(); ++i) insertItem(static_cast<int>(i), (*list_)[i]);
    // With the last row selected, the next CmAdd appends.
    groups_.SetSelIndex(itemCount() - 1);
    setStepEdit("10", 5, 100, 10);
}

void TParWinKnMgk::EvShowWindow(bool show, pw::UINT status) {
    TDialogBaza::EvShowWindow(show, status);
    if (show) CmPreview();
}

void TParWinKnMgk::CmPreview() {
    // Called for both states of the check, so it closes the preview as well as opening it;
    // RedrawPreview then returns at once when the check is off.
    preview_.Show(checked(kIdPreview), GetDlgItem(kIdPreview), kDlgKnMgk);
    RedrawPreview();
}

void TParWinKnMgk::RedrawPreview() {
    if (!checked(kIdPreview)) return;
    if (itemCount() == 0 || !list_) {
        preview_.Redraw(nullptr);
        return;
    }
    // The drawing reads the list and the radios through the dialog when it is run, so it must not
    // run after the dialog is gone.
    preview_.Redraw([this] {
        DrawKnopkaMnogokont(*list_, checkedPosition(kIdFirstButtonType, 7),
                            checkedPosition(kIdFirstLinkType, 3),
                            static_cast<std::int32_t>(list_->size()));
    });
}

void TParWinKnMgk::CmAdd(std::int32_t kind) {
    if (!list_ || kind < 1 || kind > 6) return;
    TKontakt k;
    k.kind = kind;
    k.step = stepOf(step_.GetText());
    // Right after the selected group; at the top when nothing is selected.
    const int at = std::min(selection() + 1, static_cast<int>(list_->size()));
    // The list grows before the list box, so that a request to draw the new row finds its group.
    // With three groups and row 1 selected, the new one goes to index 2 and the former third moves
    // to 3.
    list_->insert(list_->begin() + at, k);
    insertItem(at, k);
    groups_.SetSelIndex(at);
    // The first group sits on the button; the groups after it are 10 mm apart by default.
    if (list_->size() == 1) setStepEdit("10", 5, 100, 10);
    RedrawPreview();
}

void TParWinKnMgk::CmChangeStep() {
    // Row 0 is refused because the first group's step stays 0. Testing the sign first also keeps a
    // selection of -1 out of the unsigned comparison.
    const int sel = selection();
    if (!list_ || sel <= 0 || itemCount() < 2 || static_cast<std::size_t>(sel) >= list_->size())
        return;
    TKontakt& k = (*list_)[static_cast<std::size_t>(sel)];
    k.step = stepOf(step_.GetText());
    pw::SendMessage(groups_.GetHandle(), pw::LB_DELETESTRING, static_cast<pw::WPARAM>(sel));
    insertItem(sel, k);
    // Deleting the selected row drops the selection, so it is set again on the replacement.
    groups_.SetSelIndex(sel);
    RedrawPreview();
}

void TParWinKnMgk::CmDeleteCurrent() {
    const int sel = selection();
    if (!list_ || sel < 0 || static_cast<std::size_t>(sel) >= list_->size()) return;
    pw::SendMessage(groups_.GetHandle(), pw::LB_DELETESTRING, static_cast<pw::WPARAM>(sel));
    list_->erase(list_->begin() + sel);
    // Removing the first of the steps 0, 10, 15 leaves 0, 15: the old second group loses its 10
    // and its row is made anew. Removing a later row only moves the selection up by one.
    if (sel == 0) {
        if (list_->empty()) {
            setStepEdit("0", 0, 0, 0);
        } else {
            // The group below becomes the first: it sits on the button.
            (*list_)[0].step = 0.0;
            pw::SendMessage(groups_.GetHandle(), pw::LB_DELETESTRING, 0);
            insertItem(0, (*list_)[0]);
            groups_.SetSelIndex(0);
        }
    } else {
        groups_.SetSelIndex(sel - 1);
    }
    RedrawPreview();
}

void TParWinKnMgk::CmDeleteAll() {
    groups_.ClearList();
    // Leaves the step at 0 with a range of 0 to 0, so a group added next starts with the step 0
    // that a first group has.
    setStepEdit("0", 0, 0, 0);
    if (list_)
        while (!list_->empty()) list_->pop_back();
    RedrawPreview();
}

void TParWinKnMgk::CmReadWrite(bool read) {
    if (!list_) return;
    char folder[1024] = {};
    ORV_GetPathSysFileOrv(folder);
    const std::string path = std::string(folder) + orvw::orvw2String(kStrKnMgkFileName);
    // Only reading needs the file to exist.
    if (read && !plat::fs::exists(path)) {
        ORV_MessageOrv(orvw::orvw2String(kErrNoKnMgkFile).c_str(), 1);
        return;
    }
    // The file dialog works with zero-based indexes: radio 9973 is position 3 and goes out as 2.
    std::uint32_t button = static_cast<std::uint32_t>(checkedPosition(kIdFirstButtonType, 7) - 1);
    std::uint32_t link = static_cast<std::uint32_t>(checkedPosition(kIdFirstLinkType, 3) - 1);
    orvw::ModalDlgPtr<TFileKnMgk> dialog(new TFileKnMgk(read, path, &button, &link, list_));
    const int result = dialog->Execute();
    dialog.reset();
    // After a cancelled read or any write, the list box and the radios are left as they are.
    if (read && result == pw::IDOK) {
        groups_.ClearList();
        setStepEdit("0", 0, 0, 0);
        // The file's indexes were checked when read; the radios follow them.
        for (std::uint32_t i = 0; i < 7; ++i)
            pw::SendMessage(GetDlgItem(kIdFirstButtonType + static_cast<int>(i)), pw::BM_SETCHECK,
                            i == button ? pw::BST_CHECKED : pw::BST_UNCHECKED);
        // BM_SETCHECK does not clear the neighbouring radios, so each one is set explicitly. It
        // also sends no click, which is why the preview is redrawn below.
        for (std::uint32_t i = 0; i < 3; ++i)
            pw::SendMessage(GetDlgItem(kIdFirstLinkType + static_cast<int>(i)), pw::BM_SETCHECK,
                            i == link ? pw::BST_CHECKED : pw::BST_UNCHECKED);
        // For a file without groups the step edit keeps the 0 set above.
        if (!list_->empty()) fillList();
    }
    RedrawPreview();
}

void TParWinKnMgk::EvContextMenu() {
    // The popup is part of the loaded menu and is destroyed with it, so it is not freed
    // separately.
    pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (!popup) return;
    auto state = [](bool on) { return pw::MF_BYCOMMAND | (on ? pw::MF_ENABLED : pw::MF_GRAYED); };
    // These conditions repeat those of the command enablers in the constructor; change both
    // together.
    pw::EnableMenuItem(popup, kIdMenuChangeStep, state(selection() > 0 && itemCount() >= 2));
    pw::EnableMenuItem(popup, kIdMenuDeleteCurrent, state(selection() >= 0));
    pw::EnableMenuItem(popup, kIdMenuDeleteAll, state(itemCount() > 0));
    orvw::TrackMenuAtCursor(popup, GetHandle());
}

pw::LRESULT TParWinKnMgk::EvMeasureItem(pw::LPARAM lp) {
    auto* m = reinterpret_cast<pw::MEASUREITEMSTRUCT*>(lp);
    if (!m || m->CtlID != static_cast<pw::UINT>(kIdList)) return 0;
    const int icon = pw::GetSystemMetrics(pw::SM_CYICON);
    // On entry itemHeight is the default height, so the margin must be taken before it is
    // overwritten: an icon of 32 and a height of 16 give 8, which centres the text.
    margin_ = (icon - static_cast<int>(m->itemHeight)) / 2;
    m->itemHeight = static_cast<pw::UINT>(icon);
    return 1;
}

pw::LRESULT TParWinKnMgk::EvDrawItem(pw::LPARAM lp) {
    const auto* d = reinterpret_cast<const pw::DRAWITEMSTRUCT*>(lp);
    if (!d || d->CtlID != static_cast<pw::UINT>(kIdList) || !list_ || !icons_) return 0;
    const std::size_t i = d->itemID;
    const bool focusOnly = d->itemAction == pw::ODA_FOCUS;
    // An empty list box can still get the focus; its itemID is then -1, which lies beyond any list
    // as an unsigned index. Such a request draws just the focus rectangle with an empty group,
    // while a full draw is skipped.
    if (!focusOnly && i >= list_->size()) return 1;
    const TKontakt group = i < list_->size() ? (*list_)[i] : TKontakt{};
    DrawKnMgkItem(*d, group, *icons_, margin_);
    return 1;
}

// Is -1 when nothing is selected; CmAdd relies on this to get index 0 from selection() + 1.
int TParWinKnMgk::selection() const {
    return groups_.GetSelIndex();
}

int TParWinKnMgk::itemCount() const {
    return groups_.GetCount();
}

bool TParWinKnMgk::checked(int id) const {
    return pw::SendMessage(GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

// With no radio on, the answer is 1, so the preview and the file use the first type, whereas
// ExecParWinKnMgk returns 0 for such a set.
std::int32_t TParWinKnMgk::checkedPosition(int first, int count) const {
    for (int i = 0; i < count; ++i)
        if (checked(first + i)) return i + 1;
    return 1;
}

void TParWinKnMgk::setStepEdit(const char* text, int lo, int hi, int pos) {
    pw::HWND ud = GetDlgItem(kIdUpDown);
    if (ud) {
        // The range precedes the position, which the up-down control limits to it. The text comes
        // last, so it stands whatever the control has written into the edit.
        pw::SendMessage(ud, pw::UDM_SETRANGE32, static_cast<pw::WPARAM>(lo), hi);
        pw::SendMessage(ud, pw::UDM_SETPOS32, 0, pos);
    }
    step_.SetText(text);
}

void TParWinKnMgk::insertItem(int index, const TKontakt& k) {
    const std::string text = KnMgkItemText(k.step);
    // LB_INSERTSTRING puts the row exactly at the index, without sorting, which keeps the rows in
    // the order of the list.
    pw::SendMessage(groups_.GetHandle(), pw::LB_INSERTSTRING, static_cast<pw::WPARAM>(index),
                    reinterpret_cast<pw::LPARAM>(text.c_str()));
}

bool ExecParWinKnMgk(std::uint32_t* buttonType, std::uint32_t* linkType, KontaktList* list,
                     std::uint32_t* preview) {
    if (!buttonType || !linkType || !list || !preview) return false;
    KnMgkTransfer t{};
    // A stored type that no radio shows opens with none of its radios on.
    if (*buttonType >= 1 && *buttonType <= 7) t.buttonType[*buttonType - 1] = 1;
    if (*linkType >= 1 && *linkType <= 3) t.linkType[*linkType - 1] = 1;
    t.preview = *preview ? 1 : 0;
    const KnMgkIcons icons = LoadKnMgkIcons();
    GR_SetFuncShowVievWnd(true);
    orvw::ModalDlgPtr<TParWinKnMgk> dialog(new TParWinKnMgk(list, &t, &icons));
    const int result = dialog->Execute();
    // A cancel leaves the types and the preview flag untouched, but changes already made to the
    // list remain in it.
    if (result == pw::IDOK) {
        std::uint32_t b = 0, l = 0;
        // At most one word of a radio set is 1, so the sum is its one-based number: the third
        // radio alone gives 3, none gives 0.
        for (std::uint32_t i = 0; i < 7; ++i) b += (i + 1) * t.buttonType[i];
        for (std::uint32_t i = 0; i < 3; ++i) l += (i + 1) * t.linkType[i];
        *buttonType = b;
        *linkType = l;
        *preview = t.preview ? 1 : 0;
    }
    // The dialog holds pointers to the local record and icons, so it is destroyed while both still
    // exist, and before the view function is switched back.
    dialog.reset();
    GR_SetFuncShowVievWnd(false);
    return result == pw::IDOK;
}

}  // namespace orvw2
