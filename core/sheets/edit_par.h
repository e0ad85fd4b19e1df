// The validating number controls of the style sheets' pages: an edit and an editable combo box
// that own their validators and keep an invalid value from leaving the control for another
// control of the sheet (Cancel excepted).
#pragma once

#include <memory>
#include <string>

#include "win/owl/tcontrols.h"
#include "win/owl/tpropertysheet.h"

namespace orvw {

// The page that holds a control of a style sheet, and its sheet; nullptr when the control's
// parent is no page of a sheet.
plat::win::TPropertyPage* PageOfControl(plat::win::TWindow* control);

class TEditPar : public plat::win::TEdit {
  public:
    // `textLimit` counts the terminating zero (5 characters: 6); the edit owns `validator`.
    TEditPar(plat::win::TWindow* parent, int controlId, int textLimit,
             plat::win::TValidator* validator);

    // The edit lost the focus (EN_KILLFOCUS); the focus is already on its new window.
    void EvKillFocus();
    // Leaving the page or OK: an invalid enabled edit refuses. The error is shown unless the
    // lose-focus check has just shown it for the same attempt.
    bool CanClose() override;

  private:
    bool reported_ = false;
};

class TComboBoxPar : public plat::win::TComboBox {
  public:
    static constexpr int kTextLimit = 6;  // counting the terminating zero

    // The combo box owns `validator`.
    TComboBoxPar(plat::win::TWindow* parent, int controlId, plat::win::TValidator* validator);

    plat::win::TValidator* GetValidator() const { return validator_.get(); }
    // After each change of the typed text: a text the validator does not accept as input loses
    // the character before the caret.
    void EvEditUpdate();
    void EvKillFocus();
    bool CanClose() override;

  private:
    std::unique_ptr<plat::win::TValidator> validator_;
    bool reported_ = false;
};

}  // namespace orvw
