// A size that a symbol takes from the decimal text of its record, within the range its dialog
// lets through: a stored record is outside input, and a size drives the drawing's extent.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvw2 {

// The text converted with the standard text-to-double conversion and brought into [min, max];
// a text that is no number (or converts to NaN) gives `min`.
inline double BoundedValue(const char* text, double min, double max) {
    const double v = text ? std::atof(text) : min;
    if (std::isnan(v)) return min;
    return std::clamp(v, min, max);
}

}  // namespace orvw2
