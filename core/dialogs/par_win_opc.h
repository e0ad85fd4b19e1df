// TParWinOpc: the one parameter dialog of the symbols whose records are radios, check boxes and
// up to four edits. It makes its control objects from a ParWinOpcData descriptor, so the
// dialog's transfer record is the element parameter record that the descriptor describes, and
// it keeps, for edits that ask for one, a history of the values the user confirmed.
//
// The descriptor and the record belong to the caller and must outlive the dialog: the dialog
// reads `extra`, `min` and `max` from the descriptor while it runs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc_data.h"
#include "win/owl/tcontrols.h"

namespace orvw {

class TParWinOpc : public TDialogBaza {
  public:
    TParWinOpc(std::int32_t resId, ParWinOpcData* data);
    ~TParWinOpc() override;

    // The base's set-up, then the up-down controls get their ranges and positions. Subclasses
    // call it first from their own SetupWindow.
    void SetupWindow() override;
    // OK: the texts of the edits with a history are recorded (a greyed edit's too), then the
    // dialog checks the values (validation) and, once it accepts them, reads the record back
    // and closes.
    void CmOk() override;
    // History button of edit `index` (0 to 3): a pop-up menu of the recorded values.
    void CmHistory(int index);

    const ParWinOpcData* data() const { return data_; }
    // The edit object of edit `index`, nullptr when the descriptor has none.
    plat::win::TEdit* edit(int index) const;

  private:
    void recordHistories();
    void makeEdit(int i);
    ParWinOpcData none_{};  // stands in for a missing descriptor: a dialog with no controls
    ParWinOpcData* data_;
    std::vector<std::unique_ptr<plat::win::TControl>> controls_;
    std::array<plat::win::TEdit*, ParWinOpcData::kMaxEdits> edits_{};
};

// Runs a TParWinOpc of template `resId` on the descriptor and disposes of it: true when it
// closed with OK (the record behind `data->transfer` then holds the user's values; after a
// cancel it is unchanged).
bool ExecuteParWinOpc(std::int32_t resId, ParWinOpcData* data);

// The validator that the dialog gives edit `index` of the descriptor (null for an edit without
// one): whatever checks a record's number texts the way the dialog does makes it here.
std::unique_ptr<plat::win::Validator> MakeEditValidator(const ParWinOpcData& data, int index);

}  // namespace orvw
