// Catalogue 21, relays. Every element is one subtype of DrawRele. A subtype is its box (one of
// the two shared boxes, or strokes of its own), then the strokes of its variant (the marks of
// the winding or of the relay's type, the slants of the windings), then its leads and hot points
// in the order that gives their running numbers. The box comes first in every subtype, its top
// and bottom its first two strokes: that is where a mechanical link takes a coil.
#include "components/relays.h"

#include <array>
#include <cstdint>
#include <span>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "orvw2_ids.h"
#include "records.h"

namespace orvw2 {
namespace {

// The letters of the winding kinds and the relay types: upwards in the lower field, 3.5 mm high.
constexpr Stroke mark(const char* text, double widthFactor = 1.0) {
    return textLine(9.5, -11, 90, 3.5, widthFactor, text, 0);
}

constexpr Stroke kLeadPins[] = {hotPoint(0, 0), hotPoint(15, 0)};

// ---- the shared boxes

constexpr Stroke kKorpus[] = {seg(4.5, 6, 10.5, 6), seg(4.5, -6, 10.5, -6), seg(10.5, -6, 10.5, 6),
                              seg(4.5, 6, 4.5, -6)};
constexpr Stroke kKorpusLeads[] = {seg(15, 0, 10.5, 0), seg(4.5, 0, 0, 0)};

// clang-format off
constexpr Stroke kKorpusPole[] = {
    seg(4.5, 6, 10.5, 6),   seg(4.5, -12, 10.5, -12), seg(4.5, -6, 10.5, -6),
    seg(15, 0, 10.5, 0),    seg(4.5, 6, 4.5, -12),    seg(10.5, -12, 10.5, 6),
    seg(4.5, 0, 0, 0),
};
constexpr Stroke kKorpusPoleTall[] = {
    seg(4.5, 6, 10.5, 6),   seg(4.5, -18, 10.5, -18), seg(4.5, -6, 10.5, -6),
    seg(15, 0, 10.5, 0),    seg(4.5, 6, 4.5, -18),    seg(10.5, -18, 10.5, 6),
    seg(4.5, 0, 0, 0),
};
// clang-format on

void drawKorpus(const Stroke&, const DrawContext& c) {
    DrawReleKorpus(static_cast<std::int32_t>(c.variant));
}
void drawKorpusWithLeads(const Stroke&, const DrawContext&) {
    DrawReleKorpus(0);
}
constexpr Stroke kKorpusOfVariant = callStroke(drawKorpus);
constexpr Stroke kKorpusWithLeads = callStroke(drawKorpusWithLeads);

// ---- 0, relay; 1, thermal function; 2, thermal relay

constexpr Stroke kRelay[] = {kKorpusOfVariant, hotPoint(0, 0), hotPoint(15, 0)};
constexpr Stroke kHeater[] = {seg(15, 0, 9, 0), seg(9, 0, 9, 3), seg(9, 3, 6, 3), seg(6, 3, 6, 0),
                              seg(6, 0, 0, 0),  hotPoint(0, 0),  hotPoint(15, 0)};
constexpr Stroke kThermalRelayBox[] = {kKorpusOfVariant};

// ---- 3, the kind of winding: the letter by variant 1 to 6

constexpr Stroke kWindingI[] = {mark("I")};
constexpr Stroke kWindingU[] = {mark("U")};
constexpr Stroke kWindingImax[] = {mark("I>")};
constexpr Stroke kWindingImin[] = {mark("I<")};
constexpr Stroke kWindingUmax[] = {mark("U>", 0.85)};
constexpr Stroke kWindingUmin[] = {mark("U<", 0.85)};
constexpr Strokes kWindings[] = {{},           kWindingI,    kWindingU,   kWindingImax,
                                 kWindingImin, kWindingUmax, kWindingUmin};

// ---- 4, the relay's type: the mark by variant 1 to 10

constexpr Stroke kTypePolarised[] = {mark("P")};
constexpr Stroke kTypeRemanent[] = {seg(6, -7, 6, -8), seg(6, -8, 9, -10), seg(9, -10, 9, -11)};
constexpr Stroke kTypeLatching[] = {seg(4.5, -6, 7.5, -12), seg(7.5, -12, 10.5, -6)};
constexpr Stroke kTypeFastOperate[] = {seg(6.5, -6, 6.5, -12), seg(8.5, -6, 8.5, -12)};
constexpr Stroke kTypeFastBoth[] = {seg(7.5, -6, 7.5, -12)};
constexpr Stroke kTypeSlowOperate[] = {seg(4.5, -6, 10.5, -12), seg(10.5, -6, 4.5, -12)};
constexpr Stroke kTypeSlowRelease[] = {seg(4.5, -6, 10.5, -12)};
constexpr Stroke kTypeSlowBoth[] = {seg(6.5, -7, 8.5, -7), seg(7.5, -7, 7.5, -11),
                                    seg(6.5, -11, 8.5, -11)};
constexpr Stroke kTypeTwoFields[] = {seg(4.5, -12, 10.5, -12)};
// clang-format off
constexpr Strokes kTypes[] = {
    {}, {}, kTypePolarised, kTypeRemanent, kTypeLatching, kTypeFastOperate, kTypeFastBoth,
    kTypeSlowOperate, kTypeSlowRelease, kTypeSlowBoth, kTypeTwoFields,
};
// clang-format on
constexpr std::int32_t kTypeTall = 10;

// ---- 5, two windings: separated (variant 4) on the plain box, else in one tall box

constexpr Stroke kSeparated[] = {kKorpusWithLeads, seg(4.5, -1, 10.5, -3), seg(4.5, 3, 10.5, 1),
                                 hotPoint(0, 0), hotPoint(15, 0)};
constexpr Stroke kTwoWindingsBox[] = {seg(4.5, 3.5, 10.5, 3.5), seg(4.5, -8.5, 10.5, -8.5)};
constexpr Stroke kTwoWindings[] = {seg(4.5, 1, 10.5, -1), seg(4.5, -4, 10.5, -6)};
constexpr Stroke kOpposedWindings[] = {seg(4.5, -1, 10.5, 1), seg(4.5, -4, 10.5, -6)};
// clang-format off
constexpr Stroke kTwoWindingsLeads[] = {
    seg(0, -5, 4.5, -5),     seg(10.5, -5, 15, -5),     seg(15, 0, 10.5, 0),
    seg(10.5, 3.5, 10.5, -8.5), seg(4.5, -8.5, 4.5, 3.5), seg(4.5, 0, 0, 0),
    hotPoint(0, 0), hotPoint(15, 0), hotPoint(0, -5), hotPoint(15, -5),
};
// clang-format on
constexpr Strokes kTwoWindingForms[] = {{}, {}, kTwoWindings, kOpposedWindings};
constexpr std::int32_t kSeparatedForm = 4;

// ---- 6 to 11: boxes of their own, or marks on the plain box

// clang-format off
constexpr Stroke kOneSided[] = {
    seg(4.5, 4, 10.5, 4), seg(4.5, -8, 10.5, -8), seg(0, 0, 4.5, 0), seg(4.5, 4, 4.5, -8),
    seg(10.5, -8, 10.5, 4), seg(0, -4, 4.5, -4),
    hotPoint(0, 0), hotPoint(0, -4),
};
constexpr Stroke kTap[] = {
    kKorpusOfVariant,
    seg(0, 0, 4.5, 0), seg(10.5, 2, 15, 2), seg(10.5, -2, 15, -2), seg(4.5, 2, 10.5, -2),
    seg(7.5, 0, 10.5, 2),
    hotPoint(0, 0), hotPoint(15, 2), hotPoint(15, -2),
};
constexpr Stroke kThreePhase[] = {
    seg(4.5, 3, 10.5, 3), seg(4.5, -9, 10.5, -9), seg(0, 0, 4.5, 0), seg(4.5, 3, 4.5, -9),
    seg(10.5, -9, 10.5, 3), seg(0, -3, 4.5, -3), seg(0, -6, 4.5, -6),
    hotPoint(0, 0), hotPoint(0, -3), hotPoint(0, -6),
};
constexpr Stroke kNotAc[] = {
    kKorpusWithLeads, seg(6, 6, 6, -6), seg(9, 6, 9, -6), hotPoint(0, 0), hotPoint(15, 0),
};
constexpr Stroke kResonance[] = {
    kKorpusWithLeads, seg(7.5, 6, 7.5, 15, kLineDashed), hotPoint(0, 0), hotPoint(15, 0),
};
constexpr Stroke kCoil[] = {
    seg(0, 6, 6, 6), seg(0, -6, 6, -6), seg(0, 6, 0, -6), seg(6, -6, 6, 6),
    hotPoint(0, 0, kHotNumbered), hotPoint(6, 0, kHotNumbered),
};
// clang-format on

// What a subtype draws: `before`, the strokes of its variant from `byVariant` (none past its
// end), `after`.
struct Subtype {
    Strokes before;
    std::span<const Strokes> byVariant;
    Strokes after;
};

// Subtypes 4 (the box follows the variant) and 5 (the separated form is another drawing) have
// rules of their own beside their tables.
// clang-format off
constexpr std::array<Subtype, kReleSubtypes> kSubtypes = {{
    {kRelay, {}, {}},                      // 0 relay
    {kHeater, {}, {}},                     // 1 thermal function
    {kThermalRelayBox, {}, kHeater},       // 2 thermal relay
    {kKorpusPole, kWindings, kLeadPins},   // 3 kind of winding
    {{}, kTypes, kLeadPins},               // 4 relay type, its box by the variant
    {kTwoWindingsBox, kTwoWindingForms, kTwoWindingsLeads},  // 5 two windings
    {kOneSided, {}, {}},                   // 6 one-sided terminals
    {kTap, {}, {}},                        // 7 with a tap
    {kThreePhase, {}, {}},                 // 8 three-phase
    {kNotAc, {}, {}},                      // 9 not sensitive to alternating current
    {kResonance, {}, {}},                  // 10 mechanical resonance
    {kCoil, {}, {}},                       // 11 coil
}};
// clang-format on

constexpr std::uint32_t kTypeSubtype = 4, kTwoWindingSubtype = 5;

// ---- the creators

void drawRele(std::int32_t subtype, std::uint32_t variant, const char*) {
    DrawRele(static_cast<std::uint32_t>(subtype), static_cast<std::int32_t>(variant));
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::int32_t variant,
                           std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawRele,
            .call = {.subtype = subtype, .variant = variant}};
}

constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                             std::int32_t subtype) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = orvw::kFlagSplit | orvw::kFlagRedoWithDialog,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = drawRele,
            .call = {.subtype = subtype, .variantFromRecord = true},
            .slide = {.subtype = subtype, .variant = 1},
            .hasSlide = true};
}

using orvw::kFlagCycleOn, orvw::kFlagJoin, orvw::kFlagNoJunction, orvw::kFlagNoTerminals,
    orvw::kFlagSplit;

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(2101, 0, 0, kFlagSplit | kFlagCycleOn),              // relay
    chooser(2102, kDlgReleDvuhobm, 4, 5),                     // two-winding relay
    plain(2103, 2, 1, kFlagSplit),                            // thermal relay, box without leads
    chooser(2104, kDlgReleObmotka, 6, 3),                     // with the kind of winding
    chooser(2105, kDlgReleTip, 10, 4),                        // with its type
    plain(2106, 6, 0, kFlagSplit),                            // one-sided terminals
    plain(2107, 7, 1, kFlagSplit),                            // with a tap, box without leads
    plain(2108, 8, 0, kFlagSplit),                            // three-phase
    plain(2109, 9, 0, kFlagSplit),                            // not sensitive to alternating current
    plain(2110, 10, 0, kFlagSplit),                           // mechanical resonance
    plain(2111, 11, 0, kFlagSplit | kFlagNoTerminals | kFlagNoJunction),  // coil
    plain(2112, 1, 0, kFlagSplit | kFlagJoin | kFlagCycleOn),  // thermal function
};
// clang-format on

}  // namespace

void DrawReleKorpus(std::int32_t noLeads) {
    DrawStrokes(kKorpus);
    if (noLeads == 0) DrawStrokes(kKorpusLeads);
}

void DrawReleKorpusPole(bool tall) {
    DrawStrokes(tall ? kKorpusPoleTall : kKorpusPole);
}

void DrawRele(std::uint32_t subtype, std::int32_t variant) {
    if (subtype >= kReleSubtypes) return;
    if (subtype == kTwoWindingSubtype && variant == kSeparatedForm) {
        DrawStrokes(kSeparated);
        return;
    }
    const Subtype& s = kSubtypes[subtype];
    const DrawContext context{static_cast<std::uint32_t>(variant), ""};
    if (subtype == kTypeSubtype) DrawReleKorpusPole(variant >= kTypeTall);
    DrawStrokes(s.before, context);
    if (variant >= 0 && static_cast<std::size_t>(variant) < s.byVariant.size())
        DrawStrokes(s.byVariant[static_cast<std::size_t>(variant)], context);
    DrawStrokes(s.after, context);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
