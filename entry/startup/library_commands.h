// The commands the host hands the library through LIBRARYENTRY, after start-up.
#pragma once

#include <cstdint>

namespace orvw {

// Element ids are the commands 1101..5049.
inline constexpr std::uint32_t kFirstElementCommand = 1101;
inline constexpr std::uint32_t kLastElementCommand = 5049;

// Draws a new symbol of `elementId`, or edits the placed symbol the host names; the main
// library window is hidden meanwhile when it was visible.
void RunElementCommand(std::uint32_t elementId);
// Hands a command to the main library window (made when there is none), runs the host's loop
// for it and writes the settings back afterwards.
void RunWindowCommand(std::uint32_t command);

}  // namespace orvw
