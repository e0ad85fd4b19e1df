#include "support/decimal_text.h"

#include <charconv>
#include <cstring>

namespace orvw {

double decimalValue(const char* text, std::size_t size) {
    const char* p = text;
    const char* end = text + strnlen(text, size);
    while (p != end &&
           (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v'))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // from_chars takes no sign of its own here, so "+-1" stays no number, as strtod has it.
    if (p == end || *p == '+' || *p == '-') return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) return 0.0;
    if (result.ec == std::errc::result_out_of_range) return 0.0;
    return negative ? -value : value;
}

}  // namespace orvw
