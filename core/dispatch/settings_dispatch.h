// The settings sheets that the entry library opens through the symbol library's exports
// GetNameAndSetParamTekStil (one sheet per style kind) and SetParamNastrObozn (the
// designation font and the catalogue settings). Each sheet registers its launcher here when
// its module lands; a launcher that is not registered leaves its command without effect, as
// the values outside the table have.
#pragma once

#include <cstdint>

namespace orvw2 {

// The sheet of style kind 0..7 (terminals, connector table, logic elements, microchips,
// position designation, element list, additional text, pin numbers).
using StyleSheetLauncher = void (*)();
// The sheet of the designation font.
using FontSheetLauncher = void (*)();
// The catalogue settings opened at a page (kDlgKatObozn, kDlgKatElement, kDlgKatMikros or
// kDlgKatProvod).
using CatalogueSettingsLauncher = void (*)(std::int32_t page);

// Each answers the launcher it replaces (kinds outside 0..7 register nothing).
StyleSheetLauncher registerStyleSheet(std::int32_t kind, StyleSheetLauncher launcher);
FontSheetLauncher registerFontSheet(FontSheetLauncher launcher);
CatalogueSettingsLauncher registerCatalogueSettings(CatalogueSettingsLauncher launcher);

}  // namespace orvw2
