// Catalogue 20, lamps and electron-tube parts. The lamps with fixed strokes and every electrode
// are lists of strokes in drawing order with their hot points; the vacuum bulb, its half and the
// kinescope, whose extent follows the size typed in their dialogs, are drawn by code.
#include "components/lamps.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

void drawGasBulb(const Stroke&, const DrawContext&) {
    DrawBallonGazovyi();
}
constexpr Stroke kGasBulb = callStroke(drawGasBulb);

constexpr Stroke hot(double x, double y, std::int32_t type = kHotPin) {
    return hotPoint(x, y, type);
}

// ---- the lamps with fixed strokes

// clang-format off
constexpr Stroke kBallonGazovyi[] = {junction(8.5, -3), circle(7.5, 0, 5)};

constexpr Stroke kSignal[] = {
    seg(15, 0, 11.5, 0),
    seg(10.33, -2.83, 4.67, 2.83), seg(4.67, -2.83, 10.33, 2.83),
    circle(7.5, 0, 4), seg(3.5, 0, 0, 0),
    hot(0, 0), hot(15, 0),
};
constexpr Stroke kReflecting[] = {
    seg(15, 0, 11.5, 0),
    seg(8.5, -1, 6.5, 1), seg(6.5, -1, 8.5, 1),
    arcByPoint(7.5, 0, 2.75, 7.5, 2.75, 7.5, -2.75, -1),
    circle(7.5, 0, 4), seg(3.5, 0, 0, 0),
    hot(0, 0), hot(15, 0),
};
constexpr Stroke kNeon[] = {
    seg(15, 0, 10.5, 0),
    seg(10.5, -1, 10.5, 1), circle(9.75, 0, 0.75),
    kGasBulb,
    seg(4.5, -1, 4.5, 1), circle(5.25, 0, 0.75),
    seg(4.5, 0, 0, 0),
    hot(0, 0), hot(15, 0),
};
constexpr Stroke kGasDischarge[] = {
    seg(-4.2, 5, 4.2, 5),   arcByPoint(4.2, 0, 5, 4.2, 5, 4.2, -5, -1),
    seg(4.2, -5, -4.2, -5), arcByPoint(-4.2, 0, 5, -4.2, -5, -4.2, 5, -1),
    junction(0, -3),
    seg(-1.5, 1.5, 1.5, -1.5), seg(1.5, 1.5, -1.5, -1.5),
    hot(0, 0, kHotReference),
};
constexpr Stroke kStarter[] = {
    seg(15, 0, 10, 0), kGasBulb, seg(10, 3, 4.75, 0), seg(4.75, 0, 0, 0),
    hot(0, 0), hot(15, 0),
};
constexpr Stroke kPhotocell[] = {
    seg(15, 0, 10.5, 0),
    arcByPoint(7.5, 0, 3, 9, 2.6, 9, -2.6, -1),
    circle(7.5, 0, 5),
    seg(4.5, -2, 4.5, 2), seg(4.5, 0, 0, 0),
    hot(0, 0), hot(15, 0),
};
// clang-format on

// The subtypes drawn by code (5, 6 and 8) have no list.
constexpr std::array<Strokes, kLampaSubtypes> kLampy = {
    kSignal, kReflecting, kNeon, kGasDischarge, kStarter, {}, {}, kPhotocell, {},
};
constexpr std::uint32_t kBallon = 5, kHalfBallon = 6, kKineskop = 8;

// The vacuum bulb of height h, centred on the origin, 10 wide: straight sides only above 10.
void drawBallon(double h, bool half) {
    const double d = (h - 10) / 2;
    if (half) {
        if (h > 10) LineSeg(-5, -d, -5, d, kLineMain);
        ArcByAngle(0, -d, 5, 270, 180, -1, kLineMain);
        ArcByAngle(0, d, 5, 90, 180, 1, kLineMain);
    } else {
        if (h > 10) {
            LineSeg(5, -d, 5, d, kLineMain);
            LineSeg(-5, -d, -5, d, kLineMain);
        }
        ArcByAngle(0, -d, 5, 0, 180, -1, kLineMain);
        ArcByAngle(0, d, 5, 0, 180, 1, kLineMain);
    }
    HP_AddHotPoint(0, 0, kHotReference, nullptr, 0, nullptr);
}

// The kinescope of size s: its neck s wide from the origin to x = 26, its screen s + 14 high at
// x = 38.
void drawKineskop(double s) {
    const double a = s / 2;
    LineSeg(0, a, 0, -a, kLineMain);
    LineSeg(0, -a, 26, -a, kLineMain);
    LineSeg(26, -a, 38, -a - 7, kLineMain);
    LineSeg(38, -a - 7, 38, a + 7, kLineMain);
    LineSeg(38, a + 7, 26, a, kLineMain);
    LineSeg(26, a, 0, a, kLineMain);
    HP_AddHotPoint(0, 0, kHotReference, nullptr, 0, nullptr);
}

// ---- the electrodes

// clang-format off
constexpr Stroke kAnode[] = {seg(-2, -5, 2, -5), seg(0, -5, 0, 0), hot(0, 0)};
constexpr Stroke kKineskopAnode[] = {seg(-2, -4.6, 2, -2.3), seg(0, -3.45, 0, 0), hot(0, 0)};
constexpr Stroke kColdCathodeAnode[] = {
    circle(0, -6, 1), seg(-2, -5, 2, -5), seg(0, -5, 0, 0), hot(0, 0),
};
constexpr Stroke kFocusing[] = {
    seg(0, -12, 0, -9, kLineThick), seg(0, -8, 0, -5, kLineThick), seg(0, -5, 0, 0), hot(0, 0),
};
constexpr Stroke kDirectCathode[] = {
    seg(-2, 0, -2, 5), arcByPoint(0, 5, 2, -2, 5, 2, 5, -1), seg(2, 5, 2, 0),
    hot(0, 0, kHotReference), hot(-2, 0), hot(2, 0),
};
constexpr Stroke kIndirectCathode[] = {
    arcByPoint(0, 5, 3.5, -3.5, 5, 3.03, 6.75, -1), seg(-3.5, 5, -3.5, 0), hot(-3.5, 0),
};
constexpr Stroke kReference[] = {hot(0, 0, kHotReference)};
constexpr Stroke kFullGrid[] = {
    seg(15, 0, 13, 0), seg(12, 0, 10, 0), seg(9, 0, 7, 0), seg(6, 0, 0, 0), hot(0, 0),
};
constexpr Stroke kHalfGrid[] = {seg(10, 0, 7, 0), seg(6, 0, 0, 0), hot(0, 0)};
constexpr Stroke kModulator[] = {
    seg(-2.5, 10, 2.5, 10), seg(2.5, 10, 2.5, 8.25), seg(2.5, 6.75, 2.5, 5),
    seg(2.5, 5, -2.5, 5),   seg(0, 5, 0, 0),
    hot(0, 0),
};
// clang-format on

// An electrode is one list, or two drawn in turn (the cathode with its heater).
struct Elektrod {
    Strokes first;
    Strokes second;
};
// clang-format off
constexpr std::array<Elektrod, kElektrodSubtypes> kElektrody = {{
    {kAnode, {}},                       // 0 anode
    {kKineskopAnode, {}},               // 1 kinescope anode
    {kColdCathodeAnode, {}},            // 2 anode, cold cathode
    {kFocusing, {}},                    // 3 focusing electrode
    {kDirectCathode, {}},               // 4 directly heated cathode
    {kIndirectCathode, kReference},     // 5 indirectly heated cathode
    {kIndirectCathode, kDirectCathode}, // 6 cathode with heater
    {kFullGrid, {}},                    // 7 full grid
    {kHalfGrid, {}},                    // 8 half grid
    {kModulator, {}},                   // 9 modulator
}};
// clang-format on

// ---- the creators

void drawLampa(std::int32_t subtype, std::uint32_t, const char*) {
    DrawLampa(static_cast<std::uint32_t>(subtype), 0);
}
void drawElektrod(std::int32_t subtype, std::uint32_t, const char*) {
    DrawElektrodLampy(static_cast<std::uint32_t>(subtype));
}

constexpr DialogSpec sizeDialog(double min, double max, std::int32_t nameId, const char* initial) {
    return {.nEdit = 1,
            .edits = {{EditSpec{.len = 5,
                                .valid = 2,
                                .min = min,
                                .max = max,
                                .nameId = nameId,
                                .extra = 1,
                                .text = initial}}}};
}
constexpr DialogSpec kBallonDialog =
    sizeDialog(kBallonHeightMin, kBallonHeightMax, kStrBallonHeight, "15.00");
constexpr DialogSpec kKineskopDialog =
    sizeDialog(kKineskopSizeMin, kKineskopSizeMax, kStrKineskopSize, "10.00");

// The record's text is the size, as it stands; the slide draws the default record.
double sizeOf(const std::uint8_t* record, const DialogSpec& dialog) {
    return std::atof(reinterpret_cast<const char*>(record + EditOffset(dialog, 0)));
}
void drawBallonRow(const CreatorRow&, const std::uint8_t* record) {
    DrawLampa(kBallon, sizeOf(record, kBallonDialog));
}
void drawHalfBallonRow(const CreatorRow&, const std::uint8_t* record) {
    DrawLampa(kHalfBallon, sizeOf(record, kBallonDialog));
}
void drawKineskopRow(const CreatorRow&, const std::uint8_t* record) {
    DrawLampa(kKineskop, sizeOf(record, kKineskopDialog));
}

constexpr CreatorRow lampa(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawLampa,
            .call = {.subtype = subtype}};
}
constexpr CreatorRow elektrod(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawElektrod,
            .call = {.subtype = subtype}};
}
constexpr CreatorRow sized(std::int32_t id, std::uint32_t flags, std::int32_t dialogId,
                           const DialogSpec* dialog, CustomDraw draw) {
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = flags,
            .dialogId = dialogId,
            .recordSize = 8,
            .dialog = dialog,
            .custom = draw};
}

using orvw::kFlagCycleOn, orvw::kFlagDirDown, orvw::kFlagDirUp, orvw::kFlagInMacro, orvw::kFlagJoin,
    orvw::kFlagNoJunction, orvw::kFlagNoListData, orvw::kFlagNoTerminals, orvw::kFlagRedoWithDialog,
    orvw::kFlagSplit;

// A bulb and the kinescope: no terminals, no junction node.
constexpr std::uint32_t kBulb = kFlagNoTerminals | kFlagNoJunction;
// An electrode: placed into the bulb's macro, joined to its device, no list data.
constexpr std::uint32_t kInBulb = kFlagInMacro | kFlagNoListData | kFlagJoin;

// clang-format off
constexpr CreatorRow kRows[] = {
    lampa(2001, 0, kFlagCycleOn),                       // signal lamp
    lampa(2002, 2, 0),                                  // neon lamp
    lampa(2003, 1, 0),                                  // with a reflecting layer
    sized(2004, kBulb | kFlagDirUp | kFlagRedoWithDialog, kDlgBallon, &kBallonDialog,
          drawBallonRow),                               // vacuum bulb
    sized(2005, kFlagSplit | kBulb | kFlagDirUp | kFlagRedoWithDialog, kDlgBallon,
          &kBallonDialog, drawHalfBallonRow),           // half of a vacuum bulb
    lampa(2006, 3, kBulb),                              // gas-discharge bulb
    sized(2007, kBulb | kFlagRedoWithDialog, kDlgKineskop, &kKineskopDialog,
          drawKineskopRow),                             // kinescope
    lampa(2008, 4, 0),                                  // starter
    lampa(2009, 7, 0),                                  // photocell
    elektrod(2010, 0, kInBulb | kFlagDirDown),          // anode
    elektrod(2011, 1, kInBulb | kFlagDirDown),          // kinescope anode
    elektrod(2012, 2, kInBulb | kFlagDirDown),          // anode, cold cathode
    elektrod(2013, 5, kInBulb | kFlagDirUp),            // indirectly heated cathode
    elektrod(2014, 4, kInBulb | kFlagDirUp),            // directly heated cathode
    elektrod(2015, 6, kInBulb | kFlagDirUp),            // cathode with heater
    elektrod(2016, 9, kInBulb | kFlagDirUp),            // modulator
    elektrod(2017, 7, kInBulb),                         // full grid
    elektrod(2018, 8, kInBulb),                         // half grid
    elektrod(2019, 3, kInBulb | kFlagDirDown),          // focusing electrode
};
// clang-format on

}  // namespace

void DrawBallonGazovyi() {
    DrawStrokes(kBallonGazovyi);
}

void DrawLampa(std::uint32_t subtype, double size) {
    if (subtype >= kLampaSubtypes) return;
    if (subtype == kBallon || subtype == kHalfBallon) {
        drawBallon(size, subtype == kHalfBallon);
        return;
    }
    if (subtype == kKineskop) {
        drawKineskop(size);
        return;
    }
    DrawStrokes(kLampy[subtype]);
}

void DrawElektrodLampy(std::uint32_t subtype) {
    if (subtype >= kElektrodSubtypes) return;
    DrawStrokes(kElektrody[subtype].first);
    DrawStrokes(kElektrody[subtype].second);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
