/*
 * Converts between Windows-1251 and UTF-8 by way of code points. Single bytes map through ASCII,
 * the kHigh table or the contiguous Cyrillic run. All reading of UTF-8 goes through decodeOne(),
 * so fromUtf8() and the two checking functions agree on which bytes are malformed.
 */
#include "text/cp1251.h"

#include <array>

namespace plat::text {
namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char32_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes hold 11 bits: U+0410 becomes D0 90.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Every code point of the table lies below U+10000.
        out += static_cast<char>(0xE0 | (cp >> 12));
        // For U+20AC the three bytes are E2 82 AC.
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one well-formed UTF-8 sequence at `pos`; answers nullopt and consumes one byte when
// the bytes there are not one.
std::optional<char32_t> decodeOne(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // The caller must ensure that `pos` lies inside the text; nothing is checked before this read.
    const unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. It exposes overlong forms: E0 80 80 decodes
    // to 0, below 0x800.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // A sequence cut off by the end of the text costs one byte, and the bytes after it are then
    // tried on their own.
    if (pos + length > s.size()) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) {
            // Only the lead is skipped, since the offending byte may start a character: D0 41
            // yields one error and then 'A'.
            ++pos;
            return std::nullopt;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // The lead byte alone cannot rule these out: F4 90 80 80 gives 0x110000, and ED A0 80 gives
    // the surrogate 0xD800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += length;
    return cp;
}

}  // namespace

char32_t toCodePoint(unsigned char c) {
    if (c < 0x80) return c;
    if (c >= 0xC0) return 0x0410 + (c - 0xC0);
    return kHigh[c - 0x80];
}

std::optional<unsigned char> fromCodePoint(char32_t cp) {
    if (cp < 0x80) return static_cast<unsigned char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<unsigned char>(0xC0 + (cp - 0x0410));
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string toUtf8(std::string_view cp1251) {
    std::string out;
    // An estimate only: signs such as U+20AC take three bytes, and the string then grows.
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) appendUtf8(out, toCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = decodeOne(utf8, pos);
        const auto byte = cp ? fromCodePoint(*cp) : std::nullopt;
        // Malformed bytes and characters without a Windows-1251 byte both end here as '?'. Each
        // round consumes at least one byte and adds exactly one, so the result is never longer
        // than the input.
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

std::optional<std::size_t> notUtf8At(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        // decodeOne() moves `pos` even when it fails, so the start is saved first.
        const std::size_t at = pos;
        if (!decodeOne(s, pos)) return at;
    }
    return std::nullopt;
}

std::optional<Utf8Character> firstNotInCp1251(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t at = pos;
        const auto cp = decodeOne(utf8, pos);
        // The size is 1 here, which tells a malformed byte from a genuine U+FFFD in the text,
        // reported below with size 3.
        if (!cp) return Utf8Character{at, pos - at, U'\uFFFD'};
        if (!fromCodePoint(*cp)) return Utf8Character{at, pos - at, *cp};
    }
    return std::nullopt;
}

}  // namespace plat::text
