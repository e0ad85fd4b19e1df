// Catalogue 18, fuses, arresters and spark gaps. Every element is one subtype of
// DrawPredohranitel: the subtypes are stroke lists that stand on the shared fuse body, arrester
// body or vacuum arrester, some on another subtype (the switch-disconnector with fuse on the
// fuse-disconnector, that on the fuse-switch), and end with their hot points.
#include "components/fuses.h"

#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "host/lapi2d5.h"

namespace orvw2 {
namespace {

constexpr std::int32_t kThick = kLineThick;
constexpr std::int32_t kDashed = kLineDashed;

// ---- the fuse body and its marks

// clang-format off
constexpr Stroke kFuseBody[] = {
    seg(15, -2, 15, 2), seg(15, 2, 5, 2), seg(5, 2, 5, -2), seg(5, -2, 15, -2),
    seg(20, 0, 0, 0),
};
constexpr Stroke kMark1[] = {seg(13, 2, 13, -2, kThick)};
constexpr Stroke kMark2[] = {seg(15, 2, 11, -2)};
constexpr Stroke kMark3[] = {seg(10, 2, 10, -2)};
constexpr Stroke kMark4[] = {seg(4, 2, -1, 2), seg(2, 2.8, -1, 2), seg(-1, 2, 2, 1.2)};
constexpr Stroke kMark5[] = {seg(8, 2, 8, -2), seg(12, 2, 12, -2)};
constexpr Stroke kMark6[] = {
    seg(0, 4, 5, 4), seg(5, 4, 15, 9.774), seg(13, 8.419, 13, 2), seg(11.5, 2, 11.5, 7.753),
};
constexpr Stroke kMark7[] = {
    seg(5, 4, 5, 2),
    seg(0, 4, 5, 4), seg(5, 4, 15, 9.774), seg(13, 8.419, 13, 2), seg(11.5, 2, 11.5, 7.753),
};
constexpr Stroke kMark8[] = {seg(5, 8, 5, 3), seg(4.2, 6, 5, 3), seg(5, 3, 5.8, 6)};
// clang-format on
constexpr std::array<Strokes, 9> kMarks = {Strokes{}, kMark1, kMark2, kMark3, kMark4,
                                           kMark5,    kMark6, kMark7, kMark8};

// ---- the arrester bodies

// clang-format off
constexpr Stroke kArresterBox[] = {
    seg(15, -2, 15, 2), seg(15, 2, 5, 2), seg(5, 2, 5, -2), seg(5, -2, 15, -2),
};
constexpr Stroke kArresterRightArrow[] = {seg(13.73, 1, 12, 0), seg(12, 0, 13.73, -1)};
constexpr Stroke kArresterLeft[] = {seg(6.27, 1, 8, 0), seg(8, 0, 6.27, -1), seg(8, 0, 0, 0)};
constexpr Stroke kArresterValve[] = {
    seg(6.5, 2, 6.5, -2), seg(7.5, -2, 7.5, 2), seg(8.27, 1, 10, 0), seg(10, 0, 8.27, -1),
    seg(10, 0, 7.5, 0), seg(5, 0, 0, 0),
};

constexpr Stroke kVacuum[] = {
    seg(15, 0, 9.5, 0), seg(11.23, 1, 9.5, 0), seg(9.5, 0, 11.23, -1), circle(7.5, 0, 5),
    seg(3.77, -1, 5.5, 0), seg(5.5, 0, 3.77, 1), seg(5.5, 0, 0, 0),
};
// clang-format on

// ---- the parts with a rule or a shared shape, as call strokes

void drawFuseBody(const Stroke&, const DrawContext& c) {
    DrawPredohranitelKorpus(static_cast<std::int32_t>(c.variant));
}
void drawArresterBody(const Stroke&, const DrawContext& c) {
    DrawRazryadnikKorpus(static_cast<std::int32_t>(c.variant));
}
void drawVacuum(const Stroke&, const DrawContext&) {
    DrawRazryadnikVakuum();
}
constexpr Stroke kFuseBodyCall = callStroke(drawFuseBody);
constexpr Stroke kArresterBodyCall = callStroke(drawArresterBody);
constexpr Stroke kVacuumCall = callStroke(drawVacuum);

// ---- the subtypes

// clang-format off
constexpr Stroke kFuse[] = {kFuseBodyCall, hotPoint(0, 0), hotPoint(20, 0)};

constexpr Stroke kFuseSwitchStrokes[] = {
    seg(20, 0, 16, 0),
    seg(14.26, 8.23, 16.26, 4.77), seg(16.26, 4.77, 7.6, -0.23), seg(7.6, -0.23, 5.6, 3.23),
    seg(5.6, 3.23, 14.26, 8.23),                       // the turned fuse body
    seg(17.86, 8, 4, 0), seg(4, 0, 0, 0),              // blade and lead
};
constexpr Stroke kDisconnectorBar[] = {seg(16, -1.5, 16, 1.5)};
constexpr Stroke kSwitchCircle[] = {circle(15, 0, 1)};
constexpr Stroke kPins20[] = {hotPoint(0, 0), hotPoint(20, 0)};

constexpr Stroke kBreakdown[] = {
    seg(15, 0, 10, 0), seg(10, -2, 10, 2), seg(3.536, 2, 7, 0), seg(7, 0, 3.536, -2),
    seg(7, 0, 0, 0), hotPoint(0, 0), hotPoint(15, 0),
};
constexpr Stroke kArrester[] = {kArresterBodyCall, hotPoint(0, 0), hotPoint(20, 0)};
constexpr Stroke kBall[] = {
    seg(10, 0, 8.5, 0), circle(7.5, 0, 1), circle(2.5, 0, 1), seg(1.5, 0, 0, 0),
    hotPoint(0, 0), hotPoint(10, 0),
};
constexpr Stroke kHorn[] = {
    seg(10, 0, 6, 0), seg(6, 0, 9.464, 2), seg(0.536, 2, 4, 0), seg(4, 0, 0, 0),
    hotPoint(0, 0), hotPoint(10, 0),
};
constexpr Stroke kCarbon[] = {
    seg(10, 0, 7, 0), seg(7, -3.5, 7, 3.5), seg(3, -3.5, 3, 3.5),
    seg(3, -3.5, 6, -1.75), seg(6, -1.75, 3, 0), seg(3, 0, 6, 1.75), seg(6, 1.75, 3, 3.5),
    seg(3, 0, 0, 0), hotPoint(0, 0), hotPoint(10, 0),
};
constexpr Stroke kElectrochemical[] = {
    seg(10, 0, 7.5, 0), seg(5.5, 2, 7.5, 0), seg(7.5, 0, 5.5, -2), seg(3, -2, 5, 0),
    seg(5, 0, 3, 2), seg(0.5, 2, 2.5, 0), seg(2.5, 0, 0.5, -2), seg(2.5, 0, 0, 0),
    hotPoint(0, 0), hotPoint(10, 0),
};
constexpr Stroke kIgnitingBall[] = {
    seg(15, 0, 12.5, 0), circle(11.5, 0, 1), seg(7.5, 10, 7.5, 4), seg(7.5, 4, 5.379, 1.879),
    circle(3.5, 0, 1), seg(2.5, 0, 0, 0),
    hotPoint(0, 0), hotPoint(15, 0), hotPoint(7.5, 10),
};
constexpr Stroke kVacuumArrester[] = {kVacuumCall, hotPoint(0, 0), hotPoint(15, 0)};
constexpr Stroke kIonicUncontrolled[] = {
    junction(9.5, -2.5), kVacuumCall, hotPoint(0, 0), hotPoint(15, 0),
};
constexpr Stroke kIonicControlled[] = {
    seg(0, 2.5, 3.77, 2.5), seg(3.77, 2.5, 5.5, 1.5), junction(9.5, -2.5), kVacuumCall,
    hotPoint(0, 0), hotPoint(15, 0), hotPoint(0, 2.5),
};
constexpr Stroke kVacuumSymmetric[] = {
    seg(7.5, -2, 7.5, -7.5), junction(7.5, 3), kVacuumCall,
    hotPoint(0, 0), hotPoint(15, 0), hotPoint(7.5, -7.5),
};
constexpr Stroke kThreeElectrode[] = {
    seg(7.5, 2, 7.5, 7.5), seg(6.5, 3.73, 7.5, 2), seg(7.5, 2, 8.5, 3.73), junction(7.5, -3),
    kVacuumCall, hotPoint(0, 0), hotPoint(15, 0), hotPoint(7.5, 7.5),
};
constexpr Stroke kSparkGap[] = {
    seg(15, 0, 10.5, 0), seg(12.5, 2, 10.5, 0), seg(10.5, 0, 12.5, -2), seg(2.5, -2, 4.5, 0),
    seg(4.5, 0, 2.5, 2), seg(4.5, 0, 0, 0),
};
constexpr Stroke kPins15[] = {hotPoint(0, 0), hotPoint(15, 0)};
constexpr Stroke kSymmetricGapLead[] = {seg(7.5, 0, 7.5, -5)};
constexpr Stroke kThreeElectrodeGap[] = {
    seg(5.5, -4, 7.5, -2), seg(7.5, -2, 9.5, -4), seg(7.5, -2, 7.5, -5),
};
constexpr Stroke kThirdPinBelow[] = {hotPoint(0, 0), hotPoint(15, 0), hotPoint(7.5, -5)};
constexpr Stroke kStriker[] = {
    kFuseBodyCall, seg(10, 2, 10, 10, kDashed), hotPoint(0, 0), hotPoint(20, 0),
};
constexpr Stroke kNarrowBand[] = {
    circle(10, 0, 6),
    seg(0, 0, 7, 0), seg(7, 0, 5, -1.5), seg(7, 0, 5, 1.5),
    seg(13, 0, 20, 0), seg(13, 0, 15, -1.5), seg(13, 0, 15, 1.5),
    seg(9, 0, 6, -3), seg(6, -3, 6, -10), junction(13, -2.5),
    hotPoint(0, 0), hotPoint(20, 0), hotPoint(6, -10),
};
constexpr Stroke kResonator[] = {
    arcByAngle(0, 0, 4, 150, 210, -1), junction(-3.5, 2), junction(-3.5, -2),
    hotPoint(0, 0, kHotReference),
};
// clang-format on

// A subtype: up to four stroke lists drawn in order.
using Drawing = std::array<Strokes, 4>;

// clang-format off
constexpr std::array<Drawing, kPredohranitelSubtypes> kDrawings = {{
    {kFuse},                                                         // 0 fuse
    {kFuseSwitchStrokes, kPins20},                                   // 1 fuse-switch
    {kDisconnectorBar, kFuseSwitchStrokes, kPins20},                 // 2 fuse-disconnector
    {kBreakdown},                                                    // 3 breakdown fuse
    {kArrester},                                                     // 4 arrester
    {kBall},                                                         // 5 ball arrester
    {kHorn},                                                         // 6 horn arrester
    {kCarbon},                                                       // 7 carbon arrester
    {kElectrochemical},                                              // 8 electrochemical
    {kIgnitingBall},                                                 // 9 igniting ball
    {kVacuumArrester},                                               // 10 vacuum
    {kIonicUncontrolled},                                            // 11 ionic, uncontrolled
    {kIonicControlled},                                              // 12 ionic, controlled
    {kVacuumSymmetric},                                              // 13 vacuum, symmetric
    {kThreeElectrode},                                               // 14 three-electrode
    {kSparkGap, kPins15},                                            // 15 spark gap
    {kSymmetricGapLead, kSparkGap, kThirdPinBelow},                  // 16 symmetric gap
    {kThreeElectrodeGap, kSparkGap, kThirdPinBelow},                 // 17 three-electrode gap
    {kSwitchCircle, kDisconnectorBar, kFuseSwitchStrokes, kPins20},  // 18 switch-disconnector
    {kStriker},                                                      // 19 striker fuse
    {kArrester},                                                     // 20 arrester, general
    {kNarrowBand},                                                   // 21 narrow-band
    {kResonator},                                                    // 22 resonator
}};
// clang-format on

void draw(std::int32_t subtype, std::uint32_t variant, const char*) {
    DrawPredohranitel(static_cast<std::uint32_t>(subtype), static_cast<std::int32_t>(variant));
}

constexpr CreatorRow row(std::int32_t id, std::int32_t subtype, std::int32_t variant,
                         std::uint32_t flags = 0x0) {
    return {
        .id = id, .flags = flags, .draw = draw, .call = {.subtype = subtype, .variant = variant}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    row(1801, 0, 0),   // fuse
    row(1802, 0, 4),   // fast
    row(1803, 0, 2),   // inertial
    row(1804, 0, 3),   // refractory
    row(1805, 0, 5),   // thermal
    row(1806, 0, 1),   // with its direction
    row(1807, 3, 0),   // breakdown
    row(1808, 1, 0),   // fuse-switch
    row(1809, 2, 0),   // fuse-disconnector
    row(1810, 18, 0),  // switch-disconnector with fuse
    row(1811, 0, 8),   // without signal circuit
    row(1812, 0, 7),   // with common signal circuit
    row(1813, 0, 6),   // with own signal circuit
    row(1814, 19, 0),  // striker
    row(1815, 16, 0),  // spark gap, symmetric
    row(1816, 15, 0),  // spark gap, two electrodes
    row(1817, 17, 0),  // spark gap, three electrodes
    row(1818, 20, 2),  // arrester, general
    row(1819, 4, 1),   // arrester
    row(1820, 4, 0),   // valve arrester
    row(1821, 6, 0),   // horn
    row(1822, 7, 0),   // carbon
    row(1823, 5, 0),   // ball
    row(1824, 9, 0),   // igniting ball
    row(1825, 8, 0),   // electrochemical
    row(1826, 10, 0),  // vacuum
    row(1827, 13, 0),  // vacuum, symmetric
    row(1828, 14, 0),  // three-electrode
    row(1829, 11, 0),  // ionic, uncontrolled
    row(1830, 12, 0),  // ionic, controlled
    row(1831, 21, 0),  // narrow-band
    row(1832, 22, 0, 0x11A014),  // resonator: no terminal (0x8000) among others
};
// clang-format on

}  // namespace

void DrawPredohranitelKorpus(std::int32_t mark) {
    if (mark >= 0 && mark < static_cast<std::int32_t>(kMarks.size()))
        DrawStrokes(kMarks[static_cast<std::size_t>(mark)]);
    DrawStrokes(kFuseBody);
}

void DrawRazryadnikKorpus(std::int32_t kind) {
    LineSeg(20, 0, kind == 2 ? 15 : 12, 0, kLineMain);
    if (kind != 2) DrawStrokes(kArresterRightArrow);
    DrawStrokes(kArresterBox);
    DrawStrokes(kind == 0 ? Strokes(kArresterValve) : Strokes(kArresterLeft));
}

void DrawRazryadnikVakuum() {
    DrawStrokes(kVacuum);
}

void DrawPredohranitel(std::uint32_t subtype, std::int32_t variant) {
    if (subtype >= kDrawings.size()) return;
    const DrawContext context{static_cast<std::uint32_t>(variant), ""};
    for (Strokes s : kDrawings[subtype]) DrawStrokes(s, context);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
