// The library's designation text style and one-line texts drawn with it, and host text
// styles made from a stored text-style block.
#pragma once

#include <cstdint>

#include "draw/text_style_block.h"

namespace orvw {

// Adds to the current document a text style made from the document's default text style with
// the library's designation title, the given height (scaled by parDrawObozn.scale when
// parDrawObozn.scaleTexts is set) and narrowing, and the font, colour, bold and italic of
// parTextObNoStil. Answers the host's style number, 0 when the host refused it.
std::int32_t CreateTextStyleObozn(double height, double narrowing);

// Adds `block` as a text style of the current document. Without `ownFont` the block's font
// becomes that of the document's default text style (string kStrDefaultFont when that one has
// none); the caller's block is changed accordingly. Answers the style number, 0 on failure.
std::int32_t AddTextStyleDefFont(TextStyleBlock* block, bool ownFont);

// Draws `text` as a one-line paragraph at (x, y) turned by `angle` in a designation style of
// that height and narrowing; `flags` are the line's flags. Draws nothing for an empty text or
// when the host refuses the style.
void DrawTextLine(double x, double y, double angle, double height, double narrowing,
                  const char* text, std::uint32_t flags);

}  // namespace orvw
