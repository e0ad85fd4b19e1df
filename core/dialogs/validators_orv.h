// Number validators of the library's edit fields. Their error messages name the quantity
// being entered and its bounds, and go through the library's message box.
#pragma once

#include <string>

#include "win/validator.h"

namespace orvw {

// The longest quantity name a validator keeps.
inline constexpr std::size_t kValidatorNameChars = 127;

// Whole numbers between min and max, both included.
class TRangeValidatorOrv : public plat::win::RangeValidator {
  public:
    TRangeValidatorOrv(std::int32_t min, std::int32_t max, const char* name);
    void Error(plat::win::HWND owner) override;
    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

// Decimal numbers made of the characters of a set, between min and max, both included.
class TFilterValidatorOrv : public plat::win::FilterValidator {
  public:
    TFilterValidatorOrv(double min, double max, const char* charSet, const char* name);
    bool IsValid(std::string_view text) override;
    void Error(plat::win::HWND owner) override;
    double GetMin() const { return min_; }
    double GetMax() const { return max_; }
    const std::string& name() const { return name_; }

  private:
    double min_, max_;
    std::string name_;
};

// Sets the validator's upper bound to `max` truncated towards zero.
void SetMaxRange(TRangeValidatorOrv* validator, double max);

}  // namespace orvw
