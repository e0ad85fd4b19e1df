// Catalogue 38, wire broadcasting. The figures are stroke lists; each variant draws its figure,
// its hot points, then its hatch unless projected. The amplifier station's width follows its
// number of amplifiers.
#include "communication/broadcasting.h"

#include <array>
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
using svyaz2::kHatchSmall;

constexpr double kLabelHeight = 3.5;

// ---- 3817, stations and devices

constexpr Stroke kStationBox[] = {seg(0, -5, 0, 5), seg(0, 5, 10, 5), seg(10, 5, 10, -5),
                                  seg(10, -5, 0, -5)};
// The horizontal line splits the circle into two halves: the upper text stands above it at y 0.75,
// the lower one below it at y -3.
constexpr Stroke kStationInner[] = {circle(5, 0, 4), seg(2, 0, 8, 0)};
// The box contour is repeated with the circle as a second contour. The dividing line stays out, as
// it is no part of either outline.
constexpr Stroke kStationHatch[] = {seg(0, -5, 0, 5), seg(0, 5, 10, 5), seg(10, 5, 10, -5),
                                    seg(10, -5, 0, -5), circle(5, 0, 4)};
constexpr Stroke kStationPins[] = {hotPoint(0, 0, kHotNumbered), hotPoint(10, 0, kHotNumbered)};

// clang-format off
constexpr Stroke kBlockStation[] = {
    seg(0, -4, 0, 4), seg(0, 4, 12, 4), seg(12, 4, 12, -4), seg(12, -4, 0, -4),
    seg(6, -4, 9, 4), seg(9, 4, 12, -4),
    seg(2, -1, 2, 2), seg(2, 2, 4, 2), seg(4, 2, 4, -1), seg(4, -1, 2, -1),
    seg(0, -2.5, 6.562, -2.5),
    hotPoint(0, 0, kHotNumbered), hotPoint(12, 0, kHotNumbered),
};
// The corner at 6.562 lies on the slanting stroke from (6, -4) to (9, 4): at y -2.5 it has risen
// 1.5 of 8, so x is 6 + 3 * 1.5 / 8 = 6.5625. Move that stroke and this number must follow, here
// and in the figure.
constexpr Stroke kBlockStationHatch[] = {seg(0, -2.5, 6.562, -2.5), seg(6.562, -2.5, 6, -4),
                                         seg(6, -4, 0, -4), seg(0, -4, 0, -2.5)};

constexpr Stroke kBroadcastStation[] = {
    seg(0, -3, 0, 3), seg(0, 3, 10, 3), seg(10, 3, 10, -3), seg(10, -3, 0, -3),
    seg(0, -3, 10, 0), seg(0, 3, 10, 0),
    hotPoint(0, 0, kHotNumbered), hotPoint(10, 0, kHotNumbered),
};
// The triangle between the two slanting lines, closed by the left side of the box; its tip is the
// right hot point.
constexpr Stroke kBroadcastStationHatch[] = {seg(0, -3, 10, 0), seg(10, 0, 0, 3), seg(0, 3, 0, -3)};

// Just the two slanting sides are listed. The hatch contour adds the base from (8, -4) to (0, -4),
// which it needs to be closed.
constexpr Stroke kSubstation[] = {
    seg(0, -4, 4, 4), seg(4, 4, 8, -4),
    hotPoint(0, 0, kHotNumbered), hotPoint(8, 0, kHotNumbered),
};
constexpr Stroke kSubstationHatch[] = {seg(0, -4, 4, 4), seg(4, 4, 8, -4), seg(8, -4, 0, -4)};

// Encloses the two circles of the transformer, which span x 5 to 15, and leaves 2.5 of each lead
// outside.
constexpr Stroke kFeedBox[] = {seg(2.5, -4, 2.5, 4), seg(2.5, 4, 17.5, 4), seg(17.5, 4, 17.5, -4),
                               seg(17.5, -4, 2.5, -4)};
// The circles span x 5 to 11 and 9 to 15 and cross at x 10. Seen from either centre the crossing
// lies 2 along the axis at radius 3, so its angle is acos(2/3) = 48.19 degrees; the hatch arcs
// start and end there. Both the radius and the distance of the centres enter into those angles.
constexpr Stroke kTransformer[] = {
    seg(0, 0, 5, 0), seg(15, 0, 20, 0), circle(8, 0, 3), circle(12, 0, 3),
    hotPoint(0, 0, kHotPin), hotPoint(20, 0, kHotPin),
};
// The lens common to both circles.
constexpr Stroke kTransformerHatch[] = {arcByAngle(8, 0, 3, 48.19, 311.81, -1),
                                        arcByAngle(12, 0, 3, 131.81, 228.19, 1)};
// clang-format on

struct Label {
    double x, y;
};
// Indexed by the variant. Each x is half the figure's width and y is 1.5 above its top: the block
// station is 12 wide and 4 high above the axis, hence (6, 5.5). The last two entries are equal, so
// the bare transformer keeps the place it has with the box.
constexpr std::array<Label, 6> kAbove = {
    {{5, 6.5}, {6, 5.5}, {5, 4.5}, {4, 5.5}, {10, 5.5}, {10, 5.5}}};

// Shared by variants 4 and 5, which differ by the surrounding box. The hot points are part of the
// stroke list, so the caller must not add them again.
void drawTransformer(bool projected) {
    DrawStrokes(kTransformer);
    if (!projected) HatchSvyaz(kTransformerHatch, kHatchSmall);
}

// ---- 3818, amplifier stations

constexpr double kReferenceStep = 3.5, kAmplifierStep = 4.5;

// ---- 3819, the apparatus

// clang-format off
constexpr Stroke kBoxB[] = {seg(0, -2, 0, 2), seg(0, 2, 4, 2), seg(4, 2, 4, -2), seg(4, -2, 0, -2)};
// The leads run outwards from the lower left and the upper right corner of the box; their outer
// ends carry no hot points.
constexpr Stroke kBranchLeads[] = {seg(-3, -5, 0, -2), seg(4, 2, 7, 5)};
constexpr Stroke kLimitDiagonal[] = {seg(0, -2, 4, 2)};
// The half of the box below the diagonal, with the diagonal itself as the closing side.
constexpr Stroke kLimitHatch[] = {seg(0, -2, 4, 2), seg(4, 2, 4, -2), seg(4, -2, 0, -2)};
// One point in the middle of each side of the box.
constexpr Stroke kBoxPoints[] = {hotPoint(0, 0, kHotNumbered), hotPoint(4, 0, kHotNumbered),
                                 hotPoint(2, 2, kHotNumbered), hotPoint(2, -2, kHotNumbered)};
constexpr Stroke kOnePoint[] = {hotPoint(0, 0, kHotNumbered)};
constexpr Stroke kTwoPoints[] = {hotPoint(0, 0, kHotNumbered), hotPoint(10, 0, kHotNumbered)};

constexpr Stroke kSocket[] = {seg(0, 0, 8, 0), arcByAngle(5.5, 0, 2.5, 0, 180, 1)};
// The contour starts at x 3, where the half circle begins (5.5 - 2.5), so the lead from 0 to 3
// stays outside the hatch.
constexpr Stroke kSocketHatch[] = {seg(3, 0, 8, 0), arcByAngle(5.5, 0, 2.5, 0, 180, 1)};

constexpr Stroke kSubscriber[] = {seg(0, 0, 3, 0), seg(3, 0, 8, 2.5), seg(3, 0, 8, -2.5),
                                  seg(3, -2.5, 3, 2.5), seg(8, -2.5, 8, 2.5)};
// The triangle with its tip at (3, 0). The lead and the bar at x 3 are left out because they do
// not bound it.
constexpr Stroke kSubscriberHatch[] = {seg(3, 0, 8, 2.5), seg(3, 0, 8, -2.5), seg(8, -2.5, 8, 2.5)};

constexpr Stroke kHorn[] = {seg(0, 0, 2, 0), seg(2, -2, 2, 2), seg(2, 2, 4, 2), seg(4, 2, 4, -2),
                            seg(4, -2, 2, -2), seg(4, -2, 8, -5), seg(4, 2, 8, 5), seg(8, -5, 8, 5)};
// The small box at the back of the horn alone; the flare up to x 8 is not hatched.
constexpr Stroke kHornHatch[] = {seg(2, -2, 2, 2), seg(2, 2, 4, 2), seg(4, 2, 4, -2),
                                 seg(4, -2, 2, -2)};
// The bar ends on the flare: at x 6.5 the flare has covered 2.5 of its 4 units, so y is 2 + 3 *
// 2.5 / 4 = 3.875.
constexpr Stroke kRadial[] = {seg(6.5, -3.875, 6.5, 3.875)};
constexpr Stroke kColumn[] = {seg(4, 0, 8, 0)};

// The chords at y 1 and -1 end on the circle of radius 5: the half length is sqrt(25 - 1) = 4.899,
// which gives x 0.101 and 9.899 around the centre at 5.
constexpr Stroke kApparatus[] = {circle(5, 0, 5), seg(5, -1, 5, -5), seg(0.101, 1, 9.899, 1),
                                 seg(0.101, -1, 9.899, -1)};
// The band between the two chords, closed by the short arcs at its ends. A chord end lies
// asin(1/5) = 11.537 degrees off the axis. The right arc runs clockwise from 11.537 to 348.463,
// through 0; with the other direction it would go the long way round the circle.
constexpr Stroke kApparatusHatch[] = {seg(0.101, 1, 9.899, 1),
                                      arcByAngle(5, 0, 5, 168.463, 191.537, 1),
                                      seg(0.101, -1, 9.899, -1),
                                      arcByAngle(5, 0, 5, 11.537, 348.463, -1)};

constexpr Stroke kPointP[] = {circle(5, 0, 5), seg(4, -4.899, 4, 4.899), seg(6, -4.899, 6, 4.899)};
// The same band as in the apparatus turned upright, so its arcs reach 11.537 degrees to both sides
// of 90 and of 270.
constexpr Stroke kPointPHatch[] = {seg(4, -4.899, 4, 4.899), arcByAngle(5, 0, 5, 78.463, 101.537, 1),
                                   seg(6, -4.899, 6, 4.899),
                                   arcByAngle(5, 0, 5, 258.463, 281.537, 1)};
// The leads go from the hot points to the chords at x 4 and 6 and leave the band between them
// free.
constexpr Stroke kTransitLeads[] = {seg(0, 0, 4, 0), seg(6, 0, 10, 0)};
// clang-format on

// ---- the creators

constexpr std::uint32_t kFlagsSprovveh = kFlagNoMirror | kFlagNoAngle | kFlagRedoWithDialog;
// Terminals and junctions are ruled out for every kind of 3819, so its row needs no setpf routine.
// The flags of 3817 omit both bits because there they depend on the kind.
constexpr std::uint32_t kFlagsPlaced =
    kFlagNoTerminals | kFlagNoJunction | kFlagNoAngle | kFlagRedoWithDialog;

// 3817: the radios 0..5 (kind) and 6..7 (existing, projected), then three texts.
constexpr SvyazText kCspv("ЦСПВ");
// The defaults choose the first kind, existing, with 1 in both lower texts.
constexpr DialogSpec kSprovvehDialog = {
    .nRadio = 8,
    .nEdit = 3,
    .radio = {1, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{EditSpec{.len = 11, .extra = 2, .text = kCspv.c_str()},
               EditSpec{.len = 3, .text = "1"}, EditSpec{.len = 3, .text = "1"}}},
};
// Folds the first six radio buttons into the variant; the pair that starts at button 6 tells
// whether the object is projected. The texts are passed on for every kind, though the upper and
// lower ones are drawn for variant 0 alone.
void drawSprovveh(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssSprovveh(r.Fold(0, 6), r.Pair(6), r.Text(0), r.Text(1), r.Text(2));
}
// Only the transformers (variants 4 and 5) have pins that receive terminals.
void setpfSprovveh(const CreatorRow& row, const std::uint8_t* record) {
    // The first argument names the two flags this rule decides, the second those that are set:
    // both for kinds 0 to 3, neither for 4 and 5. This matches the figures, where the transformer
    // alone uses pin hot points.
    PssRecord r(row, record);
    GR_Setpf(kFlagNoTerminals | kFlagNoJunction,
             r.Fold(0, 6) <= 3 ? kFlagNoTerminals | kFlagNoJunction : 0u);
}

// 3818: the radios 0..3 (kind) and 4..5 (existing, projected), the text and two counts 0 to 9
// (a stored count is drawn as it stands: its field of one character bounds the row).
constexpr int kMostAmplifiers = 9;
constexpr SvyazText kOus("ОУС-1");
constexpr DialogSpec kUsilstanDialog = {
    .nRadio = 6,
    .nEdit = 3,
    .radio = {1, 0, 0, 0, 1, 0},
    .edits =
        {{EditSpec{.len = 11, .extra = 2, .text = kOus.c_str()},
          EditSpec{.len = 1, .valid = 1, .min = 0, .max = kMostAmplifiers, .extra = 1, .text = "2"},
          EditSpec{
              .len = 1, .valid = 1, .min = 0, .max = kMostAmplifiers, .extra = 1, .text = "0"}}},
};
// The pair is negated because this drawing routine takes "existing", whereas its two neighbours
// take "projected".
void drawUsilstan(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssUsilstan(r.Fold(0, 4), !r.Pair(4), r.Text(0), r.Count(1), r.Count(2));
}

// 3819: the radios 0..9 (kind) and 10..11 (existing, projected).
constexpr DialogSpec kApprovvehDialog = {
    .nRadio = 12,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
};
void drawApprovveh(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssApprovveh(r.Fold(0, 10), r.Pair(10));
}

// clang-format off
// 12366: the upper and lower texts belong to the station alone.
constexpr EnableRule kSprovvehRules[] = {
    {.targets = {9921, 9922, 9941, 9942}, .terms = {{.anyOn = {9971}}}},
};

// The record sizes agree with four bytes for each radio button and the length plus one for each
// text: 3817 has 8 * 4 + 12 + 4 + 4 = 52, 3818 has 6 * 4 + 12 + 2 + 2 = 40, and 3819 has 12 * 4 =
// 48. A change of a dialog's buttons or text lengths therefore touches the size too.
constexpr CreatorRow kRows[] = {
    {.id = 3817, .form = CreatorForm::Parameter, .flags = kFlagsSprovveh,
     .dialogId = kDlgPssSprovveh, .recordSize = 52, .dialog = &kSprovvehDialog,
     .custom = drawSprovveh, .setpf = setpfSprovveh, .launch = ExecuteParWinPssSprovveh},
    {.id = 3818, .form = CreatorForm::Parameter,
     .flags = kFlagsSprovveh | kFlagNoTerminals | kFlagNoJunction, .dialogId = kDlgPssUsilstan,
     .recordSize = 40, .dialog = &kUsilstanDialog, .custom = drawUsilstan},
    {.id = 3819, .form = CreatorForm::Parameter, .flags = kFlagsPlaced, .dialogId = kDlgPssApprovveh,
     .recordSize = 48, .dialog = &kApprovvehDialog, .custom = drawApprovveh},
};
// clang-format on

}  // namespace

bool ExecuteParWinPssSprovveh(orvw::ParWinOpcData* desc) {
    return ExecuteParWinPss(kDlgPssSprovveh, desc, kSprovvehRules);
}

void DrawPssSprovveh(int variant, bool projected, const char* above, const char* upper,
                     const char* lower) {
    // This must come first: the default branch below would draw a transformer for any other
    // number, and the label table has just six entries.
    if (variant < 0 || variant > 5) return;
    switch (variant) {
        case 0:
            DrawStrokes(kStationBox);
            DrawStrokes(kStationInner);
            TextSvyaz(5, 0.75, 2, upper, false, true);
            TextSvyaz(5, -3, 2, lower, false, true);
            DrawStrokes(kStationPins);
            if (!projected) HatchSvyaz(kStationHatch);
            break;
        case 1:
            DrawStrokes(kBlockStation);
            if (!projected) HatchSvyaz(kBlockStationHatch);
            break;
        case 2:
            DrawStrokes(kBroadcastStation);
            if (!projected) HatchSvyaz(kBroadcastStationHatch);
            break;
        case 3:
            DrawKvadratSvyaz(false, true);
            DrawStrokes(kSubstation);
            if (!projected) HatchSvyaz(kSubstationHatch);
            break;
        case 4:
            DrawStrokes(kFeedBox);
            drawTransformer(projected);
            break;
        default:
            drawTransformer(projected);
            break;
    }
    // The text above is common to the six variants and is drawn last, after any hatch.
    const Label& a = kAbove[static_cast<std::size_t>(variant)];
    TextSvyaz(a.x, a.y, kLabelHeight, above, false, true);
}

void DrawUsilitelSvyaz(double x, double w, bool empty) {
    // Narrow boxes are made taller: the step 3.5 gives a box 2 wide and 3 high, the step 4.5 one 3
    // wide and 2 high.
    const double top = w >= 2.5 ? 1 : 2;
    // The four sides form a closed contour, so the same list serves for the outline and for the
    // hatch.
    const Stroke box[] = {seg(x, -1, x, top), seg(x, top, x + w, top), seg(x + w, top, x + w, -1),
                          seg(x + w, -1, x, -1)};
    DrawStrokes(box);
    if (!empty) HatchSvyaz(box, kHatchSmall);
}

void DrawRyadUsilSvyaz(int working, int reserve, double x, double step) {
    // Leaves a gap of 1.5 between neighbouring boxes.
    const double w = step - 1.5;
    // Both loops advance the same x, so the reserve boxes go on where the working ones end. With
    // step 3.5 from x 2, two working boxes stand at 2 and 5.5 and the first reserve box at 9. A
    // count of zero draws nothing.
    for (int i = 0; i < working; ++i, x += step) DrawUsilitelSvyaz(x, w, false);
    for (int i = 0; i < reserve; ++i, x += step) DrawUsilitelSvyaz(x, w, true);
}

void DrawPssUsilstan(int variant, bool existing, const char* above, int working, int reserve) {
    if (variant < 0 || variant > 3) return;
    // Variants 0 and 1 have a rectangular frame, 2 and 3 a trapezium; within each pair the first
    // takes the narrow step and the second the wide one.
    const bool reference = variant <= 1;
    const double step = variant == 0 || variant == 2 ? kReferenceStep : kAmplifierStep;
    const int n = working + reserve;
    // The constant is the two margins less the gap after the last box: 2 + 2 - 1.5 = 2.5, or 3 + 3
    // - 1.5 = 4.5 in the trapezium. Two amplifiers at step 3.5 give W = 9.5, and the last box ends
    // at 7.5. Without amplifiers the station is 8 wide.
    const double W = n >= 1 ? n * step + (reference ? 2.5 : 4.5) : 8;
    DrawRyadUsilSvyaz(working, reserve, reference ? 2 : 3, step);
    // The base is common to both shapes, so the frames below leave it out; the hatch bands list it
    // again because they must be closed.
    LineSeg(W, -4, 0, -4, kLineMain);
    if (reference) {
        const Stroke frame[] = {seg(0, -4, 0, 4), seg(0, 4, W, 4), seg(W, 4, W, -4),
                                seg(W, -2.5, 0, -2.5)};
        DrawStrokes(frame);
        const Stroke band[] = {seg(0, -4, 0, -2.5), seg(0, -2.5, W, -2.5), seg(W, -2.5, W, -4),
                               seg(W, -4, 0, -4)};
        if (existing) HatchSvyaz(band);
    } else {
        // The sides lean in by 2 over a height of 8, so at y -2.5, which is 1.5 above the base,
        // they have moved 2 * 1.5 / 8 = 0.375.
        const Stroke frame[] = {seg(0, -4, 2, 4), seg(2, 4, W - 2, 4), seg(W - 2, 4, W, -4),
                                seg(W - 0.375, -2.5, 0.375, -2.5)};
        DrawStrokes(frame);
        const Stroke band[] = {seg(0, -4, 0.375, -2.5), seg(0.375, -2.5, W - 0.375, -2.5),
                               seg(W - 0.375, -2.5, W, -4), seg(W, -4, 0, -4)};
        if (existing) HatchSvyaz(band);
    }
    TextSvyaz(W / 2, 5.5, kLabelHeight, above, false, true);
    AddHotPointSvyaz(0, 0, kHotNumbered);
    // The right point moves with W, so a change in the number of amplifiers shifts this
    // connection.
    AddHotPointSvyaz(W, 0, kHotNumbered);
}

void DrawPssApprovveh(int variant, bool projected) {
    switch (variant) {
        case 0:
        case 1:
            // Variant 1 is the box of variant 0 with a diagonal, and its hatch shrinks to the half
            // below that diagonal.
            if (variant == 1) DrawStrokes(kLimitDiagonal);
            DrawStrokes(kBoxB);
            DrawStrokes(kBranchLeads);
            DrawStrokes(kBoxPoints);
            // The two contours are arrays of different lengths, so both are turned into spans to
            // give the conditional one type.
            if (!projected)
                HatchSvyaz(variant == 1 ? Strokes(kLimitHatch) : Strokes(kBoxB), kHatchSmall);
            return;
        case 2:
            DrawStrokes(kSocket);
            DrawStrokes(kOnePoint);
            if (!projected) HatchSvyaz(kSocketHatch, kHatchSmall);
            return;
        case 3:
            DrawStrokes(kSubscriber);
            DrawStrokes(kOnePoint);
            if (!projected) HatchSvyaz(kSubscriberHatch, kHatchSmall);
            return;
        case 4:
        case 5:
        case 6:
            // The three kinds share the horn, its point and its hatch; 5 adds the cross bar and 6
            // the centre line.
            if (variant == 5) DrawStrokes(kRadial);
            if (variant == 6) DrawStrokes(kColumn);
            DrawStrokes(kHorn);
            DrawStrokes(kOnePoint);
            if (!projected) HatchSvyaz(kHornHatch, kHatchSmall);
            return;
        case 7:
            DrawStrokes(kApparatus);
            DrawStrokes(kTwoPoints);
            if (!projected) HatchSvyaz(kApparatusHatch);
            return;
        case 8:
        case 9:
            if (variant == 9) DrawStrokes(kTransitLeads);
            DrawStrokes(kPointP);
            DrawStrokes(kTwoPoints);
            if (!projected) HatchSvyaz(kPointPHatch);
            return;
        default:
            return;
    }
}

}  // namespace orvw2

// The table has internal linkage, so another catalogue can use the same name for its own rows.
template struct orvw2::CreatorFamily<orvw2::kRows>;
