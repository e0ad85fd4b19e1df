// The tree control of the library's choice dialogs (control 9938 of their templates): a left
// double click on an item's row chooses that item as if OK were pressed; right-button presses
// are swallowed so that they neither move the selection nor reach the platform.
#pragma once

#include <string_view>

#include "win/owl/tcontrols.h"
#include "win/tree_items.h"

namespace orvw {

inline constexpr int kIdTreeControl = 9938;

class TTreeWindowOrv : public plat::win::TControl {
  public:
    // `module` names the resource module of the dialog's template (kept for the record: the
    // control comes from the template, not from the module).
    TTreeWindowOrv(plat::win::TWindow* parent, int id, std::string_view module = {});
    ~TTreeWindowOrv() override;

    // Takes over the messages of the template's control, the control's own processing being
    // the default processing.
    void SetupWindow() override;

    // The items of the control (nullptr before the dialog's window exists).
    plat::win::TreeItems* items() const;

  protected:
    plat::win::LRESULT defaultProc(plat::win::UINT msg, plat::win::WPARAM wp,
                                   plat::win::LPARAM lp) override;

  private:
    plat::win::LRESULT EvLButtonDblClk(plat::win::LPARAM point);
    plat::win::WindowProc* control_ = nullptr;  // the control's own handler
};

}  // namespace orvw
