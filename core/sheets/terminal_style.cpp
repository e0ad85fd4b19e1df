// What the entry library asks of the current terminal style when it draws connection terminals
// at a symbol's pins: whether the circles follow the drawing scale, and their radius.
#include "dialogs/par_win_dop_param.h"
#include "export_guard.h"
#include "orvw2_exports.h"
#include "sheets/style_sheets.h"
#include "styles/stil_data.h"
#include "styles/stil_library.h"
#include "support/decimal_text.h"
#include "support/program_error.h"

namespace {

// The current terminal style, or the system style when it cannot be read.
orvw::StilData currentTerminalStyle() {
    orvw::StilData rec;
    orvw::InitStil(&rec, orvw::kStilKlemma);
    orvw::LoadStilKlemma(&rec);
    return rec;
}

// The terminal style button of the additional drawing parameters (dialog kDlgDopParam) opens the
// terminal style sheet.
void openTerminalSheet() {
    orvw::SetParamStilKlemma();
}
const orvw::Binding kTerminalSheet{orvw::terminalStyleSheet(), openTerminalSheet};

}  // namespace

bool IsScaleKlemma() {
    return orvw::guardExport(orvw2::ShowProgramError, false,
                             [] { return currentTerminalStyle().klemma.scaleTerminals != 0; });
}

double GetRadiusKlemma(bool first) {
    return orvw::guardExport(orvw2::ShowProgramError, 0.0, [&] {
        // `first` asks for the filled (non-separable) terminal, otherwise the open one; the
        // style keeps diameters as decimal text, and text that is not a number gives 0.
        const orvw::StilData rec = currentTerminalStyle();
        const double diameter = first ? orvw::decimalValue(rec.klemma.diamTerminalFixed)
                                      : orvw::decimalValue(rec.klemma.diamTerminalSeparable);
        return 0.5 * diameter;
    });
}
