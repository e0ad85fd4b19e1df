// The settings sheets that the entry library opens through the symbol library's exports
// GetNameAndSetParamTekStil (one sheet per style kind) and SetParamNastrObozn (the
// designation font and the catalogue settings). Each is a slot (slot.h) that holds the sheet's
// launcher; an empty one leaves its command without effect, as the values outside the table
// have.
#pragma once

#include <cstdint>

#include "slot.h"

namespace orvw2 {

// The sheet of style kind 0..7 (terminals, connector table, logic elements, microchips,
// position designation, element list, additional text, pin numbers).
using StyleSheetLauncher = void (*)();
// The sheet of the designation font.
using FontSheetLauncher = void (*)();
// The catalogue settings opened at a page (kDlgKatObozn, kDlgKatElement, kDlgKatMikros or
// kDlgKatProvod).
using CatalogueSettingsLauncher = void (*)(std::int32_t page);

// The slot of style kind 0..7; null for any other kind.
orvw::Slot<StyleSheetLauncher>* styleSheetSlot(std::int32_t kind);
orvw::Slot<FontSheetLauncher>& fontSheetSlot();
orvw::Slot<CatalogueSettingsLauncher>& catalogueSettingsSlot();

}  // namespace orvw2
