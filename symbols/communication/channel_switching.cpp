// Catalogue 38, channel switching, remote power feeding and transmission equipment. The
// equipment block is the catalogue's one symbol of variable size: its width and height follow
// the numbers of pins and their pitch, with optional zones at the top and bottom and arrow pins
// on four sides.
#include "communication/channel_switching.h"

#include <cstdint>

#include "common/creator_engine.h"
#include "communication/svyaz2_parts.h"
#include "communication/svyaz_common.h"
#include "dialogs/par_win_opc.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

using namespace orvw;  // the flags bits

// ---- 3830

// clang-format off
constexpr Stroke kChannels[] = {seg(5.366, 0.5, 9.866, 3.098), seg(5.134, -3.098, 9.634, -0.5)};
constexpr Stroke kPaths[] = {arcByAngle(6, 0, 1.5, 0, 141.058, 1),
                             arcByAngle(9, 0, 1.5, 180, 321.058, 1)};
constexpr Stroke kSecondary[] = {arcByAngle(7.5, 0, 3, 19.1881, 160.812, 1)};
constexpr Stroke kSwitchPins[] = {hotPoint(0, 0, kHotPin), hotPoint(15, 0, kHotPin)};
constexpr Stroke kFeedPoint[] = {circle(1, 0, 1)};
constexpr Stroke kEarthArrow[] = {seg(15, 0, 12, 0.8), seg(15, 0, 12, -0.8)};
constexpr Stroke kEarthSlashes[] = {seg(4.75, -0.75, 6.75, 0.75), seg(6, -0.75, 8, 0.75),
                                    seg(7.25, -0.75, 9.25, 0.75), seg(8.5, -0.75, 10.5, 0.75)};
constexpr Stroke kWireArrow[] = {seg(0, -8, 3, -8.8), seg(0, -8, 3, -7.2)};
constexpr Stroke kWireSlashes[] = {seg(5, -1, 7, 1), seg(6.5, -1, 8.5, 1), seg(5, -9, 7, -7),
                                   seg(6.5, -9, 8.5, -7)};
constexpr Stroke kFeedReference[] = {hotPoint(0, 0, kHotReference)};
// clang-format on

// The feeding point: a filled disc when existing, an open circle when projected.
void feedPoint(bool projected) {
    if (projected)
        DrawStrokes(kFeedPoint);
    else
        FillSvyaz(kFeedPoint);
}

// ---- 3831

constexpr double kPin = 10, kHead = 3, kHeadHalf = 0.8, kZone = 5, kStrip = 5;
constexpr double kMinWidth = 20, kMinHeight = 15;
// The dialog takes 1 to 50 pins a side; a stored count is drawn as it stands (its field of two
// characters bounds the loops).
constexpr int kMostPins = 50;

void line(double x1, double y1, double x2, double y2, std::int32_t style) {
    LineSeg(x1, y1, x2, y2, style);
}

// clang-format off
constexpr Stroke kChannelSign[] = {
    seg(0, 0, 4.5, 0), seg(10.5, 0, 15, 0), circle(7.5, 0, 3),
    seg(5.379, -0.707, 8.207, 2.121), seg(7.429, 0.778, 8.207, 2.121), seg(6.864, 1.344, 8.207, 2.121),
    seg(6.793, -2.121, 9.621, 0.707), seg(6.793, -2.121, 7.571, -0.778), seg(6.793, -2.121, 8.136, -1.344),
};
constexpr Stroke kInOut[] = {seg(0, 0, -10, 0), seg(-10, 0, -7, 0.8), seg(-10, 0, -7, -0.8)};
// clang-format on

void point(double x, double y, std::int32_t type) {
    AddHotPointSvyaz(x, y, type);
}

void drawBlock(int variant, std::int32_t style, bool zoneTop, bool zoneBottom, bool pinsLeft,
               bool pinsRight, bool pinsTop, bool pinsBottom, int nLR, int nTB, double pitch) {
    const bool type2 = variant == 1;
    const double t = nTB * pitch + (type2 ? 0 : 10);
    const double W = t >= kMinWidth && (zoneTop || zoneBottom) ? t : kMinWidth;
    const double u = nLR * pitch + (type2 ? kZone * (int(zoneTop) + int(zoneBottom)) : 0);
    const double H = u >= kMinHeight ? u : kMinHeight;
    line(0, 0, W, 0, style);
    line(W, 0, W, -H, style);
    line(W, -H, 0, -H, style);
    line(0, -H, 0, 0, style);
    const double y1 = type2 && zoneTop ? -kZone : 0;
    const double y2 = type2 && zoneBottom ? -H + kZone : -H;
    line(kStrip, y1, kStrip, y2, style);
    line(W - kStrip, y1, W - kStrip, y2, style);
    const double a = type2 ? 0 : kStrip;
    if (zoneTop) line(a, -kZone, W - a, -kZone, style);
    if (zoneBottom) line(a, -H + kZone, W - a, -H + kZone, style);
    const double y0 = pitch / 2 + (type2 && zoneTop ? kZone : 0);
    if (pinsLeft)
        for (int i = 0; i < nLR; ++i) {
            DrawVyvodSvyaz(0, style, 0, -(y0 + i * pitch));
            point(-kPin, -(y0 + i * pitch), kHotReference);
        }
    if (pinsRight)
        for (int i = 0; i < nLR; ++i) {
            DrawVyvodSvyaz(1, style, W, -(y0 + i * pitch));
            point(W + kPin, -(y0 + i * pitch), kHotReference);
        }
    const double x0 = pitch / 2 + (type2 ? 0 : kStrip);
    if (zoneTop && pinsTop)
        for (int i = 0; i < nTB; ++i) {
            DrawVyvodSvyaz(2, style, x0 + i * pitch, 0);
            point(x0 + i * pitch, kPin, kHotReference);
        }
    if (zoneBottom && pinsBottom)
        for (int i = 0; i < nTB; ++i) {
            DrawVyvodSvyaz(3, style, x0 + i * pitch, -H);
            point(x0 + i * pitch, -H - kPin, kHotReference);
        }
    point(0, 0, kHotReference);
}

// ---- the creators

constexpr std::uint32_t kFlagsLoose = kFlagNoAddParams | kFlagNoListData | kFlagJoin;

// 3830: the radios 0..6 (kind) and 7..8 (existing, projected).
constexpr DialogSpec kPereklpitDialog = {.nRadio = 9, .radio = {1, 0, 0, 0, 0, 0, 0, 1, 0}};
void drawPereklpit(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssPereklpit(r.Fold(0, 7), r.Pair(7));
}
// The feeding lines have no pins and take no part in the element list.
void setpfPereklpit(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    constexpr std::uint32_t kBits =
        kFlagNoAddParams | kFlagNoJunction | kFlagNoTerminals | kFlagNoListData;
    GR_Setpf(kBits, r.Fold(0, 7) >= 3 ? kBits : 0u);
}

// 3831: the radios 0..6 (kind) and 7..8 (existing, projected), eight check boxes (the zones, the
// pins on four sides, the macro and the cycle), the counts, the pitch and the text.
constexpr DialogSpec kPunklinDialog = {
    .nRadio = 9,
    .nCheck = 8,
    .nEdit = 4,
    .radio = {1, 0, 0, 0, 0, 0, 0, 1, 0},
    .check = {0, 0, 1, 1, 0, 0, 1, 1},
    .edits = {{EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kMostPins,
                        .nameId = kStrInputCount,
                        .extra = 1,
                        .text = "5"},
               EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kMostPins,
                        .nameId = kStrInputCount,
                        .extra = 1,
                        .text = "5"},
               EditSpec{.len = 5,
                        .valid = 2,
                        .min = 3,
                        .max = 50,
                        .nameId = kStrPinPitch,
                        .extra = 1,
                        .text = "5.00"},
               EditSpec{.len = 11, .text = "1"}}},
};
// Existing equipment is drawn thin, projected in the main line.
void drawPunklin(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 7);
    const std::int32_t style = r.Pair(7) ? kLineMain : kLineThin;
    DrawPssPunklin(variant, style, r.Check(0), r.Check(1), r.Check(2), r.Check(3), r.Check(4),
                   r.Check(5), r.Count(0), r.Count(1), r.Number(2), r.Text(3));
}
// The slide's arguments are constants: the block of type 1 in the main line, five pins to the
// left at a pitch of 5.
void slidePunklin(std::int32_t, std::uint32_t, const char*) {
    DrawPssPunklin(0, kLineMain, false, false, true, false, false, false, 5, 5, 5.0, "1");
}
void setpfPunklin(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t v = r.Fold(0, 7);
    std::uint32_t bits = 0;
    if (v <= 1) {
        bits = kFlagNoMirror;
    } else {
        bits = kFlagsLoose | (r.Check(6) ? kFlagInMacro : 0u) |
               (r.Check(7) ? kFlagFinishAndDialog : 0u);
        if (v == 4) bits |= kFlagDirUp;
        if (v == 3 || v == 5) bits |= kFlagDirLeft;
        if (v == 6) bits |= kFlagNoSnap;
    }
    GR_Setpf(kFlagsLoose | kFlagInMacro | kFlagFinishAndDialog | kFlagDirUp | kFlagDirLeft |
                 kFlagNoMirror | kFlagNoSnap,
             bits);
}

// clang-format off
// 12379: the switching devices have no type.
constexpr EnableRule kPereklpitRules[] = {
    {.targets = {9933, 9978, 9979}, .terms = {{.noneOn = {9971, 9972, 9973}}}},
};
// 12380: the texts have no type; the blocks are neither joined nor repeated; the text belongs to
// the input-output and the texts; the zones, pins, counts and pitch to the blocks, the top and
// bottom pins and the count of pins across to the zones drawn. Exactly one kind is on, so "one
// of the blocks" reads "none of the other kinds".
constexpr EnableRule kPunklinRules[] = {
    {.targets = {9933, 9978, 9979}, .terms = {{.noneOn = {9975, 9976}}}},
    {.targets = {9957, 9958}, .terms = {{.noneOn = {9971, 9972}}}},
    {.targets = {9923, 9944}, .terms = {{.anyOn = {9974, 9975, 9976}}}},
    {.targets = {9951, 9952, 9953, 9954, 9920, 9941, 9965, 9922, 9943, 9967},
     .terms = {{.anyOn = {9971, 9972}}}},
    {.targets = {9955}, .terms = {{.anyOn = {9951}, .noneOn = {9973, 9974, 9975, 9976, 9977}}}},
    {.targets = {9956}, .terms = {{.anyOn = {9952}, .noneOn = {9973, 9974, 9975, 9976, 9977}}}},
    {.targets = {9921, 9942, 9966},
     .terms = {{.anyOn = {9951, 9952}, .noneOn = {9973, 9974, 9975, 9976, 9977}}}},
};

constexpr CreatorRow kRows[] = {
    {.id = 3830, .form = CreatorForm::Parameter, .flags = kFlagNoAngle | kFlagRedoWithDialog,
     .dialogId = kDlgPssPereklpit, .recordSize = 36, .dialog = &kPereklpitDialog,
     .custom = drawPereklpit, .setpf = setpfPereklpit, .launch = ExecuteParWinPssPereklpit},
    {.id = 3831, .form = CreatorForm::Parameter,
     .flags = kFlagNoTerminals | kFlagNoJunction | kFlagNoAngle | kFlagRedoWithDialog,
     .dialogId = kDlgPssPunklin, .recordSize = 92, .dialog = &kPunklinDialog, .draw = slidePunklin,
     .hasSlide = true, .custom = drawPunklin, .setpf = setpfPunklin,
     .launch = ExecuteParWinPssPunklin},
};
// clang-format on

}  // namespace

bool ExecuteParWinPssPereklpit(orvw::ParWinOpcData* desc) {
    return ExecuteParWinPss(kDlgPssPereklpit, desc, kPereklpitRules);
}
bool ExecuteParWinPssPunklin(orvw::ParWinOpcData* desc) {
    return ExecuteParWinPss(kDlgPssPunklin, desc, kPunklinRules);
}

void DrawPereklSvyaz() {
    LineSeg(0, 0, 3.5, 0, kLineMain);
    Circle(4.5, 0, 1, kLineMain);
    Circle(10.5, 0, 1, kLineMain);
    LineSeg(11.5, 0, 15, 0, kLineMain);
}

void DrawPssPereklpit(int variant, bool projected) {
    switch (variant) {
        case 0:
        case 1:
        case 2:
            DrawPereklSvyaz();
            DrawStrokes(variant == 0   ? Strokes(kChannels)
                        : variant == 1 ? Strokes(kPaths)
                                       : Strokes(kSecondary));
            DrawStrokes(kSwitchPins);
            return;
        case 3:
        case 4:
            feedPoint(projected);
            LineSeg(2, 0, 15, 0, variant == 3 ? kLineMain : kLineThickDashed);
            DrawStrokes(kEarthArrow);
            DrawStrokes(kEarthSlashes);
            break;
        case 5:
        case 6: {
            feedPoint(projected);
            const std::int32_t s = variant == 5 ? kLineMain : kLineThickDashed;
            LineSeg(2, 0, 11, 0, s);
            LineSeg(0, -8, 11, -8, s);
            ArcByAngle(11, -4, 4, 90, 270, -1, s);
            DrawStrokes(kWireArrow);
            DrawStrokes(kWireSlashes);
            break;
        }
        default:
            break;
    }
    DrawStrokes(kFeedReference);
}

void DrawVyvodSvyaz(int direction, int style, double x, double y) {
    switch (direction) {
        case 0:
            line(x, y, x - kPin, y, style);
            line(x - kPin, y, x - kPin + kHead, y + kHeadHalf, style);
            line(x - kPin, y, x - kPin + kHead, y - kHeadHalf, style);
            return;
        case 1:
            line(x, y, x + kPin, y, style);
            line(x + kPin, y, x + kPin - kHead, y + kHeadHalf, style);
            line(x + kPin, y, x + kPin - kHead, y - kHeadHalf, style);
            return;
        case 2:
            line(x, y, x, y + kPin, style);
            line(x, y + kPin, x - kHeadHalf, y + kPin - kHead, style);
            line(x, y + kPin, x + kHeadHalf, y + kPin - kHead, style);
            return;
        case 3:
            line(x, y, x, y - kPin, style);
            line(x, y - kPin, x - kHeadHalf, y - kPin + kHead, style);
            line(x, y - kPin, x + kHeadHalf, y - kPin + kHead, style);
            return;
        default:
            return;
    }
}

void DrawPssPunklin(int variant, int style, bool zoneTop, bool zoneBottom, bool pinsLeft,
                    bool pinsRight, bool pinsTop, bool pinsBottom, int nLR, int nTB, double pitch,
                    const char* text) {
    const double h = pitch >= 5 ? 3.5 : 2;
    switch (variant) {
        case 0:
        case 1:
            drawBlock(variant, style, zoneTop, zoneBottom, pinsLeft, pinsRight, pinsTop, pinsBottom,
                      nLR, nTB, pitch);
            return;
        case 2:
            svyaz2::DrawStrokesInStyle(kChannelSign, style);
            point(0, 0, kHotNumbered);
            point(15, 0, kHotNumbered);
            return;
        case 3:
            svyaz2::DrawStrokesInStyle(kInOut, style);
            TextSvyaz(-4, 0.5, h, text, false, true);
            point(0, 0, kHotNumbered);
            return;
        case 4:
            TextSvyaz(0, 0.5, 3.5, text, false, true);
            point(0, 0, kHotReference);
            return;
        case 5:
            TextSvyaz(-4, 0.5, h, text, false, true);
            point(0, 0, kHotReference);
            return;
        case 6:
            line(0, 0, 5, 0, style);
            point(0, 0, kHotReference);
            return;
        default:
            return;
    }
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
