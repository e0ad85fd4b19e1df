// The drawing cases of elements 3801 to 3816: each names its expected drawing in
// tests/data/svyaz/wired1 and the call behind it.
#pragma once

#include <vector>

#include "tests/symbols/drawing_data.h"

namespace svyaztest {

std::vector<drawingdata::Case> stationCases();
std::vector<drawingdata::Case> transmissionCases();
std::vector<drawingdata::Case> telephoneCases();
std::vector<drawingdata::Case> telegraphCases();
std::vector<drawingdata::Case> switchingCases();

}  // namespace svyaztest
