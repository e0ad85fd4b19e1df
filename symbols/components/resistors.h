// Catalogue 25, resistors: elements 2501 to 2521, all drawn by DrawRezistor. Fifteen have no
// dialog; 2502, 2503, 2507 and 2510 keep the picture button chosen in a variant chooser; 2513
// keeps a text of up to six characters typed in a parameter dialog and writes it beside the
// symbol.
#pragma once

#include <cstdint>

namespace orvw2 {

// Subtypes of DrawRezistor run from 0 to kRezistorSubtypes - 1.
inline constexpr std::int32_t kRezistorSubtypes = 14;

// Draws resistor `subtype` in `variant` into the open host object (the macro of the current
// symbol) in the symbol's frame and adds its hot points in order. Subtypes 0 to 9 are drawn on
// the body of DrawRezistorKorpus with its two leads as pins; 10 to 13 have bodies of their
// own. `text` is read by subtype 9 only (written beside its bent arrow; nothing for an empty
// text). A subtype out of range draws nothing and adds no hot point.
void DrawRezistor(std::int32_t subtype, std::uint32_t variant, const char* text);

// The body: a rectangle 10 by 4 mm from x = 5 to 15 on the x axis, leads to x = 0 and x = 20.
// Adds no hot point.
void DrawRezistorKorpus();

// The slider arrow down onto the top edge of the body at x = 10, its tip at (10, 2); when `taps`
// is not 0, also two taps down from the bottom edge at x = 7.5 and 12.5. Adds no hot point.
void DrawRezistorPolzunok(std::int32_t taps);

// Writes `text` at (x, y) as a host paragraph in the designation text style (height 3.5 unless
// given, width factor 1.0), followed by the host's sign item; also for an empty text. Draws
// nothing when the host refuses the style.
void DrawTextSoZnakom(double x, double y, const char* text, double height = 3.5);

}  // namespace orvw2
