// Line and text styles of the current document, and the length of a text.
#include <cmath>

#include "host/api_util.h"
#include "host/text_layout.h"

using namespace plat::host;
using namespace plat::host::api;

namespace {

// The record holds the name at 0, the colour at 128, the weight at 132, the pattern at 140, the
// dash at 141 and the gap at 143. There is no padding between the fields, so they are reached by
// offset. The fields end at 145, and the last two bytes are written as zeros.
constexpr std::uint32_t kLineStyleSize = 147;

// These values are stored in the record, so renumbering them changes its format. Wavy has to stay
// the highest, as decodeLineStyle refuses anything above it.
enum Pattern : std::uint8_t { Solid = 0, Dashed = 1, DashDot = 2, DashTwoDots = 3, Wavy = 4 };

// The dot of a dash-dot pattern is 1 mm, as in the system styles.
constexpr double kDot = 1.0;

// Rounds instead of cutting off: 0.29 * 100 is slightly below 29 in a double and would otherwise
// become 28.
std::uint16_t hundredths(double mm) {
    return static_cast<std::uint16_t>(std::lround(mm * 100));
}

void encodeLineStyle(const LineStyle& s, void* buf) {
    std::memset(buf, 0, kLineStyleSize);
    wrText(buf, 0, 128, s.name);
    wr<std::uint32_t>(buf, 128, s.colour);
    wr<double>(buf, 132, s.weight);
    std::uint8_t pattern = s.wavy ? Wavy : Solid;
    // The pattern is not kept in LineStyle but told from the number of dashes and gaps. Any other
    // count leaves the style solid or wavy.
    if (s.dashes.size() == 2) pattern = Dashed;
    if (s.dashes.size() == 4) pattern = DashDot;
    if (s.dashes.size() == 6) pattern = DashTwoDots;
    wr<std::uint8_t>(buf, 140, pattern);
    if (!s.dashes.empty()) {
        // Only the first dash and gap fit the record: {5, 2, 1, 2} is written as 500 and 200, and
        // decodeLineStyle puts the dot back from kDot.
        wr<std::uint16_t>(buf, 141, hundredths(s.dashes[0]));
        wr<std::uint16_t>(buf, 143, hundredths(s.dashes[1]));
    }
}

bool decodeLineStyle(const void* buf, LineStyle& s) {
    s.name = rdText(buf, 0, 128);
    // The top byte of the colour is dropped: 0xFF102030 is kept as 0x102030.
    s.colour = rd<std::uint32_t>(buf, 128) & 0xFFFFFFu;
    s.weight = rd<double>(buf, 132);
    const auto pattern = rd<std::uint8_t>(buf, 140);
    const double dash = rd<std::uint16_t>(buf, 141) / 100.0,
                 gap = rd<std::uint16_t>(buf, 143) / 100.0;
    // The negated comparison also refuses a weight that is NaN. By now `s` is partly filled, so
    // the caller must drop it on false.
    if (!(s.weight > 0) || pattern > Wavy) return false;
    // Solid and wavy lines ignore the dash and the gap, so zeros are accepted there.
    if (pattern != Solid && pattern != Wavy && (dash <= 0 || gap <= 0)) return false;
    s.wavy = pattern == Wavy;
    switch (pattern) {
        case Dashed:
            s.dashes = {dash, gap};
            break;
        case DashDot:
            s.dashes = {dash, gap, kDot, gap};
            break;
        case DashTwoDots:
            s.dashes = {dash, gap, kDot, gap, kDot, gap};
            break;
        default:
            s.dashes.clear();
    }
    return true;
}

}  // namespace

extern "C" {

uint32_t GetStyleParam(int32_t kind, uint32_t number, void* buffer, uint32_t size) {
    logCall("GetStyleParam", kind, number, LogOut{}, size);
    const Document* d = M().document(S().document());
    if (!buffer) return badArgument("Нет буфера");
    if (kind == 1) {
        // Line style 0 is refused here, while text style 0 below can be read.
        if (number < 1 || number >= d->lineStyles.size())
            return fail(LR_NOT_FOUND, "Нет такого стиля линии");
        if (size != kLineStyleSize) return wrongSize();
        encodeLineStyle(d->lineStyles[number], buffer);
        return size;
    }
    if (kind == 3) {
        if (number >= d->textStyles.size()) return fail(LR_NOT_FOUND, "Нет такого стиля текста");
        if (size != TextStyle::kSize) return wrongSize();
        std::memcpy(buffer, d->textStyles[number].record.data(), TextStyle::kSize);
        return size;
    }
    return badArgument("Неверный вид стиля");
}

uint32_t AddStyle(int32_t kind, const void* buffer, uint32_t size, int32_t mode) {
    logCall("AddStyle", kind, LogBytes{buffer, size}, size, mode);
    Document* d = M().document(S().document());
    if (!buffer) return badArgument("Нет буфера");
    if (kind == 1) {
        if (size != kLineStyleSize) return wrongSize();
        LineStyle s;
        if (!decodeLineStyle(buffer, s)) return badArgument("Неверные параметры стиля линии");
        // Unlike text styles, line styles are not compared with those present: adding the same
        // record twice gives two numbers.
        d->lineStyles.push_back(std::move(s));
        return static_cast<uint32_t>(d->lineStyles.size() - 1);
    }
    if (kind == 3) {
        if (size != TextStyle::kSize) return wrongSize();
        TextStyle s;
        std::memcpy(s.record.data(), buffer, TextStyle::kSize);
        // The height and the narrowing are read out of the record, so it has to be copied in
        // before this test.
        if (!(s.height() > 0) || !(s.narrowing() > 0))
            return badArgument("Неверные параметры стиля текста");
        // The style table holds each text style once: a style identical to one the document
        // has (the default style 0 aside) is answered with that one's number.
        for (std::size_t n = 1; n < d->textStyles.size(); ++n)
            if (d->textStyles[n].record == s.record) return static_cast<uint32_t>(n);
        d->textStyles.push_back(s);
        return static_cast<uint32_t>(d->textStyles.size() - 1);
    }
    return badArgument("Неверный вид стиля");
}

uint32_t SetCurrentTextStyle(uint32_t style) {
    logCall("SetCurrentTextStyle", style);
    const Document* d = M().document(S().document());
    if (style >= d->textStyles.size()) return fail(LR_NOT_FOUND, "Нет такого стиля текста");
    S().currentTextStyle = style;
    return 1;
}

double GetTextLength(const char* text, uint32_t style) {
    logCall("GetTextLength", text, style);
    const Document* d = M().document(S().document());
    if (!text) return badArgument("Нет текста");
    if (style >= d->textStyles.size()) return fail(LR_NOT_FOUND, "Нет такого стиля текста");
    const TextStyle& s = d->textStyles[style];
    // The style's height and narrowing both enter the layout, so the same text has a different
    // length in another style.
    return layoutNotation(text, s.height(), s.narrowing()).width;
}

}  // extern "C"
