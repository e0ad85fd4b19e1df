// The window model's virtual clock: milliseconds since the model started or was reset. Nothing
// waits for real time; the clock moves only as the timers move it (win/timer.h, `advance`), and
// the message queue stamps each message with it.
#pragma once

#include <cstdint>

namespace plat::win {

std::uint64_t now();
// For the timers: the clock stands at `ms` from now on (0 when the model is reset).
void setClock(std::uint64_t ms);

}  // namespace plat::win
