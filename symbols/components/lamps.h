// Catalogue 20, lamps and electron-tube parts: elements 2001 to 2019. The lamps and bulbs
// (2001 to 2009) are drawn by DrawLampa, the electrodes that the user places inside a bulb
// (2010 to 2019) by DrawElektrodLampy. The vacuum bulb and its half (2004, 2005) keep their
// height, the kinescope (2007) its size, typed in parameter dialogs 11401 and 11400; the rest
// have no dialog.
#pragma once

#include <cstdint>

namespace orvw2 {

// Subtypes of DrawLampa run from 0 to kLampaSubtypes - 1, of DrawElektrodLampy from 0 to
// kElektrodSubtypes - 1.
inline constexpr std::uint32_t kLampaSubtypes = 9;
inline constexpr std::uint32_t kElektrodSubtypes = 10;

// The heights of a vacuum bulb and the sizes of a kinescope that their dialogs let through, mm.
inline constexpr double kBallonHeightMin = 10, kBallonHeightMax = 100;
inline constexpr double kKineskopSizeMin = 5, kKineskopSizeMax = 30;

// Draws lamp or bulb `subtype` into the open host object in the symbol's frame and adds its hot
// points in order. `size` is read by the vacuum bulb and its half (5, 6: the height, the bulb
// centred on the origin) and the kinescope (8). A subtype out of range draws nothing and adds
// no hot point.
void DrawLampa(std::uint32_t subtype, double size);

// Draws electrode `subtype` with its terminal at the origin, reaching into the bulb, and adds
// its hot points in order; a subtype out of range draws nothing and adds no hot point.
void DrawElektrodLampy(std::uint32_t subtype);

// The gas-filled bulb of the neon lamp and the starter: a circle of radius 5 about (7.5, 0) with
// the gas dot at (8.5, -3). Adds no hot point.
void DrawBallonGazovyi();

}  // namespace orvw2
