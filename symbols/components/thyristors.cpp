// Catalogue 32, thyristors. Every element is one subtype of DrawTiristor; the subtypes are data:
// each one's strokes and shared bodies in drawing order, then its hot points in the order that
// gives their running numbers.
#include "components/thyristors.h"

#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/diodes.h"

namespace orvw2 {
namespace {

// ---- the shared bodies

constexpr Stroke kBaza[] = {seg(0, 0, 10, 0), seg(7, 0, 3, 2), seg(3, 2, 3, -2), seg(3, -2, 7, 0),
                            seg(7, -2, 7, 2)};

// clang-format off
constexpr Stroke kSimm[] = {
    seg(0, 0, 3, 0),  seg(10, 0, 7, 0), seg(7, -4, 7, 4), seg(7, 4, 3, 2),
    seg(3, 2, 7, 0),  seg(3, 4, 3, -4), seg(3, -4, 7, -2), seg(7, -2, 3, 0),
};
// clang-format on
constexpr Stroke kSimmMiddleBar[] = {seg(5, 4, 5, -4)};
constexpr Stroke kSimmControl[] = {seg(0, -10, 0, -4.5), seg(0, -4.5, 3, -3)};
constexpr Stroke kFotoBar[] = {seg(5, -2, 5, 2)};

void drawBaza(const Stroke&, const DrawContext&) {
    DrawTiristorBaza();
}
void drawSimmWithControl(const Stroke&, const DrawContext&) {
    DrawTiristorSimm(1);
}
void drawSimmWithoutControl(const Stroke&, const DrawContext&) {
    DrawTiristorSimm(0);
}
void drawFoto(const Stroke&, const DrawContext&) {
    DrawTiristorFoto();
}
constexpr Stroke kBody = callStroke(drawBaza);

// ---- the subtypes: strokes, then hot points

constexpr Stroke kTwoLeads[] = {hotPoint(0, 0), hotPoint(10, 0)};
constexpr Stroke kCathodeControlPins[] = {hotPoint(0, 0), hotPoint(10, 0), hotPoint(10, -5)};
constexpr Stroke kAnodeControlPins[] = {hotPoint(0, 0), hotPoint(10, 0), hotPoint(0, -5)};
constexpr Stroke kSymmetricPins[] = {hotPoint(0, 0), hotPoint(10, 0), hotPoint(0, -10)};

constexpr Stroke kDiodeThyristor[] = {kBody, seg(5, -2, 5, 2)};
constexpr Stroke kReverseConducting[] = {kBody, seg(7, -2, 6, -2), seg(5, -2, 5, 2)};
constexpr Stroke kCathodeControl[] = {kBody, seg(10, -5, 10, -2.5), seg(10, -2.5, 7, -1)};
// The gate-turn-off mark comes before the control lead, after the body: the body's lead stays
// the first segment of every thyristor, which is where a housing fitted onto it takes its
// place and scale from.
constexpr Stroke kCathodeTurnOff[] = {kBody, seg(9, -4, 11, -4), seg(10, -5, 10, -2.5),
                                      seg(10, -2.5, 7, -1)};
constexpr Stroke kAnodeControl[] = {kBody, seg(0, -5, 0, -2.5), seg(0, -2.5, 3, -1)};
constexpr Stroke kAnodeTurnOff[] = {kBody, seg(-1, -4, 1, -4), seg(0, -5, 0, -2.5),
                                    seg(0, -2.5, 3, -1)};
constexpr Stroke kCathodeReverse[] = {kBody, seg(10, -5, 10, -2.5), seg(10, -2.5, 7, -1),
                                      seg(7, 2, 6, 2)};
constexpr Stroke kAnodeReverse[] = {kBody, seg(0, -5, 0, -2.5), seg(0, -2.5, 3, -1),
                                    seg(7, -2, 6, -2)};
constexpr Stroke kSymmetric[] = {callStroke(drawSimmWithControl)};
constexpr Stroke kSymmetricDiode[] = {callStroke(drawSimmWithoutControl)};
constexpr Stroke kPhoto[] = {kBody, callStroke(drawFoto)};

struct Drawing {
    Strokes strokes;
    Strokes hotPoints;
};

// clang-format off
constexpr std::array<Drawing, kTiristorSubtypes> kDrawings = {{
    {kDiodeThyristor, kTwoLeads},              // 0 diode thyristor
    {kReverseConducting, kTwoLeads},           // 1 diode thyristor, reverse conducting
    {kCathodeControl, kCathodeControlPins},    // 2 controlled by the cathode
    {kAnodeControl, kAnodeControlPins},        // 3 controlled by the anode
    {kCathodeTurnOff, kCathodeControlPins},    // 4 turned off by the cathode
    {kAnodeTurnOff, kAnodeControlPins},        // 5 turned off by the anode
    {kCathodeReverse, kCathodeControlPins},    // 6 reverse conducting, cathode control
    {kAnodeReverse, kAnodeControlPins},        // 7 reverse conducting, anode control
    {kSymmetric, kSymmetricPins},              // 8 symmetric
    {kSymmetricDiode, kTwoLeads},              // 9 symmetric diode thyristor
    {kPhoto, kTwoLeads},                       // 10 photothyristor
}};
// clang-format on

// ---- the creators

void drawTiristor(std::int32_t subtype, std::uint32_t, const char*) {
    DrawTiristor(subtype);
}

constexpr CreatorRow row(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawTiristor,
            .call = {.subtype = subtype}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    row(3201, 2, 0x1),    // controlled by the cathode
    row(3202, 4, 0x0),    // turned off by the cathode
    row(3203, 6, 0x0),    // reverse conducting, controlled by the cathode
    row(3204, 3, 0x0),    // controlled by the anode
    row(3205, 5, 0x0),    // turned off by the anode
    row(3206, 7, 0x0),    // reverse conducting, controlled by the anode
    row(3207, 8, 0x1),    // symmetric
    row(3208, 0, 0x0),    // diode thyristor
    row(3209, 1, 0x0),    // diode thyristor, reverse conducting
    row(3210, 9, 0x0),    // diode thyristor, symmetric
    row(3211, 10, 0x0),   // photothyristor
};
// clang-format on

}  // namespace

void DrawTiristorBaza() {
    DrawStrokes(kBaza);
}

void DrawTiristorSimm(std::uint32_t withControl) {
    DrawStrokes(kSimm);
    DrawStrokes(withControl ? Strokes(kSimmControl) : Strokes(kSimmMiddleBar));
}

void DrawTiristorFoto() {
    DrawFotodiodStrelki();
    DrawStrokes(kFotoBar);
}

void DrawTiristor(std::int32_t subtype) {
    if (subtype < 0 || subtype >= kTiristorSubtypes) return;
    const Drawing& d = kDrawings[static_cast<std::size_t>(subtype)];
    DrawStrokes(d.strokes);
    DrawStrokes(d.hotPoints);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
