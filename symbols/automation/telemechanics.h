// Catalogue 44, telemechanics: the devices (4401 to 4405) drawn by DrawTelemeh and the
// qualifying symbols (4406 to 4414) drawn by DrawFunkcTelemeh.
#pragma once

#include <cstdint>

namespace orvw2 {

// DrawTelemeh draws subtypes 0 to kTelemehSubtypes - 1, DrawFunkcTelemeh 0 to
// kFunkcTelemehSubtypes - 1.
inline constexpr std::uint32_t kTelemehSubtypes = 7;
inline constexpr std::uint32_t kFunkcTelemehSubtypes = 39;

// A device: first its hot point (0, 0), then the picture with its further hot points; any other
// subtype adds only the first hot point.
void DrawTelemeh(std::uint32_t subtype);

// A qualifying symbol about the origin, then its reference hot point (0, 0); a few subtypes add
// a further reference point before it. `text` is the number of controlled objects (drawn only
// when it reads as a non-zero integer) or the function letter (drawn as it stands); it may be
// null where the subtype draws no text. Any other subtype adds only the hot point.
void DrawFunkcTelemeh(std::uint32_t subtype, const char* text);

// The 12 x 12 box of the devices with its hot points (6, 6), (12, 0) and (6, -6).
void DrawKvadratTelemeh();
// The summation sign about (x0, 0), and the small one about the origin.
void DrawSummaTelemeh(double x0);
void DrawSummaMalTelemeh();
// `text` centred on x at (x, y) in a designation text style of `height`; nothing when the host
// gives no style.
void TextCentrTelemeh(double x, double y, double height, const char* text);

}  // namespace orvw2
