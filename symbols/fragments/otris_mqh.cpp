// The insertion dialog of a host fragment (11921) and the hand-over to the entry library's
// fragment placement.
#include "fragments/otris_mqh.h"

#include <cstring>
#include <string>
#include <string_view>

#include "common/dialog_controls.h"
#include "dialogs/par_win_opc.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"
#include "win/owl/tcontrols.h"
#include "win/window.h"

namespace orvw2 {

namespace pw = plat::win;

namespace {

constexpr int kIdIntoDocument = 9971, kIdExternal = 9972, kIdExplode = 9973;
constexpr int kIdFileName = 9920, kIdInsertionName = 9921, kIdNameLabel = 9941;
constexpr int kFileNameChars = 500, kInsertionNameChars = 510;
// The insertion name is read up to this many characters when it is renamed.
constexpr std::size_t kNameReadChars = 499;

bool startsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// The dialog: the table-driven parameter dialog with the label of the insertion name, hidden
// with its edit while the fragment is exploded.
class TWinOtrisMqh : public orvw::TParWinOpc {
  public:
    explicit TWinOtrisMqh(orvw::ParWinOpcData* data)
        : TParWinOpc(kDlgOtrisMqh, data), label_(this, kIdNameLabel) {
        auto& r = responses();
        r.onCommandRange(kIdIntoDocument, kIdExplode, [this](int) { renameInsertion(); });
        r.onEnable(orvw::kIdOk, [this](pw::CommandEnabler& ce) {
            ce.Enable(IsChecked(*this, kIdExplode) || !text(kIdInsertionName).empty());
        });
    }

    void SetupWindow() override {
        TParWinOpc::SetupWindow();
        if (IsChecked(*this, kIdExplode)) show(false);
    }

  private:
    std::string text(int id) const {
        const pw::HWND h = GetDlgItem(id);
        return h ? pw::GetWindowText(h) : std::string();
    }
    void show(bool on) {
        for (int id : {kIdInsertionName, kIdNameLabel})
            if (pw::HWND h = GetDlgItem(id)) pw::ShowWindow(h, on ? pw::SW_SHOW : pw::SW_HIDE);
    }
    // The default insertion name follows the kind of insertion; a name of the user's own stays.
    void renameInsertion() {
        if (IsChecked(*this, kIdExplode)) {
            show(false);
            return;
        }
        if (const pw::HWND h = GetDlgItem(kIdInsertionName); h && !pw::IsWindowVisible(h))
            show(true);
        const std::string name = text(kIdInsertionName).substr(0, kNameReadChars);
        const std::string internal = orvw::orvw2String(kStrInsertInternal);
        const std::string external = orvw::orvw2String(kStrInsertExternal);
        if (!name.empty() && !startsWith(name, internal) && !startsWith(name, external)) return;
        const std::string prefix = IsChecked(*this, kIdIntoDocument) ? internal : external;
        const std::string renamed = (prefix + text(kIdFileName)).substr(0, kInsertionNameChars);
        if (pw::HWND e = GetDlgItem(kIdInsertionName)) pw::SetWindowText(e, renamed);
    }

    pw::TStatic label_;
};

}  // namespace

void ExecWinOtrisMqh(const char* reference) {
    if (!reference) return;
    TDataOtrisMqh record{};
    record.intoDocument = 1;
    record.sourceLayers = 1;
    // A reference longer than the fields is only shown cut: the placement gets it whole.
    orvw::setFieldText(record.fileName, reference, kFileNameChars);
    const std::string name = orvw::orvw2String(kStrInsertInternal) + reference;
    orvw::setFieldText(record.insertionName, name, kInsertionNameChars);

    orvw::ParWinOpcData d{};
    d.nRadio = 5;
    d.nEdit = 2;
    d.editLen[0] = kFileNameChars;
    d.editLen[1] = kInsertionNameChars;
    d.transfer = &record;
    orvw::ModalDlgPtr<TWinOtrisMqh> dialog(new TWinOtrisMqh(&d));
    const int result = dialog->Execute();
    dialog.reset();
    if (result != pw::IDOK) return;
    const std::string insertion(orvw::fieldText(record.insertionName));
    GR_CreateAndDrawFantomMqh(reference, insertion.c_str(), record.currentLayer ? 1 : 0,
                              2 * (record.explode ? 1 : 0) + (record.externalReference ? 1 : 0));
}

}  // namespace orvw2
