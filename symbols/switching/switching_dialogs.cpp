// The parameter dialogs of the circuit breaker (kDlgAvtomat), the sliding contact (kDlgSkolz), the
// blank of a switch's commutation table (kDlgTablPerekl) and the pusher types (kDlgTypeTolkat).
// Three are the table-driven dialog with a few enabling rules added; the sliding contact's dialog
// turns its numeric record into texts and back.
#include "switching/switching_dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "dialogs/validators_orv.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "res/resources.h"
#include "win/messages.h"
#include "win/owl/tcontrols.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr int kIdRadio1 = orvw::kIdFirstRadio;    // 9971
constexpr int kIdCheck1 = orvw::kIdFirstCheck;    // 9951
constexpr int kIdEdit1 = orvw::kIdFirstEdit;      // 9920
constexpr int kIdEdit2 = kIdEdit1 + 1;            // 9921
constexpr int kIdUpDown1 = orvw::kIdFirstUpDown;  // 9965
constexpr int kIdUpDown2 = kIdUpDown1 + 1;        // 9966
constexpr int kIdStatic1 = 9941, kIdStatic2 = 9942;
constexpr int kIdGroup3 = 9935, kIdGroup2 = 9934;

bool isChecked(pw::HWND dialog, int id) {
    return pw::SendMessage(pw::GetDlgItem(dialog, id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

void enable(pw::HWND dialog, int id, bool on) {
    if (pw::HWND h = pw::GetDlgItem(dialog, id)) pw::EnableWindow(h, on);
}

void setUpDown(pw::HWND dialog, int id, int lo, int hi, int pos) {
    pw::HWND h = pw::GetDlgItem(dialog, id);
    if (!h) return;
    pw::SendMessage(h, pw::UDM_SETRANGE32, static_cast<pw::WPARAM>(lo), hi);
    pw::SendMessage(h, pw::UDM_SETPOS32, 0, pos);
}

std::string controlText(pw::HWND dialog, int id) {
    pw::HWND h = pw::GetDlgItem(dialog, id);
    return h ? pw::GetWindowText(h) : std::string{};
}

void setControlText(pw::HWND dialog, int id, const std::string& text) {
    if (pw::HWND h = pw::GetDlgItem(dialog, id)) pw::SetWindowText(h, text);
}

// A whole number truncated towards zero, kept within the i32 range (0 for NaN).
int truncatedInt(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// Copies `text` into a fixed field of `size` bytes, cut so that its zero fits.
void putField(char* field, std::size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

std::string fieldString(const char* field, std::size_t size) {
    return std::string(field, strnlen(field, size));
}

bool runOpc(orvw::TParWinOpc* made) {
    orvw::ModalDlgPtr<orvw::TParWinOpc> dialog(made);
    const int result = dialog->Execute();
    dialog.reset();
    return result == pw::IDOK;
}

// ---- kDlgAvtomat, the circuit breaker

// A single-phase breaker has one contact and so no step: the step edit, its label, its group
// and its up-down are enabled only while "Однофазный выключатель" is not checked.
class TParWinAvtomat : public orvw::TParWinOpc {
  public:
    explicit TParWinAvtomat(orvw::ParWinOpcData* data)
        : TParWinOpc(kDlgAvtomat, data), label_(this, kIdStatic1), group_(this, kIdGroup3) {
        responses().onEnable(kIdEdit1, [this](pw::CommandEnabler& ce) {
            const bool on = !isChecked(GetHandle(), kIdRadio1);
            ce.Enable(on);
            enable(GetHandle(), kIdStatic1, on);
            enable(GetHandle(), kIdGroup3, on);
            enable(GetHandle(), kIdUpDown1, on);
        });
    }

  private:
    pw::TStatic label_;
    pw::TStatic group_;
};

// ---- kDlgTablPerekl, the blank of a commutation table

class TParWinTablPerekl : public orvw::TParWinOpc {
  public:
    explicit TParWinTablPerekl(orvw::ParWinOpcData* data) : TParWinOpc(kDlgTablPerekl, data) {
        auto& r = responses();
        // The sub-header text and its history: only with a sub-header.
        for (int id : {kIdEdit1 + 2, orvw::kIdFirstHistoryButton + 2})
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                ce.Enable(isChecked(GetHandle(), kIdCheck1 + 2));
            });
        // The extra row's text and its history: only with the extra row of a number column.
        for (int id : {kIdEdit1 + 3, orvw::kIdFirstHistoryButton + 3})
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                ce.Enable(isChecked(GetHandle(), kIdCheck1 + 1) &&
                          isChecked(GetHandle(), kIdCheck1 + 4));
            });
        // The numbering and the extra row belong to the number column.
        for (int id : {kIdRadio1, kIdRadio1 + 1, kIdRadio1 + 2, kIdCheck1 + 1})
            r.onEnable(id, [this](pw::CommandEnabler& ce) {
                ce.Enable(isChecked(GetHandle(), kIdCheck1 + 4));
            });
    }
};

// ---- kDlgTypeTolkat, the pusher types

constexpr int kIdManualDrawing = kIdCheck1;    // 9951
constexpr int kIdDrawByCycle = kIdCheck1 + 2;  // 9953
constexpr int kIdFirstManualRadio = 9981, kIdLastManualRadio = 9987;

class TParWinTypeTolkat : public orvw::TParWinOpc {
  public:
    explicit TParWinTypeTolkat(orvw::ParWinOpcData* data) : TParWinOpc(kDlgTypeTolkat, data) {
        responses().onCommand(kIdManualDrawing, [this] { applyManualDrawing(); });
    }

    void SetupWindow() override {
        TParWinOpc::SetupWindow();
        // A placed pusher is edited alone: it cannot start a pointing cycle.
        if (ORV_EditMacroMode()) {
            pw::SendMessage(GetDlgItem(kIdDrawByCycle), pw::BM_SETCHECK, pw::BST_UNCHECKED);
            enable(GetHandle(), kIdDrawByCycle, false);
        }
        applyManualDrawing();
    }

  private:
    // The base point, the contact side and the contact state matter only when the pusher is
    // drawn by hand at the symbol's origin.
    void applyManualDrawing() {
        const bool on = isChecked(GetHandle(), kIdManualDrawing);
        for (int id = kIdFirstManualRadio; id <= kIdLastManualRadio; ++id)
            enable(GetHandle(), id, on);
    }
};

// ---- kDlgSkolz, the sliding contact

#pragma pack(push, 1)
// The dialog's transfer record: the form radios, the count and the step as texts.
struct SkolzTransfer {
    std::uint32_t radio[4];
    char count[3];
    char step[6];
};
#pragma pack(pop)
static_assert(sizeof(SkolzTransfer) == 25);

class TParWinSkolz : public orvw::TDialogBaza {
  public:
    explicit TParWinSkolz(SkolzTransfer* transfer)
        : TDialogBaza(kDlgSkolz),
          radios_{{this, kIdRadio1},
                  {this, kIdRadio1 + 1},
                  {this, kIdRadio1 + 2},
                  {this, kIdRadio1 + 3}},
          count_(this, kIdEdit1, sizeof transfer->count),
          step_(this, kIdEdit2, sizeof transfer->step),
          label1_(this, kIdStatic1),
          label2_(this, kIdStatic2),
          group_(this, kIdGroup2) {
        const std::string name = plat::res::stringOr(kModule, kStrSurfaceCount);
        const std::string set = plat::res::stringOr(kModule, kStrDecimalSet, "0-9.");
        countValidator_ = new orvw::TRangeValidatorOrv(2, 8, name.c_str());
        count_.SetValidator(countValidator_);
        step_.SetValidator(new orvw::TFilterValidatorOrv(6.0, 12.0, set.c_str(), name.c_str()));
        bindHelp();
        for (int i = 0; i < 4; ++i)
            responses().onCommand(kIdRadio1 + i, [this, i] { CmForm(i + 1); });
        SetTransferBuffer(transfer);
    }

    void SetupWindow() override {
        TDialogBaza::SetupWindow();
        const pw::HWND d = GetHandle();
        // The texts of the record stay as they were: the up-downs only get their places.
        const std::string count = controlText(d, kIdEdit1), step = controlText(d, kIdEdit2);
        const int n = std::atoi(count.c_str());
        switch (checkedForm()) {
            case 2:
                orvw::SetMaxRange(countValidator_, 15);
                setUpDown(d, kIdUpDown1, 2, 15, n);
                setUpDown(d, kIdUpDown2, 6, 12, truncatedInt(std::atof(step.c_str())));
                break;
            case 4:
                enable(d, kIdEdit2, false);
                enable(d, kIdStatic2, false);
                setUpDown(d, kIdUpDown1, 2, 8, n);
                setUpDown(d, kIdUpDown2, 0, 0, 0);
                enable(d, kIdUpDown2, false);
                break;
            default:
                setUpDown(d, kIdUpDown1, 0, 0, 0);
                setUpDown(d, kIdUpDown2, 0, 0, 0);
                for (int id : {kIdEdit1, kIdEdit2, kIdStatic1, kIdStatic2, kIdGroup2, kIdUpDown1,
                               kIdUpDown2})
                    enable(d, id, false);
                break;
        }
        setControlText(d, kIdEdit1, count);
        setControlText(d, kIdEdit2, step);
    }

    // A new form starts from its own defaults.
    void CmForm(int form) {
        const pw::HWND d = GetHandle();
        std::string count, step;
        switch (form) {
            case 2:
                orvw::SetMaxRange(countValidator_, 15);
                setUpDown(d, kIdUpDown1, 2, 15, 2);
                setUpDown(d, kIdUpDown2, 6, 12, 6);
                for (int id : {kIdEdit1, kIdEdit2, kIdStatic1, kIdStatic2, kIdGroup2, kIdUpDown1,
                               kIdUpDown2})
                    enable(d, id, true);
                count = "2";
                step = "6";
                break;
            case 4:
                orvw::SetMaxRange(countValidator_, 8);
                setUpDown(d, kIdUpDown1, 2, 8, 2);
                setUpDown(d, kIdUpDown2, 0, 0, 0);
                for (int id : {kIdEdit1, kIdStatic1, kIdGroup2, kIdUpDown1}) enable(d, id, true);
                for (int id : {kIdEdit2, kIdStatic2, kIdUpDown2}) enable(d, id, false);
                count = "2";
                break;
            default:
                setUpDown(d, kIdUpDown1, 0, 0, 0);
                setUpDown(d, kIdUpDown2, 0, 0, 0);
                for (int id : {kIdEdit1, kIdEdit2, kIdStatic1, kIdStatic2, kIdGroup2, kIdUpDown1,
                               kIdUpDown2})
                    enable(d, id, false);
                break;
        }
        // The texts last: placing an up-down writes its position into its edit.
        setControlText(d, kIdEdit1, count);
        setControlText(d, kIdEdit2, step);
    }

  private:
    int checkedForm() const {
        for (int i = 0; i < 4; ++i)
            if (isChecked(GetHandle(), kIdRadio1 + i)) return i + 1;
        return 0;
    }

    pw::TRadioButton radios_[4];
    pw::TEdit count_, step_;
    pw::TStatic label1_, label2_, group_;
    orvw::TRangeValidatorOrv* countValidator_ = nullptr;  // owned by count_
};

}  // namespace

bool ExecParWinAvtomat(orvw::ParWinOpcData* data) {
    if (!data) return false;
    return runOpc(new TParWinAvtomat(data));
}

bool ExecParWinTablPerekl(orvw::ParWinOpcData* data) {
    if (!data) return false;
    return runOpc(new TParWinTablPerekl(data));
}

bool ExecParWinTypeTolkat(orvw::ParWinOpcData* data) {
    if (!data) return false;
    return runOpc(new TParWinTypeTolkat(data));
}

bool ExecParWinSkolz(std::int32_t* form, std::int32_t* count, double* step) {
    if (!form || !count || !step) return false;
    SkolzTransfer t{};
    // A stored form outside 1..4 opens with none of the form radios on.
    if (*form >= 1 && *form <= 4) t.radio[*form - 1] = 1;
    putField(t.count, sizeof t.count, std::to_string(*count));
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", *step);
    putField(t.step, sizeof t.step, text);

    orvw::ModalDlgPtr<TParWinSkolz> dialog(new TParWinSkolz(&t));
    const int result = dialog->Execute();
    dialog.reset();
    if (result != pw::IDOK) return false;

    const std::int32_t chosen =
        static_cast<std::int32_t>(t.radio[0] + 2 * t.radio[1] + 3 * t.radio[2] + 4 * t.radio[3]);
    *form = chosen;
    const std::string countText = fieldString(t.count, sizeof t.count);
    const std::string stepText = fieldString(t.step, sizeof t.step);
    *count =
        chosen == 2 || chosen == 4 ? static_cast<std::int32_t>(std::atol(countText.c_str())) : 0;
    *step = chosen == 2 ? std::atof(stepText.c_str()) : 0.0;
    return true;
}

}  // namespace orvw2
