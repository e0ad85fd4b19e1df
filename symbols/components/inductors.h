// Catalogue 22, inductive elements: elements 2201 to 2208, all drawn by DrawInduktivn. Five have
// no dialog; the inductance coil 2204 and the coaxial choke 2205 keep the kind of core chosen in
// chooser 10300; the three-phase choke 2207 keeps the distance between its terminals typed in
// parameter dialog 10302.
#pragma once

#include <cstdint>

namespace orvw2 {

// Subtypes of DrawInduktivn run from 0 to kInduktivnSubtypes - 1.
inline constexpr std::uint32_t kInduktivnSubtypes = 8;

// The distance between the three-phase choke's terminals that its dialog lets through, in mm.
inline constexpr double kInduktivnPitchMin = 4.0, kInduktivnPitchMax = 30.0;

// Draws inductive element `subtype` into the open host object in the symbol's frame and adds its
// hot points in order. `variant` is read by subtypes 3 and 4 (1 a solid core, any other value a
// dashed one), `pitch` by subtype 6 (the distance between its terminals). A subtype out of range
// draws nothing and adds no hot point.
void DrawInduktivn(std::uint32_t subtype, std::int32_t variant, double pitch);

// The horizontal winding: four half-turns bulging upwards between x = 2 and 18 with the leads
// to x = 0 and 20. Adds no hot point.
void DrawVitkiInduktivn();

}  // namespace orvw2
