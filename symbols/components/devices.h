// Catalogue 11, devices and functional groups: elements 1101 to 1126 are boxes with a function
// sign, drawn by DrawUstroistvo (1101 by the entry library between two corners from the variant
// its creator stores); elements 1127 to 1131 are the loose function qualifiers of
// DrawFunkcUstroistvo.
#pragma once

#include <cstdint>

namespace orvw2 {

// The subtypes of DrawUstroistvo with a function sign: 0 to kUstroistvoSubtypes - 1.
inline constexpr std::int32_t kUstroistvoSubtypes = 92;

// Draws device `subtype` into the open host object in the symbol's frame: the box, 12 mm wide
// (30 when `wide`), with the diagonal and its arrow head when `diagonal`, its four numbered
// points without terminals, and the function sign of the subtype. Any other subtype draws the
// box and its points only.
void DrawUstroistvo(std::int32_t subtype, bool diagonal, bool wide);

// Draws qualifier `subtype` (1 to 29) about the origin and, for every subtype, its reference
// point there.
void DrawFunkcUstroistvo(std::int32_t subtype);

// The parts without hot points.
void DrawVolnaUstr(double top, std::int32_t n);  // n sine waves, 2.5 mm apart from `top` down
void DrawImpulsUstr(double x, double y);         // a rectangular pulse from (x, y)
void DrawStrelkaRegul();                         // the slanted arrow of adjustment
void DrawTreugolnikUsil();                       // the amplifier's triangle over the box's height
void DrawUpravlenieUsil(double y);               // the control lines below an amplifier
void DrawKorrekciyaUstr(bool both);              // the correction steps of an equaliser
void DrawStrelkaVverh();                         // an arrow upwards at x = 6
void DrawGolovkaZapisi();                        // the recording head
void DrawOgranichitel();                         // the limiting characteristic
void DrawFunkcKorrekc(bool arrow);               // the correction step of a qualifier
void DrawFunkcImpuls(double x);                  // a pulse about x on the axis
void DrawFunkcPolosy();                          // the frequency axis with two bands

// Writes `text` (for an empty text the host's special sign 60) as a host paragraph at (x, y) in
// the designation text style of height 3.5 (`small`) or 5, followed by `index` as a lower index
// when it is not empty. Draws nothing when the host refuses the style.
void DrawTextIndeks(double x, double y, const char* text, const char* index, bool small);

// Writes the host's special sign 54 followed by "t" (a delta t) at (x, y), height 3.5.
void DrawTextDeltaT(double x, double y);

}  // namespace orvw2
