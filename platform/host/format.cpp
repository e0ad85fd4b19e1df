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

char* putNonFinite(char* out, double v) {
    const std::string_view s = std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    std::memcpy(out, s.data(), s.size());
    return out + s.size();
}

void appendNonFinite(std::string& out, double v) {
    char buf[8];
    out.append(buf, static_cast<std::size_t>(putNonFinite(buf, v) - buf));
}

// Below 1e5 and from 0.001 on, a number of at most four decimals has no shorter form than its
// fixed one with the fewest decimals that reads back as the number; written from integer
// digits, which is far faster. The decimals are found exactly: where such a form exists, v·10^d
// lies far closer to a whole number than half of one. Nothing is written for every other
// number (nullptr).
constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,      10000,
                                     100000, 1000000, 10000000, 100000000, 1000000000};

// "00" to "99".
constexpr auto kTwoDigits = [] {
    std::array<char[2], 100> t{};
    for (int n = 0; n < 100; ++n) {
        t[n][0] = static_cast<char>('0' + n / 10);
        t[n][1] = static_cast<char>('0' + n % 10);
    }
    return t;
}();

char* putFewDecimals(char* out, double v) {
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    const double size = std::fabs(v);
    if (!(size < 1e5) || (size < 1e-3 && v != 0)) return nullptr;
    for (int d = 0; d < 5; ++d) {
        // Below 1e9: the nearest whole number by adding a half, which is exact there.
        const double scaled = size * kScale[d];
        const auto whole = static_cast<std::int64_t>(scaled + 0.5);
        // Where whole / 10^d is the number, the scaled number lies within a few units of its
        // last place of the whole one: the division, which is slow, decides only then.
        if (std::fabs(scaled - static_cast<double>(whole)) > 1e-6) continue;
        if (d > 0 && static_cast<double>(whole) / kScale[d] != size) continue;
        if (d == 0 && static_cast<double>(whole) != size) continue;
        // The digits from the right, two at a time, straight where they go: the decimals, the
        // point, the whole part (at least "0").
        auto rest = static_cast<std::uint32_t>(whole);
        std::size_t digits = 1;
        while (digits < 10 && rest >= kPowers[digits]) ++digits;
        digits = std::max<std::size_t>(digits, static_cast<std::size_t>(d) + 1);
        char* const end = out + (v < 0) + digits + (d > 0);
        char* p = end;
        for (int k = 0; k < d;) {
            if (d - k >= 2) {
                p -= 2;
                std::memcpy(p, kTwoDigits[rest % 100], 2);
                rest /= 100;
                k += 2;
            } else {
                *--p = static_cast<char>('0' + rest % 10);
                rest /= 10;
                ++k;
            }
        }
        if (d) *--p = '.';
        for (; rest >= 100; rest /= 100) {
            p -= 2;
            std::memcpy(p, kTwoDigits[rest % 100], 2);
        }
        if (rest >= 10) {
            p -= 2;
            std::memcpy(p, kTwoDigits[rest], 2);
        } else {
            *--p = static_cast<char>('0' + rest);
        }
        if (v < 0) *--p = '-';
        return end;
    }
    return nullptr;
}

}  // namespace

char* putExact(char* out, double v) {
    if (!std::isfinite(v)) return putNonFinite(out, v);
    if (v == 0) v = 0;  // no "-0"
    if (char* end = putFewDecimals(out, v)) return end;
    // The shortest form of a double is at most 24 characters long.
    const auto res = std::to_chars(out, out + kExactRoom, v);
    if (res.ec != std::errc()) return putNonFinite(out, std::nan(""));
    return res.ptr;
}

void appendExact(std::string& out, double v) {
    char buf[kExactRoom];
    out.append(buf, static_cast<std::size_t>(putExact(buf, v) - buf));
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

namespace {

// What each byte of a text becomes in quotes: itself, an escape, or the UTF-8 form of a letter
// from 0x80 on (at most four bytes each).
struct QuotedForm {
    std::uint8_t size;
    char bytes[4];
};

const std::array<QuotedForm, 256>& quotedForms() {
    static const std::array<QuotedForm, 256> kForms = [] {
        static const char* hex = "0123456789abcdef";
        std::array<QuotedForm, 256> t{};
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
    return kForms;
}

// The two digits of every byte.
constexpr std::array<std::array<char, 2>, 256> kHexDigits = [] {
    constexpr char hex[] = "0123456789abcdef";
    std::array<std::array<char, 2>, 256> t{};
    for (std::size_t b = 0; b < 256; ++b) t[b] = {hex[b >> 4], hex[b & 15]};
    return t;
}();

}  // namespace

char* putQuoted(char* o, std::string_view cp1251) {
    const auto& forms = quotedForms();
    *o++ = '"';
    for (const char c : cp1251) {
        const QuotedForm& f = forms[static_cast<unsigned char>(c)];
        std::memcpy(o, f.bytes, 4);
        o += f.size;
    }
    *o++ = '"';
    return o;
}

void appendQuoted(std::string& out, std::string_view cp1251) {
    // Room for the longest form of every byte, made once and cut to what was written.
    const std::size_t at = out.size();
    out.resize(at + quotedRoom(cp1251.size()));
    char* const end = putQuoted(out.data() + at, cp1251);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

char* putHex(char* o, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k, o += 2) std::memcpy(o, kHexDigits[p[k]].data(), 2);
    return o;
}

void appendHex(std::string& out, const void* data, std::size_t size) {
    // Written into room made once.
    if (size == 0) return;
    const std::size_t at = out.size();
    out.resize(at + 2 * size);
    putHex(out.data() + at, data, size);
}

void appendHexWord(std::string& out, std::uint32_t v) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v, 16);
    out += "0x";
    out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

}  // namespace plat::host
