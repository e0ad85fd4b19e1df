// Catalogue 45, signalling and automation: the devices drawn as a 12 x 12 square with a function
// mark inside (4501 to 4508), the signalling posts (4509) and the function marks alone (4510 to
// 4513). The marks are shared sub-shapes drawn about a centre (x0, 0).
#pragma once

#include <cstdint>

namespace orvw2 {

// DrawSignal draws subtypes 1 to kSignalSubtypes, DrawFunkcSignal 1 to kFunkcSignalSubtypes.
inline constexpr std::uint32_t kSignalSubtypes = 31;
inline constexpr std::uint32_t kFunkcSignalSubtypes = 17;

// The device square (0, -6)-(12, 6) with the subtype's content, then its hot points (0, 0) and
// (12, 0). `text` (the temperature) is read by subtype 5 only; a subtype out of range draws the
// square and its hot points.
void DrawSignal(std::uint32_t subtype, const char* text);

// The signalling post, a 20 x 20 square: variant 1 the general symbol, 2 the manual post, 3 and
// above the automatic post; then its hot points (0, 0) and (20, 0).
void DrawPostSignal(std::int32_t variant);

// A function mark alone about the origin, then its reference hot point; any other subtype adds
// only the hot point.
void DrawFunkcSignal(std::uint32_t subtype);

// The marks, about (x0, 0).
void DrawZnakVkluchSignal(double x0, std::int32_t type);
void DrawZnakVyzovSignal(double x0);
void DrawZnakKontrolSignal(double x0, std::int32_t type);
void DrawZnakKontaktSignal(double x0, std::int32_t type);
void DrawZnakZashitaSignal(double x0);
void DrawZnakKodSignal(double x0);
void DrawZnakRazryvSignal(double x0);
void DrawZnakVibrSignal(double x0);
// The crossed circle of the optical devices, about (6, 0).
void DrawKrugKrestSignal();

}  // namespace orvw2
