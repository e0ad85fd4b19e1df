// Shortening a text with a trailing "..." so that it fits a width on a device, as list cells
// are drawn.
#pragma once

#include <string>
#include <string_view>

#include "win/gdi.h"

namespace orvw {

// What the shortening needs of a device context: the width in pixels of a text (Windows-1251)
// in the context's current font.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual int textWidth(std::string_view text) const = 0;
};

// The widths a device context gives texts in the font selected into it.
class DcTextMeasure : public TextMeasure {
  public:
    explicit DcTextMeasure(plat::win::HDC dc) : dc_(dc) {}
    int textWidth(std::string_view text) const override {
        plat::win::Size size;
        return plat::win::GetTextExtentPoint32(dc_, text, &size) ? size.cx : 0;
    }

  private:
    plat::win::HDC dc_;
};

// `text` as it fits into `width` pixels on `dc`: the whole text when it fits; "" when "..."
// alone is at least that wide; otherwise the text cut from its end, one character at a time,
// until it and "..." fit (never below one character), followed by "...". The answer is a new
// string because the shortened text is longer than a cut text with no room left for "...".
std::string FitTextEllipsis(const TextMeasure& dc, std::string_view text, int width);

}  // namespace orvw
