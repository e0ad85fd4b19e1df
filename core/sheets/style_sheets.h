// The settings sheets of the style kinds and of the designation font. A style sheet opens on
// the style page, followed by the kind's graphics page and its font pages; OK makes the chosen
// style the current one of its kind, nothing else of the sheet's record is kept (settings reach
// the style library only through the style page's Write).
//
// The connector-table style (kind 1) has no sheet: the library has no connector-table page, and
// its command opens nothing.
#pragma once

#include <cstdint>

namespace orvw {

bool SetParamStilKlemma();
bool SetParamStilLogElem();
bool SetParamStilMikros();
bool SetParamStilPozOboz();
bool SetParamStilPerechen();
bool SetParamStilDopTekst();
bool SetParamStilNomVyvod();

// The sheet of the font of symbols that use no style.
void SetParamShriftObozn();

// The launcher of style kind 0..7, nullptr for a kind without a sheet.
using StilSheetLauncher = bool (*)();
StilSheetLauncher StilSheetOfKind(std::int32_t kind);

}  // namespace orvw
