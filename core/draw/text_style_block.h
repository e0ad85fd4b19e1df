// TextStyleBlock: a text style of the host interface, the 328-byte record that the host's style
// operations read and write for style type 3 (GetStyleParam / AddStyle). Style records keep one
// or more of these blocks byte for byte; the library sets or edits only the named fields and
// stores every other byte unchanged. Packed so that it can sit at any offset of a style record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvw {

// Paragraph alignment codes of the host.
enum TextAlign : std::uint8_t {
    kAlignLeft = 0,
    kAlignCentre = 1,
    kAlignRight = 2,
    kAlignFullWidth = 3,
};

#pragma pack(push, 1)

struct TextStyleBlock {
    static constexpr std::uint32_t kStyleType = 3;  // the host's style type of text styles
    static constexpr std::size_t kTitleChars = 47;  // the library writes at most this many

    char title[128];   // descriptive name of the block, zero-terminated
    double height;     // character height, mm
    double narrowing;  // width factor of the characters
    std::uint8_t unnamed144[8];
    char fontName[128];      // font face name, zero-terminated
    std::uint32_t colour;    // Windows colour value 0x00BBGGRR
    std::uint8_t align;      // TextAlign
    std::uint8_t bold;       // 0/1
    std::uint8_t italic;     // 0/1
    std::uint8_t underline;  // 0/1
    std::uint8_t unnamed288[8];
    double indentAbove;  // vertical indent, mm; kept equal to indentBelow
    double indentBelow;  // vertical indent, mm; row height = height + 2 * indentBelow
    double indentLeft;   // left indent, mm
    double indentRight;  // right indent, mm
};

#pragma pack(pop)

static_assert(sizeof(TextStyleBlock) == 328);
static_assert(alignof(TextStyleBlock) == 1);
static_assert(offsetof(TextStyleBlock, title) == 0);
static_assert(offsetof(TextStyleBlock, height) == 128);
static_assert(offsetof(TextStyleBlock, narrowing) == 136);
static_assert(offsetof(TextStyleBlock, fontName) == 152);
static_assert(offsetof(TextStyleBlock, colour) == 280);
static_assert(offsetof(TextStyleBlock, align) == 284);
static_assert(offsetof(TextStyleBlock, bold) == 285);
static_assert(offsetof(TextStyleBlock, italic) == 286);
static_assert(offsetof(TextStyleBlock, underline) == 287);
static_assert(offsetof(TextStyleBlock, indentAbove) == 296);
static_assert(offsetof(TextStyleBlock, indentBelow) == 304);
static_assert(offsetof(TextStyleBlock, indentLeft) == 312);
static_assert(offsetof(TextStyleBlock, indentRight) == 320);

}  // namespace orvw
