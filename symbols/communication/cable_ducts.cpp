// Catalogue 38, cable-line plans. The channel block is a grid whose cells are drawn with gaps
// when projected; the wells are stroke lists with a hatch unless projected; the schematic
// cabinet is a frame of protective strips with their leads.
#include "communication/cable_ducts.h"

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

// The dialogs' ranges: channels 1 to 99 each way, protective strips 1 to 50. A stored count is
// drawn as it stands: its field of two characters bounds the loops.
constexpr int kMostChannels = 99, kMostStrips = 50;
// A projected cell side is drawn in two pieces of 1.75 with a gap of 1.5 in its middle; the two
// gap numbers must add up to the cell size to keep it centred.
constexpr double kCell = 5, kGapFrom = 1.75, kGapTo = 3.25;

// ---- 3820, the channels

constexpr Stroke kBusy[] = {seg(0, 5, 2.5, 2.5), seg(2.5, 2.5, 5, 0), seg(0, 0, 5, 5)};
// The falling diagonal of the busy mark is split at the cell's centre, so that this mark can take
// its lower half alone.
constexpr Stroke kPartlyBusy[] = {seg(2.5, 2.5, 5, 0), seg(0, 0, 5, 5)};
constexpr Stroke kReserved[] = {seg(0, 0, 5, 5)};
// The marks fill the square from (0, 0) to (5, 5), so their reference point is the lower left
// corner of a cell, while the grid hangs down from its upper left corner.
constexpr Stroke kChannelPoint[] = {hotPoint(0, 0, kHotReference)};

// The grid grows to the right and downwards from the origin. An existing block takes one line for
// each grid line; a projected one is built side by side from cell sides.
void drawGrid(bool existing, int columns, int rows) {
    const double right = kCell * columns, bottom = -kCell * rows;
    if (existing) {
        // The bound is inclusive since n columns have n + 1 borders: 2 columns and 2 rows give
        // verticals at 0, 5 and 10, each from y 0 to -10.
        for (int i = 0; i <= columns; ++i) LineSeg(kCell * i, 0, kCell * i, bottom, kLineMain);
        for (int j = 0; j <= rows; ++j) LineSeg(0, -kCell * j, right, -kCell * j, kLineMain);
        return;
    }
    // Borders run inclusively across the columns, but the sides along a border run over the rows,
    // so that no piece extends past the bottom. At the dialog's limit of 99 by 99 the two loops
    // make 39600 line calls.
    for (int i = 0; i <= columns; ++i)
        for (int j = 0; j < rows; ++j) {
            const double x = kCell * i, y = -kCell * j;
            // For the top cell the pieces run from 0 to -1.75 and from -3.25 to -5.
            LineSeg(x, y, x, y - kGapFrom, kLineMain);
            LineSeg(x, y - kGapTo, x, y - kCell, kLineMain);
        }
    // The same scheme with the roles exchanged: rows + 1 borders, each with one side per column.
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const double x = kCell * i, y = -kCell * j;
            LineSeg(x, y, x + kGapFrom, y, kLineMain);
            LineSeg(x + kGapTo, y, x + kCell, y, kLineMain);
        }
}

// ---- 3821, the wells

// clang-format off
constexpr Stroke kBox[] = {
    seg(-2, 0, 2, 0), seg(2, 0, 2, -8), seg(2, -8, -2, -8), seg(-2, -8, -2, 0),
    seg(-2, -8, 0, -12), seg(2, -8, 0, -12), seg(0, -12, 0, -15),
};
// The funnel below the box, closed at the top by the bottom side of the box.
constexpr Stroke kBoxHatch[] = {seg(-2, -8, 2, -8), seg(-2, -8, 0, -12), seg(2, -8, 0, -12)};
constexpr Stroke kPointAtOrigin[] = {hotPoint(0, 0, kHotNumbered)};
constexpr Stroke kWellPoints[] = {hotPoint(0, 0, kHotNumbered), hotPoint(8, 0, kHotNumbered)};
// Serves twice: as the outline of the existing cable well and as the hatch contour of the geodetic
// one.
constexpr Stroke kWellCircle[] = {circle(4, 0, 4)};
constexpr Stroke kRebuiltInner[] = {circle(4, 0, 2.5)};
// Three radii at 90, 225 and 315 degrees. The lower two end at 4 * cos 45 = 2.828 from the centre,
// hence x 4 - 2.828 = 1.172 and 4 + 2.828 = 6.828.
constexpr Stroke kGeodetic[] = {circle(4, 0, 4), seg(4, 4, 4, 0), seg(4, 0, 1.172, -2.828),
                                seg(4, 0, 6.828, -2.828)};
// A barrel between two bars. The lower arc has its centre above the axis, at y 3.083, and passes
// through (0, -1.5) and (8, -1.5), the lower ends of the bars; the upper arc mirrors it. Centre,
// radius and angles belong together: change one and the outline no longer closes.
constexpr Stroke kPassage[] = {
    seg(0, -1.5, 0, 1.5), seg(8, -1.5, 8, 1.5),
    arcByAngle(4, 3.083, 6.0833, 228.8879, 311.1121, 1),
    arcByAngle(4, -3.083, 6.0833, 48.8879, 131.1121, 1),
};
constexpr Stroke kCorner[] = {
    seg(0, -1.5, 0, 4), seg(0, 4, 2, 4), seg(2, 4, 2, 2.6618), seg(8, -1.5, 8, 1.5),
    arcByAngle(4, 3.083, 6.0833, 228.8879, 311.1121, 1),
    arcByAngle(4, -3.083, 6.0833, 48.8879, 109.194, 1),
};
// The barrel moved 2 to the right behind an upright box. The box's right side is left open between
// y -1.5 and 1.5, where the barrel joins it, so the strokes bound one common area and can serve as
// the hatch contour.
constexpr Stroke kBranching[] = {
    seg(0, -4, 0, 4), seg(0, -4, 2, -4), seg(0, 4, 2, 4), seg(2, -1.5, 2, -4), seg(2, 1.5, 2, 4),
    seg(10, -1.5, 10, 1.5),
    arcByAngle(6, 3.083, 6.0833, 228.8879, 311.1121, 1),
    arcByAngle(6, -3.083, 6.0833, 48.8879, 131.1121, 1),
};
constexpr Stroke kBranchingPoints[] = {hotPoint(0, 0, kHotNumbered), hotPoint(10, 0, kHotNumbered)};
// The outline includes the neck on top, from x 1.5 to 3.5, and has no line between neck and body,
// so the list works as a single hatch contour.
constexpr Stroke kProfile[] = {
    seg(0, -4, 0, 4), seg(0, 4, 1.5, 4), seg(1.5, 4, 1.5, 6), seg(1.5, 6, 3.5, 6),
    seg(3.5, 6, 3.5, 4), seg(3.5, 4, 5, 4), seg(5, 4, 5, -4), seg(5, -4, 0, -4),
};
constexpr Stroke kProfilePoints[] = {hotPoint(0, 0, kHotNumbered), hotPoint(5, 0, kHotNumbered)};

// ---- 3822, the cabinet

constexpr Stroke kCabinetBox[] = {seg(0, -4, 0, 4), seg(0, 4, 6, 4), seg(6, 4, 6, -4),
                                  seg(6, -4, 0, -4)};
constexpr Stroke kCabinetCross[] = {seg(0, -4, 6, 4), seg(0, 4, 6, -4)};
constexpr Stroke kCabinetPoints[] = {hotPoint(0, 0, kHotNumbered), hotPoint(6, 0, kHotNumbered)};
// Two closed triangles, the upper and the lower one, which meet where the diagonals cross at (3,
// 0); the left and right quarters stay empty.
constexpr Stroke kCabinetCrossHatch[] = {seg(0, 4, 6, 4), seg(6, 4, 3, 0), seg(3, 0, 0, 4),
                                         seg(0, -4, 6, -4), seg(6, -4, 3, 0), seg(3, 0, 0, -4)};
constexpr Stroke kIndoorLine[] = {seg(0, 1, 6, 1)};
// The part above the line at y 1, which closes the contour at the bottom.
constexpr Stroke kIndoorHatch[] = {seg(0, 1, 0, 4), seg(0, 4, 6, 4), seg(6, 4, 6, 1),
                                   seg(6, 1, 0, 1)};
// clang-format on
constexpr double kStrip = 6;

// ---- the creators

constexpr std::uint32_t kFlagsPlaced =
    kFlagNoTerminals | kFlagNoJunction | kFlagNoAngle | kFlagRedoWithDialog;
// Given to the channel marks and the cabinet's number, which join a figure; the setpf routines
// leave these bits unset for the figures themselves.
constexpr std::uint32_t kFlagsLoose = kFlagNoAddParams | kFlagNoListData | kFlagJoin;

// 3820: the radios 0..4 (kind) and 5..6 (existing, projected), the macro check, the grid's
// columns and rows and the channel number.
constexpr DialogSpec kKnkabkanDialog = {
    .nRadio = 7,
    .nCheck = 1,
    .nEdit = 3,
    .radio = {1, 0, 0, 0, 0, 1, 0},
    .check = {1},
    .edits = {{EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kMostChannels,
                        .nameId = kStrChannelCount,
                        .extra = 1,
                        .text = "2"},
               EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kMostChannels,
                        .nameId = kStrChannelCount,
                        .extra = 1,
                        .text = "2"},
               EditSpec{.len = 3,
                        .valid = 1,
                        .min = 1,
                        .max = 999,
                        .nameId = kStrChannelNumber,
                        .extra = 1,
                        .text = "1"}}},
};
// The columns and rows are read as counts for the loops, while the channel number stays text
// because it is just printed. The pair is negated, as the drawing routine takes "existing".
void drawKnkabkan(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssKnkabkan(r.Fold(0, 5), !r.Pair(5), r.Count(0), r.Count(1), r.Text(2));
}
// The block is a symbol of its own; a mark joins the cell it is put into.
void setpfKnkabkan(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    std::uint32_t bits = 0;
    // The macro check counts for the marks alone; for the block the bits stay zero whatever the
    // check says.
    if (r.Fold(0, 5) != 0) bits = kFlagsLoose | (r.Check(0) ? kFlagInMacro : 0u);
    // The mask names every flag this rule decides, including those that are not set this time. A
    // flag added to the bits must be added to the mask as well.
    GR_Setpf(kFlagsLoose | kFlagInMacro, bits);
}

// 3821: the radios 0..7 (kind) and 8..9 (existing, projected), the abbreviation.
constexpr DialogSpec kKolkabkanDialog = {
    .nRadio = 10,
    .nEdit = 1,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{EditSpec{.len = 3, .extra = 2, .text = "2"}}},
};
void drawKolkabkan(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssKolkabkan(r.Fold(0, 8), r.Pair(8), r.Text(0));
}
// The box is drawn downwards; the cable well is not mirrored; the rebuilt well, a circle in a
// circle, is neither mirrored nor turned.
void setpfKolkabkan(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    // Kinds 3 to 7 fall through to zero and set none of the three flags.
    const std::int32_t v = r.Fold(0, 8);
    const std::uint32_t bits = v == 0   ? kFlagDirDown
                               : v == 1 ? kFlagNoMirror
                               : v == 2 ? kFlagNoMirror | kFlagNoRotate
                                        : 0u;
    GR_Setpf(kFlagDirDown | kFlagNoRotate | kFlagNoMirror, bits);
}

// 3822: the radios 0..3 (kind) and 4..5 (existing, projected), the leads and macro checks, the
// strips and the number; the record's last 8 bytes stay zero.
constexpr DialogSpec kHkafkabDialog = {
    .nRadio = 6,
    .nCheck = 2,
    .nEdit = 2,
    .radio = {1, 0, 0, 0, 1, 0},
    .check = {0, 1},
    .edits = {{EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kMostStrips,
                        .nameId = kStrStripCount,
                        .extra = 1,
                        .text = "3"},
               EditSpec{.len = 3, .valid = 1, .min = 1, .max = 999, .extra = 1, .text = "1"}}},
};
// The second check is not passed on: it concerns the macro flag and is read by the setpf routine
// below.
void drawHkafkab(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssHkafkab(r.Fold(0, 4), r.Pair(4), r.Check(0), r.Count(0), r.Text(1));
}
// The number joins the cabinet it names; a cabinet drawn without leads gets no terminals.
void setpfHkafkab(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    constexpr std::uint32_t kNoTerminals = kFlagNoTerminals | kFlagNoJunction;
    std::uint32_t bits = 0;
    if (r.Fold(0, 4) == 3) bits = kFlagsLoose | kNoTerminals | (r.Check(1) ? kFlagInMacro : 0u);
    // Tested for every kind. For the number the two bits are set already, so the test changes
    // nothing there. The row's own flags omit both bits because they depend on this check.
    if (!r.Check(0)) bits |= kNoTerminals;
    GR_Setpf(kFlagsLoose | kNoTerminals | kFlagInMacro, bits);
}

// clang-format off
// 12369: the block alone has a size and a type, the number mark alone a number.
constexpr EnableRule kKnkabkanRules[] = {
    {.targets = {9951}, .terms = {{.noneOn = {9971}}}},
    {.targets = {9933, 9976, 9977, 9920, 9921, 9941, 9942, 9965, 9966}, .terms = {{.anyOn = {9971}}}},
    {.targets = {9934}, .terms = {{.anyOn = {9971, 9975}}}},
    {.targets = {9922, 9943, 9967}, .terms = {{.anyOn = {9975}}}},
};
// 12370: the rebuilt well has no type; the cable well alone has an abbreviation.
constexpr EnableRule kKolkabkanRules[] = {
    {.targets = {9933, 9979, 9980}, .terms = {{.noneOn = {9973}}}},
    {.targets = {9934, 9920, 9941, 9915}, .terms = {{.anyOn = {9972}}}},
};
// 12371: the number has no type; the schematic cabinet has strips and leads, the number its
// number.
constexpr EnableRule kHkafkabRules[] = {
    {.targets = {9933, 9975, 9976}, .terms = {{.noneOn = {9974}}}},
    {.targets = {9934}, .terms = {{.anyOn = {9973, 9974}}}},
    {.targets = {9920, 9941, 9965, 9951}, .terms = {{.anyOn = {9973}}}},
    {.targets = {9921, 9942, 9966, 9952}, .terms = {{.anyOn = {9974}}}},
};

// The record sizes agree with four bytes for each button or check and the length plus one for each
// text: 3820 has 8 * 4 + 3 + 3 + 4 = 42 and 3821 has 10 * 4 + 4 = 44. 3822 has 8 * 4 + 3 + 4 = 39
// and the 8 zero bytes, 47 in all.
constexpr CreatorRow kRows[] = {
    {.id = 3820, .form = CreatorForm::Parameter,
     .flags = kFlagNoMirror | kFlagsPlaced, .dialogId = kDlgPssKnkabkan, .recordSize = 42,
     .dialog = &kKnkabkanDialog, .custom = drawKnkabkan, .setpf = setpfKnkabkan,
     .launch = ExecuteParWinPssKnkabkan},
    {.id = 3821, .form = CreatorForm::Parameter, .flags = kFlagsPlaced,
     .dialogId = kDlgPssKolkabkan, .recordSize = 44, .dialog = &kKolkabkanDialog,
     .custom = drawKolkabkan, .setpf = setpfKolkabkan, .launch = ExecuteParWinPssKolkabkan},
    {.id = 3822, .form = CreatorForm::Parameter, .flags = kFlagNoAngle | kFlagRedoWithDialog,
     .dialogId = kDlgPssHkafkab, .recordSize = 47, .dialog = &kHkafkabDialog,
     .custom = drawHkafkab, .setpf = setpfHkafkab, .launch = ExecuteParWinPssHkafkab},
};
// clang-format on

}  // namespace

// The three launchers differ in the dialog id and the rules that go with it; the rules name
// control ids of that one dialog, so the two must be kept together.
bool ExecuteParWinPssKnkabkan(orvw::ParWinOpcData* desc) {
    return ExecuteParWinPss(kDlgPssKnkabkan, desc, kKnkabkanRules);
}
bool ExecuteParWinPssKolkabkan(orvw::ParWinOpcData* desc) {
    return ExecuteParWinPss(kDlgPssKolkabkan, desc, kKolkabkanRules);
}
bool ExecuteParWinPssHkafkab(orvw::ParWinOpcData* desc) {
    return ExecuteParWinPss(kDlgPssHkafkab, desc, kHkafkabRules);
}

void DrawPssKnkabkan(int variant, bool existing, int columns, int rows, const char* number) {
    switch (variant) {
        case 0:
            drawGrid(existing, columns, rows);
            break;
        case 1:
            DrawStrokes(kBusy);
            break;
        case 2:
            DrawStrokes(kPartlyBusy);
            break;
        case 3:
            DrawStrokes(kReserved);
            break;
        case 4:
            // Placed at x 2.5, the middle of the cell.
            TextSvyaz(2.5, 1, 2.5, number, false, true);
            break;
        default:
            break;
    }
    // Stands after the switch because every variant has the same point, the block included. A
    // variant outside 0 to 4 gets the point and no figure.
    DrawStrokes(kChannelPoint);
}

// Six arcs of 40 degrees with gaps of 20, from 10 to 50, 70 to 110 and so on up to 310 to 350. The
// gaps are centred on multiples of 60, so the hot points at (0, 0) and (8, 0), at 180 and 0
// degrees, lie in the middle of a gap. Centre and radius repeat those of the plain well circle.
void DrawKrugPunktirSvyaz() {
    for (int k = 0; k < 6; ++k) ArcByAngle(4, 0, 4, 10 + 60 * k, 50 + 60 * k, 1, kLineMain);
}

void DrawPssKolkabkan(int variant, bool projected, const char* abbreviation) {
    switch (variant) {
        case 0:
            DrawStrokes(kBox);
            DrawStrokes(kPointAtOrigin);
            if (!projected) HatchSvyaz(kBoxHatch, svyaz2::kHatchSmall);
            return;
        case 1:
            // This kind has no hatch: the projected state shows in the broken circle instead.
            if (projected)
                DrawKrugPunktirSvyaz();
            else
                DrawStrokes(kWellCircle);
            TextSvyaz(4.25, -1.25, 2.5, abbreviation, false, true);
            DrawStrokes(kWellPoints);
            return;
        case 2:
            // The outer circle is broken in either state, so the projected flag has no effect
            // here, in keeping with the dialog rule that disables the type for this kind.
            DrawKrugPunktirSvyaz();
            DrawStrokes(kRebuiltInner);
            DrawStrokes(kWellPoints);
            return;
        case 3:
            DrawStrokes(kGeodetic);
            DrawStrokes(kWellPoints);
            // The contour is the bare circle, without the three radii that the figure draws inside
            // it.
            if (!projected) HatchSvyaz(kWellCircle);
            return;
        case 4:
        case 5:
            DrawStrokes(variant == 4 ? Strokes(kPassage) : Strokes(kCorner));
            DrawStrokes(kWellPoints);
            // The outline is its own hatch contour, so an edit to the figure changes the hatch
            // with it. The spans give the conditional one type, as the arrays have 4 and 6
            // strokes.
            if (!projected) HatchSvyaz(variant == 4 ? Strokes(kPassage) : Strokes(kCorner));
            return;
        case 6:
            DrawStrokes(kBranching);
            DrawStrokes(kBranchingPoints);
            if (!projected) HatchSvyaz(kBranching);
            return;
        case 7:
            DrawStrokes(kProfile);
            DrawStrokes(kProfilePoints);
            if (!projected) HatchSvyaz(kProfile);
            return;
        default:
            return;
    }
}

// Kinds 0 and 1 ignore the leads, the strips and the number; kind 2 uses the leads and strips,
// kind 3 just the number.
void DrawPssHkafkab(int variant, bool projected, bool leads, int strips, const char* number) {
    switch (variant) {
        case 0:
        case 1:
            DrawStrokes(variant == 0 ? Strokes(kCabinetCross) : Strokes(kIndoorLine));
            DrawStrokes(kCabinetBox);
            DrawStrokes(kCabinetPoints);
            if (!projected)
                HatchSvyaz(variant == 0 ? Strokes(kCabinetCrossHatch) : Strokes(kIndoorHatch));
            return;
        case 2: {
            // Three strips give a width of 18.
            const double W = kStrip * strips;
            // The schematic cabinet shows its projected state by the line style, not by leaving
            // out a hatch.
            const std::int32_t s = projected ? kLineThickDashed : kLineMain;
            LineSeg(0, 0, W, 0, s);
            LineSeg(0, -6, W, -6, s);
            LineSeg(0, -25, W, -25, s);
            LineSeg(0, 0, 0, -25, s);
            LineSeg(W, 0, W, -25, s);
            // The dividers start at y -6, below the undivided band on top, and run between the
            // strips: three strips give them at x 6 and 12. One strip has none.
            for (int i = 1; i < strips; ++i) LineSeg(kStrip * i, -6, kStrip * i, -25, s);
            if (leads)
                for (int i = 0; i < strips; ++i) {
                    // The lead leaves the middle of its strip: x 3, 9 and 15 for three strips.
                    const double x = kStrip * i + 3;
                    LineSeg(x, -25, x, -30, kLineMain);
                    // The pins at the lead ends are where terminals go, which is why the setpf
                    // routine rules terminals out when the leads are off.
                    AddHotPointSvyaz(x, -30, kHotPin);
                }
            // Added with or without leads, so the cabinet has its reference point at the upper
            // left corner in both cases.
            AddHotPointSvyaz(0, 0, kHotReference);
            return;
        }
        case 3:
            TextSvyaz(1, 1, 3.5, number, false, false);
            AddHotPointSvyaz(0, 0, kHotReference);
            return;
        default:
            return;
    }
}

}  // namespace orvw2

// Comes after the namespace closes and names the table in full; the table must be complete and
// constant here to serve as a template argument.
template struct orvw2::CreatorFamily<orvw2::kRows>;
