// The lists beside a microchip's rows: the text designations (dialog kDlgOboznMikros) and the
// parts chosen for drawing or writing (dialog kDlgViborOboznMikros). The function texts and the
// label pick lists are the editor's own (mikros_lists.cpp holds those members of the editor).
#pragma once

#include "dialogs/dialog_baza.h"
#include "microchips/designation_choice.h"
#include "microchips/mikros_editor_data.h"
#include "win/owl/tcontrols.h"

namespace orvw2 {

class TObozMikros : public orvw::TDialogBaza {
  public:
    explicit TObozMikros(TComboBoxData* designations);
    void SetupWindow() override;
    void CmOk() override;

  private:
    void CmAdd();
    void CmDelete();
    void CmDeleteAll();
    TComboBoxData* designations_;
    TComboBoxTipMik combo_;
};

// Runs the designation list dialog on `designations`; true on OK (the list and its selection
// are then written back).
bool ExecOboznMikros(TComboBoxData* designations);

class TViborObozMikros : public orvw::TDialogBaza {
  public:
    TViborObozMikros(PartBlockMikros* partData, bool forWriting);
    void SetupWindow() override;
    void CmOk() override;
    // How many items are chosen.
    int chosenCount() const;

  private:
    PartBlockMikros* partData_;
    bool forWriting_;
    TCheckList parts_;  // over the part block's items, the marks changed in place
    plat::win::TEdit comment_;
};

}  // namespace orvw2
