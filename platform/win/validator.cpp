/*
 * Checks edit texts and reports refusals in a message box. Valid drives the virtual pair IsValid
 * and Error; the filter tests characters against a bit set, and the range check builds on it
 * before parsing the number.
 */
#include "win/validator.h"

#include <charconv>
#include <cstdio>

#include "win/msgbox.h"

namespace plat::win {

bool Validator::Valid(std::string_view text, HWND owner) {
    if (IsValid(text)) return true;
    Error(owner);
    return false;
}

CharSet::CharSet(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        auto c = static_cast<unsigned char>(pattern[i]);
        // In "0-9+-" the first three characters form a range, while the final '-' has nothing
        // after it and is taken literally.
        bool range = i + 2 < pattern.size() && pattern[i + 1] == '-';
        if (range) {
            auto to = static_cast<unsigned char>(pattern[i + 2]);
            // The wider counter lets a range end at 255 without wrapping round.
            for (unsigned x = c; x <= to; ++x) bits_.set(x);
            i += 2;
        } else {
            bits_.set(c);
        }
    }
}

bool CharSet::hasAll(std::string_view text) const {
    for (char c : text)
        if (!has(c)) return false;
    return true;
}

void FilterValidator::Error(HWND owner) {
    MessageBox(owner, "Invalid character in input", "Validator", MB_OK | MB_ICONEXCLAMATION);
}

RangeValidator::RangeValidator(long min, long max)
    : FilterValidator(min < 0 ? "0-9+-" : "0-9+"), min_(min), max_(max) {}

bool RangeValidator::IsValid(std::string_view text) {
    if (!FilterValidator::IsValid(text) || text.empty()) return false;
    // std::from_chars does not accept a leading plus.
    if (text.front() == '+') text.remove_prefix(1);
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Refuses overflow, a lone sign and leftovers such as the '+' in "12+".
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    return v >= min_ && v <= max_;
}

void RangeValidator::Error(HWND owner) {
    char text[96];
    std::snprintf(text, sizeof text, "Value is not in the range %ld to %ld.", min_, max_);
    MessageBox(owner, text, "Validator", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace plat::win
