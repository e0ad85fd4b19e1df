// Catalogue 30, diodes: elements 3001 to 3011, 3013 and 3014 (3012, the diode housing, lives with
// the other housings in housings.h). All but the diode module 3013 are fixed subtypes of DrawDiod
// without a record; the module takes its common output and its number of diodes from its dialog.
#pragma once

#include <cstdint>

namespace orvw2 {

// The subtypes of DrawDiod run from 0 to kDiodSubtypes - 1.
inline constexpr std::int32_t kDiodSubtypes = 12;
// The number of diodes of a module that its dialog takes.
inline constexpr std::int32_t kModulDiodMin = 2, kModulDiodMax = 50;

// Draws diode `subtype` into the open host object in the symbol's frame (anode lead at the
// origin, along the x axis) and adds its hot points; any other subtype draws nothing.
void DrawDiod(std::int32_t subtype);

// The diode module: n diodes between an input bus and a bar, each with its output lead to
// x = 10, with a common anode or a common cathode; its pins are the input and the outputs. All
// n diodes are drawn; below 1 only the input, the bus, the bar and the input pin.
void DrawModulDiod(std::uint32_t commonAnode, std::int32_t n);

// The shared bodies, without hot points.
void DrawDiodBaza(std::uint32_t withLead);
void DrawDiodDvunapr();
void DrawSvetodiodStrelki();
void DrawStabilitronDvustor();
void DrawFotodiodStrelki();
void DrawMostDiodny();

}  // namespace orvw2
