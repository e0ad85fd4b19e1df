/*
 * Prepares text styles for the host document and draws single lines of text with them. A block
 * goes through AddBoxStyle to get its number, and TextBox needs that number together with the
 * block's text height.
 */
#include "microchips/pin_text_boxes.h"

#include <cstring>

#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"

namespace orvw2 {

namespace {
constexpr std::uint32_t kLineFlags = 0x1000;
// The host's paragraph record: u16 text style @0, f64 x @2, y @10, angle @18, and the box of
// its lines, f64 width @34 and height @42.
constexpr std::size_t kParagraphSize = 50;
}  // namespace

BoxStyle AddBoxStyle(orvw::TextStyleBlock block, std::uint8_t ownFont) {
    BoxStyle s{block, 0};
    s.number = orvw::AddTextStyleDefFont(&s.block, ownFont != 0);
    return s;
}

// Works on its own copy, so the input style stays unchanged. Left indent 2 and right indent 0
// become 0 and 2; an alignment other than left or right is kept.
orvw::TextStyleBlock MirroredBoxStyle(orvw::TextStyleBlock block, int titleId) {
    if (block.align == orvw::kAlignLeft)
        block.align = orvw::kAlignRight;
    else if (block.align == orvw::kAlignRight)
        block.align = orvw::kAlignLeft;
    const double left = block.indentLeft;  // the block is packed: no references into it
    block.indentLeft = block.indentRight;
    block.indentRight = left;
    orvw::setFieldText(block.title, orvw::orvw2String(titleId), orvw::TextStyleBlock::kTitleChars);
    return block;
}

// The fields are copied bytewise because the doubles lie at unaligned offsets; bytes not filled
// stay zero. Paragraph opens the object, TextLine adds to it and EndObj closes it, so this order
// is fixed.
std::uint32_t TextBox(const BoxStyle& s, double x, double y, double width,
                      const std::string& text) {
    unsigned char record[kParagraphSize] = {};
    const auto style = static_cast<std::uint16_t>(s.number);
    const double angle = 0, height = s.block.height;
    std::memcpy(record + 0, &style, sizeof style);
    std::memcpy(record + 2, &x, sizeof x);
    std::memcpy(record + 10, &y, sizeof y);
    std::memcpy(record + 18, &angle, sizeof angle);
    std::memcpy(record + 34, &width, sizeof width);
    std::memcpy(record + 42, &height, sizeof height);
    Paragraph(record);
    TextLine(kLineFlags, 0, nullptr, text.c_str());
    return EndObj();
}

}  // namespace orvw2
