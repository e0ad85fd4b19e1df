// Catalogue 38, switching and telegraph equipment of communication plans: switching devices
// (3814), telegraph apparatus and subscriber points (3815) and the ends of telegraph channels
// (3816). All three run the table-driven parameter dialog without rules of their own.
#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "communication/svyaz_common.h"
#include "communication/svyaz_drawings.h"
#include "components/filled_parts.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {

namespace {

using namespace orvw;  // the flags bits

bool hatched(bool projected) {
    return HatchesDrawn(ProjectedForm::EmptiesHatches, projected);
}

constexpr SvyazText kT("Т");
constexpr SvyazText kKip("КИП");
constexpr SvyazText kKia("КИА");
constexpr SvyazText kPrd("ПРД");
constexpr SvyazText kPrm("ПРМ");

void letter(double x, double y, double height, const char* text) {
    DrawTextLine(x, y, 0, height, 1.0, text, 0);
}

// The four sides of the box with corners (x1, y1) and (x2, y2), from the first corner up.
void box(double x1, double y1, double x2, double y2) {
    LineSeg(x1, y1, x1, y2, kLineMain);
    LineSeg(x1, y2, x2, y2, kLineMain);
    LineSeg(x2, y2, x2, y1, kLineMain);
    LineSeg(x2, y1, x1, y1, kLineMain);
}

void twoPoints(double x2) {
    AddHotPointSvyaz(0, 0, kHotNumbered);
    AddHotPointSvyaz(x2, 0, kHotNumbered);
}

void rays(double x, double y, const std::array<std::array<double, 2>, 4>& ends) {
    for (const auto& e : ends) LineSeg(x, y, e[0], e[1], kLineMain);
}

// clang-format off
constexpr Stroke kTransition[] = {
    seg(0, -4, 8, 4),
    seg(4.75, -3, 4.75, -2), seg(4.75, -2, 6.75, -2), seg(6.75, -2, 6.75, -3), seg(4.25, -3, 7.25, -3),
    seg(1.25, 2.25, 1.25, 3.25), seg(1.25, 3.25, 2.5, 3.25), seg(2.5, 3.25, 2.5, 1.25), seg(2.5, 1.25, 3.75, 1.25),
    seg(3.75, 1.25, 3.75, 2.25), seg(0.75, 2.25, 4.25, 2.25)};
constexpr Stroke kFill1[] = {seg(4.75, -3, 4.75, -2), seg(4.75, -2, 6.75, -2), seg(6.75, -2, 6.75, -3), seg(6.75, -3, 4.75, -3)};
constexpr Stroke kFill2[] = {seg(1.25, 2.25, 1.25, 3.25), seg(1.25, 3.25, 2.5, 3.25), seg(2.5, 3.25, 2.5, 2.25), seg(2.5, 2.25, 1.25, 2.25)};
constexpr Stroke kFill3[] = {seg(2.5, 2.25, 2.5, 1.25), seg(2.5, 1.25, 3.75, 1.25), seg(3.75, 1.25, 3.75, 2.25), seg(3.75, 2.25, 2.5, 2.25)};
constexpr Stroke kRack[] = {seg(1.5, 0.75, 3.25, 0.75), seg(4.65, 1.125, 6.5, 2.193), seg(6.5, -1.25, 6.5, 2.75),
                            seg(6.5, 2.75, 5.5, 3.25), seg(6.5, -1.25, 5.5, -1.75), circle(4, 0.75, 0.75)};
constexpr Stroke kLowHatch3[] = {seg(0, -5, 0, -3.5), seg(0, -3.5, 20, -3.5), seg(20, -3.5, 20, -5), seg(20, -5, 0, -5)};
constexpr Stroke kLowHatch4[] = {seg(0, -4, 0, -2.5), seg(0, -2.5, 12, -2.5), seg(12, -2.5, 12, -4), seg(12, -4, 0, -4)};
constexpr Stroke kTelegraphSwitch[] = {
    seg(0, -14.5, 0, 2.5), seg(0, 2.5, 6, 2.5), seg(6, 2.5, 6, -5.5), seg(6, -5.5, 10, -5.5), seg(10, -5.5, 10, -11.5),
    seg(10, -11.5, 6, -14.5), seg(6, -14.5, 0, -14.5), seg(0, -13, 8, -13),
    seg(0, 0, 3, 0), seg(3, 0, 4.5, 1.5), seg(3, 0, 4.5, -1.5), seg(0, -5, 3, -5), seg(3, -5, 4.5, -3.5), seg(3, -5, 4.5, -6.5)};
constexpr Stroke kTelegraphSwitchHatch[] = {seg(0, -13, 8, -13), seg(8, -13, 6, -14.5), seg(6, -14.5, 0, -14.5), seg(0, -14.5, 0, -13)};
// clang-format on

}  // namespace

void DrawPssUstrkom(std::int32_t variant, bool projected, const char* above) {
    double xa = 4, ya = 5.5;
    switch (variant) {
        case 0:
            DrawKvadratSvyaz(false, true);
            DrawStrokes(kTransition);
            twoPoints(8);
            if (hatched(projected)) {
                FillSvyaz(kFill1);
                FillSvyaz(kFill2);
                FillSvyaz(kFill3);
            }
            break;
        case 1:
            DrawKvadratSvyaz(true, projected);
            DrawStrokes(kRack);
            twoPoints(8);
            break;
        case 2:
        case 7:
            DrawKvadratSvyaz(true, projected);
            letter(1, -1.5, 2.5, variant == 2 ? kKip.c_str() : kKia.c_str());
            twoPoints(8);
            break;
        case 3:
            box(0, -5, 20, 7);
            LineSeg(0, -3.5, 20, -3.5, kLineMain);
            box(7, -2, 10, 2);
            box(14, -2, 17, 2);
            LineSeg(0, 0, 2.5, 0, kLineMain);
            LineSeg(4.5, 0, 7, 0, kLineMain);
            LineSeg(2.5, 0, 4, 1.5, kLineMain);
            LineSeg(2.5, 0, 4, -1.5, kLineMain);
            LineSeg(4.5, 0, 6, 1.5, kLineMain);
            LineSeg(4.5, 0, 6, -1.5, kLineMain);
            letter(7.25, -1.5, 2.5, kT.c_str());
            letter(14.25, -1.5, 2.5, kT.c_str());
            letter(6, 2.75, 2.5, kPrd.c_str());
            letter(13, 2.75, 2.5, kPrm.c_str());
            twoPoints(20);
            if (hatched(projected)) HatchSvyaz(kLowHatch3);
            xa = 10, ya = 8.5;
            break;
        case 4:
            box(0, -4, 12, 4);
            LineSeg(0, -2.5, 12, -2.5, kLineMain);
            box(1.5, -1.5, 3.5, 0);
            box(6.5, -1.5, 10.5, 2.5);
            letter(7.25, -0.75, 2.5, kT.c_str());
            twoPoints(12);
            if (hatched(projected)) HatchSvyaz(kLowHatch4);
            xa = 5;
            break;
        case 5:
            DrawStrokes(kTelegraphSwitch);
            box(1.5, -11.5, 4.5, -7.5);
            letter(1.5, -11, 2.5, kT.c_str());
            AddHotPointSvyaz(0, 0, kHotNumbered);
            AddHotPointSvyaz(0, -5, kHotNumbered);
            if (hatched(projected)) HatchSvyaz(kTelegraphSwitchHatch);
            xa = 5, ya = 4;
            break;
        case 6:
            DrawKvadratSvyaz(true, projected);
            LineSeg(2, -1, 6, -1, kLineMain);
            rays(4, -1, {{{6.5, 1.5}, {1.5, 1.5}, {2.232, 0.061}, {2.939, 0.768}}});
            twoPoints(8);
            break;
        default:
            return;
    }
    TextSvyaz(xa, ya, 3.5, above, false, true);
}

// ---- 3815

void DrawAbonPunktSvyaz(bool roof, double x0, bool projected) {
    LineSeg(x0, -3, x0, 1, kLineMain);
    LineSeg(x0, 1, x0 + 10, 3, kLineMain);
    LineSeg(x0 + 10, 3, x0 + 10, -3, kLineMain);
    LineSeg(x0 + 10, -3, x0, -3, kLineMain);
    LineSeg(x0, -1.5, x0 + 10, -1.5, kLineMain);
    if (roof) {
        LineSeg(x0, -1.5, x0 + 5, 2, kLineMain);
        LineSeg(x0 + 5, 2, x0 + 10, -1.5, kLineMain);
    } else {
        LineSeg(x0, -1.5, x0 + 3.5, 1.7, kLineMain);
        LineSeg(x0 + 3.5, 1.7, x0 + 7, -1.5, kLineMain);
        LineSeg(x0 + 7, -1.5, x0 + 7, 2.4, kLineMain);
        LineSeg(x0 + 8.5, -1.5, x0 + 8.5, 2.7, kLineMain);
    }
    if (!hatched(projected)) return;
    const Stroke band[] = {seg(x0, -1.5, x0 + 10, -1.5), seg(x0 + 10, -1.5, x0 + 10, -3),
                           seg(x0 + 10, -3, x0, -3), seg(x0, -3, x0, -1.5)};
    HatchSvyaz(band);
}

namespace {

// clang-format off
constexpr Stroke kTerminalPoint[] = {seg(-5, 0, 5, 0), seg(-5, 0, 0, 10), seg(0, 10, 5, 0),
                                     seg(-2, 0, -2, 6), seg(-2, 6, 2, 6), seg(2, 6, 2, 0), seg(-2, 1.5, 2, 1.5)};
constexpr Stroke kTerminalPointHatch[] = {seg(-2, 0, -2, 1.5), seg(-2, 1.5, 2, 1.5), seg(2, 1.5, 2, 0), seg(2, 0, -2, 0)};
constexpr Stroke kSubscriber[] = {circle(4, 0, 4), seg(0.878, -2.5, 0.878, 2.5), seg(0.878, 2.5, 7.122, 2.5),
                                  seg(7.122, 2.5, 7.122, -2.5), seg(7.122, -2.5, 0.878, -2.5), seg(7.122, -1, 0.878, -1)};
constexpr Stroke kSubscriberHatch[] = {seg(0.878, -2.5, 0.878, -1), seg(0.878, -1, 7.122, -1), seg(7.122, -1, 7.122, -2.5), seg(7.122, -2.5, 0.878, -2.5)};
constexpr Stroke kFax[] = {seg(2, 4, 2, 2), seg(2, 2, 6, 2), seg(6, 2, 6, 4), seg(4, 2, 4, 4)};
constexpr Stroke kBell[] = {circle(3, -2, 3), seg(3, -2, 4.026, -4.819), seg(3, -2, 5.598, -3.5)};
constexpr Stroke kBody[] = {seg(0, -5, 0, 5), seg(0, 5, 6, 5), seg(6, 5, 6, -5), seg(6, -5, 0, -5), seg(0, 3.5, 6, 3.5)};
constexpr Stroke kBodyHatch[] = {seg(0, 3.5, 0, 5), seg(0, 5, 6, 5), seg(6, 5, 6, 3.5), seg(6, 3.5, 0, 3.5)};
constexpr Stroke kMagnetic[] = {seg(8, 0, 12, 0), seg(12, -2, 12, 2), seg(12, 2, 20, 2), seg(20, 2, 20, -2), seg(20, -2, 12, -2),
                                circle(13.5, 0, 0.75), circle(18.5, 0, 0.75),
                                arcByAngle(14.375, -1, 1.908, 31.6075, 113.9794, 1), arcByAngle(17.625, 1, 1.908, 211.6075, 293.9794, 1)};
constexpr Stroke kTransfer[] = {seg(0, -2.5, 4, 4), seg(4, 4, 8, -2.5)};
constexpr Stroke kPoint3[] = {seg(0, -5, 0, 5), seg(0, 5, 14, 5), seg(14, 5, 14, -5), seg(14, -5, 0, -5)};
constexpr Stroke kPoint3Arrow[] = {seg(10, -5, 8, -3.845), seg(10, -5, 8, -6.155)};
constexpr Stroke kTransmitPoint[] = {circle(5, 0, 5), seg(2.5, -4.33, 5, 5), seg(5, 5, 7.5, -4.33), seg(3.66, 0, 6.34, 0), seg(3.124, -2, 6.876, -2)};
constexpr Stroke kTransmitPointHatch[] = {seg(3.66, 0, 6.34, 0), seg(6.34, 0, 6.876, -2), seg(6.876, -2, 3.124, -2), seg(3.124, -2, 3.66, 0)};
// clang-format on

void body(bool projected) {
    DrawStrokes(kBody);
    twoPoints(6);
    if (hatched(projected)) HatchSvyaz(kBodyHatch);
}

void telegraphSet(bool projected) {
    DrawKvadratSvyaz(true, projected);
    letter(2.5, -1.5, 3.5, kT.c_str());
}

}  // namespace

void DrawPssTelegrapp(std::int32_t variant, bool projected) {
    switch (variant) {
        case 0:
            DrawStrokes(kTerminalPoint);
            letter(-1.25, 2, 2.5, kT.c_str());
            AddHotPointSvyaz(0, 0, kHotNumbered);
            if (hatched(projected)) HatchSvyaz(kTerminalPointHatch);
            return;
        case 1:
            DrawStrokes(kSubscriber);
            letter(3, -0.5, 2, kT.c_str());
            twoPoints(8);
            if (hatched(projected)) HatchSvyaz(kSubscriberHatch);
            return;
        case 2:
            telegraphSet(projected);
            twoPoints(8);
            return;
        case 3:
            DrawKvadratSvyaz(true, projected);
            DrawStrokes(kFax);
            twoPoints(8);
            return;
        case 4:
            DrawStrokes(kBell);
            body(projected);
            return;
        case 5:
            box(1.5, -4, 4.5, -2.5);
            box(1.5, -1.5, 4.5, 0);
            box(1.5, 1, 4.5, 2.5);
            body(projected);
            return;
        case 6:
            DrawStrokes(kMagnetic);
            telegraphSet(projected);
            twoPoints(20);
            return;
        case 7:
            DrawKvadratSvyaz(true, projected);
            DrawStrokes(kTransfer);
            twoPoints(8);
            return;
        case 8:
        case 9:
            DrawAbonPunktSvyaz(variant == 8, 0, projected);
            twoPoints(10);
            return;
        case 10:
            DrawAbonPunktSvyaz(true, 2, projected);
            DrawStrokes(kPoint3);
            UzelOrv(4, -5);
            DrawStrokes(kPoint3Arrow);
            twoPoints(14);
            return;
        case 11:
            DrawStrokes(kTransmitPoint);
            twoPoints(10);
            if (hatched(projected)) HatchSvyaz(kTransmitPointHatch, 1.25);
            return;
        default:
            return;
    }
}

// ---- 3816

namespace {
// clang-format off
constexpr Stroke kKan1[] = {seg(-10, 0, -8.5, 1.5), seg(-10, 0, -8.5, -1.5), seg(-6.5, 0, -8.5, 0), seg(-10, 0, -15, 0), seg(-5, 0, -6.5, 1.5), seg(-5, 0, -6.5, -1.5)};
constexpr Stroke kKan2[] = {seg(-7.5, 0, -10, 0), seg(-7.5, -3, -7.5, 3), seg(-7.5, 3, -6.5, 4), seg(-7.5, -3, -6.5, -4), seg(-4.866, 0.5, -7.5, 2.021)};
constexpr Stroke kKan3[] = {seg(-5, 0, -10, 0), seg(-7, 0, -11.25, 4.25), seg(-7, 0, -9.69, 1.56), seg(-7, 0, -8.56, 2.69)};
constexpr Stroke kKan4[] = {seg(-2.5, -1.5, -0.5, 1.5)};
constexpr Stroke kKan5[] = {seg(-5, 0, -6.5, 1.5), seg(-5, 0, -6.5, -1.5)};
constexpr Stroke kKan6[] = {seg(-3, -1.5, -3, 1.5)};
// clang-format on
constexpr std::array<Strokes, 7> kChannelMarks = {
    {Strokes(), kKan1, kKan2, kKan3, kKan4, kKan5, kKan6}};
}  // namespace

void DrawPssTelegrkan(std::int32_t variant, bool existing) {
    if (variant < 0 || variant >= static_cast<std::int32_t>(kChannelMarks.size())) return;
    DrawKrugKanalaSvyaz(!existing);
    DrawStrokes(kChannelMarks[static_cast<std::size_t>(variant)]);
    AddHotPointSvyaz(0, 0, kHotReference);
}

// ---- the creators

namespace {

// clang-format off
constexpr DialogSpec kUstrkomDialog = {
    .nRadio = 10, .nCheck = 0, .nEdit = 1,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{{.len = 11, .extra = 2}}}};
constexpr DialogSpec kTelegrappDialog = {
    .nRadio = 14, .nCheck = 0, .nEdit = 0,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
constexpr DialogSpec kTelegrkanDialog = {
    .nRadio = 9, .nCheck = 1, .nEdit = 0,
    .radio = {1, 0, 0, 0, 0, 0, 0, 1, 0},
    .check = {0}};
// clang-format on

void drawUstrkomRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 8);
    const bool projected = r.Pair(8);
    DrawPssUstrkom(variant, projected, r.Text(0));
}

void drawTelegrappRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 12);
    const bool projected = r.Pair(12);
    DrawPssTelegrapp(variant, projected);
}
void telegrappSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    GR_Setpf(kFlagDirUp, r.Fold(0, 12) == 0 ? static_cast<std::uint32_t>(kFlagDirUp) : 0u);
}
void telegrappSlide(std::int32_t, std::uint32_t, const char*) {
    DrawPssTelegrapp(0, false);
}

void drawTelegrkanRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 7);
    const bool existing = !r.Pair(7);
    DrawPssTelegrkan(variant, existing);
}
void telegrkanSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    GR_Setpf(kFlagInMacro, r.Check(0) ? static_cast<std::uint32_t>(kFlagInMacro) : 0u);
}
void telegrkanSlide(std::int32_t, std::uint32_t, const char*) {
    DrawPssTelegrkan(0, true);
}

constexpr CreatorRow kRows[] = {
    {.id = 3814,
     .form = CreatorForm::Parameter,
     .flags = 0x180A2,
     .dialogId = kDlgPssUstrkom,
     .recordSize = 52,
     .dialog = &kUstrkomDialog,
     .custom = drawUstrkomRecord},
    {.id = 3815,
     .form = CreatorForm::Parameter,
     .flags = 0x180A2,
     .dialogId = kDlgPssTelegrapp,
     .recordSize = 56,
     .dialog = &kTelegrappDialog,
     .draw = telegrappSlide,
     .hasSlide = true,
     .custom = drawTelegrappRecord,
     .setpf = telegrappSetpf},
    {.id = 3816,
     .form = CreatorForm::Parameter,
     .flags = 0x118836,
     .dialogId = kDlgPssTelegrkan,
     .recordSize = 40,
     .dialog = &kTelegrkanDialog,
     .draw = telegrkanSlide,
     .hasSlide = true,
     .custom = drawTelegrkanRecord,
     .setpf = telegrkanSetpf},
};

}  // namespace

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
