// Catalogue 33, transistors: elements 3301 to 3315 (3316, the transistor housing, lives with the
// other housings in housings.h). The bipolar, field-effect and unijunction transistors without a
// record; the others from a variant chooser or a parameter dialog of radio buttons (the
// multi-emitter transistor also with its number of emitters, the phototransistor with its base).
#pragma once

#include <cstdint>

namespace orvw2 {

// The subtypes of DrawTranzistor run from 0 to kTranzistorSubtypes - 1.
inline constexpr std::int32_t kTranzistorSubtypes = 22;
// The number of emitters of a multi-emitter transistor that its dialog takes.
inline constexpr std::int32_t kEmittersMin = 2, kEmittersMax = 8;

// Draws transistor `subtype` in the symbol's frame (base or gate lead ending at the origin,
// collector, drain and emitter leads at x = 10) and adds its hot points; from 22 on nothing is
// drawn. `side` -1 puts the emitter and its arrow on the lower lead, +1 on the upper one; a side
// of -10 or +10 draws the phototransistor without its base lead. `count` is the number of
// emitters of subtypes 20 and 21, all of them drawn.
void DrawTranzistor(std::int32_t subtype, std::int32_t side, std::int32_t count);

// The field-effect transistor with insulated gate, with its hot points.
void DrawTranzistorIzolZatvor(std::uint32_t twoGates, std::uint32_t channelN,
                              std::uint32_t depleted, std::uint32_t sourceToSubstrate);

// The field-effect transistor with Schottky gate, with its hot points.
void DrawTranzistorZatvorShotki(std::uint32_t twoGates, std::uint32_t channelN);

// The shared bodies, without hot points. `npn` 1 is N-P-N, 0 P-N-P.
void DrawTranzistorBipolyar(std::int32_t npn, std::int32_t side);
void DrawTranzistorDvuhbaz(std::int32_t npn, std::int32_t side);
void DrawTranzistorPolevoi();
void DrawTranzistorOdnoperehod();
// The bar and the collector of n emitters, and the n emitters; none for n of 0 or less.
void DrawTranzistorMnogoemit(std::int32_t npn, std::int32_t side, std::int32_t n);

}  // namespace orvw2
