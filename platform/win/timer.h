// Timers on a virtual clock.
//
// Nothing here waits for real time: the clock moves only when the host (at its loop, or while
// one of its processes waits for the person) or a test calls `advance`. Each due timer is
// delivered as a WM_TIMER through the message queue, in the order the timers fall due, and the
// queue is pumped after each one, so a handler that kills or sets timers affects the rest of the
// same advance as it would on the real clock.
#pragma once

#include <cstdint>
#include <optional>

#include "win/clock.h"
#include "win/types.h"

namespace plat::win {

// Shorter periods are raised to this, as the platform does.
inline constexpr UINT USER_TIMER_MINIMUM = 10;

// Starts or restarts timer `id` of the window; answers `id`, or 0 for a dead window.
std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, UINT elapseMs);
bool KillTimer(HWND hwnd, std::uintptr_t id);
bool hasTimer(HWND hwnd, std::uintptr_t id);
// A window's destruction stops its timers.

// The clock is win/clock.h's.
// Moves the clock forward by `ms`, firing every timer that falls due on the way; answers the
// number of WM_TIMER messages delivered.
int advance(std::uint64_t ms);
// The clock time at which the next timer falls due; nullopt when no timer is set.
std::optional<std::uint64_t> nextDue();
// Drops every timer and sets the clock back to 0.
void resetTimers();

}  // namespace plat::win
