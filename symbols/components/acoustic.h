// Catalogue 12, acoustic devices: the devices proper (1201 to 1214: telephones, microphones,
// loudspeakers, the bell, sirens, buzzers, horns...), drawn by DrawAkustPribor, and the marks of
// their functions (1215 to 1229), small marks drawn by DrawFunkcAkustPribor that the user places
// on a device. The bell keeps the button pressed in chooser 10000; every mark keeps the button
// of chooser 10001, which puts the symbol's reference point on the device's base point (the
// mark drawn displaced from it) or on the mark itself.
#pragma once

#include <cstdint>

namespace orvw2 {

// Subtypes of DrawAkustPribor run from 0 to kAkustSubtypes - 1, of DrawFunkcAkustPribor from 0
// to kFunkcAkustSubtypes - 1.
inline constexpr std::uint32_t kAkustSubtypes = 17;
inline constexpr std::uint32_t kFunkcAkustSubtypes = 15;

// Draws acoustic device `subtype` into the open host object in the symbol's frame and adds its
// hot points in order; a subtype out of range draws nothing and adds no hot point.
void DrawAkustPribor(std::uint32_t subtype);

// Draws the function mark `subtype` displaced by (dx, dy) (the capacitor and carbon transducers,
// 12 and 13, by dy alone) and adds the reference point (0, 0) of type 3, where the offset does
// not move it; a subtype out of range adds only that point.
void DrawFunkcAkustPribor(std::uint32_t subtype, double dx, double dy);

}  // namespace orvw2
