// Catalogue 22, inductive elements. Every element is one subtype of DrawInduktivn. The subtypes
// with fixed strokes are data: what comes before the core, the core (solid for variant 1, dashed
// for any other, where the subtype has a core that follows the variant), what comes after it and
// the hot points in the order that gives their running numbers. The three-phase choke, whose
// width follows the distance between its terminals, is drawn by code.
#include "components/inductors.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

void drawWinding(const Stroke&, const DrawContext&) {
    DrawVitkiInduktivn();
}
constexpr Stroke kWindingCall = callStroke(drawWinding);

// clang-format off
constexpr Stroke kVitki[] = {
    arcByPoint(4, 0, 2, 2, 0, 6, 0, -1),    arcByPoint(8, 0, 2, 6, 0, 10, 0, -1),
    arcByPoint(12, 0, 2, 10, 0, 14, 0, -1), arcByPoint(16, 0, 2, 14, 0, 18, 0, -1),
    seg(18, 0, 20, 0),                      seg(2, 0, 0, 0),
};
// clang-format on

constexpr Stroke kLeadPins[] = {hotPoint(0, 0), hotPoint(20, 0)};

// ---- 0, choke; 1, ferromagnetic core; 2, magnetodielectric core; 5, sliding contact

constexpr Stroke kChoke[] = {kWindingCall};
constexpr Stroke kFerro[] = {seg(18, 3.5, 2, 3.5), kWindingCall};
// clang-format off
constexpr Stroke kMagnetodielectric[] = {
    seg(18, 3.5, 14.75, 3.5), seg(13.25, 3.5, 10.75, 3.5), seg(9.25, 3.5, 6.75, 3.5),
    seg(5.25, 3.5, 2, 3.5),   kWindingCall,
};
constexpr Stroke kSliding[] = {
    seg(12, 2, 12, 10), seg(12, 2, 11.2, 5), seg(12, 2, 12.8, 5), kWindingCall,
};
// clang-format on
constexpr Stroke kSlidingPins[] = {hotPoint(0, 0), hotPoint(20, 0), hotPoint(12, 10)};

// ---- 3, inductance coil with a trimming core, vertical

// clang-format off
constexpr Stroke kCoil[] = {
    arcByPoint(4, -2, 2, 4, 0, 4, -4, -1),     arcByPoint(4, -6, 2, 4, -4, 4, -8, -1),
    arcByPoint(4, -10, 2, 4, -8, 4, -12, -1),  arcByPoint(4, -14, 2, 4, -12, 4, -16, -1),
    arcByPoint(4, -18, 2, 4, -16, 4, -20, -1), seg(4, -20, 0, -20),
};
constexpr Stroke kCoilSolid[] = {seg(7.5, -20, 7.5, 0)};
constexpr Stroke kCoilDashed[] = {
    seg(7.5, -0.75, 7.5, -3.25),   seg(7.5, -4.75, 7.5, -7.25),   seg(7.5, -8.75, 7.5, -11.25),
    seg(7.5, -12.75, 7.5, -15.25), seg(7.5, -16.75, 7.5, -19.25),
};
// clang-format on
constexpr Stroke kCoilAfter[] = {seg(2, -16, 11, 1), seg(9, 2, 13, 0), seg(4, 0, 0, 0),
                                 hotPoint(0, 0), hotPoint(0, -20)};

// ---- 4, coaxial choke

// clang-format off
constexpr Stroke kCoaxial[] = {
    seg(0, 0, 10, 0),
    arcByAngle(12, 0, 2, 0, 180, 1),  arcByAngle(16, 0, 2, 0, 180, 1),
    arcByAngle(20, 0, 2, 0, 180, 1),  arcByAngle(24, 0, 2, 0, 180, 1),
    arcByAngle(12, -3, 2, 0, 180, 1), arcByAngle(16, -3, 2, 0, 180, 1),
    arcByAngle(20, -3, 2, 0, 180, 1), arcByAngle(24, -3, 2, 0, 180, 1),
    seg(26, 0, 35, 0),
    circle(5, 0, 3), circle(30, 0, 3),
    seg(2, -3, 10, -3), seg(26, -3, 33, -3),
};
constexpr Stroke kCoaxialSolid[] = {seg(10, 3.5, 26, 3.5)};
constexpr Stroke kCoaxialDashed[] = {
    seg(26, 3.5, 22.75, 3.5), seg(21.25, 3.5, 18.75, 3.5), seg(17.25, 3.5, 14.75, 3.5),
    seg(13.25, 3.5, 10, 3.5),
};
// clang-format on
constexpr Stroke kCoaxialPins[] = {hotPoint(0, 0), hotPoint(35, 0)};

// ---- 7, reactor: three quarters of a circle, open between 0 and 90 degrees

constexpr Stroke kReactor[] = {arcByAngle(10, 0, 5, 0, 90, -1), seg(0, 0, 10, 0), seg(10, 0, 10, 5),
                               seg(15, 0, 20, 0)};

// A subtype of fixed strokes: `before`, the core of the variant, `after`.
struct Subtype {
    Strokes before;
    Strokes solid;   // variant 1
    Strokes dashed;  // any other variant
    Strokes after;
};

// clang-format off
constexpr std::array<Subtype, kInduktivnSubtypes> kSubtypes = {{
    {kChoke, {}, {}, kLeadPins},                        // 0 choke
    {kFerro, {}, {}, kLeadPins},                        // 1 ferromagnetic core
    {kMagnetodielectric, {}, {}, kLeadPins},            // 2 magnetodielectric core
    {kCoil, kCoilSolid, kCoilDashed, kCoilAfter},       // 3 coil with trimming core
    {kCoaxial, kCoaxialSolid, kCoaxialDashed, kCoaxialPins},  // 4 coaxial choke
    {kSliding, {}, {}, kSlidingPins},                   // 5 coil with sliding contact
    {{}, {}, {}, {}},                                   // 6 three-phase choke: drawTrehfazn
    {kReactor, {}, {}, kLeadPins},                      // 7 reactor
}};
// clang-format on

constexpr std::uint32_t kTrehfazn = 6;

// The three-phase choke: three windings of four half-turns bulging to the left on columns d
// apart, joined in a star at the bottom.
void drawTrehfazn(double d) {
    const double columns[] = {0, d, 2 * d};
    for (double x : columns) LineSeg(x, 0, x, -2, kLineMain);
    for (double x : columns)
        for (int i = 0; i < 4; ++i) ArcByAngle(x, -4 - 4 * i, 2, 90, 270, 1, kLineMain);
    for (double x : columns) LineSeg(x, -18, x, -20, kLineMain);
    LineSeg(0, -20, 2 * d, -20, kLineMain);
    UzelOrv(d, -20);
    LineSeg(0, -21.5, 2 * d, -21.5, kLineMain);
    for (double x : columns) HP_AddHotPoint(x, 0, kHotPin, nullptr, 0, nullptr);
}

// ---- the creators

void drawFixed(std::int32_t subtype, std::uint32_t variant, const char*) {
    DrawInduktivn(static_cast<std::uint32_t>(subtype), static_cast<std::int32_t>(variant), 0);
}

constexpr DialogSpec kTrehfaznDialog = {
    .nEdit = 1,
    .edits = {{EditSpec{.len = 5,
                        .valid = 2,
                        .min = kInduktivnPitchMin,
                        .max = kInduktivnPitchMax,
                        .nameId = kStrLeadSpacing,
                        .extra = 1,
                        .text = "10.00"}}},
};

// The record's text is the pitch, as it stands; the slide draws the default record, 10 mm.
void drawTrehfaznRow(const CreatorRow&, const std::uint8_t* record) {
    const char* text = reinterpret_cast<const char*>(record + EditOffset(kTrehfaznDialog, 0));
    DrawInduktivn(kTrehfazn, 0, std::atof(text));
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = 0,
            .draw = drawFixed,
            .call = {.subtype = subtype}};
}

// The kind of core: button 1 ferromagnetic (solid), 2 magnetodielectric (dashed).
constexpr CreatorRow core(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = kDlgCoreType,
            .buttons = 2,
            .recordSize = 4,
            .draw = drawFixed,
            .call = {.subtype = subtype, .variantFromRecord = true},
            .slide = {.subtype = subtype, .variant = 1},
            .hasSlide = true};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(2201, 0),                                       // choke
    plain(2202, 2),                                       // choke, magnetodielectric core
    plain(2203, 1),                                       // choke, ferromagnetic core
    core(2204, 3, orvw::kFlagRedoWithDialog | orvw::kFlagDirDown),   // inductance coil
    core(2205, 4, orvw::kFlagRedoWithDialog),                      // coaxial choke
    plain(2206, 5),                                       // coil with sliding contact
    {.id = 2207,                                          // three-phase choke
     .form = CreatorForm::Parameter,
     .flags = orvw::kFlagRedoWithDialog | orvw::kFlagDirDown,
     .dialogId = kDlgTrehfazn,
     .recordSize = 8,
     .dialog = &kTrehfaznDialog,
     .custom = drawTrehfaznRow},
    plain(2208, 7),                                       // reactor
};
// clang-format on

}  // namespace

void DrawVitkiInduktivn() {
    DrawStrokes(kVitki);
}

void DrawInduktivn(std::uint32_t subtype, std::int32_t variant, double pitch) {
    if (subtype >= kInduktivnSubtypes) return;
    if (subtype == kTrehfazn) {
        drawTrehfazn(pitch);
        return;
    }
    const Subtype& s = kSubtypes[subtype];
    DrawStrokes(s.before);
    DrawStrokes(variant == 1 ? s.solid : s.dashed);
    DrawStrokes(s.after);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
