// The library's yes/no question: a text and the buttons OK, Cancel and Help.
#pragma once

#include <string>

#include "dialogs/dialog_baza.h"

namespace orvw {

inline constexpr int kYesNoText = 9941;
// Names longer than this are cut and marked with string kStrEllipsis ("...").
inline constexpr std::size_t kYesNoNameChars = 32;

class TWinYesNo : public TDialogBaza {
  public:
    explicit TWinYesNo(const char* text);
    void SetupWindow() override;

  private:
    std::string text_;
};

// The question ShowYesNo asks: prefix, the name (cut), suffix; nulls count as empty.
std::string YesNoText(const char* prefix, const char* name, const char* suffix);

}  // namespace orvw
