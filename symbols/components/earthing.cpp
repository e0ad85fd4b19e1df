// Catalogue 15, body, earthing and connections. The marks are stroke lists, many standing on
// another (the body of type 2 on type 1, the shields joined to the body or to earth on the
// wire shield); the counts are written beside their marks, and the cable number is fitted into
// its circle or oval by the length the host gives for it.
#include "components/earthing.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

// Every text of the family: height 3.5 mm, width factor 1.0, no line flags.
constexpr double kTextHeight = 3.5;
constexpr double kTextWidth = 1.0;

// The cable number: the circle's radius and the longest number it holds uncompressed.
constexpr double kCableRadius = 4;
constexpr double kCableFit = 6.5;
constexpr double kCableTextY = -1.75;

void drawEarth(const Stroke&, const DrawContext&) {
    DrawZazemlenie();
}
void drawCount(const Stroke& s, const DrawContext& c) {
    orvw::DrawTextLine(s.v[0], s.v[1], 0, kTextHeight, kTextWidth, c.text, 0);
}
constexpr Stroke kEarthCall = callStroke(drawEarth);
constexpr Stroke count(double x, double y) {
    return callStroke(drawCount, x, y);
}
constexpr Stroke reference(double x, double y) {
    return hotPoint(x, y, kHotReference);
}

// clang-format off
constexpr Stroke kEarth[] = {seg(-0.5, -7, 0.5, -7), seg(1.5, -6, -1.5, -6), seg(-2.5, -5, 2.5, -5)};

constexpr Stroke kShieldDashes[] = {
    seg(-4.5, 1.5, -2.5, 1.5), seg(-4.5, -1.5, -2.5, -1.5),
    seg(-1, 1.5, 1, 1.5),      seg(-1, -1.5, 1, -1.5),
    seg(2.5, 1.5, 4.5, 1.5),   seg(2.5, -1.5, 4.5, -1.5),
    reference(0, 0),
};
constexpr Stroke kCableShield[] = {
    arcByPoint(0, 0, 2.5, -2.16, -1.25, -2.16, 1.25, -1),
    arcByPoint(0, 0, 2.5, -1.26, 2.16, 1.26, 2.16, -1),
    arcByPoint(0, 0, 2.5, 2.16, 1.25, 2.16, -1.25, -1),
    arcByPoint(0, 0, 2.5, 1.26, -2.16, -1.26, -2.16, -1),
};

constexpr Stroke kBodyLine[] = {seg(-2, -5, 2, -5)};
constexpr Stroke kBody1[] = {seg(-2, -5, 2, -5), seg(0, -5, 0, 0), hotPoint(0, 0)};
constexpr Stroke kBody2Ticks[] = {
    seg(-2, -5, -3.5, -6.5), seg(0, -5, -1.5, -6.5), seg(2, -5, 0.5, -6.5),
};
constexpr Stroke kEarthing[] = {kEarthCall, seg(0, -5, 0, 0), hotPoint(0, 0)};
constexpr Stroke kNoiselessArc[] = {arcByPoint(0, -7, 4, -4, -7, 4, -7, -1)};
constexpr Stroke kProtectiveCircle[] = {circle(0, -5, 4)};
constexpr Stroke kArrow[] = {seg(-0.8, 2, 0, 5), seg(0, 5, 0.8, 2), seg(0, 5, 0, 0), hotPoint(0, 0)};
constexpr Stroke kShieldJunction[] = {junction(0, -1.5)};
constexpr Stroke kToShield[] = {seg(0, -5, 0, -1.5)};
constexpr Stroke kEarthAlone[] = {kEarthCall};
constexpr Stroke kToCable[] = {seg(0, -5, 0, -2.5)};
constexpr Stroke kCentre[] = {reference(0, 0)};
constexpr Stroke kCoaxial[] = {seg(-2.75, -2.5, 2.75, -2.5), circle(0, 0, 2.5), reference(0, 0)};
constexpr Stroke kGroup[] = {count(2, 2), seg(1.5, 1.5, -1.5, -1.5), reference(0, 0)};
constexpr Stroke kParallel[] = {
    count(2, 0.75), seg(5, 5, 0, 5), seg(0, 5, 0, 0), junction(0, 0), reference(0, 0),
};
constexpr Stroke kEquipotential[] = {
    seg(0, -8, -2, -5), seg(-2, -5, 2, -5), seg(2, -5, 0, -8), circle(0, -6, 1), seg(0, -5, 0, 0),
    hotPoint(0, 0),
};
constexpr Stroke kTwoPhases[] = {seg(1.5, 1.5, -1.5, -1.5), seg(0, -1.5, 3, 1.5), reference(0, 0)};
constexpr Stroke kThirdPhase[] = {seg(-3, -1.5, 0, 1.5)};
constexpr Stroke kMultiCore[] = {circle(0, 0, 2.5), reference(0, 0)};
constexpr Stroke kTwisted[] = {
    count(5, 2), seg(-2.5, -2.5, 2.5, 2.5), seg(-2.5, -2.5, -4, -1), seg(2.5, 2.5, 4, 1),
    reference(0, 0),
};
constexpr Stroke kFlexible[] = {
    seg(0, 0, 4, 0), arcByAngle(6, 0, 2, 0, 180, 1), arcByAngle(10, 0, 2, 0, 180, -1),
    arcByAngle(14, 0, 2, 0, 180, 1), seg(16, 0, 20, 0), hotPoint(0, 0), hotPoint(20, 0),
};
constexpr Stroke kPointer[] = {seg(-2, 2, 0, 0), seg(0, 0, 2, 2), reference(0, 0)};
constexpr Stroke kDamageEarth[] = {seg(-3.5, -12, -2.5, -12), seg(-4.5, -11, -1.5, -11)};
constexpr Stroke kDamageBody[] = {seg(-5.5, -10, -0.5, -10)};
constexpr Stroke kLightning[] = {
    seg(0, 0, -2.5, -5), seg(-2.5, -5, 1.5, -3), seg(1.5, -3, -3, -10), seg(-3, -10, -2.2, -7),
    seg(-3, -10, -0.6, -7.9), reference(0, 0),
};
// clang-format on

// A subtype: up to four stroke lists drawn in order; the cable numbers are drawn by code.
using Drawing = std::array<Strokes, 4>;

// clang-format off
constexpr std::array<Drawing, 28> kDrawings = {{
    {kBody1},                                         // 0 body, type 1
    {kEarthing},                                      // 1 earthing
    {kArrow},                                         // 2 arrow
    {kShieldDashes},                                  // 3 wire shield
    {kShieldJunction, kShieldDashes},                 // 4 with junction
    {kBodyLine, kToShield, kShieldJunction, kShieldDashes},   // 5 shield to the body
    {kEarthAlone, kToShield, kShieldJunction, kShieldDashes}, // 6 shield to earth
    {kBodyLine, kToCable, kCableShield, kCentre},     // 7 shielded cable to the body
    {kEarthAlone, kToCable, kCableShield, kCentre},   // 8 shielded cable to earth
    {kCoaxial},                                       // 9 coaxial cable
    {kBodyLine, kToCable, kCoaxial},                  // 10 coaxial to the body
    {kEarthAlone, kToCable, kCoaxial},                // 11 coaxial to earth
    {kGroup},                                         // 12 group connection
    {kParallel},                                      // 13 parallel circuits
    {kEquipotential},                                 // 14 equipotential
    {kTwoPhases},                                     // 15 two phases
    {kThirdPhase, kTwoPhases},                        // 16 three phases
    {kCableShield, kCentre},                          // 17 group in a common shield
    {kMultiCore},                                     // 18 group in a multi-core cable
    {kTwisted},                                       // 19 twisted group
    {kFlexible},                                      // 20 flexible wire
    {kPointer},                                       // 21 pointer to a line in a group
    {kBody2Ticks, kBody1},                            // 22 body, type 2
    {kNoiselessArc, kEarthing},                       // 23 noiseless earthing
    {kProtectiveCircle, kEarthing},                   // 24 protective earthing
    {kLightning},                                     // 25 insulation damage between wires
    {kDamageBody, kLightning},                        // 26 between wire and body
    {kDamageEarth, kDamageBody, kLightning},          // 27 between wire and earth
}};
// clang-format on

// The length of `text` in the designation style of height 3.5 and width factor `width`.
double lengthOf(const char* text, double width) {
    return GetTextLength(
        text, static_cast<std::uint32_t>(orvw::CreateTextStyleObozn(kTextHeight, width)));
}

void addReference(double x, double y) {
    HP_AddHotPoint(x, y, kHotReference, nullptr, 0, nullptr);
}

// 28, the number in a circle of radius 4, compressed to 6.5 mm when it is longer.
void cableNumberInCircle(const char* number) {
    const double length = lengthOf(number, kTextWidth);
    Circle(kCableRadius, 0, kCableRadius, kLineMain);
    if (length > kCableFit) {
        const double k = kCableFit / length;
        const double compressed = lengthOf(number, k);
        orvw::DrawTextLine(kCableRadius - compressed / 2, kCableTextY, 0, kTextHeight, k, number,
                           0);
    } else {
        orvw::DrawTextLine(kCableRadius - length / 2, kCableTextY, 0, kTextHeight, kTextWidth,
                           number, 0);
    }
    addReference(2 * kCableRadius, 0);
    addReference(kCableRadius, kCableRadius);
    addReference(kCableRadius, -kCableRadius);
}

// 29, the number in an oval lengthened by as much as the number exceeds 6.5 mm.
void cableNumberInOval(const char* number) {
    const double length = lengthOf(number, kTextWidth);
    const double e = length > kCableFit ? length - kCableFit : 0;
    const double r = kCableRadius;
    if (e != 0) {
        LineSeg(r, r, r + e, r, kLineMain);
        LineSeg(r, -r, r + e, -r, kLineMain);
    }
    ArcByPoint(r, 0, r, r, -r, r, r, -1, kLineMain);
    ArcByPoint(r + e, 0, r, r + e, -r, r + e, r, 1, kLineMain);
    addReference(2 * r + e, 0);
    orvw::DrawTextLine(r + e / 2 - length / 2, kCableTextY, 0, kTextHeight, kTextWidth, number, 0);
    addReference(r + e / 2, r);
    addReference(r + e / 2, -r);
}

// ---- the creators

void draw(std::int32_t subtype, std::uint32_t, const char* text) {
    DrawSoedinenie(static_cast<std::uint32_t>(subtype), text);
}
// A chooser's mark: the pressed button plus the row's offset.
void drawChosen(std::int32_t offset, std::uint32_t button, const char* text) {
    DrawSoedinenie(static_cast<std::uint32_t>(offset) + button, text);
}
// The body: button 1 type 1, any other type 2.
void drawBody(std::int32_t, std::uint32_t button, const char*) {
    DrawSoedinenie(button == 1 ? 0 : 22, "");
}
// Earthing: button 1 the general mark, 2 noiseless, 3 protective.
void drawEarthing(std::int32_t, std::uint32_t button, const char*) {
    DrawSoedinenie(button == 1 ? 1 : button + 21, "");
}
void drawNode(std::int32_t, std::uint32_t, const char*) {
    DrawUzelSoedinenia();
}
// The cable number: in the oval when the second radio is set, else in the circle.
void drawCableNumber(const CreatorRow& row, const std::uint8_t* record) {
    std::uint32_t oval = 0;
    std::memcpy(&oval, record + 4, sizeof oval);
    const auto* number = reinterpret_cast<const char*>(record + EditOffset(*row.dialog, 0));
    DrawSoedinenie(oval != 0 ? 29 : 28, number);
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::uint32_t flags,
                           DrawFunction function = draw) {
    return {.id = id, .flags = flags, .draw = function, .call = {.subtype = subtype}};
}

// A chooser: the pressed button plus `offset` is the subtype (or `function`'s own rule); the
// slide is button 1's.
constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                             std::int32_t offset, std::uint32_t flags,
                             DrawFunction function = drawChosen) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = function,
            .call = {.subtype = offset, .variantFromRecord = true}};
}

// A count drawn as typed: at most two characters, whole numbers from `min` to 99.
constexpr DialogSpec countDialog(double min, std::int32_t nameId) {
    return {.nEdit = 1,
            .edits = {{EditSpec{.len = 2,
                                .valid = 1,
                                .min = min,
                                .max = 99,
                                .nameId = nameId,
                                .extra = 1,
                                .text = "2"}}}};
}
constexpr DialogSpec kParallelCount = countDialog(2, kStrParallelCircuits);
constexpr DialogSpec kLinesCount = countDialog(1, kStrCommunicationLines);
constexpr DialogSpec kTwistedCount = countDialog(2, kStrTwistedWires);

constexpr CreatorRow counted(std::int32_t id, std::int32_t dialogId, const DialogSpec* dialog,
                             std::int32_t subtype) {
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = 0x118013,
            .dialogId = dialogId,
            .recordSize = 8,
            .dialog = dialog,
            .draw = draw,
            .call = {.subtype = subtype}};
}

// The cable number: in a circle (radio 9971, on) or an oval (9972), the number from 1 to 9999.
constexpr DialogSpec kCableNumberDialog = {
    .nRadio = 2,
    .nEdit = 1,
    .radio = {1, 0},
    .edits = {{EditSpec{.len = 5,
                        .valid = 1,
                        .min = 1,
                        .max = 9999,
                        .nameId = kStrCableNumber,
                        .extra = 1,
                        .text = "2"}}},
};

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(1501, 2, 0x211),                                              // arrow
    chooser(1502, kDlgBody, 2, 0, 0x413, drawBody),                     // body
    chooser(1503, kDlgEarthing, 3, 0, 0x412, drawEarthing),             // earthing
    plain(1504, 14, 0x410),                                             // equipotential
    chooser(1505, kDlgShieldJoint, 2, 9, 0x118412),                     // coaxial to body or earth
    plain(1506, 9, 0x118410),                                           // coaxial cable
    chooser(1507, kDlgShieldJoint, 2, 6, 0x118412),                     // shielded cable
    plain(1508, 3, 0x118091),                                           // wire shield
    plain(1509, 4, 0x118091),                                           // with junction
    chooser(1510, kDlgShieldJoint, 2, 4, 0x118413),                     // shield to body or earth
    counted(1511, kDlgParallelCircuits, &kParallelCount, 13),           // parallel circuits
    counted(1512, kDlgGroupLine, &kLinesCount, 12),                     // group connection
    plain(1513, 15, 0x118011),                                          // two phases
    plain(1514, 16, 0x118011),                                          // three phases
    chooser(1515, kDlgLineGroup, 2, 16, 0x1181B2),                      // group of lines
    counted(1516, kDlgTwistedLine, &kTwistedCount, 19),                 // twisted group
    plain(1517, 20, 0x10),                                              // flexible wire
    plain(1518, 21, 0x118011),                                          // pointer to a line
    plain(1519, 0, 0x1B81B1, drawNode),                                 // junction dot
    {.id = 1520,                                                        // cable number
     .form = CreatorForm::Parameter,
     .flags = 0x118092,
     .dialogId = kDlgCableNumber,
     .recordSize = 16,
     .dialog = &kCableNumberDialog,
     .draw = draw,
     .custom = drawCableNumber},
    chooser(1521, kDlgInsulationDamage, 3, 24, 0x118412),               // insulation damage
};
// clang-format on

}  // namespace

void DrawZazemlenie() {
    DrawStrokes(kEarth);
}

void DrawUzelSoedinenia() {
    UzelOrv(0, 0);
    HP_AddHotPoint(0, 0, kHotReference, nullptr, 0, nullptr);
}

void DrawSoedinenie(std::uint32_t subtype, const char* text) {
    if (!text) text = "";
    switch (subtype) {
        case 28:
            addReference(0, 0);
            cableNumberInCircle(text);
            return;
        case 29:
            addReference(0, 0);
            cableNumberInOval(text);
            return;
        default:
            break;
    }
    if (subtype >= kDrawings.size()) return;
    const DrawContext context{0, text};
    for (Strokes s : kDrawings[subtype]) DrawStrokes(s, context);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
