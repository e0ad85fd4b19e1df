// Catalogue 23, motors. DrawDvigatel draws every element: the marks and the fixed machines are
// stroke lists, the three-phase motor, the winding, the stator and rotor circles and the brushes
// are computed from the size their creator takes from the record.
#include "components/motors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/record_rules.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

constexpr double kTextWidth = 1.0;
// Inner circles of the hollow and salient-pole rotors lie this much inside the outer one.
constexpr double kInnerRing = 1.5;
// The line style of a salient-pole rotor: thick dashed.
constexpr std::int32_t kThickDashed = 9;

constexpr Stroke kReference[] = {hotPoint(0, 0, kHotReference)};

// 2, direct-current motor: the left brush ends 4.07 from the centre, the right one 4.03.
// clang-format off
constexpr Stroke kDcMotor[] = {
    seg(20, 0, 16.5, 0),
    seg(14.03, 2, 16.5, 2), seg(16.5, 2, 16.5, -2), seg(16.5, -2, 14.03, -2),
    circle(10, 0, 4.5),
    seg(5.93, 2, 3.5, 2),   seg(3.5, 2, 3.5, -2),   seg(3.5, -2, 5.93, -2),
    seg(3.5, 0, 0, 0),
    hotPoint(0, 0), hotPoint(20, 0),
};
// 3, direct-current collector motor: triangular brushes touching the circle.
constexpr Stroke kCollectorMotor[] = {
    seg(20, 0, 17.5, 0),
    seg(14.5, 0, 17.5, 1.5), seg(17.5, 1.5, 17.5, -1.5), seg(17.5, -1.5, 14.5, 0),
    circle(10, 0, 4.5),
    seg(5.5, 0, 2.5, -1.5),  seg(2.5, -1.5, 2.5, 1.5),   seg(2.5, 1.5, 5.5, 0),
    seg(2.5, 0, 0, 0),
    hotPoint(0, 0), hotPoint(20, 0),
};
constexpr Stroke kStar[] = {
    seg(-1.73, 1, 0, 0), seg(0, 0, 1.73, 1), seg(0, -2, 0, 0), hotPoint(0, 0, kHotReference)};
constexpr Stroke kDelta[] = {
    seg(0, 2, 1.73, -1), seg(1.73, -1, -1.73, -1), seg(-1.73, -1, 0, 2),
    hotPoint(0, 0, kHotReference)};
constexpr Stroke kLinear[] = {
    textLine(-2, -1, 0, 4, kTextWidth, "M"), seg(5, -2.5, -5, -2.5),
    hotPoint(0, 0, kHotReference)};
constexpr Stroke kStepping[] = {
    textLine(-2, -1, 0, 4, kTextWidth, "M"),
    seg(-2, -3, -2, -2), seg(-2, -2, 2, -2), seg(2, -2, 2, -1),
    hotPoint(0, 0, kHotReference)};
constexpr Stroke kMagnet[] = {
    seg(-1.5, 0, -3, 0),     seg(-3, 0, -3, -3),      seg(-3, -3, 3, -3),   seg(3, -3, 3, 0),
    seg(3, 0, 1.5, 0),       seg(1.5, 0, 1.5, -1.5),  seg(1.5, -1.5, -1.5, -1.5),
    seg(-1.5, -1.5, -1.5, 0),
    hotPoint(0, 0, kHotReference)};
constexpr Stroke kAsynchronous[] = {
    circle(0, 0, 3.5), circle(0, 0, 6), hotPoint(0, 0, kHotReference)};
constexpr Stroke kManualGenerator[] = {
    circle(0, 0, 4.5),
    seg(4.437, 0.75, 7, 0.75), seg(4.437, -0.75, 7, -0.75), seg(7, 0.75, 7, -3), seg(7, -3, 10, -3),
    textLine(-1.5, -2, 0, 3.5, kTextWidth, "G"),
    hotPoint(0, 0, kHotReference)};
// clang-format on

// 0: the three leads `d` apart, the outer ones bent towards the machine circles, which keep
// their radii whatever the spacing.
void drawThreePhase(double d) {
    LineSeg(2 * d, 0, 2 * d, -7.5, kLineMain);
    LineSeg(2 * d, -7.5, d + 4.66, -11.64, kLineMain);
    LineSeg(d, 0, d, -9.5, kLineMain);
    LineSeg(d - 4.66, -11.64, 0, -7.5, kLineMain);
    LineSeg(0, -7.5, 0, 0, kLineMain);
    HP_AddHotPoint(0, 0, kHotPin, nullptr, 0, nullptr);
    HP_AddHotPoint(d, 0, kHotPin, nullptr, 0, nullptr);
    HP_AddHotPoint(2 * d, 0, kHotPin, nullptr, 0, nullptr);
    Circle(d, -15.5, 3.5, kLineMain);
    Circle(d, -15.5, 6, kLineMain);
}

// 1: `n` upper half circles of radius 2 end to end between two leads, n the whole part of the
// size (none for n of 0 or less).
void drawWinding(double size) {
    // Held within what a 32-bit count takes only so that its conversion is defined.
    const int n =
        std::isfinite(size) ? static_cast<int>(std::clamp(std::trunc(size), -1e9, 1e9)) : 0;
    LineSeg(0, 0, 4, 0, kLineMain);
    for (int i = 0; i < n; ++i) ArcByAngle(6 + 4.0 * i, 0, 2, 0, 180, 1, kLineMain);
    LineSeg(4 + 4.0 * n, 0, 8 + 4.0 * n, 0, kLineMain);
    HP_AddHotPoint(0, 0, kHotPin, nullptr, 0, nullptr);
    HP_AddHotPoint(8 + 4.0 * n, 0, kHotPin, nullptr, 0, nullptr);
}

// 9 to 14: stator and rotor circles of radius r about the origin.
void drawMachineCircle(std::int32_t subtype, double r) {
    switch (subtype) {
        case 9:   // stator
        case 10:  // rotor, general symbol
            Circle(0, 0, r, kLineMain);
            break;
        case 11:  // hollow non-magnetic rotor
            Circle(0, 0, r - kInnerRing, kLineMain);
            Circle(0, 0, r, kLineMain);
            break;
        case 12:  // salient poles
            Circle(0, 0, r, kThickDashed);
            break;
        case 13:  // salient poles with a concentrated winding
            Circle(0, 0, r - kInnerRing, kLineMain);
            Circle(0, 0, r, kThickDashed);
            break;
        case 14:  // external rotor with a short-circuited winding: the lower half inside
            ArcByAngle(0, 0, r - kInnerRing, 0, 180, -1, kLineMain);
            Circle(0, 0, r, kLineMain);
            break;
        default:
            break;
    }
    DrawStrokes(kReference);
}

// 17 and 18: a brush resting on a rotor of radius r about the origin.
void drawBrush(std::int32_t subtype, double r) {
    if (subtype == 17) {
        LineSeg(r, 0, r + 3, 1.5, kLineMain);
        LineSeg(r + 3, 1.5, r + 3, -1.5, kLineMain);
        LineSeg(r + 3, -1.5, r, 0, kLineMain);
    } else {
        // Where the lines y = 1 and y = -1 meet the rotor circle.
        const double x0 = r >= 1 ? std::sqrt(r * r - 1) : 0;
        LineSeg(x0, 1, r + 3, 1, kLineMain);
        LineSeg(r + 3, 1, r + 3, -1, kLineMain);
        LineSeg(r + 3, -1, x0, -1, kLineMain);
    }
    LineSeg(r + 3, 0, r + 5, 0, kLineMain);
    HP_AddHotPoint(0, 0, kHotReference, nullptr, 0, nullptr);
    HP_AddHotPoint(r + 5, 0, kHotPin, nullptr, 0, nullptr);
}

// ---- the creators

double recordNumber(const CreatorRow& row, const std::uint8_t* record) {
    return std::atof(RecordText(row, record, 0));
}

void drawThreePhaseMotor(const CreatorRow& row, const std::uint8_t* record) {
    DrawDvigatel(0, recordNumber(row, record));
}
void drawMotorWinding(const CreatorRow&, const std::uint8_t* record) {
    DrawDvigatel(1, static_cast<double>(RecordWord(record, 0)));
}
// The half circles are the chooser's binary word, which no text field bounds: a stored number
// beyond the last button is refused, as the winding's loop would otherwise run to four billion.
bool windingSafe(const CreatorRow&, const std::uint8_t* record) {
    return RecordWord(record, 0) <= static_cast<std::uint32_t>(kDvigatelMostHalfCircles);
}
void drawStator(const CreatorRow& row, const std::uint8_t* record) {
    DrawDvigatel(9, recordNumber(row, record) / 2);
}
// The rotor's kind: 9 + r0 + 2 r1 + ... + 5 r4 over its radio words, 10 general to 14 external
// for the one radio on (any other stored words give the subtype the sum makes).
void drawRotor(const CreatorRow& row, const std::uint8_t* record) {
    DrawDvigatel(WeightedRadios(record, 0, row.dialog->nRadio, 1, 9),
                 recordNumber(row, record) / 2);
}
// The brush's kind: 16 + r0 + 2 r1, 17 on a contact ring, 18 on a collector.
void drawBrushes(const CreatorRow& row, const std::uint8_t* record) {
    DrawDvigatel(WeightedRadios(record, 0, row.dialog->nRadio, 1, 16),
                 recordNumber(row, record) / 2);
}

constexpr DialogSpec kThreePhaseDialog = {
    .nEdit = 1,
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = 4,
                        .max = 30,
                        .nameId = kStrLeadSpacing,
                        .extra = 1,
                        .text = "10.00"}}},
};
constexpr DialogSpec kStatorDialog = {
    .nEdit = 1,
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = 4,
                        .max = 50,
                        .nameId = kStrStatorDiameter,
                        .extra = 1,
                        .text = "12.00"}}},
};
constexpr DialogSpec kRotorDialog = {
    .nRadio = 5,
    .nEdit = 1,
    .radio = {1, 0, 0, 0, 0},
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = 4,
                        .max = 50,
                        .nameId = kStrRotorDiameter,
                        .extra = 1,
                        .text = "9.00"}}},
};
constexpr DialogSpec kBrushDialog = {
    .nRadio = 2,
    .nEdit = 1,
    .radio = {1, 0},
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = 0,
                        .max = 50,
                        .nameId = kStrRotorDiameter,
                        .extra = 1,
                        .text = "9.00"}}},
};

void drawDvigatel(std::int32_t subtype, std::uint32_t, const char*) {
    DrawDvigatel(subtype, 0);
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawDvigatel,
            .call = {.subtype = subtype}};
}

constexpr CreatorRow parameter(std::int32_t id, std::int32_t dialogId, std::uint32_t recordSize,
                               const DialogSpec* dialog, CustomDraw custom, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = flags,
            .dialogId = dialogId,
            .recordSize = recordSize,
            .dialog = dialog,
            .custom = custom};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    parameter(2301, kDlgMotorThreePhase, 8, &kThreePhaseDialog, drawThreePhaseMotor, 0x402),
    plain(2302, 3, 0x0),                  // direct-current collector motor
    plain(2303, 2, 0x0),                  // direct-current motor
    {.id = 2304,                          // winding: the button is the number of half circles
     .form = CreatorForm::Chooser,
     .flags = 0x6,
     .dialogId = kDlgMotorWinding,
     .buttons = kDvigatelMostHalfCircles,
     .recordSize = 4,
     .custom = drawMotorWinding,
     .safe = windingSafe},
    parameter(2305, kDlgMotorRotor, 28, &kRotorDialog, drawRotor, 0x1A1A6),
    parameter(2306, kDlgMotorStator, 8, &kStatorDialog, drawStator, 0x181A6),
    plain(2307, 15, 0x181A0),             // asynchronous motor
    plain(2308, 16, 0x18000),             // generator with manual drive
    parameter(2309, kDlgMotorBrushes, 16, &kBrushDialog, drawBrushes, 0x2096),
    plain(2310, 4, 0x11A054),             // star connection mark
    plain(2311, 5, 0x11A054),             // delta connection mark
    plain(2312, 6, 0x11A414),             // linear motor mark
    plain(2313, 7, 0x11A414),             // stepping motor mark
    plain(2314, 8, 0x11A454),             // permanent magnet
};
// clang-format on

}  // namespace

void DrawDvigatel(std::int32_t subtype, double size) {
    switch (subtype) {
        case 0:
            return drawThreePhase(size);
        case 1:
            return drawWinding(size);
        case 2:
            return DrawStrokes(kDcMotor);
        case 3:
            return DrawStrokes(kCollectorMotor);
        case 4:
            return DrawStrokes(kStar);
        case 5:
            return DrawStrokes(kDelta);
        case 6:
            return DrawStrokes(kLinear);
        case 7:
            return DrawStrokes(kStepping);
        case 8:
            return DrawStrokes(kMagnet);
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
            return drawMachineCircle(subtype, size);
        case 15:
            return DrawStrokes(kAsynchronous);
        case 16:
            return DrawStrokes(kManualGenerator);
        case 17:
        case 18:
            return drawBrush(subtype, size);
        default:
            return;
    }
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
