// Number and text forms shared by the recorder and the call log.
#include "host/format.h"

#include <charconv>
#include <cmath>

#include "text/text.h"

namespace plat::host {

namespace {

// From this size on a double holds too few decimals for rounding to the fourth to be exact,
// and the plain form would run to hundreds of digits: such numbers are written exactly.
constexpr double kLargestRounded = 1e11;

void appendNonFinite(std::string& out, double v) {
    out += std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
}

}  // namespace

void appendExact(std::string& out, double v) {
    if (!std::isfinite(v)) return appendNonFinite(out, v);
    if (v == 0) v = 0;  // no "-0"
    // The shortest form of a double is at most 24 characters long.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    if (res.ec != std::errc()) return appendNonFinite(out, std::nan(""));
    out.append(buf, res.ptr);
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
    static const char* hex = "0123456789abcdef";
    out += '"';
    for (unsigned char c : cp1251) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else if (c < 0x80) {
                    out += static_cast<char>(c);
                } else {
                    const char one = static_cast<char>(c);
                    out += text::toUtf8(std::string_view(&one, 1));
                }
        }
    }
    out += '"';
}

void appendHex(std::string& out, const void* data, std::size_t size) {
    static const char* hex = "0123456789abcdef";
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) {
        out += hex[p[k] >> 4];
        out += hex[p[k] & 15];
    }
}

void appendHexWord(std::string& out, std::uint32_t v) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v, 16);
    out += "0x";
    out.append(buf, res.ptr);
}

}  // namespace plat::host
