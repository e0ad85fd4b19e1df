// Validators of edit fields: a character filter checked while typing, a whole-text check on
// leaving the field or on OK, and an error report when the check fails.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "win/types.h"

namespace plat::win {

class Validator {
  public:
    virtual ~Validator() = default;
    // The whole text is acceptable (on OK or on leaving the field).
    virtual bool IsValid(std::string_view text) { return IsValidInput(text); }
    // A text being typed is acceptable so far (checked as the person types).
    virtual bool IsValidInput(std::string_view text) { return true; }
    // Reports a text that `IsValid` refused; `owner` is the edit's dialog.
    virtual void Error(HWND owner) {}
    // IsValid, and Error when it fails.
    bool Valid(std::string_view text, HWND owner);
};

// A set of Windows-1251 characters written as the platform writes one: single characters and
// ranges "a-z"; a '-' first or last stands for itself.
class CharSet {
  public:
    CharSet() = default;
    explicit CharSet(std::string_view pattern);
    bool has(char c) const { return bits_[static_cast<unsigned char>(c)]; }
    bool hasAll(std::string_view text) const;

  private:
    std::bitset<256> bits_;
};

// Accepts texts made only of the characters of a set.
class FilterValidator : public Validator {
  public:
    explicit FilterValidator(std::string_view charSet) : set_(charSet) {}
    bool IsValidInput(std::string_view text) override { return set_.hasAll(text); }
    // Reports through a message box owned by `owner`.
    void Error(HWND owner) override;

  protected:
    CharSet set_;
};

// Accepts whole numbers between min and max, both included.
class RangeValidator : public FilterValidator {
  public:
    RangeValidator(long min, long max);
    bool IsValid(std::string_view text) override;
    void Error(HWND owner) override;
    long GetMin() const { return min_; }
    long GetMax() const { return max_; }
    void SetMin(long v) { min_ = v; }
    void SetMax(long v) { max_ = v; }

  protected:
    long min_, max_;
};

}  // namespace plat::win
