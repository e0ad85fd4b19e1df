// Catalogue 38, network nodes and stations: the nodes, stations and points of the primary
// network (3801), the terminal stations and points (3802, full and simplified), the intermediate
// amplifier stations (3805) and regeneration stations (3806).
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

// ---- 3801

struct UspFigure {
    Strokes figure;
    Strokes hatch;
    double xa, ya, xb, yb;  // the labels above and below
};

// clang-format off
constexpr Stroke kUspHatch0[] = {seg(-6, 0, 6, 0), seg(6, 0, 5, 2), seg(5, 2, -5, 2), seg(-5, 2, -6, 0)};
constexpr Stroke kUspTriangle[] = {seg(0.804, -3, 6, 6), seg(6, 6, 11.196, -3), seg(11.196, -3, 0.804, -3)};
constexpr Stroke kUsp1[] = {circle(6, 0, 6), kUspTriangle[0], kUspTriangle[1], kUspTriangle[2]};
constexpr Stroke kUsp2[] = {circle(6, 0, 3), circle(6, 0, 6), kUspTriangle[0], kUspTriangle[1], kUspTriangle[2]};
constexpr Stroke kUspHatch2[] = {circle(6, 0, 3)};
constexpr Stroke kUsp3[] = {seg(5, -3.5, 5, 3.5), circle(5, 0, 5), circle(5, 0, 3.5)};
constexpr Stroke kUspHatch3[] = {seg(5, -3.5, 5, 3.5), arcByAngle(5, 0, 3.5, 90, 270, 1)};
constexpr Stroke kUsp4[] = {seg(4.25, -3.419, 4.25, 3.419), seg(5.75, -3.419, 5.75, 3.419), circle(5, 0, 5), circle(5, 0, 3.5)};
constexpr Stroke kUspHatch4[] = {seg(4.25, -3.419, 4.25, 3.419), arcByAngle(5, 0, 3.5, 102.374, 257.626, 1),
                                 seg(5.75, -3.419, 5.75, 3.419), arcByAngle(5, 0, 3.5, 282.374, 77.626, 1)};
constexpr Stroke kUsp5[] = {circle(5, 0, 5), circle(5, 0, 3.5)};
constexpr Stroke kUspHatch5[] = {circle(5, 0, 3.5)};
constexpr Stroke kUsp6[] = {circle(3, 0, 3)};
constexpr Stroke kUsp7[] = {seg(1.5, -2.598, 1.5, -4.5), seg(1.5, -4.5, 4.5, -4.5), seg(4.5, -4.5, 4.5, -2.598), circle(3, 0, 3)};
constexpr Stroke kUspHatch67[] = {circle(3, 0, 3)};
constexpr Stroke kUspBody8[] = {seg(-4, 2, 4, 2), seg(4, 2, 4, 4), seg(4, 4, 1, 4), seg(1, 4, 1, 6), seg(1, 6, -4, 6), seg(-4, 6, -4, 2)};
constexpr Stroke kUsp8[] = {circle(-2.5, 1, 1), circle(2.5, 1, 1),
                            kUspBody8[0], kUspBody8[1], kUspBody8[2], kUspBody8[3], kUspBody8[4], kUspBody8[5]};
// clang-format on

constexpr std::array<UspFigure, 9> kUspFigures = {{
    {{}, kUspHatch0, 0, 13.5, 0, -5},
    {kUsp1, kUspTriangle, 6, 7.5, 6, -11},
    {kUsp2, kUspHatch2, 6, 7.5, 6, -11},
    {kUsp3, kUspHatch3, 5, 6.5, 5, -10},
    {kUsp4, kUspHatch4, 5, 6.5, 5, -10},
    {kUsp5, kUspHatch5, 5, 6.5, 5, -10},
    {kUsp6, kUspHatch67, 3, 4.5, 3, -8},
    {kUsp7, kUspHatch67, 3, 4.5, 3, -9.5},
    {kUsp8, kUspBody8, 0, 7.5, 0, -5},
}};

constexpr double kLabelHeight = 3.5;

}  // namespace

void DrawPssUsp(std::int32_t variant, bool projected, const char* above, const char* inside,
                const char* below) {
    if (variant < 0 || variant >= static_cast<std::int32_t>(kUspFigures.size())) return;
    const UspFigure& f = kUspFigures[static_cast<std::size_t>(variant)];
    if (variant == 0) {
        DrawTreugolnikSvyaz(true);
        TextSvyaz(0, 2.75, 2.5, inside, false, true);
    } else {
        DrawStrokes(f.figure);
    }
    if (HatchesDrawn(ProjectedForm::EmptiesHatches, projected)) HatchSvyaz(f.hatch);
    TextSvyaz(f.xa, f.ya, kLabelHeight, above, false, true);
    TextSvyaz(f.xb, f.yb, kLabelHeight, below, false, true);
    AddHotPointSvyaz(0, 0, kHotReference);
}

// ---- 3802

namespace {

constexpr SvyazText kLt("ЛТ");

// The local system of a terminal station: its top at y 0, its right edge at x 0.
struct OkstanFrame {
    double half, q, x0, y0;
};

OkstanFrame okstanFrame(std::int32_t cables, double height) {
    OkstanFrame f{};
    f.half = height / 2;
    f.q = f.half / 2 > 5 ? 5 : f.half / 2;
    f.x0 = cables != 0 ? -4 : 0;
    f.y0 = cables == 3 ? f.half - f.q : f.half;
    return f;
}

void okstanCables(const OkstanFrame& f, std::int32_t cables, double end) {
    auto point = [](double x, double y, std::int32_t type) { AddHotPointSvyaz(x, y, type); };
    if (cables == 0) {
        point(0, -f.half, kHotReference);
    } else if (cables == 3) {
        LineSeg(0, -f.half + f.q, end, -f.half + f.q, kLineMain);
        LineSeg(0, -f.half - f.q, end, -f.half - f.q, kLineMain);
        point(4, -f.half + f.q, kHotPin);
        point(4, -f.half - f.q, kHotPin);
    } else {
        LineSeg(0, -f.half, end, -f.half, kLineMain);
        point(4, -f.half, kHotPin);
    }
}

void drawOkstan(bool simplified, std::int32_t point, bool projected, std::int32_t cables,
                double height, const char* abbreviation) {
    const OkstanFrame f = okstanFrame(cables, height);
    Mtr(f.x0, f.y0, 0, 1);
    HP_SetMtrHotPoint(f.x0, f.y0);
    if (simplified) {
        LineSeg(0, 0, 0, -height,
                ProjectedLineStyle(ProjectedFormOf(3802, "simplified station line"), projected));
    } else {
        DrawStoikaSvyaz(projected, height);
    }
    if (point == 1) {
        if (simplified) {
            double y = f.q == 5 ? -4 : -f.half + 1;
            if (f.q != 5 && cables == 3) y += f.q;
            DrawTextLine(4, y, 90, 2.5, 1.0, kLt.c_str(), 0);
        } else {
            DrawTextLine(-2.25, -height + 1, 90, 2.5, 1.0, kLt.c_str(), 0);
        }
    }
    if (!simplified) TextSvyaz(-2.25, -f.half, 2.5, abbreviation, true, true);
    okstanCables(f, cables, simplified ? 5 : 4);
    DeleteMtr();
}

}  // namespace

void DrawPssOkstanUpr(std::int32_t point, bool projected, std::int32_t cables, double height) {
    drawOkstan(true, point, projected, cables, height, "");
}

void DrawPssOkstan(std::int32_t point, bool projected, std::int32_t cables, double height,
                   const char* abbreviation) {
    drawOkstan(false, point, projected, cables, height, abbreviation);
}

// ---- 3805

namespace {

// The halves of the box: the marks of the left half (A) and of the right half (B).
// clang-format off
constexpr Stroke kAmpA[] = {seg(1, -2, 1, 2), seg(1, 2, 5, 0), seg(5, 0, 1, -2)};
constexpr Stroke kAmpB[] = {seg(11, -2, 11, 2), seg(11, 2, 7, 0), seg(7, 0, 11, -2)};
constexpr Stroke kAruA[] = {circle(3, 0, 1)};
constexpr Stroke kAruB[] = {circle(9, 0, 1)};
constexpr Stroke kOffA[] = {seg(1, -2, 2.293, -0.707), seg(3.707, 0.707, 5, 2)};
constexpr Stroke kOffB[] = {seg(7, -2, 8.293, -0.707), seg(9.707, 0.707, 11, 2)};
constexpr Stroke kCommon[] = {seg(1, 1, 11, 1), seg(1, 1, 6, -2), seg(11, 1, 6, -2)};
// clang-format on

void hatch90(Strokes boundary, double step) {
    DrawHatched(0, 90, step, boundary);
}

void usstanMark(std::int32_t mark, bool existing, bool left, const char* text) {
    switch (mark) {
        case 0:
            DrawStrokes(left ? Strokes(kAmpA) : Strokes(kAmpB));
            if (existing) hatch90(left ? Strokes(kAmpA) : Strokes(kAmpB), 1.5);
            return;
        case 2:
            DrawStrokes(left ? Strokes(kOffA) : Strokes(kOffB));
            [[fallthrough]];
        case 1:
            DrawStrokes(left ? Strokes(kAruA) : Strokes(kAruB));
            if (existing) FillSvyaz(left ? Strokes(kAruA) : Strokes(kAruB));
            return;
        case 3:
            DrawTextLine(left ? 2 : 8, -2, 0, 3.5, 1.0, text, 0);
            return;
        default:
            return;
    }
}

}  // namespace

void DrawPssUsstan(std::int32_t separate, bool existing, std::int32_t markA, std::int32_t markB,
                   bool inout, const char* textA, const char* textB) {
    BeginBlokVvodSvyaz(inout);
    if (separate != 0) {
        LineSeg(6, 3, 6, -3, kLineMain);
        usstanMark(markA, existing, true, textA);
        usstanMark(markB, existing, false, textB);
    } else {
        DrawStrokes(kCommon);
        if (existing) hatch90(kCommon, 1.5);
    }
    EndBlokVvodSvyaz(inout);
}

// ---- 3806

namespace {
// clang-format off
constexpr Stroke kRegLeft[] = {seg(0, -3, 0, 3), seg(0, 3, 1.5, 3), seg(1.5, 3, 1.5, -3), seg(1.5, -3, 0, -3)};
constexpr Stroke kRegRight[] = {seg(12, -3, 12, 3), seg(12, 3, 10.5, 3), seg(10.5, 3, 10.5, -3), seg(10.5, -3, 12, -3)};
// clang-format on

void regCable(double y) {
    LineSeg(0, y, -4, y, kLineMain);
    LineSeg(12, -y, 16, -y, kLineMain);
    AddHotPointSvyaz(-4, y, kHotPin);
    AddHotPointSvyaz(16, -y, kHotPin);
}
}  // namespace

void DrawPssRegstan(std::int32_t variant, bool existing, bool cable1, bool cable2, bool leftToRight,
                    bool rightToLeft) {
    const double x0 = cable1 || cable2 ? 4 : 0;
    const double y0 = cable1 && cable2 ? -1.5 : 0;
    Mtr(x0, y0, 0, 1);
    HP_SetMtrHotPoint(x0, y0);
    if (cable1) regCable(cable2 ? 1.5 : 0);
    if (cable2) regCable(cable1 ? -1.5 : 0);
    if (!cable1 && !cable2) {
        AddHotPointSvyaz(0, 0, kHotNumbered);
        AddHotPointSvyaz(12, 0, kHotNumbered);
    }
    DrawBlokSvyaz();
    if (variant != 1) {
        LineSeg(1.5, -3, 1.5, 3, kLineMain);
        if (existing) HatchSvyaz(kRegLeft);
    }
    if (variant != 2) {
        LineSeg(10.5, -3, 10.5, 3, kLineMain);
        if (existing) HatchSvyaz(kRegRight);
    }
    if (leftToRight) {
        const double y = rightToLeft ? 1.25 : 0;
        LineSeg(3, y, 9, y, kLineMain);
        LineSeg(9, y, 6.5, y + 0.75, kLineMain);
        LineSeg(9, y, 6.5, y - 0.75, kLineMain);
    }
    if (rightToLeft) {
        const double y = leftToRight ? -1.25 : 0;
        LineSeg(3, y, 9, y, kLineMain);
        LineSeg(3, y, 5.5, y + 0.75, kLineMain);
        LineSeg(3, y, 5.5, y - 0.75, kLineMain);
    }
    DeleteMtr();
}

// ---- the creators

namespace {

constexpr SvyazText kTsu1("ТСУ-1");
constexpr SvyazText kOpu("ОПУ");
constexpr SvyazText kK("К");

// clang-format off
constexpr DialogSpec kUspDialog = {
    .nRadio = 11, .nCheck = 0, .nEdit = 3,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{{.len = 11, .extra = 2, .text = kTsu1.c_str()},
               {.len = 5, .extra = 2, .text = kOpu.c_str()},
               {.len = 11, .extra = 2}}}};
constexpr DialogSpec kOkstanDialog = {
    .nRadio = 4, .nCheck = 3, .nEdit = 2,
    .radio = {1, 0, 1, 0},
    .check = {0, 1, 0},
    .edits = {{{.len = 6, .valid = 2, .min = 8, .max = 200, .nameId = kStrSymbolHeight, .extra = 1, .text = "30.00"},
               {.len = 11, .extra = 2}}}};
constexpr DialogSpec kUsstanDialog = {
    .nRadio = 12, .nCheck = 1, .nEdit = 2,
    .radio = {1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0},
    .check = {1},
    .edits = {{{.len = 1, .extra = 2, .text = kK.c_str()}, {.len = 1, .extra = 2, .text = kK.c_str()}}}};
constexpr DialogSpec kRegstanDialog = {
    .nRadio = 5, .nCheck = 4, .nEdit = 0,
    .radio = {1, 0, 0, 1, 0},
    .check = {1, 0, 1, 1}};
// clang-format on

void drawUsp(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 9);
    const bool projected = r.Pair(9);
    DrawPssUsp(variant, projected, r.Text(0), r.Text(1), r.Text(2));
}
void uspSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 9);
    GR_Setpf(kFlagDirUp,
             variant == 0 || variant == 8 ? static_cast<std::uint32_t>(kFlagDirUp) : 0u);
}

void drawOkstanRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t point = r.Fold(0, 2);
    const bool projected = r.Pair(2);
    const bool simplified = r.Check(0);
    const std::int32_t cables = r.CheckSum(1);
    if (simplified)
        DrawPssOkstanUpr(point, projected, cables, r.Number(0));
    else
        DrawPssOkstan(point, projected, cables, r.Number(0), r.Text(1));
}
void okstanSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::uint32_t bits = kFlagNoTerminals | kFlagNoJunction;
    GR_Setpf(bits, r.CheckSum(1) == 0 ? bits : 0);
}

void drawUsstanRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::uint32_t separate = r.Word(0);
    r.Fold(0, 2);
    const bool existing = !r.Pair(2);
    const std::int32_t markA = r.Fold(4, 4), markB = r.Fold(8, 4);
    const bool inout = r.Check(0);
    DrawPssUsstan(static_cast<std::int32_t>(separate), existing, markA, markB, inout, r.Text(0),
                  r.Text(1));
}
void usstanSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::uint32_t bits = kFlagNoTerminals | kFlagNoJunction;
    GR_Setpf(bits, r.Check(0) ? 0 : bits);
}

void drawRegstanRecord(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t variant = r.Fold(0, 3);
    const bool existing = !r.Pair(3);
    const bool c1 = r.Check(0), c2 = r.Check(1), lr = r.Check(2), rl = r.Check(3);
    DrawPssRegstan(variant, existing, c1, c2, lr, rl);
}
void regstanSetpf(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::uint32_t bits = kFlagNoTerminals | kFlagNoJunction;
    GR_Setpf(bits, !r.Check(0) && !r.Check(1) ? bits : 0);
}

// The slides of the elements that fill their records only when no slide is drawn.
void regstanSlide(std::int32_t, std::uint32_t, const char*) {
    DrawPssRegstan(0, true, true, false, false, true);
}

constexpr CreatorRow kRows[] = {
    {.id = 3801,
     .form = CreatorForm::Parameter,
     .flags = 0x180A2,
     .dialogId = kDlgPssUsp,
     .recordSize = 74,
     .dialog = &kUspDialog,
     .custom = drawUsp,
     .setpf = uspSetpf,
     .launch = ExecuteParWinPssUsp},
    {.id = 3802,
     .form = CreatorForm::Parameter,
     .flags = 0x8A2,
     .dialogId = kDlgPssOkstan,
     .recordSize = 47,
     .dialog = &kOkstanDialog,
     .custom = drawOkstanRecord,
     .setpf = okstanSetpf,
     .launch = ExecuteParWinPssOkstan},
    {.id = 3805,
     .form = CreatorForm::Parameter,
     .flags = 0xA2,
     .dialogId = kDlgPssUsstan,
     .recordSize = 56,
     .dialog = &kUsstanDialog,
     .custom = drawUsstanRecord,
     .setpf = usstanSetpf,
     .launch = ExecuteParWinPssUsstan},
    {.id = 3806,
     .form = CreatorForm::Parameter,
     .flags = 0xA2,
     .dialogId = kDlgPssRegstan,
     .recordSize = 36,
     .dialog = &kRegstanDialog,
     .draw = regstanSlide,
     .hasSlide = true,
     .custom = drawRegstanRecord,
     .setpf = regstanSetpf},
};

}  // namespace

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
