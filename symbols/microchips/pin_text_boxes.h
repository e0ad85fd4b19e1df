// The one-line text boxes of the microchip and logic-gate drawings: a text style of the style
// record added to the document, its mirrored copy for the output side, and a one-line paragraph
// in a box.
#pragma once

#include <cstdint>
#include <string>

#include "styles/stil_data.h"

namespace orvw2 {

// One text style of a drawing: the block as added and the host's number.
struct BoxStyle {
    orvw::TextStyleBlock block;
    std::int32_t number = 0;
};

// Adds `block` to the current document (the document's font unless `ownFont`).
BoxStyle AddBoxStyle(orvw::TextStyleBlock block, std::uint8_t ownFont);

// The output side's copy of an input style: alignment and side indents mirrored, the title
// string `titleId` of the symbol library.
orvw::TextStyleBlock MirroredBoxStyle(orvw::TextStyleBlock block, int titleId);

// A one-line paragraph of `text` in the box from (x, y), `width` wide and as high as the style's
// text; answered as drawn (0 when the host refused it).
std::uint32_t TextBox(const BoxStyle& s, double x, double y, double width, const std::string& text);

}  // namespace orvw2
