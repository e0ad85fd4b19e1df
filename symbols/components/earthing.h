// Catalogue 15, body, earthing and connections: elements 1501 to 1521, drawn by DrawSoedinenie
// except the junction dot 1519 (DrawUzelSoedinenia). Seven elements run a variant chooser,
// four a parameter dialog for a number written beside or inside the mark.
#pragma once

#include <cstdint>

namespace orvw2 {

inline constexpr std::uint32_t kSoedinenieSubtypes = 30;

// Draws mark `subtype` into the open host object in the symbol's frame and adds its hot
// points; subtypes 12, 13 and 19 write `text` (a count) beside the mark, 28 and 29 fit it (a
// cable number) into a circle or an oval. A subtype past the last draws nothing.
void DrawSoedinenie(std::uint32_t subtype, const char* text);

// The earthing mark: three lines narrowing downwards, from y = -5 to y = -7.
void DrawZazemlenie();

// The junction dot at the origin and its reference point.
void DrawUzelSoedinenia();

}  // namespace orvw2
