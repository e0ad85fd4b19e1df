// DrawMikros: a microchip symbol, or one part of it, drawn from its rows as one host macro with
// its pin numbers, labels, function text, designation and hot points.
#pragma once

#include <cstdint>

#include "microchips/mikros_model.h"
#include "styles/stil_data.h"

namespace orvw2 {

// Draws the rows from `currentRow` into the current document: to the last row, or, when
// `partCount` is above 1, through the next lower boundary; `currentRow` is then one past the last
// row drawn. `extraMode` bit 0 forces the left extra field, bit 1 the right one. The macro is
// moved so that the end of the first input pin (else of the first output pin) drawn lies at the
// origin, and the hot points follow. Answers the macro, 0 when the host refused it.
std::uint32_t DrawMikros(const MikrosRows& rows, const char* functionText, const char* designation,
                         std::int32_t extraMode, std::int32_t partCount, std::int32_t& currentRow,
                         const orvw::StilData& style);

// The text of a pin number as drawn: the optional colon and the number read as a decimal integer
// (0 when it is none) with at least 1, 2 or 3 digits by the style's format.
std::string MikrosPinText(const char* pin, bool colon, std::uint8_t format);

}  // namespace orvw2
