// Repair of a settings block read from the registry. The registry is outside input: a value
// of the right size may still hold numbers no settings page would accept or texts without
// their terminating zero. After clampSettings every number lies in the range its page
// enforces, every flag is 0 or 1 and every text ends inside its field, so no later use can
// divide by zero, index out of range or read past a field.
#pragma once

#include <cstdint>

#include "par_data_orvw.h"

namespace orvw {

void clampSettings(ParDataOrvw& data);

// parGlobalOrvw: 1 keeps the settings per user; anything else is taken as 0, all users.
std::uint32_t clampParGlobal(std::uint32_t value);

// Clamps a window position to the primary screen: a negative coordinate becomes 0, one beyond
// the screen's size minus 5 becomes the size minus 20. Either pointer may be null.
void clampToScreen(std::int32_t* x, std::int32_t* y);

}  // namespace orvw
