/*
 * Checks what is typed into number fields and words the error when a bound is broken. Both
 * validators keep a shortened copy of the quantity's name; Error puts it with the bounds into a
 * string-table format and shows the result through ORV_MessageOrv. SetMaxRange moves the upper
 * bound of a whole-number validator afterwards, so a later message shows the new bound.
 */
#include "dialogs/validators_orv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "dialogs/dialog_baza.h"
#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/orvw2_strings.h"

namespace orvw {

namespace {

// A null name becomes an empty one, so name_.c_str() can be passed to the formatter.
std::string keptName(const char* name) {
    std::string n = name ? name : "";
    if (n.size() > kValidatorNameChars) n.resize(kValidatorNameChars);
    return n;
}

// printf-style formatting of a string-table text.
template <class... Args>
std::string formatMessage(int id, Args... args) {
    std::string format = orvw2String(id);
    // The first call measures and the second writes, with one byte more for the terminating zero.
    // If measuring fails, the raw format is returned.
    int n = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (n < 0) return format;
    std::vector<char> out(static_cast<std::size_t>(n) + 1);
    std::snprintf(out.data(), out.size(), format.c_str(), args...);
    return std::string(out.data(), static_cast<std::size_t>(n));
}

}  // namespace

TRangeValidatorOrv::TRangeValidatorOrv(std::int32_t min, std::int32_t max, const char* name)
    : RangeValidator(min, max), name_(keptName(name)) {}

void TRangeValidatorOrv::Error(plat::win::HWND) {
    std::string text = formatMessage(orvw2::kErrRangeInt, name_.c_str(), static_cast<int>(GetMin()),
                                     static_cast<int>(GetMax()));
    ORV_MessageOrv(text.c_str(), 1);
}

TFilterValidatorOrv::TFilterValidatorOrv(double min, double max, const char* charSet,
                                         const char* name)
    : FilterValidator(charSet ? charSet : ""), min_(min), max_(max), name_(keptName(name)) {}

bool TFilterValidatorOrv::IsValid(std::string_view text) {
    if (!set_.hasAll(text)) return false;
    // As the C conversion reads it: a text that is no number counts as 0.
    std::string zeroTerminated(text);
    // An empty field thus passes when 0 lies within the bounds: it does for -1 to 5, but not for 1
    // to 5.
    double v = std::strtod(zeroTerminated.c_str(), nullptr);
    return min_ <= v && v <= max_;
}

void TFilterValidatorOrv::Error(plat::win::HWND) {
    std::string text = formatMessage(orvw2::kErrRangeReal, name_.c_str(), min_, max_);
    ORV_MessageOrv(text.c_str(), 1);
}

void SetMaxRange(TRangeValidatorOrv* validator, double max) {
    // NaN would slip through both comparisons below and has no integer value to convert to.
    if (!validator || std::isnan(max)) return;
    // Truncation towards zero, kept within the bound's type.
    constexpr double lo = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // 12.9 gives 12, -12.9 gives -12, and 3e9 ends at 2147483647.
    double t = std::trunc(max);
    if (t < lo) t = lo;
    if (t > hi) t = hi;
    validator->SetMax(static_cast<long>(t));
}

}  // namespace orvw
