// Catalogue 33, transistors. The shared bodies and every fixed mark are stroke tables; which
// marks a subtype draws, on which lead, and its hot points follow the side and the conduction
// type, so DrawTranzistor picks them in code. The creators are rows; those whose record gives
// the drawing's arguments by a rule of their own (the side, a sum of radio words, the count of
// emitters) have a custom rule.
#include "components/transistors.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

// ---- the bipolar body

constexpr Stroke kBipolyar[] = {
    seg(5, 3, 5, -3),                             // base bar
    seg(10, 4, 10, 7.5),  seg(10, 4, 5, 1.5),     // collector
    seg(5, -1.5, 10, -4), seg(10, -4, 10, -7.5),  // emitter
};
constexpr Stroke kBaseLead[] = {seg(5, 0, 0, 0)};

// The emitter arrows: on the upper slanted lead, and mirrored in y on the lower one.
constexpr Stroke kArrowUpNpn[] = {seg(7.67, 1.94, 10, 4), seg(10, 4, 6.96, 3.37)};
constexpr Stroke kArrowUpPnp[] = {seg(8.04, 2.13, 5, 1.5), seg(5, 1.5, 7.33, 3.56)};
constexpr Stroke kArrowDownNpn[] = {seg(7.67, -1.94, 10, -4), seg(10, -4, 6.96, -3.37)};
constexpr Stroke kArrowDownPnp[] = {seg(8.04, -2.13, 5, -1.5), seg(5, -1.5, 7.33, -3.56)};

Strokes bipolarArrow(std::int32_t npn, std::int32_t side) {
    if (side > 0) return npn ? Strokes(kArrowUpNpn) : Strokes(kArrowUpPnp);
    if (side < 0) return npn ? Strokes(kArrowDownNpn) : Strokes(kArrowDownPnp);
    return {};
}

// ---- the two-base body

constexpr Stroke kDvuhbaz[] = {
    seg(5, 5, 5, -1),                             // bar
    seg(10, 6.5, 10, 10), seg(10, 6.5, 5, 4),     // upper lead
    seg(5, 0, 10, -2.5),  seg(10, -2.5, 10, -5),  // lower lead
};
constexpr Stroke kDvuhbazArrowUpNpn[] = {seg(7.67, 4.44, 10, 6.5), seg(10, 6.5, 6.96, 5.87)};
constexpr Stroke kDvuhbazArrowUpPnp[] = {seg(8.04, 4.63, 5, 4), seg(5, 4, 7.33, 6.06)};
constexpr Stroke kDvuhbazArrowDownNpn[] = {seg(7.67, -0.44, 10, -2.5), seg(10, -2.5, 6.96, -1.87)};
constexpr Stroke kDvuhbazArrowDownPnp[] = {seg(8.04, -0.63, 5, 0), seg(5, 0, 7.33, -2.06)};
constexpr Stroke kDvuhbazBases[] = {seg(0, 4, 5, 4), seg(5, 0, 0, 0)};

// ---- the field-effect and unijunction bodies and their arrows

constexpr Stroke kPolevoi[] = {seg(5, 5, 5, -1), seg(10, 4, 5, 4), seg(10, 0, 0, 0)};
constexpr Stroke kGateArrowN[] = {seg(2, 0.8, 5, 0), seg(5, 0, 2, -0.8)};
constexpr Stroke kGateArrowP[] = {seg(3, 0.8, 0, 0), seg(0, 0, 3, -0.8)};

constexpr Stroke kOdnoperehod[] = {seg(5, 5, 5, -1), seg(10, 4, 5, 4), seg(10, 0, 5, 0),
                                   seg(5, 2, 0, 0)};
constexpr Stroke kUnijunctionArrowN[] = {seg(1.92, 1.63, 5, 2), seg(5, 2, 2.51, 0.14)};
constexpr Stroke kUnijunctionArrowP[] = {seg(2.49, 1.86, 0, 0), seg(0, 0, 3.08, 0.37)};

// ---- the marks of the bipolar kinds

// clang-format off
constexpr Stroke kLightArrows[] = {
    seg(-3.31, 6.19, 0.94, 1.94), seg(-1.74, 3.49, 0.94, 1.94), seg(0.94, 1.94, -0.62, 4.63),
    seg(-1.19, 8.31, 3.06, 4.06), seg(0.37, 5.63, 3.06, 4.06),  seg(3.06, 4.06, 1.51, 6.74),
};
constexpr Stroke kAvalanche[] = {seg(9, 0, 6, 0), seg(6, 0, 6, -1)};
constexpr Stroke kCollectorToHousing[] = {circle(6, 0, 5.7), junction(10, 4)};
constexpr Stroke kScreen[] = {
    circle(6, 0, 5.7),
    arcByPoint(6, 0, 4, 5.506, -3.969, 3.587, -3.191, -1),
    arcByPoint(6, 0, 4, 2.844, -2.457, 2.038, -0.55, -1),
    arcByPoint(6, 0, 4, 2.038, 0.55, 2.844, 2.457, -1),
    arcByPoint(6, 0, 4, 3.587, 3.191, 5.506, 3.969, -1),
    seg(0, 3.5, 2.558, 2.038), junction(2.558, 2.038),
};
// clang-format on

// The I-region of the two-base I transistors, drawn towards the lead without emitter.
constexpr Stroke kIRegionEmitterDown[] = {seg(5, 2, 7.5, 3.25), seg(7.5, 3.25, 7.5, 5.25)};
constexpr Stroke kIRegionEmitterUp[] = {seg(5, 2, 7.5, 0.75), seg(7.5, 0.75, 7.5, -1.25)};
constexpr Stroke kIRegionMarkEmitterDown[] = {seg(6.5, 3.75, 8.5, 4.75)};
constexpr Stroke kIRegionMarkEmitterUp[] = {seg(6.5, 0.25, 8.5, -0.75)};

// ---- the insulated-gate and the Schottky-gate field-effect transistors

constexpr Stroke kIzolGate[] = {seg(4, 2, 4, 0), seg(4, 0, 0, 0)};
constexpr Stroke kChannelDepleted[] = {seg(5, 6, 5, -1)};
constexpr Stroke kChannelEnhanced[] = {seg(5, 6, 5, 4), seg(5, 3, 5, 2), seg(5, 1, 5, -1)};
constexpr Stroke kSourceToSubstrate[] = {seg(8, 2.5, 8, 0)};
constexpr Stroke kIzolLeads[] = {seg(10, 5, 5, 5), seg(5, 2.5, 8, 2.5), seg(10, 0, 5, 0),
                                 hotPoint(0, 0),   hotPoint(10, 0),     hotPoint(10, 5)};
constexpr Stroke kIzolSecondGate[] = {seg(4, 5, 4, 3), seg(0, 3, 4, 3), hotPoint(0, 3)};
constexpr Stroke kSubstrateArrowN[] = {seg(7, 3, 5, 2.5), seg(5, 2.5, 7, 2)};
constexpr Stroke kSubstrateArrowP[] = {seg(6, 3, 8, 2.5), seg(8, 2.5, 6, 2)};

// clang-format off
constexpr Stroke kSchottkyMark[] = {
    seg(3, 1.5, 4, 1.5),     seg(4, 1.5, 4, 2.25),   seg(4, 2.25, 0.5, 2.25),
    seg(0.5, 2.25, 0.5, 3),  seg(0.5, 3, 1.5, 3),
};
constexpr Stroke kSchottkySecondGate[] = {
    seg(0, 4, 5, 4),
    seg(3, 5, 4, 5),         seg(4, 5, 4, 5.75),     seg(4, 5.75, 0.5, 5.75),
    seg(0.5, 5.75, 0.5, 6.5), seg(0.5, 6.5, 1.5, 6.5),
    hotPoint(0, 4),
};
// clang-format on
constexpr Stroke kShotkiPinsN[] = {hotPoint(0, 0), hotPoint(10, 0), hotPoint(10, 4)};
constexpr Stroke kShotkiPinsP[] = {hotPoint(0, 0, kHotNumbered), hotPoint(10, 0), hotPoint(10, 4)};

// ---- hot points

constexpr Stroke kBipolarPins[] = {hotPoint(0, 0), hotPoint(10, 7.5), hotPoint(10, -7.5)};
constexpr Stroke kFieldEffectPinsN[] = {hotPoint(0, 0), hotPoint(10, 0), hotPoint(10, 4)};
constexpr Stroke kGateWithoutTerminalPins[] = {hotPoint(0, 0, kHotNumbered), hotPoint(10, 0),
                                               hotPoint(10, 4)};
constexpr Stroke kCollectorEmitterDown[] = {hotPoint(10, 7.5), hotPoint(10, -7.5)};
constexpr Stroke kCollectorEmitterUp[] = {hotPoint(10, -7.5), hotPoint(10, 7.5)};
constexpr Stroke kTwoBasePins[] = {hotPoint(0, 0), hotPoint(0, 4)};
constexpr Stroke kTwoBaseEmitterDown[] = {hotPoint(10, 10), hotPoint(10, -5)};
constexpr Stroke kTwoBaseEmitterUp[] = {hotPoint(10, -5), hotPoint(10, 10)};

// Segment strokes moved by dy (the arrows of the further emitters).
void drawMoved(Strokes strokes, double dy) {
    for (const Stroke& s : strokes) LineSeg(s.v[0], s.v[1] + dy, s.v[2], s.v[3] + dy, s.style);
}

void addHotPoint(double x, double y, std::int32_t type) {
    HP_AddHotPoint(x, y, type, nullptr, 0, nullptr);
}

// The collector and emitter pins of the bipolar kinds, in the order of the side.
void collectorEmitterPins(std::int32_t side) {
    if (side < 0) DrawStrokes(kCollectorEmitterDown);
    if (side > 0) DrawStrokes(kCollectorEmitterUp);
}

void drawTwoBase(std::int32_t npn, std::int32_t side, std::int32_t subtype) {
    DrawTranzistorDvuhbaz(npn, side);
    if (subtype >= 16) {
        DrawStrokes(side < 0 ? Strokes(kIRegionEmitterDown) : Strokes(kIRegionEmitterUp));
        if (subtype >= 18)
            DrawStrokes(side < 0 ? Strokes(kIRegionMarkEmitterDown)
                                 : Strokes(kIRegionMarkEmitterUp));
    }
    DrawStrokes(kTwoBasePins);
    if (side < 0) DrawStrokes(kTwoBaseEmitterDown);
    if (side > 0) DrawStrokes(kTwoBaseEmitterUp);
}

void drawMultiEmitter(std::int32_t npn, std::int32_t side, std::int32_t count) {
    DrawTranzistorMnogoemit(npn, side, count);
    addHotPoint(0, 0, kHotPin);
    addHotPoint(10, side < 0 ? 4 : -4, kHotNumbered);
    for (std::int32_t i = 0; i < count; ++i) {
        const double t = 2.5 * i;
        addHotPoint(10, side < 0 ? -4 - t : 4 + t, kHotNumbered);
    }
}

// ---- the creators

// The u32 word `i` of a record.
std::uint32_t word(const std::uint8_t* record, std::size_t i) {
    std::uint32_t w = 0;
    std::memcpy(&w, record + 4 * i, sizeof w);
    return w;
}

// The subtype `base` + the word: a stored word other than 0 or 1 gives the subtype the sum makes
// (past 32 bits it wraps round), and a subtype outside the table draws nothing.
std::int32_t subtypeOf(std::int32_t base, std::uint32_t w) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + w);
}

// The side from the radio of "Отрисовать вниз".
std::int32_t sideOf(std::uint32_t emitterDown) {
    return emitterDown ? -1 : 1;
}

// 3309 and 3312: npn @0, pnp @1, emitterDown @2, emitterUp @3; the subtype is `base` + npn.
template <std::int32_t Base>
void drawNpnWithSide(const CreatorRow&, const std::uint8_t* record) {
    DrawTranzistor(subtypeOf(Base, word(record, 0)), sideOf(word(record, 2)), 0);
}

// 3310: pnip, npin, pnin, npip, emitterDown, emitterUp.
void drawTwoBaseI(const CreatorRow&, const std::uint8_t* record) {
    const std::int32_t subtype = static_cast<std::int32_t>(
        15 + word(record, 0) + 2 * word(record, 1) + 3 * word(record, 2) + 4 * word(record, 3));
    DrawTranzistor(subtype, sideOf(word(record, 4)), 0);
}

// 3311 and 3313: chooser answer 1 is N-P-N.
template <std::int32_t PnpSubtype>
void drawChosen(const CreatorRow&, const std::uint8_t* record) {
    DrawTranzistor(word(record, 0) == 1 ? PnpSubtype + 1 : PnpSubtype, -1, 0);
}

// 3305: channelN, channelP, depleted, enhanced, oneGate, twoGates, noLink, sourceToSubstrate.
void drawIzolZatvor(const CreatorRow&, const std::uint8_t* record) {
    DrawTranzistorIzolZatvor(word(record, 5), word(record, 0), word(record, 2), word(record, 7));
}

// 3306: channelN, channelP, oneGate, twoGates.
void drawZatvorShotki(const CreatorRow&, const std::uint8_t* record) {
    DrawTranzistorZatvorShotki(word(record, 3), word(record, 0));
}

// 3314: npn, pnp, emitterDown, emitterUp, emitterCount[2]; the count drawn as it stands (its
// field of one character bounds the emitters' loop).
void drawMultiEmitterRecord(const CreatorRow& row, const std::uint8_t* record) {
    char count[3] = {};
    std::memcpy(count, record + EditOffset(*row.dialog, 0), 2);
    const long n = std::strtol(count, nullptr, 10);
    DrawTranzistor(subtypeOf(20, word(record, 0)), sideOf(word(record, 2)),
                   static_cast<std::int32_t>(n));
}

// 3315: npn, pnp, emitterDown, emitterUp, withBase; without base the side is ten times as far.
void drawPhoto(const CreatorRow&, const std::uint8_t* record) {
    const std::int32_t side = sideOf(word(record, 2)) * (word(record, 4) ? 1 : 10);
    DrawTranzistor(subtypeOf(4, word(record, 0)), side, 0);
}

// The drawing function of the rows without record and of the slides of their own: the subtype
// and the side, carried in the variant as a signed number.
void drawFixed(std::int32_t subtype, std::uint32_t variant, const char*) {
    DrawTranzistor(subtype, static_cast<std::int32_t>(variant), 0);
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::int32_t side,
                           std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawFixed,
            .call = {.subtype = subtype, .variant = side}};
}

// The dialogs of radio buttons (and one check box), with the record's defaults.
constexpr DialogSpec kIzolDialog = {.nRadio = 8, .radio = {1, 0, 1, 0, 1, 0, 1, 0}};
constexpr DialogSpec kShotkiDialog = {.nRadio = 4, .radio = {1, 0, 1, 0}};
constexpr DialogSpec kNpnSideDialog = {.nRadio = 4, .radio = {1, 0, 1, 0}};
constexpr DialogSpec kTwoBaseIDialog = {.nRadio = 6, .radio = {1, 0, 0, 0, 1, 0}};
constexpr DialogSpec kPhotoDialog = {.nRadio = 4, .nCheck = 1, .radio = {1, 0, 1, 0}, .check = {1}};
constexpr DialogSpec kMultiEmitterDialog = {
    .nRadio = 4,
    .nEdit = 1,
    .radio = {1, 0, 1, 0},
    .edits = {{EditSpec{.len = 1,
                        .valid = 1,
                        .min = kEmittersMin,
                        .max = kEmittersMax,
                        .nameId = kStrEmitterCount,
                        .extra = 1,
                        .text = "2"}}},
};

constexpr CreatorRow parameter(std::int32_t id, std::int32_t dialogId, std::uint32_t size,
                               const DialogSpec* dialog, CustomDraw custom) {
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = 0x2,
            .dialogId = dialogId,
            .recordSize = size,
            .dialog = dialog,
            .custom = custom};
}

// A row whose slide is not its default drawing: the slide draws `subtype` with the emitter
// down.
constexpr CreatorRow withSlide(CreatorRow row, std::int32_t subtype) {
    row.draw = drawFixed;
    row.slide = {.subtype = subtype, .variant = -1};
    row.hasSlide = true;
    return row;
}

constexpr CreatorRow chooser(std::int32_t id, CustomDraw custom) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = 0x2,
            .dialogId = kDlgTranzistorType,
            .buttons = 2,
            .recordSize = 4,
            .custom = custom};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(3301, 1, -1, 0x1),                                                  // N-P-N
    plain(3302, 0, -1, 0x1),                                                  // P-N-P
    plain(3303, 2, 0, 0x0),                                                   // field-effect N
    plain(3304, 3, 0, 0x0),                                                   // field-effect P
    parameter(3305, kDlgTranzistorIzolZatvor, 32, &kIzolDialog, drawIzolZatvor),
    parameter(3306, kDlgTranzistorShotki, 16, &kShotkiDialog, drawZatvorShotki),
    plain(3307, 6, 0, 0x0),                                                   // unijunction N
    plain(3308, 7, 0, 0x0),                                                   // unijunction P
    // The slides of 3309 and 3312 show the P-N-P variant.
    withSlide(parameter(3309, kDlgTranzistorDvuhbaz, 16, &kNpnSideDialog, drawNpnWithSide<14>), 14),
    parameter(3310, kDlgTranzistorDvuhbazI, 24, &kTwoBaseIDialog, drawTwoBaseI),
    chooser(3311, drawChosen<8>),                                             // avalanche
    withSlide(parameter(3312, kDlgTranzistorEkran, 16, &kNpnSideDialog, drawNpnWithSide<12>), 12),
    chooser(3313, drawChosen<10>),                                            // collector to housing
    parameter(3314, kDlgTranzistorMnogoemit, 24, &kMultiEmitterDialog, drawMultiEmitterRecord),
    parameter(3315, kDlgFototranzistor, 20, &kPhotoDialog, drawPhoto),
};
// clang-format on

}  // namespace

void DrawTranzistorBipolyar(std::int32_t npn, std::int32_t side) {
    DrawStrokes(kBipolyar);
    DrawStrokes(bipolarArrow(npn, side));
    if (side == 1 || side == -1) DrawStrokes(kBaseLead);
}

void DrawTranzistorDvuhbaz(std::int32_t npn, std::int32_t side) {
    DrawStrokes(kDvuhbaz);
    if (side > 0) DrawStrokes(npn ? Strokes(kDvuhbazArrowUpNpn) : Strokes(kDvuhbazArrowUpPnp));
    if (side < 0) DrawStrokes(npn ? Strokes(kDvuhbazArrowDownNpn) : Strokes(kDvuhbazArrowDownPnp));
    DrawStrokes(kDvuhbazBases);
}

void DrawTranzistorPolevoi() {
    DrawStrokes(kPolevoi);
}

void DrawTranzistorOdnoperehod() {
    DrawStrokes(kOdnoperehod);
}

void DrawTranzistorMnogoemit(std::int32_t npn, std::int32_t side, std::int32_t n) {
    LineSeg(5, 0, 0, 0, kLineMain);
    const double d = (n - 1) * 2.5;
    if (side < 0) {
        LineSeg(5, 3, 5, -3 - d, kLineMain);
        LineSeg(10, 4, 5, 1.5, kLineMain);
    } else {
        LineSeg(5, d + 3, 5, -3, kLineMain);
        LineSeg(5, -1.5, 10, -4, kLineMain);
    }
    for (std::int32_t i = 0; i < n; ++i) {
        const double t = 2.5 * i;
        if (side > 0) {
            LineSeg(10, t + 4, 5, t + 1.5, kLineMain);
            drawMoved(bipolarArrow(npn, side), t);
        } else if (side < 0) {
            LineSeg(5, -1.5 - t, 10, -4 - t, kLineMain);
            drawMoved(bipolarArrow(npn, side), -t);
        }
    }
}

void DrawTranzistor(std::int32_t subtype, std::int32_t side, std::int32_t count) {
    switch (subtype) {
        case 0:
        case 1:
            DrawTranzistorBipolyar(subtype, side);
            DrawStrokes(kBipolarPins);
            return;
        case 2:
            DrawTranzistorPolevoi();
            DrawStrokes(kGateArrowN);
            DrawStrokes(kFieldEffectPinsN);
            return;
        case 3:
            DrawTranzistorPolevoi();
            DrawStrokes(kGateArrowP);
            DrawStrokes(kGateWithoutTerminalPins);
            return;
        case 4:
        case 5:
            DrawTranzistorBipolyar(subtype - 4, side);
            DrawStrokes(kLightArrows);
            addHotPoint(0, 0, side == 1 || side == -1 ? kHotPin : kHotReference);
            collectorEmitterPins(side);
            return;
        case 6:
        case 7:
            DrawTranzistorOdnoperehod();
            DrawStrokes(subtype == 6 ? Strokes(kUnijunctionArrowN) : Strokes(kUnijunctionArrowP));
            DrawStrokes(kGateWithoutTerminalPins);
            return;
        case 8:
        case 9:
            DrawTranzistorBipolyar(subtype - 8, side);
            DrawStrokes(kAvalanche);
            DrawStrokes(kBipolarPins);
            return;
        case 10:
        case 11:
            DrawTranzistorBipolyar(subtype - 10, side);
            DrawStrokes(kCollectorToHousing);
            DrawStrokes(kBipolarPins);
            return;
        case 12:
        case 13:
            DrawTranzistorBipolyar(subtype - 12, side);
            DrawStrokes(kScreen);
            addHotPoint(0, 0, kHotPin);
            collectorEmitterPins(side);
            return;
        case 14:
        case 15:
            drawTwoBase(subtype - 14, side, subtype);
            return;
        case 16:
        case 17:
        case 18:
        case 19:
            drawTwoBase(subtype == 17 || subtype == 19 ? 1 : 0, side, subtype);
            return;
        case 20:
        case 21:
            drawMultiEmitter(subtype - 20, side, count);
            return;
        default:
            return;
    }
}

void DrawTranzistorIzolZatvor(std::uint32_t twoGates, std::uint32_t channelN,
                              std::uint32_t depleted, std::uint32_t sourceToSubstrate) {
    DrawStrokes(kIzolGate);
    DrawStrokes(depleted ? Strokes(kChannelDepleted) : Strokes(kChannelEnhanced));
    if (sourceToSubstrate) DrawStrokes(kSourceToSubstrate);
    DrawStrokes(kIzolLeads);
    if (twoGates) DrawStrokes(kIzolSecondGate);
    DrawStrokes(channelN ? Strokes(kSubstrateArrowN) : Strokes(kSubstrateArrowP));
}

void DrawTranzistorZatvorShotki(std::uint32_t twoGates, std::uint32_t channelN) {
    DrawTranzistorPolevoi();
    DrawStrokes(kSchottkyMark);
    DrawStrokes(channelN ? Strokes(kShotkiPinsN) : Strokes(kShotkiPinsP));
    if (twoGates) DrawStrokes(kSchottkySecondGate);
    DrawStrokes(channelN ? Strokes(kGateArrowN) : Strokes(kGateArrowP));
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
