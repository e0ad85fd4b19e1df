// Catalogue 11, devices and functional groups, elements 1101 to 1126. DrawUstroistvo draws the
// box and then the function sign of its subtype; each sign is a stroke list, the shared shapes
// (waves, pulses, arrows, the amplifier's triangle, the indexed texts) call strokes.
#include "components/devices.h"

#include <array>
#include <cstring>
#include <span>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "components/record_rules.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

// Heights shared by the text strokes and by openParagraph, so a sign written either way comes out
// at one of the same two sizes.
constexpr double kSmallText = 3.5, kLargeText = 5;
// The box stands on x = 0 and is centred on y = 0, running from -6 to 6. The coordinates in the
// sign lists below are fixed numbers worked out for this height and for one of the two widths, so
// they do not follow a change made here.
constexpr double kBoxHalf = 6, kNarrow = 12, kWide = 30;

constexpr Stroke text(double x, double y, double h, const char* t) {
    return textLine(x, y, 0, h, 1.0, t, 0);
}

// The shared shapes as call strokes: their arguments are the stroke's numbers.
void volna(const Stroke& s, const DrawContext&) {
    // The number of waves travels as one of the stroke's floating-point numbers and becomes an
    // integer again here; wave(4, 3) ends up as DrawVolnaUstr(4, 3).
    DrawVolnaUstr(s.v[0], static_cast<std::int32_t>(s.v[1]));
}
void impuls(const Stroke& s, const DrawContext&) {
    DrawImpulsUstr(s.v[0], s.v[1]);
}
void strelkaRegul(const Stroke&, const DrawContext&) {
    DrawStrelkaRegul();
}
void treugolnik(const Stroke&, const DrawContext&) {
    DrawTreugolnikUsil();
}
void upravlenie(const Stroke& s, const DrawContext&) {
    DrawUpravlenieUsil(s.v[0]);
}
void strelkaVverh(const Stroke&, const DrawContext&) {
    DrawStrelkaVverh();
}
void golovka(const Stroke&, const DrawContext&) {
    DrawGolovkaZapisi();
}
void ogranichitel(const Stroke&, const DrawContext&) {
    DrawOgranichitel();
}
// "f" with the stroke's text as its index, small.
void indexF(const Stroke& s, const DrawContext&) {
    // kSign13 uses this twice, for f with lower index 1 at (2, 1) and f with lower index 2 at
    // (6.5, -4).
    DrawTextIndeks(s.v[0], s.v[1], "f", s.text, true);
}
// The special sign with the stroke's text as its index, small or large.
void indexSign(const Stroke& s, const DrawContext&) {
    // The empty main text is what selects the special sign in DrawTextIndeks. An empty stroke
    // text, as in kSign41, leaves the sign without an index.
    DrawTextIndeks(s.v[0], s.v[1], "", s.text, true);
}
void indexSignLarge(const Stroke& s, const DrawContext&) {
    DrawTextIndeks(s.v[0], s.v[1], "", s.text, false);
}
void deltaT(const Stroke& s, const DrawContext&) {
    DrawTextDeltaT(s.v[0], s.v[1]);
}

constexpr Stroke kStrelkaRegul = callStroke(strelkaRegul);
constexpr Stroke kTreugolnik = callStroke(treugolnik);
constexpr Stroke kStrelkaVverh = callStroke(strelkaVverh);
constexpr Stroke kGolovka = callStroke(golovka);
constexpr Stroke kOgranichitel = callStroke(ogranichitel);
// `top` is the crest of the first wave, not its axis. The axis lies 1.5 lower, which matters when
// a slash has to cross a chosen wave.
constexpr Stroke wave(double top, int n) {
    return callStroke(volna, top, n);
}
constexpr Stroke pulse(double x, double y) {
    return callStroke(impuls, x, y);
}
constexpr Stroke control(double y) {
    return callStroke(upravlenie, y);
}

// clang-format off
constexpr Stroke kSign1[] = {text(3.5, -2, kLargeText, "G")};
// Signs 2 to 10 share the box with the small "G" that DrawUstroistvo adds at (4.5, 1), so inside
// the box they keep to its lower part, here with the highest crest at 0.5.
constexpr Stroke kSign2[] = {wave(0.5, 2)};
constexpr Stroke kSign3[] = {seg(2, -4, 5, 0), seg(5, 0, 6, -4), seg(6, -4, 9, 0), seg(9, 0, 10, -4)};
constexpr Stroke kSign4[] = {
    seg(2, -2, 3, -2), seg(3, -2, 4, 0), seg(4, 0, 5, -2), seg(5, -2, 7, -2), seg(7, -2, 8, -4),
    seg(8, -4, 9, -2), seg(9, -2, 10, -2)};
constexpr Stroke kSign5[] = {
    seg(2, -4, 4, -4), seg(4, -4, 4, 0), seg(4, 0, 8, 0), seg(8, 0, 8, -4), seg(8, -4, 10, -4)};
constexpr Stroke kSign6[] = {
    seg(2, -4, 4, -4), seg(4, -4, 4, 0), seg(4, 0, 6, 0), seg(6, 0, 6, -4), seg(6, -4, 8, -4),
    text(6.5, -2, kSmallText, "-1")};
constexpr Stroke kSign7[] = {wave(-1, 1)};
// The "f" stands at x = -3.5, outside the left edge of the box, near the tail of the slanted
// arrow.
constexpr Stroke kSign8[] = {kStrelkaRegul, text(-3.5, 4, kLargeText, "f"), wave(-1, 1)};
constexpr Stroke kSign9[] = {seg(6, 0, 10, 0), seg(8, 0, 8, -4), text(1.5, -4.5, kSmallText, "K")};
constexpr Stroke kSign10[] = {
    seg(4, 0, 8, 0), seg(4, -4, 8, -4),
    seg(2, -1, 10, -1), seg(10, -1, 10, -3), seg(10, -3, 2, -3), seg(2, -3, 2, -1)};
// Signs 11 to 19 belong to the converter and are drawn over the diagonal from (0, -6) to (12, 6).
// Each puts one shape in the upper left half and another in the lower right half, so neither meets
// the diagonal.
constexpr Stroke kSign11[] = {seg(2, 3, 6, 3), seg(6, -3, 10, -3)};
constexpr Stroke kSign12[] = {
    arcByAngle(7, -3, 1, 0, 180, 1), arcByAngle(9, -3, 1, 0, 180, -1), seg(2, 3, 6, 3)};
constexpr Stroke kSign13[] = {callStroke(indexF, 2, 1, "1"), callStroke(indexF, 6.5, -4, "2")};
constexpr Stroke kSign14[] = {
    pulse(2, 1), seg(6.5, -1, 7.5, -1), seg(7.5, -1, 7.5, -4), seg(7.5, -4, 9, -4),
    seg(9, -4, 9, -1), seg(9, -1, 10, -1)};
// A pulse is 3.5 wide and 3 high, so these two fill x 2 to 5.5, y 1 to 4 and x 6.5 to 10, y -4 to
// -1, one on either side of the diagonal.
constexpr Stroke kSign15[] = {pulse(2, 1), pulse(6.5, -4)};
constexpr Stroke kSign16[] = {circle(4, 2, 2), seg(4, 2, 4, 4), seg(4, 2, 6, 2), pulse(6.5, -4)};
constexpr Stroke kSign17[] = {
    arcByAngle(3, 3, 1, 0, 180, 1), arcByAngle(5, 3, 1, 0, 180, -1), pulse(6.5, -4)};
constexpr Stroke kSign18[] = {
    pulse(2, 1), seg(6, -2, 7, -2), seg(7, -2, 7, 0), seg(7, 0, 8.5, 0), seg(8.5, 0, 8.5, -4),
    seg(8.5, -4, 10, -4), seg(10, -4, 10, -2), seg(10, -2, 11, -2)};
constexpr Stroke kSign19[] = {callStroke(indexSign, 2, 1, "1"), callStroke(indexSign, 6.5, -4, "2")};
// This triangle lies inside the box. Sign 21 instead uses the triangle of full box height, which
// replaces the box, see withoutBox.
constexpr Stroke kSign20[] = {seg(2, 4, 2, -4), seg(2, -4, 10, 0), seg(10, 0, 2, 4)};
constexpr Stroke kSign21[] = {kTreugolnik};
constexpr Stroke kSign22[] = {
    arcByAngle(3, 0, 1, 0, 180, 1), arcByAngle(5, 0, 1, 0, 180, 1), arcByAngle(7, 0, 1, 0, 180, 1),
    kTreugolnik};
constexpr Stroke kSign23[] = {
    seg(2, 5, 2, 1), seg(2, 1, 6, 3), seg(6, 3, 2, 5),
    seg(2, -5, 2, -1), seg(2, -1, 6, -3), seg(6, -3, 2, -5)};
constexpr Stroke kSign24[] = {
    seg(2, 3, 2, -3), seg(10, -3, 10, 3), seg(10, 3, 2, -3), seg(10, -3, 2, 3)};
constexpr Stroke kSign25[] = {
    seg(2, 5, 2, 1), seg(2, 1, 6, 3), seg(6, 3, 2, 5),
    seg(6, -5, 6, -1), seg(6, -1, 2, -3), seg(2, -3, 6, -5)};
constexpr Stroke kSign26[] = {seg(2, 3, 2, -3), seg(2, -3, 8, 0), seg(8, 0, 2, 3), kStrelkaRegul};
// The control lines start at y = -7.5, below the box's lower edge at -6, and the dashed one
// follows at -9.
constexpr Stroke kSign27[] = {
    control(-7.5), seg(2, 3, 2, -3), seg(2, -3, 8, 0), seg(8, 0, 2, 3), kStrelkaRegul};
// The slanted arrow is written out because DrawStrelkaRegul has a fixed place; this copy has the
// same shape 3 lower, with its tip at (7.5, 6.5) instead of (7.5, 9.5). With no box below, the
// control lines can start at -6.
constexpr Stroke kSign28[] = {
    kTreugolnik, control(-6),
    seg(-1.5, -2.5, 7.5, 6.5), seg(7.5, 6.5, 4.602, 5.724), seg(7.5, 6.5, 6.724, 3.602)};
// In signs 29 to 33 a short slash is centred on the axis of each wave it strikes out. wave(1.5, 1)
// has its axis at 1.5 - 1.5 = 0, so the slash runs from y -0.5 to 0.5.
constexpr Stroke kSign29[] = {wave(1.5, 1), seg(5, -0.5, 7, 0.5)};
// The two waves of wave(3, 2) have their axes at 1.5 and -1. The slash here crosses the upper one,
// and in sign 31 the lower one.
constexpr Stroke kSign30[] = {wave(3, 2), seg(5, 1, 7, 2)};
constexpr Stroke kSign31[] = {wave(3, 2), seg(5, -1.5, 7, -0.5)};
// The three waves of wave(4, 3) have their axes at 2.5, 0 and -2.5. The slashes strike the upper
// and lower waves here, and the middle one in sign 33. Moving the waves means moving the slashes
// too.
constexpr Stroke kSign32[] = {wave(4, 3), seg(5, 2, 7, 3), seg(5, -3, 7, -2)};
constexpr Stroke kSign33[] = {wave(4, 3), seg(5, -0.5, 7, 0.5)};
// Signs 35 to 41 are drawn together with both steps of DrawKorrekciyaUstr, so they sit low and
// near the middle of the box. Subtype 34 has the steps alone and therefore no list.
constexpr Stroke kSign35[] = {text(3.5, -4, kSmallText, "dB")};
constexpr Stroke kSign36[] = {text(4.5, -4, kSmallText, "f")};
constexpr Stroke kSign37[] = {callStroke(deltaT, 3.5, -4)};
constexpr Stroke kSign38[] = {kStrelkaVverh, seg(4.5, -2, 7.5, -2)};
constexpr Stroke kSign39[] = {seg(4.5, -0.5, 7.5, -2), kStrelkaVverh, seg(4.5, -2, 7.5, -2)};
constexpr Stroke kSign40[] = {kStrelkaVverh, arcByAngle(6, -2.5, 1.5, 0, 180, 1)};
constexpr Stroke kSign41[] = {callStroke(indexSign, 4.5, -4, "")};
// Signs 42 and 43 put a quarter or three-quarter arc at the left, where the first correction step
// would be; DrawUstroistvo draws only the second step for them.
constexpr Stroke kSign42[] = {arcByAngle(2, 4, 4, 0, 270, -1)};
constexpr Stroke kSign43[] = {arcByAngle(2, 0, 4, 0, 90, 1)};
constexpr Stroke kSign44[] = {seg(0, 6, 6, -6), seg(6, -6, 12, 6)};
// This V spans the 30 mm box with its peak at x = 15, so it fits only when `wide` is set;
// drawModulator does that for subtype 45.
constexpr Stroke kSign45[] = {seg(0, -6, 15, 6), seg(15, 6, 30, -6)};
constexpr Stroke kSign46[] = {kGolovka};
constexpr Stroke kSign47[] = {
    kGolovka, junction(2, -6), seg(1.5, -2.5, 3, -1), seg(10, -6, 8, -4), seg(10, -6, 8, -8)};
constexpr Stroke kSign48[] = {
    kGolovka, arcByAngle(7.5, 0, 1.25, 210, 150, 1),
    seg(10, -6, 8, -4), seg(10, -6, 8, -8), seg(2, -6, 4, -4), seg(2, -6, 4, -8)};
constexpr Stroke kSign49[] = {text(2.5, -2.5, kLargeText, "dB")};
constexpr Stroke kSign50[] = {kStrelkaRegul, text(2.5, -2.5, kLargeText, "dB")};
constexpr Stroke kSign51[] = {seg(4, 4, 8, 4), seg(6, 4, 6, -4)};
constexpr Stroke kSign52[] = {seg(4, 4, 4, -4), seg(8, 4, 8, -4), seg(4, 0, 8, 0)};
constexpr Stroke kSign53[] = {seg(2, 4, 10, 4), seg(2, -4, 10, -4), seg(4, 4, 8, -4), seg(4, -4, 8, 4)};
constexpr Stroke kSign54[] = {seg(2, 4, 10, 4), seg(4, 4, 4, -4), seg(8, 4, 8, -4)};
constexpr Stroke kSign55[] = {seg(2, -4, 10, -4), seg(2, 4, 10, 4), seg(4, 4, 4, -4), seg(8, 4, 8, -4)};
constexpr Stroke kSign56[] = {
    seg(2, 0, 10, 0), seg(10, 4, 6, 4), seg(6, 4, 6, -4), seg(6, -4, 10, -4), seg(10, 2, 10, -2)};
constexpr Stroke kSign57[] = {
    seg(2, 4, 4, 4), seg(2, -4, 4, -4),
    seg(2, 0, 10, 0), seg(10, 4, 6, 4), seg(6, 4, 6, -4), seg(6, -4, 10, -4), seg(10, 2, 10, -2)};
constexpr Stroke kSign58[] = {
    seg(4, 4, 4, -4), seg(2, 4, 4, 4), seg(2, -4, 4, -4), seg(2, 0, 10, 0), seg(10, 4, 6, 4),
    seg(6, 4, 6, -4), seg(6, -4, 10, -4), seg(2, 2, 2, -2)};
// The rhombus has its corners at (0, 0), (6, 6), (12, 0) and (6, -6), exactly the four hot points
// of the narrow box.
constexpr Stroke kSign59[] = {seg(0, 0, 6, 6), seg(6, 6, 12, 0), seg(12, 0, 6, -6), seg(6, -6, 0, 0)};
constexpr Stroke kSign60[] = {
    seg(0, -3, 6, 6), seg(6, 6, 12, -3), seg(12, -3, 6, -6), seg(6, -6, 0, -3)};
constexpr Stroke kSign61[] = {seg(6, 4, 6, -4), seg(3, -4, 9, -4)};
constexpr Stroke kSign62[] = {seg(6, 4, 6, -4), seg(4, 4, 8, 4), seg(4, -4, 8, -4)};
constexpr Stroke kSign63[] = {
    seg(2, 4, 2, 2), seg(10, 4, 10, 2), seg(2, 3, 10, 3), callStroke(deltaT, 3.5, -4)};
constexpr Stroke kSign64[] = {seg(10, -6, 8, -4), seg(10, -6, 8, -8), junction(2, -6)};
constexpr Stroke kSign65[] = {seg(8, -6, 10, -4), seg(8, -6, 10, -8), junction(2, -6)};
constexpr Stroke kSign66[] = {
    seg(10, -6, 8, -4), seg(10, -6, 8, -8), seg(2, -6, 4, -4), seg(2, -6, 4, -8)};
constexpr Stroke kSign67[] = {seg(4, -4, 8, -8), seg(4, -8, 8, -4)};
constexpr Stroke kSign68[] = {text(3.5, -2.5, kLargeText, "O")};
constexpr Stroke kSign69[] = {
    seg(6, -3, 10, -3), arcByAngle(3, 3, 1, 0, 180, 1), arcByAngle(5, 3, 1, 0, 180, -1)};
// This list carries its own diagonal with two arrow heads at x = 3 and x = 9 on the lower edge. It
// must be drawn with `diagonal` off, or the single head of kDiagonal at x = 5.5 would be added
// between them.
constexpr Stroke kSign70[] = {
    seg(0, -6, 12, 6), seg(3, -6, 5, -4), seg(3, -6, 5, -8), seg(9, -6, 7, -4), seg(9, -6, 7, -8),
    seg(6, -3, 10, -3), arcByAngle(3, 3, 1, 0, 180, 1), arcByAngle(5, 3, 1, 0, 180, -1)};
constexpr Stroke kSign71[] = {text(6.5, -4.5, kSmallText, "nf"), text(2, 0, kSmallText, "f")};
// The lower right text is a fraction, f over n, built from two letters and a thin line at y = -2
// between them.
constexpr Stroke kSign72[] = {
    text(8, -1.5, kSmallText, "f"), text(7.5, -5, kSmallText, "n"), seg(7.5, -2, 10, -2, kLineThin),
    text(2, 0, kSmallText, "f")};
constexpr Stroke kSign73[] = {
    seg(1, 2.5, 2, 2.5), seg(2, 2.5, 2, 4.5), seg(2, 4.5, 3.5, 4.5), seg(3.5, 4.5, 3.5, 0.5),
    seg(3.5, 0.5, 5, 0.5), seg(5, 0.5, 5, 2.5), seg(5, 2.5, 6, 2.5),
    arcByAngle(7, -2, 1, 0, 180, 1), arcByAngle(9, -2, 1, 0, 180, -1),
    arcByAngle(7, -4, 1, 0, 180, 1), arcByAngle(9, -4, 1, 0, 180, -1)};
constexpr Stroke kSign74[] = {
    pulse(6.5, -4),
    arcByAngle(1.5, 2, 1, 270, 0, 1), arcByAngle(3.5, 3.5, 1, 0, 180, 1),
    arcByAngle(5.5, 2, 1, 180, 270, 1), seg(2.5, 2, 2.5, 3.5), seg(4.5, 2, 4.5, 3.5)};
constexpr Stroke kSign75[] = {
    seg(6, 4, 6, -4), seg(3.5, 4, 8.5, 4), seg(3.5, -4, 8.5, -4), seg(3.5, 1, 8.5, 1),
    seg(3.5, -1, 8.5, -1)};
constexpr Stroke kSign76[] = {seg(2, 4, 10, 4), seg(10, 4, 10, -4), seg(10, -4, 2, -4)};
constexpr Stroke kSign77[] = {wave(4, 3), seg(10, 4, 2, -4), seg(2, 4, 10, -4)};
constexpr Stroke kSign78[] = {callStroke(indexSignLarge, 4, -1.5, "")};
constexpr Stroke kSign79[] = {seg(2, 0, 10, 0), seg(6, 0, 9, -3), seg(6, 0, 9, 3)};
constexpr Stroke kSign80[] = {
    seg(2, -4, 3, -4), seg(3, -1, 5, -1), seg(5, -4, 7, -4), seg(7, -1, 9, -1), seg(9, -4, 10, -4),
    seg(3, -1, 3, -4), seg(5, -1, 5, -4), seg(7, -1, 7, -4), seg(9, -1, 9, -4),
    seg(2, 2.5, 10, 2.5), seg(8, 0.5, 8, 4.5), seg(4, 0.5, 4, 4.5), seg(4, 4.5, 8, 2.5),
    seg(4, 0.5, 8, 2.5)};
constexpr Stroke kSign81[] = {seg(2, -4, 4, -4), seg(4, -4, 8, 4), seg(8, 4, 10, 4), seg(6, -2, 6, 2)};
constexpr Stroke kSign82[] = {seg(2, -4, 4, 0), seg(4, 0, 8, 0), seg(8, 0, 10, 4), seg(6, -2, 6, 2)};
constexpr Stroke kSign83[] = {
    seg(2, -4, 4, -4), seg(4, -4, 5, 0), seg(5, 0, 7, 0), seg(7, 0, 8, 4), seg(8, 4, 10, 4),
    seg(6, -2, 6, 2)};
constexpr Stroke kSign84[] = {seg(2, -4, 2, -1), seg(2, -2.5, 8, 4), seg(8, 4, 10, 4)};
constexpr Stroke kSign85[] = {seg(2, -4, 4, -4), seg(4, -4, 10, 2.5), seg(10, 4, 10, 1)};
constexpr Stroke kSign86[] = {
    seg(2, -4, 4, -4), seg(8, 4, 10, 4), arcByAngle(3, -2, 1, 319.7922, 180, -1),
    arcByAngle(9, 2, 1, 0, 139.792, 1), seg(3.764, -2.646, 8.236, 2.646)};
constexpr Stroke kSign87[] = {kOgranichitel, seg(1, 2.5, 5.5, 2.5), seg(6.5, -2.5, 11, -2.5)};
constexpr Stroke kSign88[] = {seg(3.5, 0.75, 8.5, 0.75), seg(3.5, -0.75, 8.5, -0.75), kOgranichitel};
constexpr Stroke kSign89[] = {
    seg(3.5, 0.75, 8.5, 0.75), seg(3.5, -0.75, 8.5, -0.75), kOgranichitel,
    seg(1, 2.5, 5.5, 2.5), seg(6.5, -2.5, 11, -2.5)};
constexpr Stroke kSign90[] = {seg(2, -2, 10, -2), seg(2, 2, 10, -0.5)};
constexpr Stroke kSign91[] = {seg(2, -2, 10, -2), seg(2, -0.5, 10, 2)};

// The index is the subtype, and choosers reach it as their offset plus the button. An entry put in
// the middle would therefore shift each later sign away from its element; with offset 19, button 1
// must find kSign20 at index 20. Entries 0 and 34 are empty because the box, or the box with its
// correction steps, is the whole symbol.
constexpr std::array<Strokes, kUstroistvoSubtypes> kSigns = {{
    {},      kSign1,  kSign2,  kSign3,  kSign4,  kSign5,  kSign6,  kSign7,  kSign8,  kSign9,
    kSign10, kSign11, kSign12, kSign13, kSign14, kSign15, kSign16, kSign17, kSign18, kSign19,
    kSign20, kSign21, kSign22, kSign23, kSign24, kSign25, kSign26, kSign27, kSign28, kSign29,
    kSign30, kSign31, kSign32, kSign33, {},      kSign35, kSign36, kSign37, kSign38, kSign39,
    kSign40, kSign41, kSign42, kSign43, kSign44, kSign45, kSign46, kSign47, kSign48, kSign49,
    kSign50, kSign51, kSign52, kSign53, kSign54, kSign55, kSign56, kSign57, kSign58, kSign59,
    kSign60, kSign61, kSign62, kSign63, kSign64, kSign65, kSign66, kSign67, kSign68, kSign69,
    kSign70, kSign71, kSign72, kSign73, kSign74, kSign75, kSign76, kSign77, kSign78, kSign79,
    kSign80, kSign81, kSign82, kSign83, kSign84, kSign85, kSign86, kSign87, kSign88, kSign89,
    kSign90, kSign91,
}};

// The diagonal joins two corners of the 12 mm box and is not stretched for the wide one. The arrow
// head points right along the lower edge, with its tip at (5.5, -6).
constexpr Stroke kDiagonal[] = {seg(0, -6, 12, 6), seg(5.5, -6, 3.5, -4), seg(5.5, -6, 3.5, -8)};
constexpr Stroke kGeneratorG[] = {text(4.5, 1, kSmallText, "G")};
// clang-format on

// The triangle amplifiers draw no box.
bool withoutBox(std::int32_t subtype) {
    // For these subtypes DrawUstroistvo also leaves out the diagonal, the "G" and the correction
    // steps, but still places the hot points.
    return subtype == 21 || subtype == 22 || subtype == 28;
}

// The host paragraph record: u16 text style @0, f64 x @2, y @10, angle @18, the rest zero.
constexpr std::size_t kParagraphSize = 50;
constexpr std::uint32_t kItemText = 0x1000;
constexpr std::uint32_t kItemSign = 0x1011;
constexpr std::uint32_t kItemLowerIndex = 5;
constexpr std::int32_t kSignKind = 5;
constexpr std::int32_t kSignEmpty = 60;
constexpr std::int32_t kSignDelta = 54;

// Opens a paragraph at (x, y) in a designation style of `height`; false when the host refused
// the style and nothing was opened.
bool openParagraph(double x, double y, double height) {
    // A style of 0 means refusal. The check has to come before Paragraph, since callers take false
    // to mean that there is nothing to close.
    const std::int32_t style = orvw::CreateTextStyleObozn(height, 1.0);
    if (style == 0) return false;
    // Zeroing the record gives the angle at offset 18 and the remaining fields their value, so
    // only style, x and y are filled in.
    unsigned char record[kParagraphSize] = {};
    // The record has only 16 bits for the style, so the number is narrowed before it is copied.
    const auto styleWord = static_cast<std::uint16_t>(style);
    std::memcpy(record + 0, &styleWord, sizeof styleWord);
    // The offsets are packed: the double at 2 directly follows the two-byte style and is not
    // aligned for a double. Copying bytes avoids a misaligned write.
    std::memcpy(record + 2, &x, sizeof x);
    std::memcpy(record + 10, &y, sizeof y);
    // After this call the paragraph is open, and a caller that gets true must finish it with
    // EndObj.
    Paragraph(record);
    return true;
}

// ---- the creators

// The subtype `offset` after `base`: a stored answer no button gives lands where the sum puts it
// (past 32 bits it wraps round), and a subtype outside the table draws the box alone.
std::int32_t subtypeAfter(std::int32_t base, std::uint32_t offset) {
    // Adding as unsigned makes overflow well defined, where a signed sum would not be. 19 + 3
    // gives 22, and 43 + 0xFFFFFFFF wraps to 42.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + offset);
}

void drawPlain(std::int32_t subtype, std::uint32_t variant, const char*) {
    // For a chooser the variant is the pressed button, so element 1106 with offset 28 and button 2
    // draws subtype 30.
    DrawUstroistvo(subtypeAfter(subtype, variant), false, false);
}
void drawDiagonal(std::int32_t subtype, std::uint32_t variant, const char*) {
    DrawUstroistvo(subtypeAfter(subtype, variant), true, false);
}

std::uint32_t button(const std::uint8_t* record) {
    // The record of a chooser is a single 4-byte word, the number of the button counted from 1.
    return RecordWord(record, 0);
}
// 1102: the general device, wide for its second type.
void drawGeneral(const CreatorRow&, const std::uint8_t* record) {
    // Both types are the empty box, subtype 0, and differ only in width. Adding the button as
    // drawPlain does would give subtypes 1 and 2, which carry generator signs.
    DrawUstroistvo(0, false, button(record) == 2);
}
// 1104: the converter's general symbol is the empty box with its diagonal.
void drawConverter(const CreatorRow&, const std::uint8_t* record) {
    const std::uint32_t v = button(record);
    // Button 1 needs the exception because 9 + 1 is subtype 10, a generator sign that also brings
    // the small "G". Buttons 2 to 10 give subtypes 11 to 19.
    DrawUstroistvo(v == 1 ? 0 : subtypeAfter(9, v), true, false);
}
// 1108: the modulator, wide for its second type.
void drawModulator(const CreatorRow&, const std::uint8_t* record) {
    const std::uint32_t v = button(record);
    // Button 1 gives subtype 44, the V of the narrow box, and button 2 gives 45, whose strokes
    // need the 30 mm box. The width and the subtype have to change together.
    DrawUstroistvo(subtypeAfter(43, v), false, v == 2);
}
// 1117: the rectifier has the diagonal of the box; the inverter draws its own.
void drawRectifier(const CreatorRow&, const std::uint8_t* record) {
    const std::uint32_t v = button(record);
    // Button 1 gives subtype 69, which relies on the diagonal of the box. Button 2 gives 70, whose
    // list already holds a diagonal.
    DrawUstroistvo(subtypeAfter(68, v), v == 1, false);
}

constexpr CreatorRow plain(std::int32_t id, DrawFunction draw, std::int32_t subtype) {
    // These elements offer no choice and store no record, so `subtype` is the final subtype and
    // not an offset as in chooser().
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = 0x180A0,
            .draw = draw,
            .call = {.subtype = subtype}};
}

// A chooser whose button plus `offset` is the subtype; the slide shows `slide`.
constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                             DrawFunction draw, std::int32_t offset, std::int32_t slide,
                             CustomDraw custom = nullptr) {
    // The slide shows what button 1 draws. That is offset + 1 in most rows, but 0 for elements
    // 1102 and 1104, whose first button is the empty box. `recordSize` covers just the one word
    // that button() reads. A custom function is given where width, diagonal or subtype depends on
    // the button in a way that the plain sum cannot express.
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = 0x180A2,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = draw,
            .call = {.subtype = offset, .variantFromRecord = true},
            .slide = {.subtype = slide},
            .hasSlide = true,
            .custom = custom};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    {.id = 1101,  // device or functional group: drawn by the entry library from two corners
     .form = CreatorForm::Chooser,
     .flags = 0x981A6,
     .dialogId = kDlgDeviceOrGroup,
     .buttons = 2,
     .recordSize = 4,
     .draw = drawPlain,
     .slide = {.subtype = 0},
     .hasSlide = true,
     .drawnElsewhere = true},
    chooser(1102, kDlgDeviceGeneral, 2, drawPlain, 0, 0, drawGeneral),
    chooser(1103, kDlgGenerator, 10, drawPlain, 0, 1),
    chooser(1104, kDlgConverter, 10, drawDiagonal, 9, 0, drawConverter),
    chooser(1105, kDlgAmplifier, 9, drawPlain, 19, 20),
    chooser(1106, kDlgFilter, 5, drawPlain, 28, 29),
    chooser(1107, kDlgEqualiser, 10, drawPlain, 33, 34),
    chooser(1108, kDlgModulator, 2, drawPlain, 43, 44, drawModulator),
    chooser(1109, kDlgRecorder, 3, drawPlain, 45, 46),
    chooser(1110, kDlgAttenuator, 7, drawPlain, 48, 49),
    chooser(1111, kDlgLineTerminal, 3, drawPlain, 55, 56),
    chooser(1112, kDlgDifferential, 2, drawPlain, 58, 59),
    plain(1113, drawPlain, 61),                            // balancing circuit
    chooser(1114, kDlgArtificialLine, 2, drawPlain, 61, 62),
    chooser(1115, kDlgTransceiver, 4, drawPlain, 63, 64),
    plain(1116, drawPlain, 68),                            // oscillator
    chooser(1117, kDlgRectifier, 2, drawDiagonal, 68, 69, drawRectifier),
    chooser(1118, kDlgFrequencyMultiplier, 2, drawDiagonal, 70, 71),
    plain(1119, drawDiagonal, 73),                         // telegraph modulator
    plain(1120, drawDiagonal, 74),                         // pulse shaper
    chooser(1121, kDlgFourPole, 2, drawPlain, 74, 75),
    plain(1122, drawPlain, 77),                            // interference suppressor
    plain(1123, drawPlain, 78),                            // phase shifter
    chooser(1124, kDlgPowerDivider, 2, drawPlain, 78, 79),
    chooser(1125, kDlgLimiter, 9, drawPlain, 80, 81),
    chooser(1126, kDlgCompressor, 2, drawPlain, 89, 90),
};
// clang-format on

}  // namespace

// Each wave is two arcs that meet on its axis 1.5 below the crest: a hill from x = 2 to 6 and a
// valley from x = 6 to 10. The lowest point is 3 below the crest.
void DrawVolnaUstr(double top, std::int32_t n) {
    // A count of zero or less draws nothing.
    for (std::int32_t i = 0; i < n; ++i) {
        // The step of 2.5 is less than the wave's height of 3, so neighbouring waves share a band
        // of 0.5. For top 4 and n 3 the crests lie at 4, 1.5 and -1.
        const double y = top - 2.5 * i;
        // The radius 2.0833 with these angles puts the arc's ends exactly 2 either side of its
        // centre and on the axis. The two arcs join at (6, y - 1.5) only while centres, radius and
        // angles agree.
        ArcByAngle(4, y - 2.083, 2.0833, 163.74, 16.26, -1, kLineMain);
        ArcByAngle(8, y - 0.917, 2.0833, 196.26, 343.74, 1, kLineMain);
    }
}

// (x, y) is the left end of the base line. The pulse rises after 1, stays 3 high for 1.5 and ends
// on the base line at x + 3.5.
void DrawImpulsUstr(double x, double y) {
    LineSeg(x, y, x + 1, y, kLineMain);
    LineSeg(x + 1, y, x + 1, y + 3, kLineMain);
    LineSeg(x + 1, y + 3, x + 2.5, y + 3, kLineMain);
    LineSeg(x + 2.5, y + 3, x + 2.5, y, kLineMain);
    LineSeg(x + 2.5, y, x + 3.5, y, kLineMain);
}

void DrawStrelkaRegul() {
    // The shaft rises at 45 degrees and crosses the box's left and upper edges. The two head
    // strokes are 3 long and open 30 degrees to either side of it.
    static constexpr Stroke k[] = {seg(-1.5, 0.5, 7.5, 9.5), seg(7.5, 9.5, 4.602, 8.724),
                                   seg(7.5, 9.5, 6.724, 6.602)};
    DrawStrokes(k);
}

void DrawTreugolnikUsil() {
    // The base lies on x = 0 and the tip at (12, 0), so the triangle meets the left and right hot
    // points that DrawUstroistvo places for a narrow box.
    static constexpr Stroke k[] = {seg(0, 6, 0, -6), seg(0, -6, 12, 0), seg(12, 0, 0, 6)};
    DrawStrokes(k);
}

void DrawUpravlenieUsil(double y) {
    // The lines start at x = 8 and run to 16, which is past the right edge of the 12 mm box.
    LineSeg(8, y, 16, y, kLineMain);
    // The second line, 1.5 lower, is dashed by hand: three strokes of 2 with gaps of 1, ending at
    // the same x = 16 as the solid line.
    const double z = y - 1.5;
    LineSeg(8, z, 10, z, kLineMain);
    LineSeg(11, z, 13, z, kLineMain);
    LineSeg(14, z, 16, z, kLineMain);
}

void DrawKorrekciyaUstr(bool both) {
    static constexpr Stroke kFirst[] = {seg(1, -4, 2.5, -4), seg(2.5, -4, 4.5, 4),
                                        seg(4.5, 4, 6, 4)};
    static constexpr Stroke kSecond[] = {seg(8, -4, 9.5, -4), seg(9.5, -4, 9.5, 4),
                                         seg(9.5, 4, 11, 4)};
    // The second step is always drawn. The first takes up x 1 to 6, which signs 42 and 43 need for
    // their arc.
    if (both) DrawStrokes(kFirst);
    DrawStrokes(kSecond);
}

void DrawStrelkaVverh() {
    // The tip is at y = 2, which leaves room below the upper flat of the first correction step at
    // y = 4.
    static constexpr Stroke k[] = {seg(6, 2, 6, -4), seg(6, 2, 7.5, 0), seg(6, 2, 4.5, 0)};
    DrawStrokes(k);
}

void DrawGolovkaZapisi() {
    static constexpr Stroke k[] = {seg(2, 0, 4, 2), seg(4, 2, 10, 2), seg(10, 2, 10, -2),
                                   seg(10, -2, 4, -2), seg(4, -2, 2, 0)};
    DrawStrokes(k);
}

void DrawOgranichitel() {
    // The figure is symmetric about (6, 0), and the slanted segment is tangent to both arcs: at
    // 31.367 degrees the arc about (3, 3) is at (3.854, 3.521), where the segment starts. Angles
    // and end points have to be changed together.
    static constexpr Stroke k[] = {
        arcByAngle(3, 3, 1, 31.367, 180, 1), arcByAngle(9, -3, 1, 0, 211.367, -1),
        seg(3.854, 3.521, 8.146, -3.521), seg(2, 3, 2, 1.5), seg(10, -3, 10, -1.5)};
    DrawStrokes(k);
}

void DrawTextIndeks(double x, double y, const char* text, const char* index, bool small) {
    // Returning here skips EndObj on purpose, as no paragraph was opened.
    if (!openParagraph(x, y, small ? kSmallText : kLargeText)) return;
    // A null text counts as empty and gives the special sign as well, so the main part is never
    // blank.
    if (text && *text) {
        TextLine(kItemText, 0, nullptr, text);
    } else {
        // The sign's number is handed over by address, hence the local variable.
        const std::int32_t sign = kSignEmpty;
        TextLine(kItemSign, kSignKind, &sign, "");
    }
    // The index goes into the same paragraph, so it must be added after the main text and before
    // EndObj. Null and empty both mean no index.
    if (index && *index) TextLine(kItemLowerIndex, 0, nullptr, index);
    EndObj();
}

void DrawTextDeltaT(double x, double y) {
    if (!openParagraph(x, y, kSmallText)) return;
    const std::int32_t sign = kSignDelta;
    // The sign and the letter go out in one call, with "t" in the place where DrawTextIndeks
    // passes an empty text.
    TextLine(kItemSign, kSignKind, &sign, "t");
    EndObj();
}

void DrawUstroistvo(std::int32_t subtype, bool diagonal, bool wide) {
    // The width is set even for subtypes without a box, because the hot points below use it.
    const double w = wide ? kWide : kNarrow;
    if (!withoutBox(subtype)) {
        LineSeg(0, kBoxHalf, 0, -kBoxHalf, kLineMain);
        LineSeg(0, -kBoxHalf, w, -kBoxHalf, kLineMain);
        LineSeg(w, -kBoxHalf, w, kBoxHalf, kLineMain);
        LineSeg(w, kBoxHalf, 0, kBoxHalf, kLineMain);
        if (diagonal) DrawStrokes(kDiagonal);
        // Subtype 1 is left out because its own sign is already a large "G".
        if (subtype >= 2 && subtype <= 10) DrawStrokes(kGeneratorG);
        // Subtypes 34 to 41 get both steps, 42 and 43 only the second. The test stands apart from
        // the sign table, so renumbering the equaliser signs means changing these limits too.
        if (subtype >= 34 && subtype <= 43) DrawKorrekciyaUstr(subtype < 42);
    }
    // The points are the middles of the left, right, upper and lower edges, in that order. On the
    // wide box the last two move to x = 15, and on a triangle without a box the right one falls on
    // its tip at (12, 0).
    HP_AddHotPoint(0, 0, kHotNumbered, nullptr, 0, nullptr);
    HP_AddHotPoint(w, 0, kHotNumbered, nullptr, 0, nullptr);
    HP_AddHotPoint(w / 2, kBoxHalf, kHotNumbered, nullptr, 0, nullptr);
    HP_AddHotPoint(w / 2, -kBoxHalf, kHotNumbered, nullptr, 0, nullptr);
    // The range is tested on the signed value before the cast, so a negative subtype from a
    // wrapped sum cannot become a huge index. With 92 entries, 91 is the last that draws a sign.
    if (subtype >= 0 && subtype < kUstroistvoSubtypes)
        DrawStrokes(kSigns[static_cast<std::size_t>(subtype)]);
}

}  // namespace orvw2

// Explicit instantiation generates the template's members for this table here, although nothing in
// the code above calls them. It has to come after kRows is defined.
template struct orvw2::CreatorFamily<orvw2::kRows>;
