// The expected drawings of elements 3817 to 3831 (tests/data/svyaz/wired2): each case's name
// and the drawing call behind it.
#pragma once

#include <vector>

#include "tests/symbols/drawing_data.h"

namespace wired2test {

inline constexpr const char* kCatalogue = "svyaz/wired2";

std::vector<drawingdata::Case> wired2Cases();

}  // namespace wired2test
