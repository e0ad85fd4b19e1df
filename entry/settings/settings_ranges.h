// The ranges of the numeric settings, as the settings pages accept them. Values read from the
// registry are brought into the same ranges, so that every later use may rely on them.
#pragma once

#include <cstdint>

namespace orvw {

struct IntRange {
    std::int32_t min, max;
};
struct RealRange {
    double min, max;
};

inline constexpr IntRange kButtonSizeRange{15, 35};       // every button size
inline constexpr IntRange kButtonsInRowRange{1, 40};      // buttons per row
inline constexpr IntRange kCursorOffsetRange{-200, 200};  // hot-point window offset
inline constexpr IntRange kFirstPlaceRange{0, 5};         // parKat.firstPlace
inline constexpr IntRange kNextPlaceRange{0, 2};          // parKat.nextPlace
inline constexpr IntRange kPlaceModeRange{0, 2};          // parParamWnd.placeMode
inline constexpr IntRange kDblClickModeRange{0, 2};       // parEditObozn.dblClickMode
inline constexpr IntRange kCursorDrawRange{0, 8};         // parDrawObozn.cursorDraw
inline constexpr IntRange kCursorPointRange{0, 2};        // parDrawObozn.cursorPoint
inline constexpr RealRange kScaleRange{0.01, 10.0};       // parDrawObozn.scale

// Element ids the user catalogue can hold: above 1100 and below 5050.
inline constexpr std::uint32_t kFirstElementId = 1101;
inline constexpr std::uint32_t kLastElementId = 5049;

}  // namespace orvw
