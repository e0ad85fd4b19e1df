/*
 * Runs the modal editor for the rows of a microchip symbol. The list box holds empty strings, one
 * for each row, while the content stays in the caller's `rows`; a list index is used directly as a
 * row index, so both must change together and keep the same order. Commands turn the controls into
 * a row or a row back into controls, note one undo step and redraw the preview through DrawMikros.
 * Owner drawing first works out a row's pictures and texts as plain data and then paints them. OK
 * passes only after the rows are checked and the parts are chosen.
 */
#include "microchips/mikros_editor.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "dialogs/dialog_preview.h"
#include "dialogs/validators_orv.h"
#include "host/lapi2d5.h"
#include "microchips/draw_mikros.h"
#include "microchips/mikros_fragments.h"
#include "microchips/mikros_lists.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "orvw_services.h"
#include "res/resources.h"
#include "sheets/style_sheets.h"
#include "styles/stil_library.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

// The constructor walks the check boxes 9951..9957 and the radio buttons 9971..9987 as unbroken
// runs, so ids added or moved here change which controls take part in the transfer.
constexpr int kIdLeftExtra = 9951, kIdRightExtra = 9952, kIdCycle = 9953, kIdSeveral = 9954;
constexpr int kIdInBoundary = 9955, kIdOutBoundary = 9956, kIdGraphics = 9957;
// The indicator ids follow the interval id so that id = interval id + pin kind: kinds 2 to 8 give
// 9974 to 9980 on the input side. rowFromControls and CmReadBack both rely on this spacing, and
// the output side has the same.
constexpr int kIdInPinRadio = 9971, kIdInInterval = 9972, kIdInZone = 9973;
constexpr int kIdInFirstIndicator = 9974, kIdInLastIndicator = 9980;
constexpr int kIdOutPinRadio = 9981, kIdOutInterval = 9982, kIdOutZone = 9983;
constexpr int kIdOutFirstIndicator = 9984, kIdOutLastIndicator = 9987;
constexpr int kIdInPin = 9920, kIdOutPin = 9922, kIdInUpDown = 9965, kIdOutUpDown = 9966;
constexpr int kIdInLabel = 9921, kIdOutLabel = 9923, kIdFunction = 9960;
constexpr int kIdInHistory = 9917, kIdOutHistory = 9918;
constexpr int kIdDesignation = 9941, kIdDesignations = 9907;
constexpr int kIdList = 9938;
constexpr int kIdInHasBoundary = 9948, kIdOutHasBoundary = 9949;
constexpr int kIdInLabels[] = {9942, 9943}, kIdOutLabels[] = {9945, 9946};
constexpr int kIdInLabelStatic = 9944, kIdOutLabelStatic = 9947;
constexpr int kIdAddRow = 9900;  // + row kind 1..6: 9901-9906
constexpr int kIdInsert = 9908, kIdReplace = 9909, kIdReadBack = 9910, kIdDelete = 9911,
              kIdDeleteAll = 9912, kIdUndo = 9916;
constexpr int kIdMenuInsert = 1540, kIdMenuReplace = 1541, kIdMenuReadBack = 1542,
              kIdMenuDelete = 1543, kIdMenuDeleteAll = 1544, kIdMenuUndo = 1545;
constexpr int kIdStyle = 9913, kIdRead = 9914, kIdWrite = 9915;

constexpr int kPinChars = 3, kLabelChars = 4;
constexpr int kMaxDesignationLines = 6;

// Names the action last done, not the one that reverses it: after kUndoInsert, undoing removes a
// row.
enum UndoAction : std::int32_t {
    kUndoNone = 0,
    kUndoDelete = 1,
    kUndoInsert = 2,
    kUndoReplace = 3
};

// RGB(0, 0, 255) as a COLORREF (0x00BBGGRR).
constexpr pw::COLORREF kPureBlue = 0x00FF0000;
// The distance from a picture to its dark twin: a set of 28 holds 14 pictures for light
// backgrounds and then the same 14 places for dark ones.
constexpr int kDarkShade = 14;

// Pins are compared by value, so "07" and "7" are the same number; an empty text gives 0.
long pinValue(const char* pin) {
    return std::strtol(pin, nullptr, 10);
}

int iconOf(const std::array<int, 28>& set, int index) {
    return index >= 0 && index < 28 ? set[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

// Keeps resource numbers, not loaded icons. A picture the resources lack is stored as 0, and the
// drawing then passes over it.
MikrosIcons LoadMikrosIcons() {
    MikrosIcons icons;
    const auto load = [](std::array<int, 28>& set, int first) {
        for (int i = 0; i < 28; ++i)
            set[static_cast<std::size_t>(i)] =
                plat::res::hasIcon(kModule, first + i) ? first + i : 0;
    };
    load(icons.in, kIconMikrosInFirst);
    load(icons.out, kIconMikrosOutFirst);
    load(icons.mid, kIconMikrosMidFirst);
    return icons;
}

double MikrosTextOffset(int iconHeight, unsigned proposedHeight) {
    // Widening before the subtraction keeps it signed; in unsigned arithmetic a text taller than
    // the icon would wrap round to a huge offset. An icon of 32 over a proposed height of 16 gives
    // 8, and a difference of 15 gives 7.
    const long long difference = static_cast<long long>(iconHeight) - proposedHeight;
    return difference > 0 ? static_cast<double>(difference / 2) : 0.0;
}

// Lays out one list row without touching a device context. From left to right stand the input
// number, input side, input label or marker, middle, output label or marker, output side and
// output number. With icons 32 wide and the row at 0 they start at 0, 24, 56, 88, 120, 152 and
// 184, the output texts being moved a further 4.
MikrosItemPicture MikrosItemDrawing(const pw::DRAWITEMSTRUCT& d, const TMikros& row,
                                    std::int32_t extraFlags, const MikrosIcons& icons,
                                    double iconWidth, double textOffset) {
    MikrosItemPicture p;
    p.item = d.rcItem;
    p.focus = (d.itemState & pw::ODS_FOCUS) != 0;
    // A pure focus change needs no more than the focus rectangle. DrawFocusRect inverts pixels, so
    // drawing it again removes it, and repainting the row in between would break that.
    if (d.itemAction == pw::ODA_FOCUS) {
        p.focusOnly = true;
        return p;
    }
    const bool selected = (d.itemState & pw::ODS_SELECTED) != 0;
    p.background = pw::GetSysColor(selected ? pw::COLOR_HIGHLIGHT : pw::COLOR_WINDOW);
    p.textColour = pw::GetSysColor(selected ? pw::COLOR_HIGHLIGHTTEXT : pw::COLOR_WINDOWTEXT);
    // Blue is the top byte of a COLORREF, so this comparison asks whether the blue part is below
    // 255. White (0xFFFFFF) takes the light pictures, and a dark blue highlight (0x800000) takes
    // the dark ones.
    const int s = p.background < kPureBlue ? kDarkShade : 0;
    const int e = extraFlags;
    // The pictures of the row: each is an index into a set.
    struct Pick {
        // The set is kept with the index because some rows borrow across sets: the double row
        // takes its middle and markers from the output set.
        const std::array<int, 28>* set;
        int index;
    };
    const auto* in = &icons.in;
    const auto* out = &icons.out;
    const auto* mid = &icons.mid;
    // The starting values are overwritten by each branch of the switch below. Index 13 of the
    // middle set is also what an empty row shows in all five places.
    Pick inSide{in, 0}, outSide{out, 0}, inMarker{mid, 13}, outMarker{mid, 13}, middle{mid, 13};
    switch (row.kind) {
        case kRowPins:
            // A pin row uses its kinds as indices, so the order of the icons has to follow the
            // numbering of the kinds.
            inSide = {in, row.inKind};
            outSide = {out, row.outKind};
            inMarker = {mid, row.inKind == kInZone ? 9 : 13};
            outMarker = {mid, row.outKind == kOutZone ? 9 : 13};
            // The middle picture depends on the extra fields: `e` is 1 for left, 2 for right and 3
            // for both, giving 0, 1 and 2. Without extra fields the index would be -1, so 13 is
            // used.
            middle = {mid, e == 0 ? 13 : e - 1};
            break;
        case kRowUpper:
        case kRowLower:
            inSide = {in, row.kind == kRowUpper ? 10 : 11};
            outSide = {out, row.kind == kRowUpper ? 10 : 11};
            inMarker = outMarker = {mid, 9};
            // Three pictures each serve the two outer boundaries: 3 to 5 for the upper and 6 to 8
            // for the lower one. With both extra fields an upper row takes 3 + 2 = 5. Without any,
            // both use 9.
            middle = {mid, e == 0 ? 9 : e + (row.kind == kRowUpper ? 2 : 5)};
            break;
        case kRowDivision:
            inSide = {in, 1};
            outSide = {out, 1};
            inMarker = outMarker = {mid, 9};
            // Here the plain picture 9 directly precedes its variants, so no special case is
            // needed: `e` from 0 to 3 gives 9 to 12.
            middle = {mid, e + 9};
            break;
        case kRowEmpty:
            inSide = outSide = inMarker = outMarker = middle = {mid, 13};
            break;
        case kRowNotched:
            inSide = {in, 12};
            outSide = {out, 12};
            inMarker = outMarker = {mid, 9};
            middle = {mid, e + 9};
            break;
        case kRowDouble:
            inSide = {in, 13};
            outSide = {out, 13};
            inMarker = outMarker = {out, 6};
            // The output kinds set by the editor end at 5, which leaves 6 to 9 of that set for the
            // double line: 6 without extra fields, up to 9 with both.
            middle = {out, 6 + e};
            break;
        default:
            inSide = outSide = inMarker = outMarker = middle = {mid, -1};
            break;
    }
    // An index outside a set (a kind the editor never writes) shows no picture.
    const auto icon = [s](const Pick& k) {
        // The range is tested before the shade is added; otherwise -1 would become 13 on a dark
        // background and show a picture.
        return k.index >= 0 && k.index < 14 ? iconOf(*k.set, k.index + s) : 0;
    };
    const double top = d.rcItem.top, ty = top + textOffset;
    double x = d.rcItem.left;
    const auto text = [&](std::string t, double at) {
        p.pieces.push_back({0, std::move(t), at, ty});
    };
    const auto picture = [&](const Pick& k) { p.pieces.push_back({icon(k), {}, x, top}); };
    const std::string inPin(orvw::fieldText(row.inPin));
    // Two spaces stand for each missing digit of three, which moves short numbers to the right:
    // "7" gets four spaces and "14" two. The limit at 0 keeps a longer text from asking for a
    // negative count.
    text(std::string(
             static_cast<std::size_t>(std::max<int>(0, 6 - 2 * static_cast<int>(inPin.size()))),
             ' ') +
             inPin,
         x);
    x += 0.75 * iconWidth;
    picture(inSide);
    x += iconWidth;
    // A label takes the place of the marker, so a cell shows one or the other.
    if (row.inLabel[0])
        text(std::string(orvw::fieldText(row.inLabel)), x);
    else
        picture(inMarker);
    x += iconWidth;
    picture(middle);
    x += iconWidth;
    if (row.outLabel[0])
        text(std::string(orvw::fieldText(row.outLabel)), x + iconWidth / 8);
    else
        picture(outMarker);
    x += iconWidth;
    picture(outSide);
    x += iconWidth;
    text(std::string(orvw::fieldText(row.outPin)), x + iconWidth / 8);
    return p;
}

// All six pairs among the four pins are compared, so a row whose own input and output carry the
// same number also answers true. Empty pins match nothing.
bool EqualNomerMikros(const TMikros& a, const TMikros& b) {
    const char* pins[] = {a.inPin, a.outPin, b.inPin, b.outPin};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (pins[i][0] && pins[j][0] && pinValue(pins[i]) == pinValue(pins[j])) return true;
    return false;
}

TParWinMikros::TParWinMikros(MikrosRows* rowsIn, DataParWinMikros* data, orvw::StilData* styleIn)
    : TDialogBaza(kDlgMikros),
      rows(rowsIn),
      dialogData(data),
      style(styleIn),
      // The pin numbers, labels and the function text take no part in the transfer.
      inPin_(this, kIdInPin, 0),
      outPin_(this, kIdOutPin, 0),
      inLabel_(this, kIdInLabel, kLabelChars + 1),
      outLabel_(this, kIdOutLabel, kLabelChars + 1),
      function_(this, kIdFunction, static_cast<int>(kDesignationChars) + 1),
      list_(this, kIdList),
      icons_(LoadMikrosIcons()) {
    for (int id = kIdLeftExtra; id <= kIdGraphics; ++id)
        transferred_.push_back(std::make_unique<pw::TCheckBox>(this, id));
    for (int id = kIdInPinRadio; id <= kIdOutLastIndicator; ++id)
        transferred_.push_back(std::make_unique<pw::TRadioButton>(this, id));
    // The range fits the three characters a pin holds. 0 is let through because rowFromControls
    // reads it as no number.
    inPin_.SetValidator(
        new orvw::TRangeValidatorOrv(0, 999, orvw::orvw2String(kStrInPinName).c_str()));
    outPin_.SetValidator(
        new orvw::TRangeValidatorOrv(0, 999, orvw::orvw2String(kStrOutPinName).c_str()));
    menu_ = pw::LoadMenu(kModule, kMenuMikros);

    bindHelp();
    auto& r = responses();
    r.onMessage(pw::WM_MEASUREITEM,
                [this](pw::WPARAM, pw::LPARAM lp) { return EvMeasureItem(lp); });
    r.onMessage(pw::WM_DRAWITEM, [this](pw::WPARAM, pw::LPARAM lp) { return EvDrawItem(lp); });
    r.onMessage(pw::WM_CONTEXTMENU, [this](pw::WPARAM, pw::LPARAM) -> pw::LRESULT {
        EvContextMenu();
        return 0;
    });
    // A change of the function text redraws the preview through the "Графика" command.
    const auto postGraphics = [this] {
        // Posted, not called directly: when CBN_SELCHANGE arrives the edit field of the combo box
        // still holds the old text, and the preview reads that field.
        pw::PostMessage(GetHandle(), pw::WM_COMMAND, static_cast<pw::WPARAM>(kIdGraphics), 0);
    };
    r.onCommand(kIdFunction, postGraphics, pw::CBN_SELCHANGE);
    r.onCommand(kIdFunction, postGraphics, pw::CBN_EDITCHANGE);
    r.onCommandRange(kIdAddRow + 1, kIdAddRow + 6, [this](int id) { CmAddRow(id - kIdAddRow); });
    // The button and its context menu item share one handler, here and in the lines below.
    for (int id : {kIdInsert, kIdMenuInsert}) r.onCommand(id, [this] { CmInsert(); });
    for (int id : {kIdReplace, kIdMenuReplace}) r.onCommand(id, [this] { CmReplace(); });
    for (int id : {kIdReadBack, kIdMenuReadBack}) r.onCommand(id, [this] { CmReadBack(); });
    for (int id : {kIdDelete, kIdMenuDelete}) r.onCommand(id, [this] { CmDelete(); });
    for (int id : {kIdDeleteAll, kIdMenuDeleteAll}) r.onCommand(id, [this] { CmDeleteAll(); });
    for (int id : {kIdUndo, kIdMenuUndo}) r.onCommand(id, [this] { CmUndo(); });
    r.onCommand(kIdStyle, [this] { CmStyle(); });
    r.onCommand(kIdRead, [this] { ReadOboznMikros(this); });
    r.onCommand(kIdWrite, [this] { WriteOboznMikros(this); });
    r.onCommand(kIdDesignations, [this] { CmDesignations(); });
    r.onCommand(kIdGraphics, [this] { CmGraphics(); });
    for (int id : {kIdLeftExtra, kIdRightExtra})
        r.onCommand(id, [this, id] { EnableDopPoleMikros(id); });
    for (int id : {kIdInHistory, kIdOutHistory})
        r.onCommand(id, [this, id] { ShowIstoriyaMetok(id); });

    // The enabler table.
    const auto when = [&r](int id, std::function<bool()> on) {
        r.onEnable(id, [on = std::move(on)](pw::CommandEnabler& ce) { ce.Enable(on()); });
    };
    // The enabling rules lean on the current controls, list and undo state, so the commands need
    // not switch each other's buttons on or off.
    when(orvw::kIdOk, [this] { return rows && !rows->IsEmpty(); });
    for (int id = kIdInFirstIndicator; id <= kIdInLastIndicator; ++id)
        when(id, [this] { return checked(kIdInPinRadio); });
    for (int id : {kIdInPin, kIdInUpDown, kIdInLabels[0], kIdInLabels[1]})
        when(id, [this] { return checked(kIdInPinRadio); });
    for (int id = kIdOutFirstIndicator; id <= kIdOutLastIndicator; ++id)
        when(id, [this] { return checked(kIdOutPinRadio); });
    for (int id : {kIdOutPin, kIdOutUpDown, kIdOutLabels[0], kIdOutLabels[1]})
        when(id, [this] { return checked(kIdOutPinRadio); });
    for (int id : {kIdInLabel, kIdInHistory, kIdInLabelStatic})
        when(id, [this] { return !checked(kIdInZone); });
    for (int id : {kIdOutLabel, kIdOutHistory, kIdOutLabelStatic})
        when(id, [this] { return !checked(kIdOutZone); });
    r.onEnable(kIdInBoundary, [this](pw::CommandEnabler& ce) {
        // This enabler also changes a control: a zone pin has no boundary of its own, so the check
        // is dropped while the zone is chosen.
        if (checked(kIdInZone)) setCheck(kIdInBoundary, false);
        ce.Enable(checked(kIdLeftExtra) && !checked(kIdInZone));
    });
    r.onEnable(kIdOutBoundary, [this](pw::CommandEnabler& ce) {
        if (checked(kIdOutZone)) setCheck(kIdOutBoundary, false);
        ce.Enable(checked(kIdRightExtra) && !checked(kIdOutZone));
    });
    // The extra fields hold for all rows at once, so they can be switched by hand only while the
    // list is empty.
    for (int id : {kIdLeftExtra, kIdRightExtra}) when(id, [this] { return itemCount() == 0; });
    for (int id : {kIdDeleteAll, kIdWrite}) when(id, [this] { return itemCount() > 0; });
    for (int id : {kIdReplace, kIdDelete}) when(id, [this] { return selection() >= 0; });
    when(kIdReadBack, [this] {
        const TMikros* row = selectedRow();
        return row && row->kind == kRowPins;
    });
    when(kIdUndo, [this] { return undoAction_ != kUndoNone; });
    // These two controls serve as lamps: they are enabled while the selected row has a boundary on
    // that side.
    when(kIdInHasBoundary, [this] {
        const TMikros* row = selectedRow();
        return row && row->inBoundary != 0;
    });
    when(kIdOutHasBoundary, [this] {
        const TMikros* row = selectedRow();
        return row && row->outBoundary != 0;
    });

    SetTransferBuffer(dialogData && dialogData->transferWords ? dialogData->transferWords->data()
                                                              : nullptr);
}

TParWinMikros::~TParWinMikros() {
    // The menu is never attached to a window, so the system would not free it with the dialog.
    if (menu_) pw::DestroyMenu(menu_);
}

void TParWinMikros::SetupWindow() {
    TDialogBaza::SetupWindow();
    // Gives the two pin fields their limits and their starting numbers, 1 for the input and 2 for
    // the output. The range precedes the position so that the position is judged against 0..999.
    for (auto [edit, updown, pos] :
         {std::tuple{&inPin_, kIdInUpDown, 1}, {&outPin_, kIdOutUpDown, 2}}) {
        pw::SendMessage(edit->GetHandle(), pw::EM_LIMITTEXT, kPinChars);
        if (pw::HWND ud = GetDlgItem(updown)) {
            pw::SendMessage(ud, pw::UDM_SETBUDDY, static_cast<pw::WPARAM>(edit->GetHandle()));
            pw::SendMessage(ud, pw::UDM_SETRANGE32, 0, 999);
            pw::SendMessage(ud, pw::UDM_SETPOS32, 0, pos);
        }
        edit->SetText(std::to_string(pos));
    }
    LoadFunkMikros();
    const std::string_view function =
        dialogData ? orvw::fieldText(dialogData->functionText) : std::string_view();
    // The text is set after the list of functions has been loaded; with no stored text it starts
    // as "1".
    function_.SetText(function.empty() ? std::string_view("1") : function);
    if (dialogData) {
        const std::string designation = dialogData->designations.GetSelString();
        pw::SetWindowText(GetDlgItem(kIdDesignation), designation.substr(0, kDesignationChars));
        const auto fill = [](pw::TComboBox& box, const TComboBoxData& data) {
            // Empty strings are left out of the list, but the selected text is set even when it is
            // empty.
            for (const std::string& s : data.GetStrings())
                if (!s.empty()) box.AddString(s);
            box.SetText(data.GetSelString());
        };
        fill(inLabel_, dialogData->inLabels);
        fill(outLabel_, dialogData->outLabels);
    }
    if (rows) {
        // Rows handed in by the caller have no list entries yet, so one empty string is added for
        // each. Selecting the last row makes the next insertion go to the end.
        for (int i = 0; i < rows->GetItemsInContainer(); ++i)
            pw::SendMessage(list_.GetHandle(), pw::LB_INSERTSTRING, static_cast<pw::WPARAM>(-1),
                            reinterpret_cast<pw::LPARAM>(""));
        if (!rows->IsEmpty()) list_.SetSelIndex(rows->GetItemsInContainer() - 1);
    }
    // Read after the base class has set up the window, when the check boxes already show the
    // transferred values.
    extraFlags_ = (checked(kIdLeftExtra) ? 1 : 0) + (checked(kIdRightExtra) ? 2 : 0);
    // While a macro is being edited this box is cleared and locked, whatever was transferred.
    if (ORV_EditMacroMode()) {
        setCheck(kIdCycle, false);
        enable(kIdCycle, false);
    }
}

void TParWinMikros::EvShowWindow(bool show, pw::UINT status) {
    TDialogBaza::EvShowWindow(show, status);
    // The first drawing of the preview waits until the dialog is shown.
    if (show) CmGraphics();
}

// Serves the check box itself and the message posted after a change of the function text, so it
// shows or hides the preview by the box's state and redraws in both cases.
void TParWinMikros::CmGraphics() {
    preview_.Show(checked(kIdGraphics), GetDlgItem(kIdGraphics), kDlgMikros);
    RedrawGrafMikros();
}

void TParWinMikros::RedrawGrafMikros() {
    if (itemCount() == 0 || !rows || !style) {
        // With no rows the preview is told to draw nothing, which keeps the last symbol from
        // staying visible.
        preview_.Redraw(nullptr);
        return;
    }
    const std::string function = function_.GetText().substr(0, kFunctionChars);
    const std::string designation =
        pw::GetWindowText(GetDlgItem(kIdDesignation)).substr(0, kDesignationChars);
    const std::int32_t extra = (checked(kIdLeftExtra) ? 1 : 0) + (checked(kIdRightExtra) ? 2 : 0);
    // All rows as one part.
    preview_.Redraw([&] {
        std::int32_t current = 0;
        DrawMikros(*rows, function.c_str(), designation.c_str(), extra, 1, current, *style);
    });
}

void TParWinMikros::ClearStrokiMikros() {
    list_.ClearList();
    if (rows) rows->Flush();
    // The saved undo index refers to the rows just removed, so it must not survive them. Deleting
    // all rows therefore cannot be undone.
    undoAction_ = kUndoNone;
}

void TParWinMikros::EnableDopPoleMikros(std::int32_t id) {
    const bool left = id == kIdLeftExtra;
    const int zone = left ? kIdInZone : kIdOutZone, pin = left ? kIdInPinRadio : kIdOutPinRadio;
    const int boundary = left ? kIdInBoundary : kIdOutBoundary;
    if (id == kIdLeftExtra || id == kIdRightExtra) {
        if (checked(id)) {
            enable(zone, true);
            enable(boundary, true);
        } else {
            enable(zone, false);
            // The zone exists only with its extra field. If it was chosen, the choice returns to
            // the pin button, whose run of three radio buttons goes from the pin id to the zone
            // id.
            if (checked(zone)) chooseRadio(left ? kIdInPinRadio : kIdOutPinRadio, zone, pin);
            setCheck(boundary, false);
            enable(boundary, false);
        }
    }
    // Owner drawing takes the extra fields from this copy, so it has to follow the two boxes after
    // each change.
    extraFlags_ = (checked(kIdLeftExtra) ? 1 : 0) + (checked(kIdRightExtra) ? 2 : 0);
}

std::int32_t TParWinMikros::ExtraModeMikros() const {
    return (checked(kIdLeftExtra) ? 1 : 0) + (checked(kIdRightExtra) ? 2 : 0);
}

// BM_SETCHECK sends no click notification, so the handler that adjusts the dependent controls is
// called by hand for each side.
void TParWinMikros::SetExtraModeMikros(std::int32_t extraMode) {
    setCheck(kIdLeftExtra, (extraMode & 1) != 0);
    EnableDopPoleMikros(kIdLeftExtra);
    setCheck(kIdRightExtra, (extraMode & 2) != 0);
    EnableDopPoleMikros(kIdRightExtra);
}

std::string TParWinMikros::FunctionTextMikros() const {
    return function_.GetText().substr(0, 11);
}

void TParWinMikros::SetFunctionTextMikros(std::string_view text) {
    function_.SetText(text);
}

void TParWinMikros::ShowDesignationMikros(std::string_view text) {
    pw::SetWindowText(GetDlgItem(kIdDesignation), text.substr(0, kDesignationChars));
}

// Adds a row and its list entry at the end without an undo step or a redraw; the caller redraws
// once after its last row. `selectLast` spares a long filling from moving the selection at each
// row.
void TParWinMikros::AppendRowMikros(const TMikros& row, bool selectLast) {
    if (!rows) return;
    rows->Add(row);
    pw::SendMessage(list_.GetHandle(), pw::LB_INSERTSTRING, static_cast<pw::WPARAM>(-1),
                    reinterpret_cast<pw::LPARAM>(""));
    if (selectLast) list_.SetSelIndex(rows->GetItemsInContainer() - 1);
}

bool TParWinMikros::CheckStrokiMikros() {
    const auto fail = [](int id) {
        ORV_MessageOrv(orvw::orvw2String(id).c_str(), 1);
        return false;
    };
    if (!rows || rows->IsEmpty() || (*rows)[0].kind != kRowUpper) return fail(kErrMikrosFirstRow);
    if ((*rows)[rows->GetItemsInContainer() - 1].kind != kRowLower) return fail(kErrMikrosLastRow);
    const int n = rows->GetItemsInContainer();
    // The first row is an upper boundary and the last a lower one, so there are at least two rows
    // here and each takes part in some pair. That is how a number repeated within one row is found
    // too.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (EqualNomerMikros((*rows)[i], (*rows)[j])) return fail(kErrMikrosSamePin);
    const std::string designation =
        dialogData ? dialogData->designations.GetSelString().substr(0, kDesignationChars) : "";
    int lines = 1;
    // Lines are parted by the two characters backslash and n, not by a real line break, so the
    // search moves on by two. Five separators make six lines and pass; a sixth is refused.
    for (std::size_t at = designation.find("\\n"); at != std::string::npos;
         at = designation.find("\\n", at + 2))
        ++lines;
    if (lines > kMaxDesignationLines) return fail(kErrMikrosManyLines);
    const std::string function = function_.GetText().substr(0, kFunctionChars);
    if (dialogData) orvw::setFieldText(dialogData->functionText, function, kFunctionChars);
    // A function text not yet in the list joins it for this session; it is also written to the
    // function file when saving there is allowed. This comes after the checks, so a refused symbol
    // adds nothing.
    if (!function.empty() && function_.FindExact(function) < 0) {
        if (ORV_IsSavePathSysFileOrv()) AppendFunkMikros();
        function_.AddString(function);
    }
    return true;
}

void TParWinMikros::CmOk() {
    // The order matters: nothing is handed back until the checks and the choice of parts have
    // passed, and the base class comes last because it ends the dialog.
    if (!CheckStrokiMikros()) return;
    if (!ChooseChastiMikros(false)) return;
    SaveIstoriyaMetok();
    if (dialogData) {
        // Rebuilds the caller's label list from the combo box with one string selected. If the
        // text occurs twice in the list the first one is marked; if it is not there, it is added
        // at the end as the selected string.
        const auto back = [](const pw::TComboBox& box, TComboBoxData& data) {
            data.Clear();
            const pw::Control* c = box.control();
            const std::string text = box.GetText();
            bool selected = false;
            for (int i = 0; c && i < c->items.count(); ++i) {
                const bool sel = c->items.at(i).text == text;
                data.AddString(c->items.at(i).text, sel && !selected);
                selected = selected || sel;
            }
            if (!selected) data.AddString(text, true);
        };
        back(inLabel_, dialogData->inLabels);
        back(outLabel_, dialogData->outLabels);
    }
    TDialogBaza::CmOk();
}

// ---- rows

TMikros TParWinMikros::rowFromControls() {
    // One side of the row as the controls give it. The row is packed: its fields are set from
    // these values, never through references into it.
    struct Side {
        std::int32_t kind = 0, boundary = 0;
        std::string pin, label;
    };
    const auto side = [this](int pinRadio, int zoneRadio, int firstIndicator, int lastIndicator,
                             pw::TEdit& pin, int boundary, pw::TComboBox& label) {
        Side out;
        // The kind is 1 for a zone, 2 and up for a pin with an indicator and 0 for neither.
        // Indicator 9976 on the input side gives 1 + (9976 - 9974 + 1) = 4.
        if (checked(zoneRadio))
            out.kind = 1;
        else if (checked(pinRadio))
            out.kind = 1 + std::max(1, chosen(firstIndicator, lastIndicator) - firstIndicator + 1);
        if (checked(pinRadio)) out.pin = pin.GetText().substr(0, kPinChars);
        // "0" and texts that are no number are stored as an empty pin, so they do not clash with
        // each other in the check for equal numbers.
        if (pinValue(out.pin.c_str()) == 0) out.pin.clear();
        out.boundary = checked(boundary) ? 1 : 0;
        // A zone carries no label, but a row with neither pin nor zone keeps one.
        if (!checked(zoneRadio)) out.label = label.GetText().substr(0, kLabelChars);
        if (!out.label.empty() && label.FindExact(out.label) < 0) label.AddString(out.label);
        return out;
    };
    const Side in = side(kIdInPinRadio, kIdInZone, kIdInFirstIndicator, kIdInLastIndicator, inPin_,
                         kIdInBoundary, inLabel_);
    const Side out = side(kIdOutPinRadio, kIdOutZone, kIdOutFirstIndicator, kIdOutLastIndicator,
                          outPin_, kIdOutBoundary, outLabel_);
    TMikros row;
    row.kind = kRowPins;
    row.inKind = in.kind;
    row.inBoundary = in.boundary;
    orvw::setFieldText(row.inPin, in.pin);
    orvw::setFieldText(row.inLabel, in.label);
    row.outKind = out.kind;
    row.outBoundary = out.boundary;
    orvw::setFieldText(row.outPin, out.pin);
    orvw::setFieldText(row.outLabel, out.label);
    // A boundary is meant for the one row just taken, so the boxes do not carry over to the next.
    setCheck(kIdInBoundary, false);
    setCheck(kIdOutBoundary, false);
    return row;
}

// Changes the rows and the list box at the same index. LB_INSERTSTRING places the entry where it
// is told even in a sorted list, which LB_ADDSTRING would not. Selection, undo and redraw are left
// to the caller.
void TParWinMikros::insertRow(int at, const TMikros& row) {
    rows->AddAt(row, at);
    pw::SendMessage(list_.GetHandle(), pw::LB_INSERTSTRING, static_cast<pw::WPARAM>(at),
                    reinterpret_cast<pw::LPARAM>(""));
}

void TParWinMikros::removeRow(int at) {
    rows->Detach(at);
    pw::SendMessage(list_.GetHandle(), pw::LB_DELETESTRING, static_cast<pw::WPARAM>(at));
}

void TParWinMikros::CmAddRow(std::int32_t kind) {
    if (!rows || kind < kRowUpper || kind > kRowDouble) return;
    TMikros row;
    row.kind = kind;
    // New rows go below the selected one. With nothing selected the index is -1, so the row
    // becomes the first; with row 2 selected it goes to 3.
    const int at = selection() + 1;
    insertRow(at, row);
    list_.SetSelIndex(at);
    undoAction_ = kUndoInsert;
    undoIndex_ = at;
    RedrawGrafMikros();
}

void TParWinMikros::CmInsert() {
    if (!rows) return;
    const int at = selection() + 1;
    // The position is taken before the controls are read, and the new row is then selected, so
    // repeated insertions follow one another downwards.
    insertRow(at, rowFromControls());
    list_.SetSelIndex(at);
    undoAction_ = kUndoInsert;
    undoIndex_ = at;
    RedrawGrafMikros();
}

void TParWinMikros::CmReplace() {
    const int s = selection();
    if (!rows || s < 0 || s >= rows->GetItemsInContainer()) return;
    // The old row is saved before it is overwritten, as undoing puts this copy back.
    undoRow_ = (*rows)[s];
    (*rows)[s] = rowFromControls();
    undoAction_ = kUndoReplace;
    undoIndex_ = s;
    RedrawGrafMikros();
}

void TParWinMikros::CmReadBack() {
    const TMikros* row = selectedRow();
    if (!row || row->kind != kRowPins) return;
    // Works on a copy, so the values stay the same while the controls are being set.
    const TMikros r = *row;
    inPin_.SetText(orvw::fieldText(r.inPin));
    outPin_.SetText(orvw::fieldText(r.outPin));
    inLabel_.SetText(orvw::fieldText(r.inLabel));
    outLabel_.SetText(orvw::fieldText(r.outLabel));
    // Kinds with an indicator choose the pin button and then the indicator whose id is the
    // interval id plus the kind: kind 4 gives 9972 + 4 = 9976. The other kinds choose the zone or
    // the interval and leave the indicators as they are.
    if (r.inKind >= kInStatic && r.inKind <= kInDynamicPolarity) {
        chooseRadio(kIdInPinRadio, kIdInZone, kIdInPinRadio);
        chooseRadio(kIdInFirstIndicator, kIdInLastIndicator, kIdInInterval + r.inKind);
    } else {
        chooseRadio(kIdInPinRadio, kIdInZone, r.inKind == kInZone ? kIdInZone : kIdInInterval);
    }
    setCheck(kIdInBoundary, r.inBoundary != 0);
    if (r.outKind >= kOutStatic && r.outKind <= kOutPolarity) {
        chooseRadio(kIdOutPinRadio, kIdOutZone, kIdOutPinRadio);
        chooseRadio(kIdOutFirstIndicator, kIdOutLastIndicator, kIdOutInterval + r.outKind);
    } else {
        chooseRadio(kIdOutPinRadio, kIdOutZone,
                    r.outKind == kOutZone ? kIdOutZone : kIdOutInterval);
    }
    setCheck(kIdOutBoundary, r.outBoundary != 0);
}

void TParWinMikros::CmDelete() {
    const int s = selection();
    if (!rows || s < 0 || s >= rows->GetItemsInContainer()) return;
    undoRow_ = (*rows)[s];
    removeRow(s);
    // The row above becomes the selected one, or the new first row when the first was deleted. The
    // undo index remains the deleted row's own place.
    list_.SetSelIndex(s > 0 ? s - 1 : 0);
    undoAction_ = kUndoDelete;
    undoIndex_ = s;
    RedrawGrafMikros();
}

void TParWinMikros::CmDeleteAll() {
    ClearStrokiMikros();
    RedrawGrafMikros();
}

// Reverses the last insertion, deletion or replacement and then forgets it, so a second call does
// nothing. The index is held within the present number of rows in each case.
void TParWinMikros::CmUndo() {
    if (!rows) return;
    const int n = rows->GetItemsInContainer();
    switch (undoAction_) {
        case kUndoDelete:
            insertRow(std::min(undoIndex_, n), undoRow_);
            break;
        case kUndoInsert:
            if (undoIndex_ < n) removeRow(undoIndex_);
            // The index now serves as the row to select: after undoing an insertion at 3, row 2 is
            // selected, as it was before. At 0 it stays 0.
            undoIndex_ = std::max(undoIndex_ - 1, 0);
            break;
        case kUndoReplace:
            if (undoIndex_ < n) (*rows)[undoIndex_] = undoRow_;
            break;
        default:
            return;
    }
    list_.SetSelIndex(undoIndex_);
    undoAction_ = kUndoNone;
    RedrawGrafMikros();
}

void TParWinMikros::CmStyle() {
    if (!style || !orvw::SetParamStilMikros()) return;
    // The style dialog leaves its choice in the host's parameter data. The name has to be copied
    // into the style first, since the loading that follows goes by it.
    orvw::setFieldText(style->name,
                       orvw::fieldText(ORV_GetParDataOrvw()->parStilObozn.names[orvw::kStilMikros]),
                       orvw::StilData::kNameChars);
    orvw::LoadStilMikros(style);
    RedrawGrafMikros();
}

void TParWinMikros::CmDesignations() {
    if (!dialogData) return;
    // The shown text changes only when the designation dialog was accepted, while the preview is
    // redrawn either way.
    if (ExecOboznMikros(&dialogData->designations))
        pw::SetWindowText(GetDlgItem(kIdDesignation),
                          dialogData->designations.GetSelString().substr(0, kDesignationChars));
    RedrawGrafMikros();
}

// Replaces the whole content of the editor with a stored symbol. `stored` must not be the editor's
// own `rows`, because these are emptied before it is read.
void TParWinMikros::TakeStoredMikros(const TDataOboznMikros& record, const MikrosRows& stored,
                                     const TComboBoxData& designations,
                                     const orvw::StilData& storedStyle) {
    if (style) *style = storedStyle;
    ClearStrokiMikros();
    if (dialogData) {
        dialogData->designations = designations;
        dialogData->designations.SelectString(orvw::fieldText(record.designation));
        ShowDesignationMikros(dialogData->designations.GetSelString());
    }
    SetFunctionTextMikros(orvw::fieldText(record.functionText));
    // The extra fields are set while the list is empty and before the rows arrive, so the pictures
    // of the new rows are drawn with the right flags.
    SetExtraModeMikros((record.leftExtra ? 1 : 0) + (record.rightExtra ? 2 : 0));
    setCheck(kIdSeveral, record.severalDesignations != 0);
    const std::int32_t n = stored.GetItemsInContainer();
    // Selects just the last row, so that further insertions continue at the end.
    for (std::int32_t k = 0; k < n; ++k) AppendRowMikros(stored[k], k + 1 == n);
    RedrawGrafMikros();
}

void TParWinMikros::EvContextMenu() {
    pw::HMENU popup = menu_ ? pw::GetSubMenu(menu_, 0) : 0;
    if (!popup) return;
    // The menu is loaded once and reused, so its items are set anew before each showing, under the
    // same conditions as the buttons. Insertion is possible in any state and is not touched.
    const auto state = [](bool on) {
        return pw::MF_BYCOMMAND | (on ? pw::MF_ENABLED : pw::MF_GRAYED);
    };
    const TMikros* row = selectedRow();
    pw::EnableMenuItem(popup, kIdMenuReplace, state(selection() >= 0));
    pw::EnableMenuItem(popup, kIdMenuDelete, state(selection() >= 0));
    pw::EnableMenuItem(popup, kIdMenuReadBack, state(row && row->kind == kRowPins));
    pw::EnableMenuItem(popup, kIdMenuDeleteAll, state(itemCount() > 0));
    pw::EnableMenuItem(popup, kIdMenuUndo, state(undoAction_ != kUndoNone));
    orvw::TrackMenuAtCursor(popup, GetHandle());
}

pw::LRESULT TParWinMikros::EvMeasureItem(pw::LPARAM lp) {
    auto* m = reinterpret_cast<pw::MEASUREITEMSTRUCT*>(lp);
    if (!m || m->CtlID != static_cast<pw::UINT>(kIdList)) return 0;
    iconWidth_ = pw::GetSystemMetrics(pw::SM_CXICON);
    const int icon = pw::GetSystemMetrics(pw::SM_CYICON);
    // The proposed height is that of a line of text and must be read before the icon height
    // replaces it. The width and offset kept here are used later by EvDrawItem.
    textOffset_ = MikrosTextOffset(icon, m->itemHeight);
    m->itemHeight = static_cast<pw::UINT>(icon);
    return 1;
}

pw::LRESULT TParWinMikros::EvDrawItem(pw::LPARAM lp) {
    const auto* d = reinterpret_cast<const pw::DRAWITEMSTRUCT*>(lp);
    if (!d || d->CtlID != static_cast<pw::UINT>(kIdList) || !rows) return 0;
    const int i = static_cast<int>(d->itemID);
    const bool focusOnly = d->itemAction == pw::ODA_FOCUS;
    // An empty list that gets the focus sends item -1; that request passes on with a blank row so
    // that the focus rectangle can be drawn. Other requests for a row outside the container count
    // as handled without drawing.
    if (!focusOnly && (i < 0 || i >= rows->GetItemsInContainer())) return 1;
    const TMikros row = i >= 0 && i < rows->GetItemsInContainer() ? (*rows)[i] : TMikros{};
    const MikrosItemPicture p =
        MikrosItemDrawing(*d, row, extraFlags_, icons_, iconWidth_, textOffset_);
    const pw::HDC dc = d->hDC;
    if (p.focusOnly) {
        pw::DrawFocusRect(dc, p.item);
    } else {
        const pw::HBRUSH back = pw::CreateSolidBrush(p.background);
        pw::FillRect(dc, p.item, back);
        pw::DeleteObject(back);
        // Transparent mode keeps the texts from painting their own boxes over the background. The
        // old mode and colour are put back because the device context belongs to the list box.
        const int oldMode = pw::SetBkMode(dc, pw::TRANSPARENT);
        const pw::COLORREF oldColour = pw::SetTextColor(dc, p.textColour);
        for (const MikrosItemPicture::Piece& piece : p.pieces) {
            const int x = static_cast<int>(piece.x), y = static_cast<int>(piece.y);
            // A piece is an icon or a text. Number 0 with no text is a picture that does not
            // exist, so nothing is drawn. Icons from LoadIcon are shared and need no freeing.
            if (piece.icon)
                pw::DrawIcon(dc, x, y, pw::LoadIcon(kModule, piece.icon));
            else if (!piece.text.empty())
                pw::ExtTextOut(dc, x, y, pw::ETO_CLIPPED, &p.item, piece.text);
        }
        pw::SetTextColor(dc, oldColour);
        pw::SetBkMode(dc, oldMode);
        // Drawn last, since it inverts what is already there.
        if (p.focus) pw::DrawFocusRect(dc, p.item);
    }
    return 1;
}

// ---- controls

bool TParWinMikros::checked(int id) const {
    return pw::SendMessage(GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

void TParWinMikros::setCheck(int id, bool on) {
    pw::SendMessage(GetDlgItem(id), pw::BM_SETCHECK, on ? pw::BST_CHECKED : pw::BST_UNCHECKED);
}

void TParWinMikros::chooseRadio(int first, int last, int id) {
    // BM_SETCHECK does not clear the other buttons of a group, so each one in the run is set
    // explicitly. An id outside the run clears them all.
    for (int k = first; k <= last; ++k) setCheck(k, k == id);
}

int TParWinMikros::chosen(int first, int last) const {
    for (int k = first; k <= last; ++k)
        if (checked(k)) return k;
    // With no button checked the first counts as chosen, so the result lies within the run.
    return first;
}

void TParWinMikros::enable(int id, bool on) {
    if (pw::HWND h = GetDlgItem(id)) pw::EnableWindow(h, on);
}

int TParWinMikros::selection() const {
    return list_.GetSelIndex();
}

int TParWinMikros::itemCount() const {
    return list_.GetCount();
}

// The pointer leads into the container and is null without a valid selection. Use it before the
// rows change, not after.
const TMikros* TParWinMikros::selectedRow() const {
    const int s = selection();
    return rows && s >= 0 && s < rows->GetItemsInContainer() ? &(*rows)[s] : nullptr;
}

// Refuses to open unless all the data the dialog needs is there. The dialog edits `rows` and
// `style` themselves and not copies, so a caller that wants the earlier state after a cancel has
// to keep it.
bool ExecParWinMikros(MikrosRows* rows, DataParWinMikros* data, orvw::StilData* style) {
    if (!rows || !data || !style || !data->transferWords || !data->partData) return false;
    orvw::ModalDlgPtr<TParWinMikros> dialog(new TParWinMikros(rows, data, style));
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

}  // namespace orvw2
