// Catalogue 13, capacitors. Every element is one subtype of DrawKondensator; the subtypes are
// data: each one's own strokes in drawing order, the shared body it draws after them, and its
// hot points in the order that gives their running numbers. One routine draws a list.
#include "components/capacitors.h"

#include <array>
#include <cstdint>
#include <span>

#include "common/creator_engine.h"
#include "common/stroke_list.h"

namespace orvw2 {
namespace {

constexpr std::int32_t kMain = kLineMain;
constexpr std::int32_t kThin = kLineThin;
constexpr std::int32_t kDashed = kLineDashed;
constexpr std::int32_t kThick = kLineThick;

// The shared body a subtype draws after its own marks.
enum class Body : std::uint8_t { None, Baza, Dvuhsekc };

struct Drawing {
    Strokes strokes;
    Body body;
    Strokes hotPoints;
};

// ---- the shared bodies

constexpr Stroke kBaza[] = {seg(10, 0, 5.75, 0), seg(5.75, -4, 5.75, 4), seg(4.25, 4, 4.25, -4),
                            seg(4.25, 0, 0, 0)};

constexpr Stroke kDvuhsekc[] = {
    seg(11.5, 4.25, -11.5, 4.25),  // common plate
    seg(-11.5, 5.75, -3.5, 5.75),  // left upper plate
    seg(-7.5, 5.75, -7.5, 10),     // left lead
    seg(7.5, 10, 7.5, 5.75),       // right lead
    seg(11.5, 5.75, 3.5, 5.75),    // right upper plate
    seg(0, 4.25, 0, 0),            // common lead
};

// ---- the subtypes' own strokes

constexpr Stroke kPolarised[] = {seg(2, 2, 2, 4), seg(1, 3, 3, 3)};

// clang-format off
constexpr Stroke kPolarElectrolytic[] = {
    seg(6.5, 0, 10, 0),  seg(6.5, -4, 6.5, 4),                     // lead, right plate
    seg(5, 4, 5, -4),    seg(5, -4, 3.5, -4),  seg(3.5, -4, 3.5, 4),  // hollow left plate
    seg(5, 4, 3.5, 4),   seg(1, 4, 1, 2),      seg(2, 3, 0, 3),       // plus sign
    seg(3.5, 0, 0, 0),
};
// clang-format on

// clang-format off
constexpr Stroke kNonPolarElectrolytic[] = {
    seg(7.25, 0, 10, 0),
    seg(7.25, -4, 7.25, 4), seg(7.25, 4, 5.75, 4), seg(5.75, 4, 5.75, -4), seg(5.75, -4, 7.25, -4),
    seg(4.25, -4, 4.25, 4), seg(4.25, 4, 2.75, 4), seg(2.75, 4, 2.75, -4), seg(2.75, -4, 4.25, -4),
    seg(2.75, 0, 0, 0),
};
// clang-format on

constexpr Stroke kTrimmer[] = {seg(-0.25, -4, 9.25, 5), seg(7.84, 6.41, 10.66, 3.59)};

constexpr Stroke kVariable[] = {seg(-0.25, -4, 9.25, 5), seg(6.57, 3.45, 9.25, 5),
                                seg(9.25, 5, 7.7, 2.32)};

// clang-format off
constexpr Stroke kFeedThrough[] = {
    seg(5, -5, 5, -1.5),
    arcByPoint(5, -7.58, 6.08, 1, -3, 9, -3, -1, kMain),  // the curved plate
    seg(10, 0, 0, 0),                                     // straight plate and through line
};
// clang-format on

constexpr Stroke kVaricond[] = {textLine(-2, -9, 0, 3.5, 1.0, "U", 0), seg(-2.25, -4, 0.25, -4),
                                seg(0.25, -4, 9.25, 5)};

constexpr Stroke kBroadband[] = {
    seg(0, 10, 2.75, 10),  seg(2.75, 10, 5, 5.75), seg(5, 5.75, 7.25, 10), seg(7.25, 10, 10, 10),
    seg(9, 5.75, 1, 5.75), seg(1, 4.25, 9, 4.25),  // the plates
    seg(10, 0, 7.25, 0),   seg(7.25, 0, 5, 4.25),  seg(5, 4.25, 2.75, 0),  seg(2.75, 0, 0, 0),
};

// clang-format off
constexpr Stroke kSupport[] = {
    seg(-7, -9, -4, -6), seg(-4, -6, 4, -6),     seg(4, -6, 1, -9), seg(-3, -9, 0, -6),  // body
    seg(-4, -4.5, 4, -4.5), seg(0, -4.5, 0, 0),
};
// clang-format on

constexpr Stroke kOuterElectrode[] = {seg(8.35, 5.5, 5.75, 4), seg(5.75, -4, 8.35, -5.5)};

constexpr Stroke kNoiseSuppression[] = {
    seg(5, 5, 5, 1.5),   seg(9, 1.5, 1, 1.5), seg(1, -1.5, 9, -1.5),
    seg(5, -5, 5, -1.5), seg(5, 0, 0, 0),
};

// clang-format off
constexpr Stroke kShielded[] = {
    seg(15, 0, 8.25, 0),
    seg(8.25, 4, 8.25, -4),          seg(6.75, -4, 6.75, 4),
    seg(1.5, 6, 13.5, 6, kDashed),   seg(13.5, 6, 13.5, -6, kDashed),
    seg(13.5, -6, 1.5, -6, kDashed), seg(1.5, -6, 1.5, 6, kDashed),
    seg(6.75, 0, 0, 0),
};
// clang-format on

// clang-format off
constexpr Stroke kSeriesResistor[] = {
    seg(0, 0, 5, 0),
    seg(5, -2, 5, 2),     seg(5, 2, 15, 2),   seg(15, 2, 15, -2), seg(15, -2, 5, -2),  // resistor
    seg(5, 3.5, 15, 3.5), seg(10, 3.5, 10, 10),
};
// clang-format on

constexpr Stroke kDifferential[] = {seg(-3.5, 1, 5.5, 9.5), seg(5.5, 9.5, 2.82, 7.95),
                                    seg(5.5, 9.5, 3.95, 6.82)};

// clang-format off
constexpr Stroke kTwoStator[] = {
    seg(0, 0, 6, 0),        seg(6, 0, 14, 0, kThick),                           // rotor
    seg(5, 5, 14, 5),       seg(10, 5, 10, 10),                                 // upper stator
    seg(6, -5, 14, -5),     seg(10, -5, 10, -10),                               // lower stator
    seg(6, -4, 14, 4),      seg(14, 4, 11.32, 2.45), seg(14, 4, 12.45, 1.32),  // arrow
};
// clang-format on

// clang-format off
constexpr Stroke kPhaseShifter[] = {
    seg(0, 0, 7, 0),       seg(7, 4, 7, -4),         // left
    seg(23, 0, 30, 0),     seg(23, 4, 23, -4),       // right
    seg(15, 8, 15, 15),    seg(11, 8, 19, 8),        // upper
    seg(15, -8, 15, -15),  seg(11, -8, 19, -8),      // lower
    seg(15, 6.5, 15, 0),   seg(15, 0, 30, -15),      // rotor stroke and lead
    junction(15, 0),
    arcByAngle(15, 0, 6.5, 52, 128, 1, kMain),       // rotor plate
    arcByAngle(15, 0, 4, 30, 210, 1, kThin),         // turning arrow
    seg(18.464, 2, 16, 3, kThin), seg(18.464, 2, 17, 4.5, kThin),
};
// clang-format on

constexpr Stroke kPolaritySign[] = {seg(-1, 0, 1, 0), seg(0, 1, 0, -1)};

// ---- hot points

constexpr Stroke kTwoLeads[] = {hotPoint(0, 0), hotPoint(10, 0)};
constexpr Stroke kBroadbandPins[] = {hotPoint(0, 0), hotPoint(10, 0), hotPoint(0, 10),
                                     hotPoint(10, 10)};
constexpr Stroke kOnePin[] = {hotPoint(0, 0)};
constexpr Stroke kTwoSectionPins[] = {hotPoint(0, 0), hotPoint(-7.5, 10), hotPoint(7.5, 10)};
constexpr Stroke kNoiseSuppressionPins[] = {hotPoint(0, 0), hotPoint(5, 5), hotPoint(5, -5)};
constexpr Stroke kShieldedPins[] = {hotPoint(0, 0), hotPoint(15, 0)};
constexpr Stroke kSeriesResistorPins[] = {hotPoint(0, 0), hotPoint(10, 10)};
constexpr Stroke kTwoStatorPins[] = {hotPoint(0, 0), hotPoint(10, 10), hotPoint(10, -10)};
constexpr Stroke kPhaseShifterPins[] = {hotPoint(0, 0), hotPoint(15, 15), hotPoint(15, -15),
                                        hotPoint(30, 0), hotPoint(30, -15)};
constexpr Stroke kPolaritySignPoint[] = {hotPoint(0, 0, kHotReference)};

// ---- the subtypes

// clang-format off
constexpr std::array<Drawing, kKondensatorSubtypes> kDrawings = {{
    {{}, Body::Baza, kTwoLeads},                                  // 0 plain
    {kPolarised, Body::Baza, kTwoLeads},                          // 1 polarised
    {kPolarElectrolytic, Body::None, kTwoLeads},                  // 2 polar electrolytic
    {kNonPolarElectrolytic, Body::None, kTwoLeads},               // 3 non-polar electrolytic
    {kTrimmer, Body::Baza, kTwoLeads},                            // 4 trimmer
    {kVariable, Body::Baza, kTwoLeads},                           // 5 variable
    {kFeedThrough, Body::None, kTwoLeads},                        // 6 feed-through
    {kVaricond, Body::Baza, kTwoLeads},                           // 7 varicond
    {kBroadband, Body::None, kBroadbandPins},                     // 8 broadband
    {kSupport, Body::None, kOnePin},                              // 9 support
    {{}, Body::Dvuhsekc, kTwoSectionPins},                        // 10 two-section
    {kOuterElectrode, Body::Baza, kTwoLeads},                     // 11 outer electrode marked
    {kNoiseSuppression, Body::None, kNoiseSuppressionPins},       // 12 noise suppression
    {kShielded, Body::None, kShieldedPins},                       // 13 shielded
    {kSeriesResistor, Body::None, kSeriesResistorPins},           // 14 series own resistor
    {kDifferential, Body::Dvuhsekc, kTwoSectionPins},             // 15 differential
    {kTwoStator, Body::None, kTwoStatorPins},                     // 16 two-stator
    {kPhaseShifter, Body::None, kPhaseShifterPins},               // 17 capacitive phase shifter
    {kPolaritySign, Body::None, kPolaritySignPoint},              // 18 polarity sign
}};
// clang-format on

// The drawing function of the creator rows: the capacitors take only the subtype.
void drawCapacitor(std::int32_t subtype, std::uint32_t, const char*) {
    DrawKondensator(static_cast<std::uint32_t>(subtype));
}

constexpr CreatorRow row(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawCapacitor,
            .call = {.subtype = subtype}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    row(1301, 0, 0x1),         // plain
    row(1302, 2, 0x1),         // polar electrolytic
    row(1303, 1, 0x0),         // polarised
    row(1304, 3, 0x0),         // non-polar electrolytic
    row(1305, 5, 0x0),         // variable
    row(1306, 4, 0x0),         // trimmer
    row(1307, 7, 0x0),         // varicond
    row(1308, 10, 0x200),      // two-section, drawn upwards
    row(1309, 11, 0x0),        // outer electrode marked
    row(1310, 8, 0x0),         // broadband
    row(1311, 13, 0x0),        // shielded
    row(1312, 12, 0x0),        // noise suppression
    row(1313, 6, 0x0),         // feed-through
    row(1314, 9, 0x400),       // support, drawn downwards
    row(1315, 14, 0x0),        // with series own resistor
    row(1316, 15, 0x200),      // differential, drawn upwards
    row(1317, 16, 0x0),        // two-stator
    row(1318, 17, 0x0),        // capacitive phase shifter
    row(1319, 18, 0x19A1F5),   // polarity sign: among others no terminal (0x8000)
};
// clang-format on

}  // namespace

void DrawKondensatorBaza() {
    DrawStrokes(kBaza);
}

void DrawKondensatorDvuhsekc() {
    DrawStrokes(kDvuhsekc);
}

void DrawKondensator(std::uint32_t subtype) {
    if (subtype >= kDrawings.size()) return;
    const Drawing& d = kDrawings[subtype];
    DrawStrokes(d.strokes);
    switch (d.body) {
        case Body::None:
            break;
        case Body::Baza:
            DrawKondensatorBaza();
            break;
        case Body::Dvuhsekc:
            DrawKondensatorDvuhsekc();
            break;
    }
    DrawStrokes(d.hotPoints);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
