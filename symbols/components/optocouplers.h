// Catalogue 31, optocouplers: elements 3101 to 3114, all drawn by DrawOptron. Complete
// optocouplers (a light-emitting diode with a receiver to its right), their transmitting and
// receiving channels, the housing alone and the light-flux sign; choosers keep the direction of
// the diode, parameter dialogs the directions and the kind of the phototransistor.
#pragma once

#include <cstdint>

namespace orvw2 {

// Draws optocoupler `subtype` (-17 to 17; see the table in optocouplers.cpp) in `variant` into
// the open host object in the symbol's frame and adds its hot points in order: the anode (or
// collector) pin of each element first, so that their order follows the drawing direction. A
// subtype the table does not know draws nothing.
void DrawOptron(std::int32_t subtype, std::int32_t variant);

// The parts without hot points; `cathodeUp` is true only for the value 1.
// The light-emitting diode in its housing with the light arrows towards x = 15.
void DrawOptronIzluchatel(std::int32_t cathodeUp);
// The diode and a photoresistor at x = 15 in a housing of radius 7, 20 mm tall.
void DrawOptronRezistor(std::int32_t cathodeUp);
// The diode and a phototriac at x = 17 in a housing 19 mm long.
void DrawOptronSimistor(std::int32_t cathodeUp);
// The transmitting channel: the diode in a half housing with outgoing arrows.
void DrawOptronPeredatchik(std::int32_t cathodeUp);
// The receiving channel: incoming arrows and, by kind, the half housing alone (0), a photodiode
// with its cathode down (1) or up (2), a phototransistor without (3) or with its base (4), a
// phototriac (5) or a photoresistor (6).
void DrawOptronPriemnik(std::int32_t kind);

}  // namespace orvw2
