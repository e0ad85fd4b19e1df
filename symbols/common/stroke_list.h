// Drawings as data: a symbol's strokes in drawing order, each with the numbers of its host
// call, and one routine that draws a list. The families write their subtypes as such lists;
// a part with a rule of its own (a shared body, a text with a sign, the record's text) is a
// call stroke that runs a routine of the family.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "records.h"

namespace orvw2 {

// What a call stroke may use besides its own numbers: the drawing's variant and the text the
// creator took from the record.
struct DrawContext {
    std::uint32_t variant = 0;
    const char* text = "";
};

struct Stroke;
using StrokeCall = void (*)(const Stroke& stroke, const DrawContext& context);

enum class StrokeKind : std::uint8_t {
    Segment,   // LineSeg x1 y1 x2 y2, from the first point to the second
    Circle,    // Circle xc yc r
    ArcAngle,  // ArcByAngle xc yc r angle1 angle2, direction `dir`
    ArcPoint,  // ArcByPoint xc yc r x1 y1 x2 y2, direction `dir`
    Text,      // DrawTextLine x y angle height widthFactor, `text`, `lineFlags`
    Junction,  // UzelOrv x y
    HotPoint,  // HP_AddHotPoint x y, type `dir`
    Call,      // `call` with this stroke and the context
};

// One stroke; `v` holds the numbers in the order of the host call's arguments.
struct Stroke {
    StrokeKind kind = StrokeKind::Segment;
    std::array<double, 7> v{};
    std::int32_t dir = 0;
    std::int32_t style = 1;
    const char* text = nullptr;
    std::uint32_t lineFlags = 0;
    StrokeCall call = nullptr;
};

using Strokes = std::span<const Stroke>;

// Host line styles the families name.
inline constexpr std::int32_t kLineMain = 1, kLineThin = 2, kLineDashed = 4, kLineThick = 7;
// Hot point types: a numbered pin that receives a terminal, a numbered point without one, an
// unnumbered reference point.
using orvw::kHotNumbered;
using orvw::kHotPin;
using orvw::kHotReference;

constexpr Stroke seg(double x1, double y1, double x2, double y2, std::int32_t style = kLineMain) {
    return {StrokeKind::Segment, {x1, y1, x2, y2}, 0, style};
}
constexpr Stroke circle(double xc, double yc, double r, std::int32_t style = kLineMain) {
    return {StrokeKind::Circle, {xc, yc, r}, 0, style};
}
constexpr Stroke arcByAngle(double xc, double yc, double r, double a1, double a2, std::int32_t dir,
                            std::int32_t style = kLineMain) {
    return {StrokeKind::ArcAngle, {xc, yc, r, a1, a2}, dir, style};
}
constexpr Stroke arcByPoint(double xc, double yc, double r, double x1, double y1, double x2,
                            double y2, std::int32_t dir, std::int32_t style = kLineMain) {
    return {StrokeKind::ArcPoint, {xc, yc, r, x1, y1, x2, y2}, dir, style};
}
constexpr Stroke textLine(double x, double y, double angle, double height, double widthFactor,
                          const char* text, std::uint32_t lineFlags = 0) {
    return {StrokeKind::Text, {x, y, angle, height, widthFactor}, 0, kLineMain, text, lineFlags};
}
constexpr Stroke junction(double x, double y) {
    return {StrokeKind::Junction, {x, y}};
}
constexpr Stroke hotPoint(double x, double y, std::int32_t type = kHotPin) {
    return {StrokeKind::HotPoint, {x, y}, type};
}
constexpr Stroke callStroke(StrokeCall call, double x = 0, double y = 0,
                            const char* text = nullptr) {
    return {StrokeKind::Call, {x, y}, 0, kLineMain, text, 0, call};
}

// Draws the strokes in order into whatever host object is open and adds their hot points.
void DrawStrokes(Strokes strokes, const DrawContext& context = {});

}  // namespace orvw2
