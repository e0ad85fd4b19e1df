// Catalogue 30, diodes. Every element but the diode module is one subtype of DrawDiod; the
// subtypes are data: each one's strokes and shared bodies in drawing order, then its hot points
// in the order that gives their running numbers. The module's diodes are counted, so it is code.
#include "components/diodes.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

// ---- the shared bodies

constexpr Stroke kLead[] = {seg(0, 0, 10, 0)};
// The triangle has its base at x = 3 and its apex at (7, 0), where the cross bar stands. Marks
// that add hooks to this body start from the bar's ends, (7, 2) and (7, -2), so moving the bar
// means moving their strokes too.
constexpr Stroke kBaza[] = {seg(7, 0, 3, -2), seg(3, -2, 3, 2), seg(3, 2, 7, 0), seg(7, -2, 7, 2)};

// clang-format off
constexpr Stroke kDvunapr[] = {
    seg(0, 0, 3, 0),  seg(10, 0, 7, 0), seg(7, -4, 7, 4), seg(7, 4, 3, 2),
    seg(3, 2, 7, 0),  seg(7, -2, 3, 0), seg(3, 4, 3, -4), seg(3, -4, 7, -2),
};

// Two parallel arrows leave the body. In each triple the first stroke is the shaft, and the other
// two meet it at the far tip, such as (11.69, 8.81).
constexpr Stroke kSvetodiodStrelki[] = {
    seg(7.44, 4.56, 11.69, 8.81), seg(9.01, 7.26, 11.69, 8.81),  seg(11.68, 8.81, 10.14, 6.13),
    seg(9.56, 2.44, 13.81, 6.69), seg(11.13, 5.14, 13.81, 6.69), seg(13.81, 6.69, 12.26, 4.014),
};

// Here the heads sit at the ends nearest the body, (0.44, 3.44) and (2.56, 5.56), so the arrows
// point inwards. That direction is what separates this mark from the light-emitting one.
constexpr Stroke kFotodiodStrelki[] = {
    seg(0.44, 3.44, -3.81, 7.69), seg(0.44, 3.44, -2.24, 4.99), seg(0.44, 3.44, -1.12, 6.13),
    seg(2.56, 5.56, -1.69, 9.81), seg(2.56, 5.56, -0.13, 7.12), seg(2.56, 5.56, 1.01, 8.24),
};

// The strokes between x = 3.5 and x = 11.5 run as one closed path whose diagonals cross at (7.5,
// 0), giving two triangles that meet tip to tip on the bar.
constexpr Stroke kStabilitronDvustor[] = {
    seg(0, 0, 15, 0),
    seg(3.5, -2, 3.5, 2),   seg(3.5, 2, 11.5, -2), seg(11.5, -2, 11.5, 2), seg(11.5, 2, 3.5, -2),
    seg(8.5, -2, 7.5, -2),  seg(7.5, -2, 7.5, 2),  seg(7.5, 2, 6.5, 2),    // bar with hooks
};

// The stroke from x = 5 to x = 15 is the lead of the small diode inside the rhombus and stops
// short of its corners at 2.5 and 17.5. The four outer leads end at x = 0, x = 20 and y = 10, -10,
// where kFourPins puts the pins.
constexpr Stroke kMostDiodny[] = {
    seg(5, 0, 15, 0),       seg(20, 0, 17.5, 0),
    seg(17.5, 0, 10, 7.5),  seg(10, 7.5, 10, 10),   seg(10, 7.5, 2.5, 0),      // rhombus
    seg(2.5, 0, 10, -7.5),  seg(10, -7.5, 10, -10), seg(10, -7.5, 17.5, 0),
    seg(8, -2, 8, 2),       seg(8, 2, 12, 0),       seg(12, 0, 8, -2),  seg(12, -2, 12, 2),
    seg(2.5, 0, 0, 0),
};
// clang-format on

void drawBazaWithLead(const Stroke&, const DrawContext&) {
    DrawDiodBaza(1);
}
void drawBazaAlone(const Stroke&, const DrawContext&) {
    DrawDiodBaza(0);
}
// Wrapping the body as a call stroke lets a subtype's list include it as one entry beside its own
// segments.
constexpr Stroke kWithLead = callStroke(drawBazaWithLead);
constexpr Stroke kAlone = callStroke(drawBazaAlone);

// ---- the subtypes: strokes, then hot points

constexpr Stroke kTwoLeads[] = {hotPoint(0, 0), hotPoint(10, 0)};
// The two-sided body has a 15 mm lead instead of 10, so its second pin must move with it.
constexpr Stroke kTwoLeads15[] = {hotPoint(0, 0), hotPoint(15, 0)};
constexpr Stroke kFourPins[] = {hotPoint(0, 0), hotPoint(20, 0), hotPoint(10, 10),
                                hotPoint(10, -10)};
constexpr Stroke kHallPins[] = {hotPoint(0, 0), hotPoint(20, 0), hotPoint(10, 5), hotPoint(10, -5)};

constexpr Stroke kPlain[] = {kWithLead};
// The hooks leave the bar's ends in opposite directions, to x = 8 at the top and x = 6 at the
// bottom, each with a short return of 0.75.
constexpr Stroke kSchottky[] = {kWithLead, seg(7, 2, 8, 2), seg(8, 2, 8, 1.25), seg(7, -2, 6, -2),
                                seg(6, -2, 6, -1.25)};
// The body comes without its lead because a line from 0 to 10 would bridge the gap between the
// plates at x = 7 and x = 8.
constexpr Stroke kVaricap[] = {seg(0, 0, 7, 0), seg(8, -2, 8, 2), seg(10, 0, 8, 0), kAlone};
constexpr Stroke kBackward[] = {kWithLead, seg(8, 2, 6, 2), seg(6, -2, 8, -2)};
constexpr Stroke kZener[] = {kWithLead, seg(7, -2, 6, -2)};
// Both hooks turn back towards the triangle; with the one at y = 2 left out, this would be the
// Zener mark.
constexpr Stroke kTunnel[] = {kWithLead, seg(7, 2, 6, 2), seg(7, -2, 6, -2)};
// clang-format off
constexpr Stroke kHall[] = {
    seg(0, 0, 5, 0),
    seg(5, -2.5, 5, 2.5),   seg(5, 2.5, 15, 2.5),  seg(15, 2.5, 15, -2.5), seg(15, -2.5, 5, -2.5),
    seg(15, 0, 20, 0),      seg(10, 2.5, 10, 5),   seg(10, -2.5, 10, -5),
    seg(8.75, 1.25, 11.25, -1.25), seg(8.75, -1.25, 11.25, 1.25),
};
// clang-format on

void drawDvunapr(const Stroke&, const DrawContext&) {
    DrawDiodDvunapr();
}
void drawSvetodiod(const Stroke&, const DrawContext&) {
    DrawSvetodiodStrelki();
}
void drawStabilitronDvustor(const Stroke&, const DrawContext&) {
    DrawStabilitronDvustor();
}
void drawFotodiod(const Stroke&, const DrawContext&) {
    DrawFotodiodStrelki();
}
void drawMost(const Stroke&, const DrawContext&) {
    DrawMostDiodny();
}
constexpr Stroke kBidirectional[] = {callStroke(drawDvunapr)};
constexpr Stroke kLightEmitting[] = {kWithLead, callStroke(drawSvetodiod)};
constexpr Stroke kTwoSidedZener[] = {callStroke(drawStabilitronDvustor)};
constexpr Stroke kPhoto[] = {kWithLead, callStroke(drawFotodiod)};
constexpr Stroke kBridge[] = {callStroke(drawMost)};

// Hot points are kept apart from the strokes so that subtypes with the same lead ends can share
// one list.
struct Drawing {
    Strokes strokes;
    Strokes hotPoints;
};

// clang-format off
constexpr std::array<Drawing, kDiodSubtypes> kDrawings = {{
    {kPlain, kTwoLeads},            // 0 diode
    {kBidirectional, kTwoLeads},    // 1 bidirectional
    {kLightEmitting, kTwoLeads},    // 2 light-emitting
    {kSchottky, kTwoLeads},         // 3 Schottky
    {kVaricap, kTwoLeads},          // 4 varicap
    {kBackward, kTwoLeads},         // 5 backward
    {kZener, kTwoLeads},            // 6 Zener
    {kTwoSidedZener, kTwoLeads15},  // 7 two-sided Zener
    {kTunnel, kTwoLeads},           // 8 tunnel
    {kPhoto, kTwoLeads},            // 9 photodiode
    {kBridge, kFourPins},           // 10 bridge
    {kHall, kHallPins},             // 11 Hall sensor
}};
// clang-format on

// ---- the creators

void drawDiod(std::int32_t subtype, std::uint32_t, const char*) {
    DrawDiod(subtype);
}

// The record of the diode module: commonCathode @0, commonAnode @4, diodeCount[3] @8, a zero.
constexpr std::uint32_t kModulRecordSize = 12;
constexpr std::size_t kModulCommonAnode = 4;

// The first radio starts pressed, so a new module has a common cathode, and three diodes.
constexpr DialogSpec kModulDialog = {
    .nRadio = 2,
    .nEdit = 1,
    .radio = {1, 0},
    .edits = {{EditSpec{.len = 2,
                        .valid = 1,
                        .min = kModulDiodMin,
                        .max = kModulDiodMax,
                        .nameId = kStrDiodeCount,
                        .extra = 1,
                        .text = "3"}}},
};

// The module's drawing from its record: the common output, and the count as it stands (its
// field of two characters bounds the diodes' loop).
void drawModul(const CreatorRow& row, const std::uint8_t* record) {
    // Only this word decides the common side; the commonCathode word at offset 0 is not consulted.
    std::uint32_t commonAnode = 0;
    std::memcpy(&commonAnode, record + kModulCommonAnode, sizeof commonAnode);
    // Three characters are copied into four zeroed bytes, so strtol always finds a terminator.
    // Text without a leading number gives 0, which draws no diodes.
    char count[4] = {};
    std::memcpy(count, record + EditOffset(*row.dialog, 0), 3);
    const long n = std::strtol(count, nullptr, 10);
    DrawModulDiod(commonAnode, static_cast<std::int32_t>(n));
}

constexpr CreatorRow row(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawDiod,
            .call = {.subtype = subtype}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    row(3001, 0, 0x1),    // diode
    row(3002, 2, 0x1),    // light-emitting
    row(3003, 6, 0x0),    // Zener
    row(3004, 7, 0x0),    // two-sided Zener
    row(3005, 10, 0x0),   // bridge
    row(3006, 4, 0x0),    // varicap
    row(3007, 1, 0x0),    // bidirectional
    row(3008, 5, 0x0),    // backward
    row(3009, 8, 0x0),    // tunnel
    row(3010, 3, 0x0),    // Schottky
    row(3011, 9, 0x0),    // photodiode
    {.id = 3013,          // module of several diodes
     .form = CreatorForm::Parameter,
     .flags = 0x2,
     .dialogId = kDlgModulDiod,
     .recordSize = kModulRecordSize,
     .dialog = &kModulDialog,
     .custom = drawModul},
    row(3014, 11, 0x0),   // Hall sensor
};
// clang-format on

}  // namespace

// Zero draws the body alone; any other value puts the lead under it first.
void DrawDiodBaza(std::uint32_t withLead) {
    if (withLead) DrawStrokes(kLead);
    DrawStrokes(kBaza);
}

void DrawDiodDvunapr() {
    DrawStrokes(kDvunapr);
}

void DrawSvetodiodStrelki() {
    DrawStrokes(kSvetodiodStrelki);
}

void DrawStabilitronDvustor() {
    DrawStrokes(kStabilitronDvustor);
}

void DrawFotodiodStrelki() {
    DrawStrokes(kFotodiodStrelki);
}

void DrawMostDiodny() {
    DrawStrokes(kMostDiodny);
}

void DrawDiod(std::int32_t subtype) {
    // The index is signed, so both ends are checked before the cast; a negative value would
    // otherwise become a huge index.
    if (subtype < 0 || subtype >= kDiodSubtypes) return;
    const Drawing& d = kDrawings[static_cast<std::size_t>(subtype)];
    DrawStrokes(d.strokes);
    DrawStrokes(d.hotPoints);
}

// Diodes stand 4 mm apart, with number h on the input's axis at y = 0 and the odd one of an even
// count above it. For n = 4, h = 1 and r = 1: the diodes lie at y = -4, 0, 4 and 8, and the
// verticals run from -6 to 10, which is 2 mm beyond the outer diodes.
void DrawModulDiod(std::uint32_t commonAnode, std::int32_t n) {
    // h = (n - 1) / 2 and r = (n - 1) mod 2, both rounded down.
    const std::int32_t m = n - 1;
    // Integer division truncates towards zero, so a negative m needs its own branch to round down:
    // n = 0 gives m = -1, h = -1 and r = 1.
    const std::int32_t h = m >= 0 ? m / 2 : -((1 - m) / 2);
    const std::int32_t r = m - 2 * h;
    const double top = 4.0 * (h + r) + 2, bottom = -2.0 - 4.0 * h;
    LineSeg(0, 0, 3, 0, kLineMain);
    LineSeg(3, bottom, 3, top, kLineMain);
    LineSeg(7, bottom, 7, top, kLineMain);
    // The input pin is added before the loop, so it takes the first number and the outputs follow
    // from the lowest diode upwards.
    HP_AddHotPoint(0, 0, kHotPin, nullptr, 0, nullptr);
    // The apex lies at a and the base at b. A common anode puts the bases on the input line at x =
    // 3, a common cathode the apexes.
    const double a = commonAnode ? 7 : 3, b = commonAnode ? 3 : 7;
    for (std::int32_t i = 0; i < n; ++i) {
        const double y = 4.0 * (i - h);
        LineSeg(a, y, b, y + 2, kLineMain);
        LineSeg(a, y, b, y - 2, kLineMain);
        LineSeg(3, y, 10, y, kLineMain);
        HP_AddHotPoint(10, y, kHotPin, nullptr, 0, nullptr);
    }
}

}  // namespace orvw2

// kRows has internal linkage, so the family has to be instantiated in this source file, after the
// table.
template struct orvw2::CreatorFamily<orvw2::kRows>;
