#include "dialogs/par_win_opc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "dialogs/validators_orv.h"
#include "dialogs/value_history.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/decimal_text.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/msgbox.h"
#include "win/system.h"

namespace orvw {

namespace {

// A bound or a value truncated towards zero to a whole number (limited to the i32 range).
std::int32_t truncated(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<std::int32_t>(
        std::clamp(std::trunc(v), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

int editLength(const ParWinOpcData& d, int i) {
    return std::clamp(d.editLen[i], 0, INT_MAX - 1);
}

int editCount(const ParWinOpcData& d) {
    return std::clamp(d.nEdit, 0, ParWinOpcData::kMaxEdits);
}

}  // namespace

std::size_t ParWinOpcRecordSize(const ParWinOpcData& d) {
    std::size_t size = 4 * static_cast<std::size_t>(std::max(d.nRadio, 0)) +
                       4 * static_cast<std::size_t>(std::max(d.nCheck, 0));
    for (int i = 0; i < editCount(d); ++i) size += static_cast<std::size_t>(editLength(d, i)) + 1;
    return size;
}

TParWinOpc::TParWinOpc(std::int32_t resId, ParWinOpcData* data)
    : TDialogBaza(resId, 0), data_(data ? data : &none_) {
    // The control objects in this order lay out the transfer record: radios, check boxes,
    // edits; a subclass's controls follow.
    for (int i = 0; i < data_->nRadio; ++i)
        controls_.push_back(std::make_unique<plat::win::TRadioButton>(this, kIdFirstRadio + i));
    for (int i = 0; i < data_->nCheck; ++i)
        controls_.push_back(std::make_unique<plat::win::TCheckBox>(this, kIdFirstCheck + i));
    for (int i = 0; i < editCount(*data_); ++i) makeEdit(i);

    bindHelp();
    responses().onCommandRange(kIdFirstHistoryButton,
                               kIdFirstHistoryButton + ParWinOpcData::kMaxEdits - 1,
                               [this](int id) { CmHistory(id - kIdFirstHistoryButton); });
    // A descriptor without controls has no record; the platform would otherwise lay one out
    // from the template.
    if (ParWinOpcRecordSize(*data_) > 0) SetTransferBuffer(data_->transfer);
}

TParWinOpc::~TParWinOpc() = default;

void TParWinOpc::makeEdit(int i) {
    const ParWinOpcData& d = *data_;
    // The limit counts the terminating zero, so editLen characters can be typed.
    auto e = std::make_unique<plat::win::TEdit>(this, kIdFirstEdit + i, editLength(d, i) + 1);
    if (auto validator = MakeEditValidator(d, i)) e->SetValidator(validator.release());
    edits_[static_cast<std::size_t>(i)] = e.get();
    controls_.push_back(std::move(e));
}

std::unique_ptr<plat::win::Validator> MakeEditValidator(const ParWinOpcData& d, int i) {
    if (i < 0 || i >= editCount(d)) return nullptr;
    std::string name(fieldText(d.name[i]));
    if (d.editValid[i] == ParWinOpcData::kWholeRange)
        return std::make_unique<TRangeValidatorOrv>(truncated(d.min[i]), truncated(d.max[i]),
                                                    name.c_str());
    if (d.editValid[i] == ParWinOpcData::kDecimalRange) {
        // The characters of the decimal validator: with a negative lower bound, and without one.
        std::string set =
            orvw2String(d.min[i] < 0 ? orvw2::kStrDecimalSetSigned : orvw2::kStrDecimalSet);
        return std::make_unique<TFilterValidatorOrv>(d.min[i], d.max[i], set.c_str(), name.c_str());
    }
    return nullptr;
}

plat::win::TEdit* TParWinOpc::edit(int index) const {
    if (index < 0 || index >= ParWinOpcData::kMaxEdits) return nullptr;
    return edits_[static_cast<std::size_t>(index)];
}

void TParWinOpc::SetupWindow() {
    using namespace plat::win;
    TDialogBaza::SetupWindow();
    for (int i = 0; i < ParWinOpcData::kMaxEdits; ++i) {
        HWND e = GetDlgItem(kIdFirstEdit + i);
        if (!e) break;
        if (data_->extra[i] != ParWinOpcData::kUpDown) continue;
        HWND upDown = GetDlgItem(kIdFirstUpDown + i);
        if (!upDown) continue;
        plat::win::SendMessage(upDown, UDM_SETRANGE32,
                               static_cast<WPARAM>(truncated(data_->min[i])),
                               truncated(data_->max[i]));
        std::string text = GetWindowText(e);
        plat::win::SendMessage(upDown, UDM_SETPOS32, 0,
                               truncated(decimalValue(text.data(), text.size())));
        // The position shows in the buddy edit as a whole number; the edit keeps the text as
        // it was (2.5 stays 2.5 until an arrow is pressed).
        SetWindowText(e, text);
    }
}

void TParWinOpc::CmOk() {
    // What the edits hold is recorded before the values are checked: a value the check refuses
    // is offered again, to be mended rather than typed anew.
    recordHistories();
    if (!CanClose()) return;
    TransferData(plat::win::tdGetData);
    CloseWindow(plat::win::IDOK);
}

void TParWinOpc::recordHistories() {
    using namespace plat::win;
    if (!ORV_IsSavePathSysFileOrv()) return;
    for (int i = 0; i < ParWinOpcData::kMaxEdits; ++i) {
        HWND e = GetDlgItem(kIdFirstEdit + i);
        if (!e) break;
        // A greyed edit's text is recorded as well: it is the value the record takes. The
        // history keeps its first characters, as many as a value of it has.
        if (data_->extra[i] != ParWinOpcData::kHistory) continue;
        std::string text = GetWindowText(e);
        if (text.empty()) continue;
        RecordValueHistory(ValueHistoryPath(GetId(), i), text);
    }
}

void TParWinOpc::CmHistory(int index) {
    using namespace plat::win;
    if (index < 0 || index >= ParWinOpcData::kMaxEdits ||
        data_->extra[index] != ParWinOpcData::kHistory) {
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    HWND e = GetDlgItem(kIdFirstEdit + index);
    std::vector<std::string> values =
        ValueHistoryMenuValues(ReadValueHistory(ValueHistoryPath(GetId(), index)));
    if (values.empty() && e) {
        // The edit's own text is offered as a history keeps it.
        const std::string current = GetWindowText(e);
        if (!current.empty()) values.emplace_back(ValueHistoryText(current));
    }
    HMENU menu = CreateValueHistoryMenu(values);
    if (!menu) {
        MessageBeep(MB_SIMPLEBEEP);
        return;
    }
    Point at;
    GetCursorPos(&at);
    // The chosen command comes back here rather than as a message, so that ids 10, 11, ...
    // never reach the dialog's own commands.
    int chosen = TrackPopupMenu(menu, TPM_LEFTBUTTON | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y,
                                GetHandle());
    DestroyMenu(menu);
    std::size_t k = static_cast<std::size_t>(chosen - kValueHistoryFirstCommand);
    if (chosen < kValueHistoryFirstCommand || k >= values.size() || !e) return;
    std::string text = values[k];
    std::size_t len = static_cast<std::size_t>(editLength(*data_, index));
    if (text.size() > len) text.resize(len);
    SetWindowText(e, text);
}

bool ExecuteParWinOpc(std::int32_t resId, ParWinOpcData* data) {
    if (!data) return false;
    ModalDlgPtr<TParWinOpc> dialog(new TParWinOpc(resId, data));
    int result = dialog->Execute();
    dialog.reset();
    return result == plat::win::IDOK;
}

}  // namespace orvw
