// The additional drawing parameters of the placement window (dialog kDlgDopParam): which terminal
// is drawn at a symbol's pins, whether junction nodes are set automatically, and how the
// designation is written. The caller's record is seven u32 words, in this order: no terminal,
// non-separable terminal, separable terminal (radios 9971 to 9973), automatic junction node
// (check 9951), two-letter designation (9952), split designation (9953), without position
// designation (9954); each word is 1 when its control is checked, else 0.
#pragma once

#include <cstdint>

#include "dialogs/par_win_opc.h"
#include "slot.h"

namespace orvw {

inline constexpr int kIdTerminalStyleButton = 9901;

// The four switches of the caller that take options away from the person.
struct DopParamDisable {
    std::uint8_t terminal = 0;   // "no terminal" is forced and the terminal group greyed
    std::uint8_t node = 0;       // the automatic junction node is cleared and greyed
    std::uint8_t twoLetter = 0;  // two-letter and without-position designation cleared, greyed
    std::uint8_t split = 0;      // split designation cleared and greyed
};

class TParWinDopParam : public TParWinOpc {
  public:
    // `data` describes 3 radios and 4 check boxes over the caller's record; `styleOpened`
    // (may be null) becomes 1 once the person has opened the terminal style sheet.
    TParWinDopParam(ParWinOpcData* data, DopParamDisable disable, std::uint8_t* styleOpened);

    // The record's values go into the controls, then each disable switch overrides its group.
    void SetupWindow() override;
    // Button 9901: notes that the terminal style sheet was opened and runs it; the dialog stays.
    void CmTerminalStyle();

  private:
    DopParamDisable disable_;
    std::uint8_t* styleOpened_;
};

// The terminal style sheet that button 9901 runs, bound by the style sheets (sheets/); while it
// is empty the button only writes to the journal that there is no sheet to show.
using TerminalStyleSheet = void (*)();
Slot<TerminalStyleSheet>& terminalStyleSheet();

}  // namespace orvw
