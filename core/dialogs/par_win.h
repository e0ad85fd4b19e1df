// The picture-button variant chooser: a press on one of the buttons 9901 to 9911 answers its
// number 1 to 11.
#pragma once

#include <cstdint>

#include "dialogs/dialog_baza.h"

namespace orvw {

inline constexpr int kFirstVariantButton = 9901, kLastVariantButton = 9911;

class TParWin : public TDialogBaza {
  public:
    // `result` receives the number of the button pressed; Cancel leaves it untouched.
    TParWin(int resId, std::int32_t* result);

  private:
    void choose(int buttonId);
    std::int32_t* result_;
};

}  // namespace orvw
