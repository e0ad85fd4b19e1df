// Catalogue 38, the outdoor plant of cable lines. The fixed figures are stroke lists; several
// symbols change their line to style 9 when projected or break it into dashes drawn one by one.
// The pole profiles draw as many pins or hooks as the record counts.
#include "communication/distribution.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/creator_engine.h"
#include "communication/svyaz2_parts.h"
#include "communication/svyaz_common.h"
#include "dialogs/dialog_baza.h"
#include "dialogs/par_win_opc.h"
#include "dialogs/validators_orv.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

using namespace orvw;  // the flags bits
using svyaz2::kHatchFine;
using svyaz2::kHatchSmall;

// Only textAt uses this height. The quantity in the triangle of DrawPssRasprustr's variant 5 goes
// through TextSvyaz at 2.5 instead, so a change here does not reach it.
constexpr double kTextHeight = 3.5;
// The pole profile's dialog takes 1 to 20 pins or hooks a side; a stored count is drawn as it
// stands (its field of two characters bounds the loops).
constexpr int kMostPins = 20;

// Gives a style for lines drawn one by one with LineSeg. The stroke lists take no style argument
// here, so a figure made of them shows its projected state by a second, broken list or by leaving
// out the hatching.
std::int32_t styleOf(bool projected) {
    return projected ? kLineThickDashed : kLineMain;
}
void textAt(double x, double y, const char* text) {
    orvw::DrawTextLine(x, y, 0, kTextHeight, 1.0, text, 0);
}

// ---- 3823, distribution devices

// clang-format off
constexpr Stroke kBoxLead[] = {seg(0, 0, 0, 5), seg(-4, 5, 4, 5), arcByAngle(0, 5, 4, 0, 180, 1)};
// A closed contour for HatchSvyaz: the chord and the arc of kBoxLead without its lead, which
// bounds no area.
constexpr Stroke kBoxHatch[] = {seg(-4, 5, 4, 5), arcByAngle(0, 5, 4, 0, 180, 1)};
constexpr Stroke kParallelBars[] = {seg(-1.5, 3.5, -1.5, 10.5), seg(1.5, 3.5, 1.5, 10.5)};
constexpr Stroke kCase[] = {seg(0, 0, 0, 5), seg(-4, 5, 4, 5), seg(-4, 5, 0, 12), seg(4, 5, 0, 12)};
// The triangle of kCase without the lead. It must follow kCase if those corners move, or the
// hatching leaves its outline.
constexpr Stroke kCaseHatch[] = {seg(-4, 5, 4, 5), seg(-4, 5, 0, 12), seg(4, 5, 0, 12)};
constexpr Stroke kParallelCase[] = {seg(-5, 6.5, 5, 6.5), seg(-5, 9, 5, 9)};
constexpr Stroke kThermo[] = {seg(0, 0, 4, 0), seg(4, -2.5, 4, 2.5), seg(4, 2.5, 12, 2.5),
                              seg(12, 2.5, 12, -2.5), seg(12, -2.5, 4, -2.5), seg(8, 2.5, 8, -2.5)};
// Bounds only the right half of the kThermo rectangle, x from 8 to 12, so the left half stays
// empty on an existing device too.
constexpr Stroke kThermoHatch[] = {seg(8, -2.5, 8, 2.5), seg(8, 2.5, 12, 2.5),
                                   seg(12, 2.5, 12, -2.5), seg(12, -2.5, 8, -2.5)};
// The two slanted lines start above the circle and touch it. They fall at 30 degrees, so their
// apex lies 2 / cos 30 = 2.309 above the centre, at -5 + 2.309 = -2.691. Changing the radius means
// recomputing that point.
constexpr Stroke kPost[] = {circle(0, -5, 2), seg(0, 0, 0, -2.691), seg(0, -2.691, 4, -5),
                            seg(0, -2.691, -4, -5)};
constexpr Stroke kPostHatch[] = {circle(0, -5, 2)};
// The same three corners that variant 8 of DrawPssRasprustr draws with LineSeg, closed along the
// top so that the area can be filled.
constexpr Stroke kWallFill[] = {seg(6, 0, 9, 0), seg(6, 0, 7.5, -3), seg(9, 0, 7.5, -3)};
constexpr Stroke kWallPins[] = {hotPoint(0, 0, kHotPin), hotPoint(15, 0, kHotPin),
                                hotPoint(7.5, -10, kHotPin)};
constexpr Stroke kEarthExisting[] = {seg(-3.5, -7, 3.5, -7), seg(-2.5, -8.5, 2.5, -8.5)};
// The bars of kEarthExisting with the same outer ends, broken into dashes: three pieces in the
// upper bar and two in the lower.
constexpr Stroke kEarthProjected[] = {seg(-3.5, -7, -2, -7), seg(-1, -7, 1, -7), seg(2, -7, 3.5, -7),
                                      seg(-2.5, -8.5, -0.75, -8.5), seg(0.75, -8.5, 2.5, -8.5)};
constexpr Stroke kContour[] = {circle(5, 0, 1.5), circle(15, 0, 1.5), seg(5, -3, 5, 4),
                               seg(15, -3, 15, 4), seg(5, 4, 9, 4), seg(15, 4, 19, 4)};
// The line stops at the edge of each circle of kContour. With centres at 5 and 15 and a radius of
// 1.5, the gaps run from 3.5 to 6.5 and from 13.5 to 16.5.
constexpr Stroke kContourExisting[] = {seg(0, 0, 3.5, 0), seg(6.5, 0, 13.5, 0), seg(16.5, 0, 20, 0)};
// The three pieces of kContourExisting, each broken once or twice by a gap of 1. The gaps at the
// circles stay as they are.
constexpr Stroke kContourProjected[] = {seg(0, 0, 1.5, 0), seg(2.5, 0, 3.5, 0), seg(6.5, 0, 8, 0),
                                        seg(9, 0, 11, 0), seg(12, 0, 13.5, 0), seg(16.5, 0, 17.5, 0),
                                        seg(18.5, 0, 20, 0)};
constexpr Stroke kExtended[] = {seg(1, -1, 6, -1), seg(2, -2, 5, -2), seg(3, -3, 4, -3),
                                seg(14, -1, 19, -1), seg(15, -2, 18, -2), seg(16, -3, 17, -3)};
// This list and kTwoPins20 carry kHotPin, the next one and kTwoPoints20 kHotNumbered. In 3823 the
// numbered points go with variants 5, 7 and 11, the same ones for which setpfRasprustr sets
// kFlagsNoTerminals, so the two choices must change together.
constexpr Stroke kPinAtOrigin[] = {hotPoint(0, 0, kHotPin)};
constexpr Stroke kPointAtOrigin[] = {hotPoint(0, 0, kHotNumbered)};
constexpr Stroke kTwoPins20[] = {hotPoint(0, 0, kHotPin), hotPoint(20, 0, kHotPin)};
constexpr Stroke kTwoPoints20[] = {hotPoint(0, 0, kHotNumbered), hotPoint(20, 0, kHotNumbered)};

// ---- 3824, couplings

constexpr Stroke kCouplingCircle[] = {circle(5, 0, 2)};
constexpr Stroke kBranch[] = {seg(7, 0, 8, 4), seg(7, 0, 8, -4), seg(8, -4, 10, -4), seg(8, 4, 10, 4)};
// Two diameters at 45 degrees. Their ends lie 2 * sin 45 = 1.414 from the centre (5, 0) along both
// axes, hence 3.586 and 6.414.
constexpr Stroke kCrossed[] = {seg(3.586, -1.414, 6.414, 1.414), seg(3.586, 1.414, 6.414, -1.414)};
// The left quarter of the circle, closed by two radii and the arc from 135 to 225 degrees. With
// kCrossedRight it leaves the top and bottom quarters unhatched.
constexpr Stroke kCrossedLeft[] = {seg(3.586, -1.414, 5, 0), seg(3.586, 1.414, 5, 0),
                                   arcByAngle(5, 0, 2, 135, 225, 1)};
// The last argument, -1, takes the arc from 45 to 315 degrees the short way through 0. The other
// direction would sweep 270 degrees and bound the wrong area.
constexpr Stroke kCrossedRight[] = {seg(5, 0, 6.414, 1.414), seg(5, 0, 6.414, -1.414),
                                    arcByAngle(5, 0, 2, 45, 315, -1)};
// Chords 1 above and below the centre of a circle of radius 2. Half a chord is sqrt(4 - 1) =
// 1.732, which gives the ends near 3.27 and 6.73.
constexpr Stroke kChords[] = {seg(3.269, -1, 6.732, -1), seg(3.269, 1, 6.732, 1)};
// The band between the chords, closed by the two short arcs. The chords meet the circle at 30
// degrees from the horizontal, as 2 * sin 30 = 1. The right arc runs backwards from 30 to 330 to
// stay short.
constexpr Stroke kChordsHatch[] = {seg(3.269, -1, 6.732, -1), seg(3.269, 1, 6.732, 1),
                                   arcByAngle(5, 0, 2, 150, 210, 1), arcByAngle(5, 0, 2, 30, 330, -1)};
constexpr Stroke kJoint[] = {seg(5, 2, 5, 3.5), seg(5, -2, 5, -3.5)};
constexpr Stroke kSealLine[] = {seg(5, -2, 5, 2)};
// The left half of the circle, closed by the diameter of kSealLine.
constexpr Stroke kSealHatch[] = {seg(5, -2, 5, 2), arcByAngle(5, 0, 2, 90, 270, 1)};
// An outer half circle of radius 3.5 around the coupling. It reaches x = 5 - 3.5 = 1.5, where the
// short lead of DrawMuftaSvyaz ends.
constexpr Stroke kInsulating[] = {arcByAngle(5, 0, 3.5, 90, 270, 1)};
constexpr Stroke kCouplingPins[] = {hotPoint(0, 0, kHotPin), hotPoint(10, 0, kHotPin)};
// The outer ends of kBranch. They are added to kCouplingPins for variant 1 alone, which then has
// four pins.
constexpr Stroke kBranchPins[] = {hotPoint(10, 4, kHotPin), hotPoint(10, -4, kHotPin)};

// ---- 3825, electroprotection

constexpr Stroke kReinforced[] = {seg(-3, 4, 3, 4), seg(-2, 6, 2, 6)};
constexpr Stroke kPolarised[] = {seg(0, 1.5, 0, 4.5), seg(-1.5, 3, 1.5, 3)};
constexpr Stroke kCathodic[] = {seg(0, 1.5, 0, 3), circle(0, 4, 1)};
constexpr Stroke kJointBar[] = {seg(0, -3, 0, 3), seg(0, 3, -1.5, 3), seg(-1.5, 3, -1.5, -3),
                                seg(-1.5, -3, 0, -3)};
// Begins at x = -1.5, the left edge of kJointBar, so the two figures touch. The list is closed and
// serves both as the outline and as the hatching contour.
constexpr Stroke kRhombus[] = {seg(-1.5, 0, -5.5, 2), seg(-5.5, 2, -9.5, 0), seg(-9.5, 0, -5.5, -2),
                               seg(-5.5, -2, -1.5, 0)};

// ---- 3826, pole profiles

constexpr Stroke kRackExisting[] = {seg(0, 0, 0, 5), seg(-4, 5, 4, 5), seg(-4, 5, -4, 8),
                                    seg(4, 5, 4, 8)};
// The lines of kRackExisting with gaps of 1, cut by hand instead of by a dashed style, so a change
// to one list has to be repeated in the other.
constexpr Stroke kRackProjected[] = {seg(0, 0, 0, 2), seg(0, 3, 0, 5), seg(-4, 5, -2, 5),
                                     seg(-1, 5, 1, 5), seg(2, 5, 4, 5), seg(-4, 5, -4, 6),
                                     seg(-4, 7, -4, 8), seg(4, 5, 4, 6), seg(4, 7, 4, 8)};
constexpr Stroke kRoofExisting[] = {seg(0, 0, 0, 8), seg(0, 4, 15, 4), seg(15, 0, 15, 8),
                                    seg(-2, 0, 0, 4), seg(15, 4, 17, 0)};
// The broken form of kRoofExisting. The slanted braces are cut around their middle as well: from
// (-1.224, 1.553) to (-0.776, 2.447) is a gap of length 1 measured along the brace.
constexpr Stroke kRoofProjected[] = {
    seg(0, 0, 0, 2), seg(0, 3, 0, 5), seg(0, 6, 0, 8), seg(15, 0, 15, 2), seg(15, 3, 15, 5),
    seg(15, 6, 15, 8), seg(0, 4, 3, 4), seg(4, 4, 7, 4), seg(8, 4, 11, 4), seg(12, 4, 15, 4),
    seg(-2, 0, -1.224, 1.553), seg(-0.776, 2.447, 0, 4), seg(15, 4, 15.776, 2.447),
    seg(16.224, 1.553, 17, 0)};
constexpr Stroke kProfilePoint[] = {hotPoint(0, 0, kHotReference)};
// clang-format on

// ---- the creators

constexpr std::uint32_t kFlagsBase = kFlagNoAngle | kFlagRedoWithDialog;
// Rows 3825 and 3826 carry these bits for every variant, while 3823 has them set per variant by
// setpfRasprustr.
constexpr std::uint32_t kFlagsNoTerminals = kFlagNoTerminals | kFlagNoJunction;
constexpr std::uint32_t kFlagsLoose = kFlagNoListData | kFlagJoin;

// 3823: the radios 0..11 (kind) and 12..13 (existing, projected), two quantity texts. The texts
// may stay empty (their default), so the dialog takes an empty text beside a whole number 0 to
// 999999; the record's texts are drawn as text and converted only by variant 9.
constexpr std::int32_t kMostQuantity = 999999;
constexpr DialogSpec kRasprustrDialog = {
    .nRadio = 14,
    .nEdit = 2,
    .radio = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
    .edits = {{EditSpec{.len = 11, .extra = 1}, EditSpec{.len = 11, .extra = 1}}},
};
// Variant 9 empties text1 in place: the record is the creator's own buffer, and the emptied
// text is what it stores.
void drawRasprustr(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    // Fold gives the number of the kind among the radios 0 to 11, and Pair tells projected from
    // existing. Both texts are passed for every variant, and DrawPssRasprustr decides which of
    // them it uses.
    DrawPssRasprustr(r.Fold(0, 12), r.Pair(12), const_cast<char*>(r.Text(0)), r.Text(1));
}
void setpfRasprustr(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t v = r.Fold(0, 12);
    // The direction is assigned first and the terminal bits are added with |= afterwards; in the
    // reverse order the assignments would wipe them out. Variant 5, for example, ends with
    // kFlagDirUp and both bits of kFlagsNoTerminals. Variants 4, 8 and 10 end with 0.
    std::uint32_t bits = 0;
    if (v == 6 || v == 9) bits = kFlagDirDown;
    if (v <= 3 || v == 5 || v == 7) bits = kFlagDirUp;
    if (v == 5 || v == 7 || v == 11) bits |= kFlagsNoTerminals;
    // The first argument must name every bit that the lines above can set, and the second holds
    // those chosen for this variant. A new bit has to be added to both.
    GR_Setpf(kFlagsNoTerminals | kFlagDirDown | kFlagDirUp, bits);
}

// 3824: the radios 0..7 (kind) and 8..9 (existing, projected).
constexpr DialogSpec kMuftkabDialog = {.nRadio = 10, .radio = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}};
void drawMuftkab(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssMuftkab(r.Fold(0, 8), r.Pair(8));
}

// 3825: the radios 0..5 (kind) and 6..7 (existing, projected).
constexpr DialogSpec kUstrelzDialog = {.nRadio = 8, .radio = {1, 0, 0, 0, 0, 0, 1, 0}};
void drawUstrelz(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    DrawPssUstrelz(r.Fold(0, 6), r.Pair(6));
}
// The joint protection lies to the left of its point, the others stand upwards.
void setpfUstrelz(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    GR_Setpf(kFlagDirLeft | kFlagDirUp, r.Fold(0, 6) == 5 ? kFlagDirLeft : kFlagDirUp);
}

// 3826: the radios 0..4 (kind) and 5..6 (existing, projected), the macro check, the pins to the
// left and right and the abbreviation.
constexpr DialogSpec kProfoporDialog = {
    .nRadio = 7,
    .nCheck = 1,
    .nEdit = 3,
    .radio = {1, 0, 0, 0, 0, 1, 0},
    .check = {1},
    .edits = {{EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kMostPins,
                        .nameId = kStrCrossArmPinCount,
                        .extra = 1,
                        .text = "2"},
               EditSpec{.len = 2,
                        .valid = 1,
                        .min = 1,
                        .max = kMostPins,
                        .nameId = kStrCrossArmPinCount,
                        .extra = 1,
                        .text = "2"},
               EditSpec{.len = 11, .extra = 2}}},
};
void drawProfopor(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    // The indices follow the order of the edits in kProfoporDialog: 0 is the left count, 1 the
    // right count and 2 the abbreviation.
    DrawPssProfopor(r.Fold(0, 5), r.Pair(5), r.Count(0), r.Count(1), r.Text(2));
}
// The profiles stand upwards; the abbreviation joins the profile it names.
void setpfProfopor(const CreatorRow& row, const std::uint8_t* record) {
    PssRecord r(row, record);
    const std::int32_t v = r.Fold(0, 5);
    std::uint32_t bits = 0;
    // Variant 4, whose figure spreads from x = -2 to 17, gets no direction bit.
    if (v == 0 || v == 1 || v == 3) bits = kFlagDirUp;
    // The macro check counts for the abbreviation alone, in step with kProfoporRules, which
    // enables it only for that kind. A tick left over from another kind is therefore ignored.
    if (v == 2) bits = kFlagsLoose | (r.Check(0) ? kFlagInMacro : 0u);
    GR_Setpf(kFlagInMacro | kFlagDirUp | kFlagsLoose, bits);
}

// clang-format off
// 12372: the variants without text grey the first quantity; two stacked texts only on the boxes
// and cases.
constexpr EnableRule kRasprustrRules[] = {
    {.targets = {9933, 9920, 9941, 9965}, .terms = {{.noneOn = {9975, 9977, 9978, 9979}}}},
    {.targets = {9921, 9942, 9966}, .terms = {{.anyOn = {9971, 9972, 9973, 9974}}}},
};
// 12375: the abbreviation has no type and is what the macro check is for; the counts belong to
// the cross-arm and the hooks; the rack and the roof pins have no parameters.
constexpr EnableRule kProfoporRules[] = {
    {.targets = {9933, 9976, 9977}, .terms = {{.noneOn = {9973}}}},
    {.targets = {9951, 9922, 9943, 9917}, .terms = {{.anyOn = {9973}}}},
    {.targets = {9920, 9921, 9941, 9942, 9965, 9966}, .terms = {{.anyOn = {9971, 9972}}}},
    {.targets = {9934}, .terms = {{.noneOn = {9974, 9975}}}},
};
// clang-format on

// A whole number in range, or nothing.
class TQuantityValidator : public orvw::TRangeValidatorOrv {
  public:
    TQuantityValidator() : TRangeValidatorOrv(0, kMostQuantity, "") {}
    bool IsValid(std::string_view text) override {
        // The empty text is accepted before the range check sees it, so the two texts, which start
        // out empty, pass without being filled in.
        return text.empty() || TRangeValidatorOrv::IsValid(text);
    }
};

// 12372's dialog: its quantity texts take the validator above.
class TParWinPssRasprustr : public TParWinPss {
  public:
    explicit TParWinPssRasprustr(orvw::ParWinOpcData* data)
        : TParWinPss(kDlgPssRasprustr, data, kRasprustrRules) {
        // Each edit gets a validator object of its own, and this class keeps no pointer to it. An
        // edit that is not there is skipped.
        for (int i = 0; i < 2; ++i)
            if (plat::win::TEdit* e = edit(i)) e->SetValidator(new TQuantityValidator);
    }
};

// clang-format off
constexpr CreatorRow kRows[] = {
    {.id = 3823, .form = CreatorForm::Parameter, .flags = kFlagsBase, .dialogId = kDlgPssRasprustr,
     .recordSize = 80, .dialog = &kRasprustrDialog, .custom = drawRasprustr,
     .setpf = setpfRasprustr, .launch = ExecuteParWinPssRasprustr},
    {.id = 3824, .form = CreatorForm::Parameter, .flags = kFlagsBase, .dialogId = kDlgPssMuftkab,
     .recordSize = 40, .dialog = &kMuftkabDialog, .custom = drawMuftkab},
    {.id = 3825, .form = CreatorForm::Parameter,
     .flags = kFlagsBase | kFlagNoMirror | kFlagsNoTerminals, .dialogId = kDlgPssUstrelz,
     .recordSize = 32, .dialog = &kUstrelzDialog, .custom = drawUstrelz, .setpf = setpfUstrelz},
    {.id = 3826, .form = CreatorForm::Parameter,
     .flags = kFlagsBase | kFlagNoMirror | kFlagsNoTerminals, .dialogId = kDlgPssProfopor,
     .recordSize = 50, .dialog = &kProfoporDialog, .custom = drawProfopor,
     .setpf = setpfProfopor, .launch = ExecuteParWinPssProfopor},
};
// clang-format on

}  // namespace

bool ExecuteParWinPssRasprustr(orvw::ParWinOpcData* desc) {
    // The dialog class is built directly because its constructor installs the quantity validators.
    // ExecuteParWinPssProfopor needs nothing beyond its enabling rules and goes through the shared
    // ExecuteParWinPss.
    orvw::ModalDlgPtr<TParWinPssRasprustr> dialog(new TParWinPssRasprustr(desc));
    // The result is copied to a local so that the dialog can be destroyed before the function
    // returns. Any result other than IDOK counts as not accepted.
    const int result = dialog->Execute();
    dialog.reset();
    return result == plat::win::IDOK;
}
bool ExecuteParWinPssProfopor(orvw::ParWinOpcData* desc) {
    return ExecuteParWinPss(kDlgPssProfopor, desc, kProfoporRules);
}

// Draws one of twelve kinds around the origin, ending with its hot points; any other number draws
// nothing. text2 is used by variants 0 to 3 only, and variants 4, 6, 7 and 8 use neither text.
// text1 must be writable because variant 9 may empty it.
void DrawPssRasprustr(int variant, bool projected, char* text1, const char* text2) {
    const std::int32_t s = styleOf(projected);
    switch (variant) {
        case 0:
        case 1:
            if (variant == 1) DrawStrokes(kParallelBars);
            DrawStrokes(kBoxLead);
            DrawDrobSvyaz(text1, text2);
            // The outline is the same in both states, and only an existing device is hatched.
            // Variants 2, 3, 4 and 6 follow the same rule.
            if (!projected) HatchSvyaz(kBoxHatch);
            DrawStrokes(kPinAtOrigin);
            return;
        case 2:
        case 3:
            if (variant == 3) DrawStrokes(kParallelCase);
            DrawStrokes(kCase);
            DrawDrobSvyaz(text1, text2);
            if (!projected) HatchSvyaz(kCaseHatch);
            DrawStrokes(kPinAtOrigin);
            return;
        case 4:
            DrawStrokes(kThermo);
            if (!projected) HatchSvyaz(kThermoHatch);
            DrawStrokes(kPinAtOrigin);
            return;
        case 5:
            DrawTreugolnikStilSvyaz(s);
            TextSvyaz(0, 1.5, 2.5, text1, false, true);
            DrawStrokes(kPointAtOrigin);
            return;
        case 6:
            DrawStrokes(kPost);
            if (!projected) HatchSvyaz(kPostHatch, kHatchSmall);
            DrawStrokes(kPinAtOrigin);
            return;
        case 7:
            LineSeg(-5, 0, 5, 0, s);
            LineSeg(-5, 0, 0, 5, s);
            LineSeg(5, 0, 0, 5, s);
            LineSeg(0, 0, 0, 10, s);
            // The circle rests on the end of the stem: centre 11 less radius 1 is 10. It keeps the
            // main line even when the rest is dashed.
            Circle(0, 11, 1, kLineMain);
            DrawStrokes(kPointAtOrigin);
            return;
        case 8:
            LineSeg(0, 0, 15, 0, kLineMain);
            LineSeg(6, 0, 7.5, -3, kLineMain);
            LineSeg(9, 0, 7.5, -3, kLineMain);
            // Only this downward lead takes the projected style. The horizontal line and the
            // triangle stay in the main line, and the triangle is filled when existing.
            LineSeg(7.5, -3, 7.5, -10, s);
            if (!projected) FillSvyaz(kWallFill);
            DrawStrokes(kWallPins);
            return;
        // The test goes by the leading number that atol finds: "0", "abc" and "0.5" all give 0 and
        // are emptied, while "12a" gives 12 and is kept whole. It has to come before the text is
        // drawn.
        case 9:
            // No number, or 0, means no text; the emptied text is what the record keeps.
            if (text1 && std::atol(text1) == 0) text1[0] = 0;
            LineSeg(0, 0, 0, -7, kLineMain);
            DrawStrokes(projected ? Strokes(kEarthProjected) : Strokes(kEarthExisting));
            textAt(1, -4, text1);
            DrawStrokes(kPinAtOrigin);
            return;
        case 10:
            DrawStrokes(kContour);
            textAt(15, 5, text1);
            DrawStrokes(projected ? Strokes(kContourProjected) : Strokes(kContourExisting));
            DrawStrokes(kTwoPins20);
            return;
        case 11:
            LineSeg(0, 0, 20, 0, s);
            DrawStrokes(kExtended);
            textAt(5.5, -5, text1);
            DrawStrokes(kTwoPoints20);
            return;
        default:
            return;
    }
}

// The circle spans x from 3 to 7, so the long lead ends on it at 3. The short lead stops at 1.5,
// on the outer arc of kInsulating. Nothing here depends on the projected state, which the caller
// shows by leaving out the hatching.
void DrawMuftaSvyaz(bool longLead) {
    LineSeg(0, 0, longLead ? 3 : 1.5, 0, kLineMain);
    LineSeg(7, 0, 10, 0, kLineMain);
    Circle(5, 0, 2, kLineMain);
}

void DrawPssMuftkab(int variant, bool projected) {
    // The range has to be checked first: the default branch below stands for variants 6 and 7, and
    // the pins after the switch are added unconditionally. Without this check, variant 8 would be
    // drawn as variant 6.
    if (variant < 0 || variant > 7) return;
    switch (variant) {
        case 0:
        case 1:
            if (variant == 1) DrawStrokes(kBranch);
            DrawMuftaSvyaz(true);
            if (!projected) HatchSvyaz(kCouplingCircle, kHatchSmall);
            break;
        case 2:
            DrawMuftaSvyaz(true);
            DrawStrokes(kCrossed);
            // The two quarters are hatched by separate calls because each is a closed contour of
            // its own.
            if (!projected) {
                HatchSvyaz(kCrossedLeft, kHatchFine);
                HatchSvyaz(kCrossedRight, kHatchFine);
            }
            break;
        case 3:
            DrawMuftaSvyaz(true);
            DrawStrokes(kChords);
            if (!projected) HatchSvyaz(kChordsHatch, kHatchFine);
            break;
        case 4:
            DrawMuftaSvyaz(true);
            DrawStrokes(kJoint);
            if (!projected) HatchSvyaz(kCouplingCircle, kHatchSmall);
            break;
        case 5:
            DrawMuftaSvyaz(true);
            DrawStrokes(kSealLine);
            if (!projected) HatchSvyaz(kSealHatch, kHatchSmall);
            break;
        // Variants 6 and 7 share the short lead and the outer arc. Variant 7 adds the diameter and
        // hatches only the left half, where variant 6 hatches the whole circle.
        default:
            if (variant == 7) DrawStrokes(kSealLine);
            DrawMuftaSvyaz(false);
            DrawStrokes(kInsulating);
            if (!projected)
                HatchSvyaz(variant == 7 ? Strokes(kSealHatch) : Strokes(kCouplingCircle),
                           kHatchSmall);
            break;
    }
    // The pins sit at the outer ends of the leads, x = 0 and x = 10, so they hold for both lengths
    // of the left lead.
    DrawStrokes(kCouplingPins);
    if (variant == 1) DrawStrokes(kBranchPins);
}

void DrawPssUstrelz(int variant, bool projected) {
    const std::int32_t s = styleOf(projected);
    // Variants 0 to 4 build on the shared triangle, which carries the projected style for them.
    // Variant 5 is a figure of its own to the left of the origin, and hatching marks its existing
    // state.
    if (variant != 5) DrawTreugolnikStilSvyaz(s);
    switch (variant) {
        case 0:
            DrawStrokes(kReinforced);
            break;
        case 1:
            LineSeg(0, 0, 0, 10, s);
            break;
        case 2:
            DrawStrokes(kPolarised);
            break;
        case 3:
            DrawStrokes(kCathodic);
            break;
        case 4:
            LineSeg(-3, 4, 3, 4, s);
            break;
        case 5:
            DrawStrokes(kJointBar);
            DrawStrokes(kRhombus);
            if (!projected) HatchSvyaz(kRhombus);
            break;
        default:
            break;
    }
    // Stands after the switch, so every variant gets this one point.
    AddHotPointSvyaz(0, 0, kHotNumbered);
}

void DrawPssProfopor(int variant, bool projected, int left, int right, const char* abbreviation) {
    const std::int32_t s = styleOf(projected);
    switch (variant) {
        case 0:
            LineSeg(0, 0, 0, 15, kLineMain);
            // The arm runs 2 beyond the outermost pin on each side. With left = 2 and right = 3 it
            // goes from -6 to 8, with pins at -2 and -4 and at 2, 4 and 6. Only the arm takes the
            // projected style; the pole and the pins stay in the main line.
            LineSeg(-(2.0 * left + 2), 12, 2.0 * right + 2, 12, s);
            for (int i = 0; i < left; ++i) LineSeg(-2 - 2.0 * i, 12, -2 - 2.0 * i, 14, kLineMain);
            for (int i = 0; i < right; ++i) LineSeg(2 + 2.0 * i, 12, 2 + 2.0 * i, 14, kLineMain);
            break;
        case 1: {
            // The pole grows with the total number of hooks but is never shorter than 20. Two
            // hooks a side give 2 * 4 + 7 = 15, raised to 20; four a side give 23.
            const double h = std::max(2.0 * (left + right) + 7, 20.0);
            LineSeg(0, 0, 0, h, s);
            // Hooks are placed downwards from the top, 4 apart on each side, and the right side
            // starts 2 lower so that the sides alternate. For h = 20 and two a side, the left ones
            // are at 18 and 14 and the right ones at 16 and 12.
            for (int i = 0; i < left; ++i)
                LineSeg(0, h - 2 - 4.0 * i, -2, h - 2 - 4.0 * i, kLineMain);
            for (int i = 0; i < right; ++i)
                LineSeg(0, h - 4 - 4.0 * i, 2, h - 4 - 4.0 * i, kLineMain);
            break;
        }
        case 2:
            textAt(0, 0, abbreviation);
            break;
        case 3:
            // The rack and the roof pins ignore both counts and choose between two fixed lists, so
            // the style computed above plays no part in them.
            DrawStrokes(projected ? Strokes(kRackProjected) : Strokes(kRackExisting));
            break;
        case 4:
            DrawStrokes(projected ? Strokes(kRoofProjected) : Strokes(kRoofExisting));
            break;
        default:
            break;
    }
    // Added for every variant, the abbreviation included, and even for a number the switch does
    // not know.
    DrawStrokes(kProfilePoint);
}

}  // namespace orvw2

// This is the only use of the row table in the file. The instantiation has to stay in this source
// file because kRows lies in the unnamed namespace and cannot be named from another one.
template struct orvw2::CreatorFamily<orvw2::kRows>;
