// Catalogue 31, optocouplers. The fixed parts are stroke lists; the diode mark, which the
// direction of the diode turns, and the light arrows, drawn at the height of their housing, are
// small routines; DrawOptron puts the parts of a subtype together and adds its pins.
#include "components/optocouplers.h"

#include <cstdlib>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/record_rules.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

void line(double x1, double y1, double x2, double y2) {
    LineSeg(x1, y1, x2, y2, kLineMain);
}
// The host receives hot points in call order, so the sequence of pin calls in the routines below
// fixes the order of a symbol's terminals.
void pin(double x, double y, std::int32_t type = kHotPin) {
    HP_AddHotPoint(x, y, type, nullptr, 0, nullptr);
}

// The diode mark at x between its bars at yTop and yBottom, the triangle pointing to the
// cathode.
void diodeMark(double x, double yTop, double yBottom, bool cathodeUp) {
    line(x - 2, yTop, x + 2, yTop);
    line(x + 2, yBottom, x - 2, yBottom);
    if (cathodeUp) {
        // The bar on the anode side doubles as the base of the triangle, so two slanted sides
        // complete it. With x = 0 and bars at -5.5 and -9.5 they run from (-2, -9.5) to the apex
        // (0, -5.5) and back down to (2, -9.5).
        line(x - 2, yBottom, x, yTop);
        line(x, yTop, x + 2, yBottom);
    } else {
        line(x, yBottom, x - 2, yTop);
        line(x + 2, yTop, x, yBottom);
    }
}

// Two light arrows to the right at height h and h - 3.
void lightArrows(double h) {
    // The pair is centred on h - 1.5: h = -6 gives shafts at -6 and -9 about the middle -7.5 of
    // the 15 mm symbols, h = -8.5 gives -8.5 and -11.5 about the middle -10 of the 20 mm one.
    line(4.5, h, 10.5, h);
    line(7.5, h + 0.8, 10.5, h);
    line(10.5, h, 7.5, h - 0.8);
    line(7.5, h - 2.2, 10.5, h - 3);
    line(10.5, h - 3, 7.5, h - 3.8);
    line(10.5, h - 3, 4.5, h - 3);
}

// The housing of a complete optocoupler `length` long, with round ends of radius 5.
void housing(double length) {
    // Both arcs turn the same way, so the order of their end points decides the side they bulge
    // to: bottom to top bulges right, top to bottom bulges left. The outline therefore spans x =
    // -5 to length + 5.
    ArcByPoint(length, -7.5, 5, length, -12.5, length, -2.5, 1, kLineMain);
    line(length, -2.5, 0, -2.5);
    ArcByPoint(0, -7.5, 5, 0, -2.5, 0, -12.5, 1, kLineMain);
    line(0, -12.5, length, -12.5);
}

// The light-emitting diode on its lead from (0, 0) down to (0, -15).
void emitter(bool cathodeUp) {
    diodeMark(0, -5.5, -9.5, cathodeUp);
    line(0, -15, 0, 0);
}

// clang-format off
constexpr Stroke kPhotoresistor[] = {
    seg(15, 0, 15, -5),
    seg(13, -5, 17, -5), seg(17, -5, 17, -15), seg(17, -15, 13, -15), seg(13, -15, 13, -5),
    seg(15, -20, 15, -15),
    arcByPoint(15, -10, 7, 15, -17, 15, -3, 1), seg(15, -3, 0, -3),
    arcByPoint(0, -10, 7, 0, -3, 0, -17, 1),    seg(0, -17, 15, -17),
};
// Two opposed triangles between common bars that reach from x = 13 to 21; DrawOptronSimistor
// supplies the housing and the diode.
constexpr Stroke kTriac[] = {
    seg(17, -15, 17, -9.5), seg(13, -9.5, 21, -9.5), seg(21, -9.5, 19, -5.5),
    seg(19, -5.5, 17, -9.5), seg(17, -5.5, 15, -9.5), seg(15, -9.5, 13, -5.5),
    seg(13, -5.5, 21, -5.5), seg(17, -5.5, 17, 0),
};
// The arrowheads sit at the upper right ends, so the light leaves the symbol; the half housing is
// closed on the left and open at x = 4.
constexpr Stroke kTransmitter[] = {
    seg(6, -0.5, 10.25, 3.65),     seg(10.25, 3.65, 7.5, 2.25),  seg(10.25, 3.65, 8.63, 1.12),
    seg(8.12, -2.62, 12.37, 1.63), seg(12.37, 1.63, 9.62, 0.13), seg(12.37, 1.63, 10.75, -1),
    seg(4, -2.5, 0, -2.5), arcByPoint(0, -7.5, 5, 0, -2.5, 0, -12.5, 1), seg(0, -12.5, 4, -12.5),
};
// Each arrow starts at its tip, (-6, -0.5) and (-8.12, -2.62), and the shaft runs back up to the
// left, so the light enters the receiver.
constexpr Stroke kIncomingArrows[] = {
    seg(-6, -0.5, -10.25, 3.75),    seg(-6, -0.5, -7.56, 2.19),     seg(-6, -0.5, -8.69, 1.06),
    seg(-8.12, -2.62, -12.37, 1.63), seg(-8.12, -2.62, -9.68, 0.07), seg(-8.12, -2.62, -10.81, -1.07),
};
constexpr Stroke kReceiverHalfHousing[] = {
    seg(-4, -2.5, 0, -2.5), arcByPoint(0, -7.5, 5, 0, -2.5, 0, -12.5, -1), seg(0, -12.5, -4, -12.5),
};
constexpr Stroke kReceiverLead[] = {seg(0, -15, 0, 0)};
// Its straight sides run on to x = -6, not -4 as in kReceiverHalfHousing, because the transistor
// bar stands at x = -5.
constexpr Stroke kTransistorHalfHousing[] = {
    seg(-6, -2.5, 0, -2.5), arcByPoint(0, -7.5, 5, 0, -2.5, 0, -12.5, -1), seg(0, -12.5, -6, -12.5),
};
constexpr Stroke kReceiverBase[] = {seg(-10, -7.5, -5, -7.5)};
// The same figure as kTransistorNoBase moved 18 to the left; the arrows of subtypes 16 and 17 are
// moved by the same amount, so a change of one shape must be carried over to the other and to the
// arrow table.
constexpr Stroke kReceiverTransistor[] = {
    seg(0, -15, 0, -11.5), seg(0, -11.5, -5, -9), seg(-5, -10.5, -5, -4.5),
    seg(-5, -6, 0, -3.5),  seg(0, -3.5, 0, 0),
};
// The half housing comes first, centred on x = 2, then the mark of kTriac moved 17 to the left.
constexpr Stroke kReceiverTriac[] = {
    seg(-4, -2.5, 2, -2.5), arcByPoint(2, -7.5, 5, 2, -2.5, 2, -12.5, -1), seg(2, -12.5, -4, -12.5),
    seg(0, -15, 0, -9.5),   seg(-4, -9.5, 4, -9.5),  seg(4, -9.5, 2, -5.5),  seg(2, -5.5, 0, -9.5),
    seg(0, -5.5, -2, -9.5), seg(-2, -9.5, -4, -5.5), seg(-4, -5.5, 4, -5.5), seg(0, -5.5, 0, 0),
};
constexpr Stroke kReceiverResistor[] = {
    seg(-4, -3, 0, -3), arcByPoint(0, -10, 7, 0, -17, 0, -3, 1), seg(0, -17, -4, -17),
    seg(0, -20, 0, -15),
    seg(-2, -5, 2, -5), seg(2, -5, 2, -15), seg(2, -15, -2, -15), seg(-2, -15, -2, -5),
    seg(0, -5, 0, 0),
};
// This list carries its own reference hot point, which is why subtype 0 of DrawOptron adds no
// pins.
constexpr Stroke kLightFlux[] = {
    seg(0, 1.5, 6, 1.5),  seg(3, 2.3, 6, 1.5),   seg(6, 1.5, 3, 0.7),
    seg(3, -0.7, 6, -1.5), seg(6, -1.5, 3, -2.3), seg(6, -1.5, 0, -1.5),
    hotPoint(0, 0, kHotReference),
};
// The photodiode at x = 15 beside the diode: the triangle pointing down (2) or up (3).
constexpr Stroke kPhotodiode[] = {
    seg(15, 0, 15, -15), seg(13, -9.5, 17, -9.5), seg(17, -5.5, 13, -5.5)};
constexpr Stroke kPhotodiodeDown[] = {seg(13, -5.5, 15, -9.5), seg(15, -9.5, 17, -5.5)};
constexpr Stroke kPhotodiodeUp[] = {seg(15, -5.5, 17, -9.5), seg(13, -9.5, 15, -5.5)};
// The extra bar lies midway between the bars at -5.5 and -9.5 and is all that sets a
// photothyristor apart from a photodiode here.
constexpr Stroke kThyristorBar[] = {seg(13, -7.5, 17, -7.5)};
constexpr Stroke kChannelThyristorBar[] = {seg(-2, -7.5, 2, -7.5)};
// The phototransistor beside the diode, without base (bar at 13, leads at 18) and with it (bar
// at 15, leads at 10, base to x = 25).
constexpr Stroke kTransistorNoBase[] = {
    seg(18, -15, 18, -11.5), seg(18, -11.5, 13, -9), seg(13, -10.5, 13, -4.5),
    seg(13, -6, 18, -3.5),   seg(18, -3.5, 18, 0),
};
constexpr Stroke kTransistorWithBase[] = {
    seg(25, -7.5, 15, -7.5), seg(15, -4.5, 15, -10.5), seg(15, -9, 10, -11.5),
    seg(10, -11.5, 10, -15), seg(15, -6, 10, -3.5),    seg(10, -3.5, 10, 0),
};
// clang-format on

// The emitter arrows, by subtype.
struct EmitterArrow {
    // The sign has two meanings. For 9 to 12 it gives the arrow's direction, negative pointing
    // away from the bar, and the number gives the side, 9 and 10 the lower lead, 11 and 12 the
    // upper. For 16 and 17 it gives the side, negative the lower lead, and the number gives the
    // direction, 16 away from the bar, 17 towards it.
    std::int32_t subtype;
    // The first stroke ends at the tip of the arrowhead and the second starts there.
    Stroke strokes[2];
};
// clang-format off
constexpr EmitterArrow kEmitterArrows[] = {
    {-9,  {seg(15.67, -9.44, 18, -11.5), seg(18, -11.5, 14.96, -10.87)}},
    {9,   {seg(16.04, -9.63, 13, -9),    seg(13, -9, 15.33, -11.06)}},
    {-11, {seg(14.96, -4.13, 18, -3.5),  seg(18, -3.5, 15.67, -5.56)}},
    {11,  {seg(15.33, -3.94, 13, -6),    seg(13, -6, 16.04, -5.37)}},
    {-10, {seg(12.33, -9.44, 10, -11.5), seg(10, -11.5, 13.04, -10.87)}},
    {10,  {seg(11.96, -9.63, 15, -9),    seg(15, -9, 12.67, -11.06)}},
    {-12, {seg(13.04, -4.13, 10, -3.5),  seg(10, -3.5, 12.33, -5.56)}},
    {12,  {seg(12.67, -3.94, 15, -6),    seg(15, -6, 11.96, -5.37)}},
    {-16, {seg(-2.33, -9.44, 0, -11.5),  seg(0, -11.5, -3.04, -10.87)}},
    {16,  {seg(-3.04, -4.13, 0, -3.5),   seg(0, -3.5, -2.33, -5.56)}},
    {-17, {seg(-1.96, -9.63, -5, -9),    seg(-5, -9, -2.67, -11.06)}},
    {17,  {seg(-2.67, -3.94, -5, -6),    seg(-5, -6, -1.96, -5.37)}},
};
// clang-format on

void emitterArrow(std::int32_t subtype) {
    // Each subtype has one entry in the table, so at most one arrowhead is drawn; a subtype
    // without an entry draws none.
    for (const EmitterArrow& a : kEmitterArrows)
        if (a.subtype == subtype) DrawStrokes(a.strokes);
}

// The pins of the light-emitting diode: its anode first.
void ledPins(std::int32_t variant) {
    // The test must match the `cathodeUp == 1` of the drawing routines. For variant 1 the cathode
    // is at (0, 0), so the anode pin is (0, -15); every other value is drawn with the anode on
    // top.
    if (variant == 1) {
        pin(0, -15);
        pin(0, 0);
    } else {
        pin(0, 0);
        pin(0, -15);
    }
}

// The two pins of a receiver at x from y = 0 to y = bottom, the upper one first or last.
void receiverPins(double x, double bottom, bool upperFirst, std::int32_t type = kHotPin) {
    if (upperFirst) {
        pin(x, 0, type);
        pin(x, bottom, type);
    } else {
        pin(x, bottom, type);
        pin(x, 0, type);
    }
}

// The pins of a receiving channel drawn by DrawOptronPriemnik(kind).
void channelPins(std::int32_t kind) {
    // The bare housing (0) gets reference points instead of pins. The diode puts its anode first,
    // the upper pin for kind 1 and the lower for kind 2. The resistor's leads end at -20. The
    // transistor kinds 3 and 4 get nothing here, since subtypes 16 and 17 of DrawOptron add their
    // pins according to the side of the emitter.
    switch (kind) {
        case 0:
            return receiverPins(0, -15, true, kHotReference);
        case 1:
        case 5:
            return receiverPins(0, -15, true);
        case 2:
            return receiverPins(0, -15, false);
        case 6:
            return receiverPins(0, -20, true);
        default:
            return;
    }
}

// `subtype` turns the receiver and `variant` only the light-emitting diode. Both halves list the
// anode first: subtype 5 with variant 1 adds (0, -15), (0, 0), (15, -15), (15, 0).
void photodiodeCoupler(std::int32_t subtype, std::int32_t variant) {
    const bool down = subtype == 2 || subtype == 4;
    if (subtype == 4 || subtype == 5) DrawStrokes(kThyristorBar);
    DrawStrokes(kPhotodiode);
    DrawStrokes(down ? Strokes(kPhotodiodeDown) : Strokes(kPhotodiodeUp));
    DrawOptronIzluchatel(variant);
    ledPins(variant);
    receiverPins(15, -15, down);
}

// The pins after the diode's are collector, emitter and, if drawn, base. For -12 the emitter is
// the upper lead, so they are (10, -15), (10, 0) and (25, -7.5).
void transistorCoupler(std::int32_t subtype, std::int32_t variant) {
    const std::int32_t kind = std::abs(subtype);
    const bool withBase = kind == 10 || kind == 12;
    const bool emitterDown = kind == 9 || kind == 10;
    emitterArrow(subtype);
    // The two lists differ in length and so in array type; without the conversion to Strokes the
    // conditional expression would have no common type.
    DrawStrokes(withBase ? Strokes(kTransistorWithBase) : Strokes(kTransistorNoBase));
    DrawOptronIzluchatel(variant);
    ledPins(variant);
    receiverPins(withBase ? 10 : 18, -15, emitterDown);
    if (withBase) pin(25, -7.5);
}

// ---- the creators

void drawOptron(std::int32_t subtype, std::uint32_t variant, const char*) {
    DrawOptron(subtype, static_cast<std::int32_t>(variant));
}

// The first radio of each pair is read as a boolean (its word not 0), whatever the second
// holds: a stored pair with neither or both on draws the form the first one gives.
bool firstOn(const std::uint8_t* record, int word) {
    return RecordWord(record, word) != 0;
}

// The phototransistor channel: the side of the emitter gives the sign, the kind the value.
void drawTransistorChannel(const CreatorRow&, const std::uint8_t* record) {
    // Words 0 and 1 are the radio pair for the arrow's direction, 2 and 3 the pair for the
    // emitter's side, and word 4 is the check box that adds the base. The dialog's initial values
    // 1, 0, 1, 0 and 0 give subtype -16 with kind 3.
    const std::int32_t s = firstOn(record, 2) ? -1 : 1, t = firstOn(record, 0) ? 16 : 17;
    DrawOptron(s * t, RecordWord(record, 4) != 0 ? 4 : 3);
}

// The photodiode (2, 3) and photothyristor (4, 5) optocouplers: the receiver's direction and
// the diode's.
void drawDiodeCoupler(std::int32_t down, const std::uint8_t* record) {
    // `down` is the even subtype of a pair and the next number is the same receiver turned up. The
    // initial values 1, 0, 1, 0 give `down` itself with variant 0, the diode with its anode on
    // top.
    DrawOptron(firstOn(record, 2) ? down : down + 1, firstOn(record, 0) ? 0 : 1);
}
void drawPhotodiodeCoupler(const CreatorRow&, const std::uint8_t* record) {
    drawDiodeCoupler(2, record);
}
void drawPhotothyristorCoupler(const CreatorRow&, const std::uint8_t* record) {
    drawDiodeCoupler(4, record);
}

void drawTransistorCoupler(const CreatorRow&, const std::uint8_t* record) {
    // The check box (word 6) and the emitter's side (word 4) make up the number: 7 + 2 = 9 and 8 +
    // 2 = 10 with the emitter below, 7 + 4 = 11 and 8 + 4 = 12 with it above, the even ones with a
    // base. Word 2 then sets the sign, so the initial values give -9.
    const std::int32_t value = (RecordWord(record, 6) != 0 ? 8 : 7) + (firstOn(record, 4) ? 2 : 4);
    DrawOptron(firstOn(record, 2) ? -value : value, firstOn(record, 0) ? 0 : 1);
}

// The check box follows the radios in the record, so nRadio = 4 puts it at word 4, the index
// drawTransistorChannel reads. Changing the number of radios moves that word.
constexpr DialogSpec kTransistorChannelDialog = {
    .nRadio = 4, .nCheck = 1, .radio = {1, 0, 1, 0}, .check = {0}};
constexpr DialogSpec kDiodeCouplerDialog = {.nRadio = 4, .radio = {1, 0, 1, 0}};
// With six radios the check box is word 6, as drawTransistorCoupler expects.
constexpr DialogSpec kTransistorCouplerDialog = {
    .nRadio = 6, .nCheck = 1, .radio = {1, 0, 1, 0, 1, 0}, .check = {0}};

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::int32_t variant,
                           std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawOptron,
            .call = {.subtype = subtype, .variant = variant}};
}

// A direction chooser: the pressed button plus `offset` is the variant.
constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t subtype,
                             std::int32_t offset, std::int32_t slideVariant, std::uint32_t flags) {
    // For buttons 1 and 2 an offset of -1 gives variants 0 and 1, the diode's direction, and an
    // offset of 0 gives 1 and 2, the photodiode kinds of DrawOptronPriemnik. The slide has its own
    // variant, which in each row equals that of button 1.
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = dialogId,
            .buttons = 2,
            .recordSize = 4,
            .draw = drawOptron,
            .call = {.subtype = subtype, .variant = offset, .variantFromRecord = true},
            .slide = {.subtype = subtype, .variant = slideVariant},
            .hasSlide = true};
}

// `recordSize` has to agree with the dialog at four bytes for each radio and check box: 16 for
// four radios, 20 with a check box added, 28 for six radios and a check box.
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
    chooser(3101, kDlgOptronLed, 13, -1, 0, 0x40406),          // transmitting channel
    chooser(3102, kDlgOptronPhotodiode, 14, 0, 1, 0x40406),    // receiving, photodiode
    chooser(3103, kDlgOptronThyristor, 15, 0, 1, 0x40406),     // receiving, photothyristor
    plain(3104, 14, 5, 0x40404),                               // receiving, phototriac
    parameter(3105, kDlgOptronTransistorChannel, 20, &kTransistorChannelDialog,
              drawTransistorChannel, 0x40406),                 // receiving, phototransistor
    plain(3106, 14, 6, 0x40404),                               // receiving, photoresistor
    plain(3107, 14, 0, 0x5A404),                               // receiving, housing
    chooser(3108, kDlgOptronLed, -1, -1, 0, 0x2406),           // housing of an optocoupler
    parameter(3109, kDlgOptronDiode, 16, &kDiodeCouplerDialog, drawPhotodiodeCoupler, 0x402),
    chooser(3110, kDlgOptronLed, 1, -1, 0, 0x402),             // resistor optocoupler
    chooser(3111, kDlgOptronLed, 6, -1, 0, 0x402),             // triac optocoupler
    parameter(3112, kDlgOptronThyristorCoupler, 16, &kDiodeCouplerDialog,
              drawPhotothyristorCoupler, 0x402),
    parameter(3113, kDlgOptronTransistor, 28, &kTransistorCouplerDialog, drawTransistorCoupler,
              0x402),
    plain(3114, 0, 0, 0x11A054),                               // light flux
};
// clang-format on

}  // namespace

// Draws the left half and the common housing only; the caller adds the receiver at the right and
// all hot points, so the pins stay in the order the subtype needs.
void DrawOptronIzluchatel(std::int32_t cathodeUp) {
    housing(15);
    lightArrows(-6);
    emitter(cathodeUp == 1);
}

void DrawOptronRezistor(std::int32_t cathodeUp) {
    // The photoresistor symbol is 20 high with its own housing of radius 7, so the diode is drawn
    // here about y = -10 on a longer lead instead of by emitter(), which is fixed to 15.
    DrawStrokes(kPhotoresistor);
    lightArrows(-8.5);
    diodeMark(0, -8, -12, cathodeUp == 1);
    line(0, -20, 0, 0);
}

void DrawOptronSimistor(std::int32_t cathodeUp) {
    DrawStrokes(kTriac);
    // The triac's upper bar reaches x = 21 at y = -5.5, where the round end of a housing 15 long
    // would reach only 15 + sqrt(25 - 4) = 19.58; at 19 long it reaches 23.58 and clears the bar.
    housing(19);
    lightArrows(-6);
    emitter(cathodeUp == 1);
}

void DrawOptronPeredatchik(std::int32_t cathodeUp) {
    DrawStrokes(kTransmitter);
    emitter(cathodeUp == 1);
}

void DrawOptronPriemnik(std::int32_t kind) {
    // The arrows are common to every kind, so a kind outside 0 to 6 still draws them, without a
    // receiver.
    DrawStrokes(kIncomingArrows);
    switch (kind) {
        case 0:
            DrawStrokes(kReceiverHalfHousing);
            break;
        case 1:
        case 2:
            DrawStrokes(kReceiverHalfHousing);
            // Kind 2 is the diode with its cathode on top, kind 1 the same turned over;
            // channelPins orders the pins to suit.
            diodeMark(0, -5.5, -9.5, kind == 2);
            DrawStrokes(kReceiverLead);
            break;
        case 3:
        case 4:
            DrawStrokes(kTransistorHalfHousing);
            if (kind == 4) DrawStrokes(kReceiverBase);
            DrawStrokes(kReceiverTransistor);
            break;
        case 5:
            DrawStrokes(kReceiverTriac);
            break;
        case 6:
            DrawStrokes(kReceiverResistor);
            break;
        default:
            break;
    }
}

// `variant` is the direction of the light-emitting diode (1 for cathode up) in subtypes -1 to 13
// that have one, but the receiver kind of DrawOptronPriemnik in 14 and above and in -16 and -17.
// An unlisted subtype draws nothing and adds no hot point.
void DrawOptron(std::int32_t subtype, std::int32_t variant) {
    switch (subtype) {
        case 0:
            return DrawStrokes(kLightFlux);
        case -1:
            DrawOptronIzluchatel(variant);
            return ledPins(variant);
        case 1:
            DrawOptronRezistor(variant);
            // ledPins would end the lead at -15, so the diode's pins are added here down to -20,
            // still anode first.
            receiverPins(0, -20, variant != 1);
            pin(15, 0);
            return pin(15, -20);
        case 2:
        case 3:
        case 4:
        case 5:
            return photodiodeCoupler(subtype, variant);
        case 6:
            DrawOptronSimistor(variant);
            ledPins(variant);
            pin(17, 0);
            return pin(17, -15);
        case -9:
        case 9:
        case -10:
        case 10:
        case -11:
        case 11:
        case -12:
        case 12:
            return transistorCoupler(subtype, variant);
        case 13:
            DrawOptronPeredatchik(variant);
            return ledPins(variant);
        case 14:
        case 15:
            // A photothyristor channel is the photodiode channel with the middle bar added, so
            // both take the same kinds and pins.
            if (subtype == 15) DrawStrokes(kChannelThyristorBar);
            DrawOptronPriemnik(variant);
            return channelPins(variant);
        case -16:
        case 16:
        case -17:
        case 17:
            emitterArrow(subtype);
            DrawOptronPriemnik(variant);
            // A negative subtype has its emitter below, so the upper pin, the collector, comes
            // first. For -16 with kind 4 the pins are (0, 0), (0, -15) and the base (-10, -7.5).
            receiverPins(0, -15, subtype < 0);
            if (variant == 4) pin(-10, -7.5);
            return;
        default:
            return;
    }
}

}  // namespace orvw2

// The instantiation has to stay in the source file that defines kRows, as the table lies in an
// unnamed namespace and cannot be named from another one.
template struct orvw2::CreatorFamily<orvw2::kRows>;
