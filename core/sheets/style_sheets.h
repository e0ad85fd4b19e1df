// The settings sheets of the style kinds and of the designation font. A style sheet opens on
// the style page, followed by the kind's graphics page and its font pages; OK makes the chosen
// style the current one of its kind, nothing else of the sheet's record is kept (settings reach
// the style library only through the style page's Write).
#pragma once

#include <cstdint>

namespace orvw {

bool SetParamStilKlemma();
// The connector-table sheet: the style page, the columns and row heights, the header and row
// fonts.
bool SetParamStilTablRazem();
bool SetParamStilLogElem();
bool SetParamStilMikros();
bool SetParamStilPozOboz();
bool SetParamStilPerechen();
bool SetParamStilDopTekst();
bool SetParamStilNomVyvod();

// The sheet of the font of symbols that use no style.
void SetParamShriftObozn();

// The launcher of style kind 0..7, nullptr for any other kind.
using StilSheetLauncher = bool (*)();
StilSheetLauncher StilSheetOfKind(std::int32_t kind);

}  // namespace orvw
