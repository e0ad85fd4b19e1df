// Catalogue 12, acoustic devices. The devices are lists of strokes in drawing order with their
// hot points (the rattle's granules, placed round a circle, by code); the function marks are
// lists of strokes drawn displaced by the offset their element's chooser answer selects.
#include "components/acoustic.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

constexpr Stroke hot(double x, double y, std::int32_t type = kHotPin) {
    return hotPoint(x, y, type);
}

// ---- the devices

// clang-format off
constexpr Stroke kTelephone[] = {
    seg(0, -15, 0, -11), seg(3, -3.5, 3, -12.5), seg(3, -11, -3, -11), seg(-3, -11, -3, -5),
    seg(-3, -5, 3, -5),  seg(0, -5, 0, 0),
    hot(0, 0), hot(0, -15),
};
constexpr Stroke kMicrophone[] = {
    seg(0, -18, 0, -13), circle(0, -9, 4), seg(4, -13, 4, -5), seg(0, -5, 0, 0),
    hot(0, 0), hot(0, -18),
};
constexpr Stroke kLoudspeaker[] = {
    seg(0, -15, 0, -11),
    seg(2.5, -11, 7, -15), seg(7, -15, 7, -1), seg(7, -1, 2.5, -5), seg(2.5, -5, 2.5, -11),
    seg(2.5, -11, -2.5, -11), seg(-2.5, -11, -2.5, -5), seg(-2.5, -5, 2.5, -5),
    seg(0, -5, 0, 0),
    hot(0, 0), hot(0, -15),
};
constexpr Stroke kBellDirect[] = {seg(0, 7, 4, 7)};
constexpr Stroke kBellAlternating[] = {arcByAngle(1, 7, 1, 0, 180, 1),
                                       arcByAngle(3, 7, 1, 0, 180, -1)};
constexpr Stroke kBellGong[] = {seg(2, 9.5, 2, 5)};
constexpr Stroke kBell[] = {
    seg(4, 0, 4, 5), seg(6.5, 5, -2.5, 5), arcByPoint(2, 5, 4.5, -2.5, 5, 6.5, 5, -1),
    seg(0, 5, 0, 0),
    hot(0, 0), hot(4, 0),
};
constexpr Stroke kSiren[] = {
    seg(10, 0, 7, 0), seg(7, 0, 7, 6),
    seg(11, 5, 5, 10), seg(5, 10, -1, 5), seg(-1, 5, 11, 5),
    seg(3, 6, 3, 0), seg(3, 0, 0, 0),
    hot(0, 0), hot(10, 0),
};
constexpr Stroke kBuzzer[] = {
    seg(4, 0, 4, 5), seg(6.5, 9, -2.5, 9), arcByPoint(2, 9, 4.5, -2.5, 9, 6.5, 9, 1),
    seg(0, 5, 0, 0),
    hot(0, 0), hot(4, 0),
};
constexpr Stroke kHowler[] = {
    seg(12, 0, 20, -2), seg(20, -2, 20, 6), seg(20, 6, 12, 4),
    seg(12, 6.5, 12, -2.5), seg(12, -2.5, 3, -2.5), seg(3, -2.5, 3, 6.5), seg(3, 6.5, 12, 6.5),
    seg(0, 4, 3, 4), seg(3, 0, 0, 0),
    hot(0, 0), hot(0, 4),
};
constexpr Stroke kHead[] = {
    seg(0, 0, 3, 3), seg(3, 3, 15, 3), seg(15, 3, 15, -3), seg(15, -3, 3, -3), seg(3, -3, 0, 0),
    hot(0, 0, kHotReference),
};
constexpr Stroke kHeadphone[] = {
    seg(0, 0, 4, 0), seg(0, 4, 4, 4),
    seg(10, -1, 4, -1), seg(4, -1, 4, 5), seg(4, 5, 10, 5),
    seg(10, 6.5, 10, -2.5), arcByAngle(11, 5, 4, 15, 180, 1),
    hot(0, 0), hot(0, 4),
};
constexpr Stroke kLaryngophoneChord[] = {seg(2, -5.536, 2, -12.464)};
constexpr Stroke kHorn[] = {
    seg(0, 0, 0, -5),
    seg(-3, -5, 3, -5), seg(3, -5, 3, -14), seg(3, -14, -3, -14), seg(-3, -14, -3, -5),
    seg(0, -14, 0, -20),
    seg(3, -11, 13, -14), seg(13, -14, 9, -6), seg(9, -6, 3, -8),
    hot(0, 0), hot(0, -20),
};
constexpr Stroke kWhistle[] = {
    seg(0, 0, 0, 4), seg(4, 0, 4, 4),
    seg(5, 4, -1, 4), seg(-1, 4, -1, 15), seg(-1, 15, 5, 15), seg(5, 15, 5, 11),
    seg(5, 11, 2, 6), seg(2, 6, 5, 6), seg(5, 6, 5, 4),
    hot(0, 0), hot(4, 0),
};
constexpr Stroke kRattle[] = {
    seg(0, 0, 0, 6), seg(4, 0, 4, 6),
    seg(6.5, 6, -2.5, 6), seg(-2.5, 6, -2.5, 15), seg(-2.5, 15, 6.5, 15), seg(6.5, 15, 6.5, 6),
    circle(2, 10.5, 3),
};
constexpr Stroke kHydrophone[] = {
    seg(0, 0, 0, -6), seg(4, 0, 4, -6),
    seg(-2.5, -15, -2.5, -6), seg(-2.5, -6, 6.5, -6), seg(6.5, -6, 6.5, -15), seg(9, -15, -5, -15),
    seg(2, -19, 2, -11),
    seg(2, -19, 3, -17), seg(2, -19, 1, -17), seg(2, -11, 3, -13), seg(2, -11, 1, -13),
    hot(0, 0), hot(4, 0),
};
// clang-format on

constexpr Stroke kTwoPinsBelow[] = {hot(0, 0), hot(4, 0)};

// The rattle's granules, circles of radius 0.3: four one millimetre from the centre of its
// circle at 0, 90, 180 and 270 degrees, then eight two millimetres from it every 45 degrees.
void drawGranules() {
    constexpr double kX = 2, kY = 10.5, kR = 0.3;
    for (int i = 0; i < 4; ++i) {
        const double a = 90.0 * i;
        Circle(kX + CosD(a), kY + SinD(a), kR, kLineMain);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = 45.0 * i;
        Circle(kX + 2 * CosD(a), kY + 2 * SinD(a), kR, kLineMain);
    }
}

// A device is up to three lists drawn in turn; the bell's mark comes before its body, the
// laryngophone's chord before the microphone it stands on.
struct Device {
    Strokes first;
    Strokes second;
};
// clang-format off
constexpr std::array<Device, kAkustSubtypes> kDevices = {{
    {kTelephone, {}},                 // 0 telephone
    {kMicrophone, {}},                // 1 microphone
    {kLoudspeaker, {}},               // 2 loudspeaker
    {{}, kBell},                      // 3 bell, general
    {kBellDirect, kBell},             // 4 bell of direct current
    {kBellAlternating, kBell},        // 5 bell of alternating current
    {kBellGong, kBell},               // 6 gong
    {kSiren, {}},                     // 7 siren
    {kBuzzer, {}},                    // 8 buzzer
    {kHowler, {}},                    // 9 howler
    {kHead, {}},                      // 10 head
    {kHeadphone, {}},                 // 11 headphone
    {kLaryngophoneChord, kMicrophone},  // 12 laryngophone
    {kHorn, {}},                      // 13 horn
    {kWhistle, {}},                   // 14 whistle
    {kRattle, {}},                    // 15 rattle: its granules and pins by code
    {kHydrophone, {}},                // 16 hydrophone
}};
// clang-format on
constexpr std::uint32_t kRattleSubtype = 15;

// ---- the function marks, before the offset is added

// clang-format off
constexpr Stroke kRecordHead[] = {seg(0, 0, 2, 0.536), seg(2, -0.536, 0, 0)};
constexpr Stroke kRecording[] = {seg(6, 0, 0, 0), seg(0, 0, 2, 0.536), seg(2, -0.536, 0, 0)};
constexpr Stroke kReproduction[] = {seg(6, 0, 4, 0.536), seg(4, -0.536, 6, 0), seg(6, 0, 0, 0)};
constexpr Stroke kStereo[] = {
    seg(0, 0, 2, 2), seg(0.775, 1.344, 2, 2), seg(2, 2, 1.344, 0.775),
    seg(0.775, -1.344, 2, -2), seg(2, -2, 1.344, -0.775), seg(2, -2, 0, 0),
};
constexpr Stroke kErasing[] = {seg(1.5, 1.5, 4.5, -1.5), seg(4.5, 1.5, 1.5, -1.5)};
constexpr Stroke kMagneticHead[] = {arcByPoint(0, 0, 2, -1.41, 1.41, -1.41, -1.41, -1)};
constexpr Stroke kMechanicalHead[] = {seg(-2.5, -2.5, 0, 0)};
constexpr Stroke kPiezoHead[] = {
    seg(-1, 1.5, 1, 1.5), seg(1.5, -0.75, 1.5, 0.75), seg(1.5, 0.75, -1.5, 0.75),
    seg(-1.5, 0.75, -1.5, -0.75), seg(-1.5, -0.75, 1.5, -0.75), seg(1, -1.5, -1, -1.5),
};
constexpr Stroke kOpticalReproduction[] = {
    seg(1, 1, 5.243, -3.243), seg(4.201, -1.465, 5.243, -3.243), seg(5.243, -3.243, 3.465, -2.201),
    seg(4.243, -4.243, 3.201, -2.465), seg(2.465, -3.201, 4.243, -4.243),
    seg(4.243, -4.243, 0, 0),
};
constexpr Stroke kOpticalRecording[] = {
    seg(1, -1, 5.243, 3.243), seg(2.042, 0.778, 1, -1), seg(1, -1, 2.778, 0.042),
    seg(1.042, 1.778, 0, 0), seg(0, 0, 1.778, 1.042), seg(4.243, 4.243, 0, 0),
};
constexpr Stroke kBar[] = {seg(2, 0, 2, 4)};
constexpr Stroke kCoil[] = {arcByPoint(0, 1, 1, 0, 0, 0, 2, 1), arcByPoint(0, 3, 1, 0, 2, 0, 4, 1)};
constexpr Stroke kCapacitorTransducer[] = {
    seg(-2, 0, -0.5, 0), seg(-0.5, -2, -0.5, 2), seg(0.5, 2, 0.5, -2), seg(2, 0, 0.5, 0),
};
constexpr Stroke kCarbonTransducer[] = {circle(0, 0, 1.75)};
constexpr Stroke kArrowHeads[] = {
    seg(1.665, 1.25, 2, 0), seg(2, 0, 2.335, 1.25), seg(2.335, 2.75, 2, 4), seg(2, 4, 1.665, 2.75),
};
// clang-format on

struct Mark {
    std::array<Strokes, 3> parts;
    bool absoluteX = false;  // only dy is added
};
// clang-format off
constexpr std::array<Mark, kFunkcAkustSubtypes> kMarks = {{
    {{kRecording}},                       // 0 recording
    {{kReproduction}},                    // 1 reproduction
    {{kReproduction, kRecordHead}},       // 2 recording and reproduction
    {{kStereo}},                          // 3 stereophonic
    {{kErasing}},                         // 4 erasing
    {{kMagneticHead}},                    // 5 magnetic head
    {{kMechanicalHead}},                  // 6 mechanical head
    {{kPiezoHead}},                       // 7 piezoelectric head
    {{kOpticalReproduction}},             // 8 optical reproduction head
    {{kOpticalRecording}},                // 9 optical recording head
    {{kBar, kCoil}},                      // 10 electromagnetic
    {{kCoil}},                            // 11 electrodynamic
    {{kCapacitorTransducer}, true},       // 12 capacitor transducer
    {{kCarbonTransducer}, true},          // 13 carbon transducer
    {{kArrowHeads, kBar, kCoil}},         // 14 magnetostrictive
}};
// clang-format on

// `s` moved by (dx, dy): every x of its host call and every y.
Stroke displaced(Stroke s, double dx, double dy) {
    auto& v = s.v;
    switch (s.kind) {
        case StrokeKind::Segment:
            v[0] += dx, v[1] += dy, v[2] += dx, v[3] += dy;
            break;
        case StrokeKind::ArcPoint:
            v[3] += dx, v[4] += dy, v[5] += dx, v[6] += dy;
            [[fallthrough]];
        default:  // circles and arcs by angle: the centre
            v[0] += dx, v[1] += dy;
            break;
    }
    return s;
}

// ---- the creators

void drawDevice(std::int32_t subtype, std::uint32_t, const char*) {
    DrawAkustPribor(static_cast<std::uint32_t>(subtype));
}

// The bell: button 1 general (subtype 3), 2 direct current, 3 alternating current, 4 gong.
constexpr std::uint32_t kBellBeforeFirst = 2;
void drawBell(std::int32_t, std::uint32_t button, const char*) {
    DrawAkustPribor(button + kBellBeforeFirst);
}

// Where each mark is drawn from its symbol's reference point: on the device's base point
// (button 1, and the slide) or on the mark itself (any other answer).
struct MarkOffsets {
    double baseX, baseY;
    double markX, markY;
};
// clang-format off
constexpr std::array<MarkOffsets, kFunkcAkustSubtypes> kOffsets = {{
    {8, 0, 0, 0},          // 0 recording (1221)
    {8, 0, 0, 0},          // 1 reproduction (1215)
    {8, 0, 0, 0},          // 2 recording and reproduction (1222)
    {1.5, 0, 0, 0},        // 3 stereophonic (1228)
    {3, 0, -3, 0},         // 4 erasing (1229)
    {12, 0, 0, 0},         // 5 magnetic head (1216)
    {1.5, -1.5, 0, 0},     // 6 mechanical head (1217)
    {5.5, 0, 0, 0},        // 7 piezoelectric head (1220)
    {-3.95, 5.95, 0, 0},   // 8 optical reproduction head (1218)
    {-3.95, -5.95, 0, 0},  // 9 optical recording head (1219)
    {-1, -10, 0, -4},      // 10 electromagnetic (1227)
    {0, -11, 0, -4},       // 11 electrodynamic (1226)
    {0, -9, 0, 0},         // 12 capacitor transducer (1223)
    {0, -9, 0, 0},         // 13 carbon transducer (1225)
    {-1, -10, 0, -4},      // 14 magnetostrictive (1224)
}};
// clang-format on
constexpr std::uint32_t kOnBasePoint = 1;

void drawMark(std::int32_t subtype, std::uint32_t button, const char*) {
    const auto s = static_cast<std::uint32_t>(subtype);
    const MarkOffsets& o = kOffsets[s];
    if (button == kOnBasePoint)
        DrawFunkcAkustPribor(s, o.baseX, o.baseY);
    else
        DrawFunkcAkustPribor(s, o.markX, o.markY);
}

// On the device's base point the mark keeps the designation snaps; on the mark they are off.
void setpfMark(const CreatorRow&, const std::uint8_t* record) {
    std::uint32_t button = 0;
    std::memcpy(&button, record, sizeof button);
    constexpr std::uint32_t kSnap = orvw::kFlagNoSnap;
    GR_Setpf(kSnap, button == kOnBasePoint ? 0u : kSnap);
}

constexpr CreatorRow device(std::int32_t id, std::int32_t subtype, std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawDevice,
            .call = {.subtype = subtype}};
}

using orvw::kFlagDirDown, orvw::kFlagDirLeft, orvw::kFlagDirUp, orvw::kFlagInMacro, orvw::kFlagJoin,
    orvw::kFlagNoAddParams, orvw::kFlagNoJunction, orvw::kFlagNoListData, orvw::kFlagNoTerminals,
    orvw::kFlagRedoWithDialog;

// A mark: placed into the device's macro, no terminals, no junction node, no list data, no
// additional drawing parameters.
constexpr std::uint32_t kMarkFlags = kFlagNoAddParams | kFlagNoJunction | kFlagNoTerminals |
                                     kFlagInMacro | kFlagNoListData | kFlagJoin |
                                     kFlagRedoWithDialog;

constexpr CreatorRow mark(std::int32_t id, std::int32_t subtype, std::uint32_t direction = 0) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = kMarkFlags | direction,
            .dialogId = kDlgFunkcAkust,
            .buttons = 2,
            .recordSize = 4,
            .draw = drawMark,
            .call = {.subtype = subtype, .variantFromRecord = true},
            .slide = {.subtype = subtype, .variant = static_cast<std::int32_t>(kOnBasePoint)},
            .hasSlide = true,
            .setpf = setpfMark};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    device(1201, 10, kFlagNoJunction | kFlagNoTerminals),  // head
    device(1202, 2, kFlagDirDown),                          // loudspeaker
    device(1203, 0, kFlagDirDown),                          // telephone
    device(1204, 11, 0),                                    // headphone
    device(1205, 1, kFlagDirDown),                          // microphone
    device(1206, 12, kFlagDirDown),                         // laryngophone
    {.id = 1207,                                            // bell
     .form = CreatorForm::Chooser,
     .flags = kFlagDirUp | kFlagRedoWithDialog,
     .dialogId = kDlgZvonok,
     .buttons = 4,
     .recordSize = 4,
     .draw = drawBell,
     .call = {.variantFromRecord = true},
     .slide = {.variant = 1},
     .hasSlide = true},
    device(1208, 8, kFlagDirUp),                            // buzzer
    device(1209, 9, 0),                                     // howler
    device(1210, 7, kFlagDirUp),                            // siren
    device(1211, 13, kFlagDirDown),                         // horn
    device(1212, 14, kFlagDirUp),                           // whistle
    device(1213, 15, kFlagDirUp),                           // electromagnetic rattle
    device(1214, 16, kFlagDirDown),                         // hydrophone
    mark(1215, 1),                                          // reproduction
    mark(1216, 5),                                          // magnetic head
    mark(1217, 6, kFlagDirLeft),                            // mechanical head
    mark(1218, 8),                                          // optical reproduction head
    mark(1219, 9),                                          // optical recording head
    mark(1220, 7),                                          // piezoelectric head
    mark(1221, 0),                                          // recording
    mark(1222, 2),                                          // recording and reproduction
    mark(1223, 12),                                         // capacitor transducer
    mark(1224, 14, kFlagDirDown),                           // magnetostrictive
    mark(1225, 13),                                         // carbon transducer
    mark(1226, 11, kFlagDirDown),                           // electrodynamic
    mark(1227, 10, kFlagDirDown),                           // electromagnetic
    mark(1228, 3),                                          // stereophonic
    mark(1229, 4),                                          // erasing
};
// clang-format on

}  // namespace

void DrawAkustPribor(std::uint32_t subtype) {
    if (subtype >= kAkustSubtypes) return;
    DrawStrokes(kDevices[subtype].first);
    DrawStrokes(kDevices[subtype].second);
    if (subtype == kRattleSubtype) {
        drawGranules();
        DrawStrokes(kTwoPinsBelow);
    }
}

void DrawFunkcAkustPribor(std::uint32_t subtype, double dx, double dy) {
    if (subtype < kFunkcAkustSubtypes) {
        const Mark& m = kMarks[subtype];
        const double x = m.absoluteX ? 0 : dx;
        for (Strokes part : m.parts)
            for (const Stroke& s : part) {
                const Stroke moved = displaced(s, x, dy);
                DrawStrokes(Strokes(&moved, 1));
            }
    }
    HP_AddHotPoint(0, 0, kHotReference, nullptr, 0, nullptr);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
