// Texts in fixed-size char fields of records. A field read from a file or a stored record may
// be full to its last byte with no terminating zero, so every look at it stays within the
// field's size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace orvw {

// The text of a field: its bytes up to the first zero or the end of the field.
inline std::string_view fieldText(const char* field, std::size_t size) {
    return {field, strnlen(field, size)};
}

template <std::size_t N>
std::string_view fieldText(const char (&field)[N]) {
    return fieldText(field, N);
}

// Exact, case-sensitive comparison of a field with a text.
template <std::size_t N>
bool fieldEquals(const char (&field)[N], std::string_view text) {
    return fieldText(field) == text;
}

// Puts `text` into a field: at most N - 1 bytes (and never more than `maxChars`), the rest of
// the field zero, so the field always ends with a zero.
template <std::size_t N>
void setFieldText(char (&field)[N], std::string_view text, std::size_t maxChars = N - 1) {
    const std::size_t n = std::min({text.size(), N - 1, maxChars});
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), n);
}

}  // namespace orvw
