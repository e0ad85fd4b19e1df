// Catalogue 24, measuring instruments: elements 2401 to 2409, all drawn by DrawPribor. The
// indicating, registering and integrating instruments (2401 to 2403) keep the letter
// designation typed in their parameter dialogs 11100 to 11102, each with its value history; the
// clock (2407) keeps the button pressed in chooser 11103; the rest have no dialog.
#pragma once

#include <cstdint>

namespace orvw2 {

// Subtypes of DrawPribor run from 0 to kPriborSubtypes - 1.
inline constexpr std::uint32_t kPriborSubtypes = 10;

// Draws measuring instrument `subtype` into the open host object in the symbol's frame and adds
// its hot points in order. `text` is the letter designation of subtypes 1, 2 and 4 (none for an
// empty or null text); the indicating instrument (1) narrows a designation longer than its
// 6 mm to fit, the boxes (2 and 4) centre it as it is. A subtype out of range draws nothing and
// adds no hot point.
void DrawPribor(std::uint32_t subtype, const char* text);

// Where the indicating instrument writes a designation that the host measures `length` mm long
// in the designation style (height 4, width factor 1), and with which width factor: centred on
// x = 10 when it fits into 6 mm, else from x = 7 narrowed to 6 mm. A length the host could not
// measure (0 or less) is written centred and not narrowed.
struct PriborTextFit {
    double x = 0;
    double widthFactor = 1.0;
};
PriborTextFit FitTextPribor(double length);

}  // namespace orvw2
