// How the host lays its texts out: the host's text notation ("$a;b$" a over b, "$da;b$" a
// fraction, "&NN" a special sign), the items of a paragraph (lines, lower indices, special
// signs), and where a text or a paragraph stands. Everything that draws or measures a text
// goes by this one layout: the SVG writer draws its pieces, GetTextLength measures it, and the
// extents, the pointing and selection geometry and the spatial index take its line boxes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/model.h"

namespace plat::host {

// The glyphs of the host's special signs (UTF-8), by number; empty for a number the host lacks.
std::string_view specialSignGlyph(int number);

// One piece of a laid-out text, in the text's own frame: x runs along the baseline from where
// the text starts, y up from its baseline.
struct TextPiece {
    enum class Kind : std::uint8_t {
        Characters,  // `text` (Windows-1251) from (x, y) on, `height` high
        Sign,        // a special sign: its glyph `text` (UTF-8), drawn as characters are
        Missing,     // a sign number the host lacks: a crossed box of one character
        Rule,        // a fraction's line from (x, y) `width` long, `height` thick
    };
    Kind kind = Kind::Characters;
    double x = 0, y = 0;
    double width = 0;   // the host's measure of the piece
    double height = 0;  // its capitals' height (a rule: its thickness)
    double narrowing = 1;
    std::string text;
    int sign = 0;  // Sign and Missing: the sign's number
};

// A box of a text's frame: from x0 to x1 along the baseline, from y0 to y1 above it.
struct TextBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A text laid out from its start: its pieces, its length by the host's measure, and how far it
// reaches below and above its baseline.
struct TextLayout {
    std::vector<TextPiece> pieces;
    double width = 0;
    double bottom = 0, top = 0;
    // Appends `other` at the end of this one, moved up by `dy`.
    void append(const TextLayout& other, double dy = 0);
};

// The share of a text's height that a lower index and each half of a stacked text are drawn in.
inline constexpr double kSmallTextShare = 0.6;

// A text in the host's notation, `height` high and narrowed by `narrowing`, laid out from its
// start. Text that is no notation ("$" without its ";" and closing "$", "&" without two digits)
// stands as it is typed.
TextLayout layoutNotation(std::string_view cp1251, double height, double narrowing);

// A text or paragraph as the host draws it: its frame in sheet coordinates (origin and angle),
// its pieces and the box of each of its lines in that frame, and a paragraph's own box.
struct PlacedText {
    double x = 0, y = 0, angle = 0;
    std::vector<TextPiece> pieces;
    std::vector<TextBox> lines;
    std::optional<TextBox> box;
};

// The layout of a text or paragraph object; nothing for any other object.
std::optional<PlacedText> placedText(const Model& model, Ref r);

// The four corners {x0, y0, ..., x3, y3} of a box of the text's frame in sheet coordinates,
// going round it from its lower left corner.
std::array<double, 8> sheetCorners(const PlacedText& text, const TextBox& box);

// A point of the text's frame in sheet coordinates.
void toSheet(const PlacedText& text, double fx, double fy, double& x, double& y);

}  // namespace plat::host
