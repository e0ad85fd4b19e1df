// The defaults of the settings block: what a value of section ParOrvw takes when the registry
// has no value of its exact size.
#pragma once

#include "par_data_orvw.h"

namespace orvw {

// A block with every value at its default; fields without a default are zero. The default font
// name is the library's string kStrDefaultFont.
ParDataOrvw defaultSettings();

}  // namespace orvw
