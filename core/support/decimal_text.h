// Decimal numbers kept as text in records ("2.00"): read as the C library's text-to-double
// conversion does, independent of the process locale; text that is not a number reads as 0.
#pragma once

#include <cstddef>

namespace orvw {

// The number at the start of the first `size` bytes of `text` (up to a zero byte): leading
// blanks are skipped, a sign may come first; 0 when no number starts there.
double decimalValue(const char* text, std::size_t size);

template <std::size_t N>
double decimalValue(const char (&field)[N]) {
    return decimalValue(field, N);
}

}  // namespace orvw
