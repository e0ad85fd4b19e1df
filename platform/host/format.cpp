// Number and text forms shared by the recorder and the call log.
#include "host/format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "text/text.h"

namespace plat::host {

namespace {

// From this size on a double holds too few decimals for rounding to the fourth to be exact,
// and the plain form would run to hundreds of digits: such numbers are written exactly.
constexpr double kLargestRounded = 1e11;

void appendNonFinite(std::string& out, double v) {
    out += std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
}

// Below 1e5 and from 0.001 on, a number of at most four decimals has no shorter form than its
// fixed one with the fewest decimals that reads back as the number; written from integer
// digits, which is far faster. The decimals are found exactly: where such a form exists, v·10^d
// lies far closer to a whole number than half of one. False for every other number.
bool appendFewDecimals(std::string& out, double v) {
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    const double size = std::fabs(v);
    if (!(size < 1e5) || (size < 1e-3 && v != 0)) return false;
    for (int d = 0; d < 5; ++d) {
        // Below 1e9: the nearest whole number by adding a half, which is exact there.
        const auto whole = static_cast<std::int64_t>(size * kScale[d] + 0.5);
        if (static_cast<double>(whole) / kScale[d] != size) continue;
        // The digits from the right: the decimals, the point, the whole part (at least "0").
        char buf[24];
        char* p = buf + sizeof buf;
        std::int64_t rest = whole;
        for (int k = 0; k < d; ++k, rest /= 10) *--p = static_cast<char>('0' + rest % 10);
        if (d) *--p = '.';
        do {
            *--p = static_cast<char>('0' + rest % 10);
            rest /= 10;
        } while (rest);
        if (v < 0) *--p = '-';
        out.append(p, static_cast<std::size_t>(buf + sizeof buf - p));
        return true;
    }
    return false;
}

}  // namespace

void appendExact(std::string& out, double v) {
    if (!std::isfinite(v)) return appendNonFinite(out, v);
    if (v == 0) v = 0;  // no "-0"
    if (appendFewDecimals(out, v)) return;
    // The shortest form of a double is at most 24 characters long.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    if (res.ec != std::errc()) return appendNonFinite(out, std::nan(""));
    out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

void appendNum(std::string& out, double v) {
    if (!std::isfinite(v)) return appendNonFinite(out, v);
    if (std::fabs(v) >= kLargestRounded) return appendExact(out, v);
    double r = std::round(v * 10000.0) / 10000.0;
    if (r == 0) r = 0;  // no "-0"
    // Below kLargestRounded: at most 11 digits, the point and 4 decimals.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 4);
    if (res.ec != std::errc()) return appendExact(out, v);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    while (s.back() == '0') s.remove_suffix(1);
    if (s.back() == '.') s.remove_suffix(1);
    out += s;
}

std::string num(double v) {
    std::string s;
    appendNum(s, v);
    return s;
}

void appendQuoted(std::string& out, std::string_view cp1251) {
    // What each byte becomes: itself, an escape, or the UTF-8 form of a letter from 0x80 on (at
    // most four bytes each).
    struct Form {
        std::uint8_t size;
        char bytes[4];
    };
    static const std::array<Form, 256> kForms = [] {
        static const char* hex = "0123456789abcdef";
        std::array<Form, 256> t{};
        for (std::size_t b = 0; b < t.size(); ++b) {
            const char c = static_cast<char>(b);
            std::string form;
            switch (c) {
                case '"':
                    form = "\\\"";
                    break;
                case '\\':
                    form = "\\\\";
                    break;
                case '\n':
                    form = "\\n";
                    break;
                case '\r':
                    form = "\\r";
                    break;
                case '\t':
                    form = "\\t";
                    break;
                default:
                    if (b < 0x20 || b == 0x7f) {
                        form = {'\\', 'x', hex[b >> 4], hex[b & 15]};
                    } else if (b < 0x80) {
                        form = std::string(1, c);
                    } else {
                        form = text::toUtf8(std::string_view(&c, 1));
                    }
            }
            t[b].size = static_cast<std::uint8_t>(form.size());
            std::memcpy(t[b].bytes, form.data(), form.size());
        }
        return t;
    }();
    // Room for the longest form of every byte, made once and cut to what was written.
    const std::size_t at = out.size();
    out.resize(at + 2 + 4 * cp1251.size());
    char* o = out.data() + at;
    *o++ = '"';
    for (const char c : cp1251) {
        const Form& f = kForms[static_cast<unsigned char>(c)];
        std::memcpy(o, f.bytes, 4);
        o += f.size;
    }
    *o++ = '"';
    out.resize(static_cast<std::size_t>(o - out.data()));
}

void appendHex(std::string& out, const void* data, std::size_t size) {
    // The two digits of every byte, written into room made once.
    static constexpr std::array<std::array<char, 2>, 256> kDigits = [] {
        constexpr char hex[] = "0123456789abcdef";
        std::array<std::array<char, 2>, 256> t{};
        for (std::size_t b = 0; b < 256; ++b) t[b] = {hex[b >> 4], hex[b & 15]};
        return t;
    }();
    if (size == 0) return;
    const auto* p = static_cast<const unsigned char*>(data);
    const std::size_t at = out.size();
    out.resize(at + 2 * size);
    char* o = out.data() + at;
    for (std::size_t k = 0; k < size; ++k, o += 2) std::memcpy(o, kDigits[p[k]].data(), 2);
}

void appendHexWord(std::string& out, std::uint32_t v) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v, 16);
    out += "0x";
    out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

}  // namespace plat::host
