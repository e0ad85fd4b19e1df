#include "draw/designation_text.h"

#include <cstring>
#include <string>

#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"

namespace orvw {

namespace {

constexpr std::size_t kDesignationTitleChars = 23;

// The document's default text style.
constexpr std::uint32_t kDefaultTextStyle = 0;

// The host's paragraph record: u16 text style @0, f64 x @2, y @10, angle @18, the rest zero.
constexpr std::size_t kParagraphSize = 50;
// Line flag that every line of a library paragraph carries.
constexpr std::uint32_t kLineFlagLibrary = 0x1000;

// Reads the document's default text style; a block the host cannot fill stays all zero.
TextStyleBlock defaultTextStyle() {
    TextStyleBlock block;
    std::memset(&block, 0, sizeof block);
    GetStyleParam(TextStyleBlock::kStyleType, kDefaultTextStyle, &block, sizeof block);
    return block;
}

std::int32_t addTextStyle(const TextStyleBlock& block) {
    return static_cast<std::int32_t>(AddStyle(TextStyleBlock::kStyleType, &block, sizeof block, 0));
}

template <class T>
void put(unsigned char* record, std::size_t offset, T value) {
    std::memcpy(record + offset, &value, sizeof value);
}

}  // namespace

std::int32_t CreateTextStyleObozn(double height, double narrowing) {
    const ParDataOrvw& par = *ORV_GetParDataOrvw();
    TextStyleBlock block = defaultTextStyle();
    const bool defaultHasFont = !fieldText(block.fontName).empty();

    setFieldText(block.title, orvw2String(orvw2::kStrDesignationTitle), kDesignationTitleChars);
    block.align = kAlignLeft;
    block.underline = 0;
    std::memset(block.unnamed144, 0, sizeof block.unnamed144);
    std::memset(block.unnamed288, 0, sizeof block.unnamed288);
    block.indentAbove = block.indentBelow = block.indentLeft = block.indentRight = 0;

    if (par.parDrawObozn.scaleTexts) height *= par.parDrawObozn.scale;
    block.height = height;
    block.narrowing = narrowing;

    const ParTextObNoStil& font = par.parTextObNoStil;
    block.italic = font.italic;
    block.bold = font.bold;
    block.colour = font.colour;
    // The settings' font may fill its field to the last byte: take it within the field.
    if (!defaultHasFont || font.ownFont) setFieldText(block.fontName, fieldText(font.fontName));
    return addTextStyle(block);
}

std::int32_t AddTextStyleDefFont(TextStyleBlock* block, bool ownFont) {
    if (!ownFont) {
        const TextStyleBlock def = defaultTextStyle();
        std::string_view name = fieldText(def.fontName);
        const std::string fallback = orvw2String(orvw2::kStrDefaultFont);
        setFieldText(block->fontName, name.empty() ? std::string_view(fallback) : name);
    }
    return addTextStyle(*block);
}

void DrawTextLine(double x, double y, double angle, double height, double narrowing,
                  const char* text, std::uint32_t flags) {
    if (!text || !*text) return;
    const std::int32_t style = CreateTextStyleObozn(height, narrowing);
    if (style == 0) return;

    unsigned char record[kParagraphSize] = {};
    put(record, 0, static_cast<std::uint16_t>(style));
    put(record, 2, x);
    put(record, 10, y);
    put(record, 18, angle);
    Paragraph(record);
    TextLine(flags | kLineFlagLibrary, 0, nullptr, text);
    EndObj();
}

}  // namespace orvw
