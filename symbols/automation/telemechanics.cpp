// Catalogue 44, telemechanics. The devices and the qualifying symbols are stroke lists; the
// shared box and summation signs are lists of their own drawn by call strokes, and the texts of
// the qualifying symbols (the number of controlled objects, the function letter) follow each
// subtype's text rule.
#include "automation/telemechanics.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "common/chooser_rows.h"
#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_exports.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"
#include "records.h"

namespace orvw2 {
namespace {

using namespace orvw;  // the flags bits

// ---- the shared parts

constexpr Stroke kKvadrat[] = {seg(0, -6, 0, 6),
                               seg(0, 6, 12, 6),
                               seg(12, 6, 12, -6),
                               seg(12, -6, 0, -6),
                               hotPoint(6, 6, kHotNumbered),
                               hotPoint(12, 0, kHotNumbered),
                               hotPoint(6, -6, kHotNumbered)};

// The summation sign about the origin; DrawSummaTelemeh moves it to x0.
constexpr std::array<std::array<double, 4>, 4> kSumma = {
    {{1.5, 2, -2, 2}, {-2, 2, 0, 0}, {0, 0, -2, -2}, {-2, -2, 1.5, -2}}};
// The same four-stroke shape as kSumma, scaled down. It is a plain stroke list because it is drawn
// only about the origin and needs no offset.
constexpr Stroke kSummaMal[] = {seg(1.25, 1.5, -1.25, 1.5), seg(-1.25, 1.5, 0, 0),
                                seg(0, 0, -1.25, -1.5), seg(-1.25, -1.5, 1.25, -1.5)};

// Adapters with the signature callStroke expects: they let a constexpr stroke list include a
// shared part by calling the function that draws it.
void drawKvadrat(const Stroke&, const DrawContext&) {
    DrawKvadratTelemeh();
}
// The centre travels in the stroke's first value: callStroke(drawSumma, 6) puts the sign about x =
// 6, where it spans x from 4 to 7.5.
void drawSumma(const Stroke& s, const DrawContext&) {
    DrawSummaTelemeh(s.v[0]);
}
void drawSummaMal(const Stroke&, const DrawContext&) {
    DrawSummaMalTelemeh();
}
void drawJunction(const Stroke& s, const DrawContext&) {
    UzelOrv(s.v[0], s.v[1]);
}

// Brings the outline and its three hot points together, so a list holding kBox must not add those
// points again. Where it stands in a list decides when they are issued relative to the other
// strokes.
constexpr Stroke kBox = callStroke(drawKvadrat);
constexpr Stroke kUzel = callStroke(drawJunction);

// ---- the devices

constexpr Stroke kFirstPin[] = {hotPoint(0, 0, kHotNumbered)};
// clang-format off
constexpr Stroke kT0[] = {
    seg(0, -8, 0, 8), seg(0, 8, 16, 8), seg(16, 8, 16, -8), seg(16, -8, 0, -8), seg(0, 4, 16, 4),
    hotPoint(8, 8, kHotNumbered), hotPoint(16, 0, kHotNumbered), hotPoint(8, -8, kHotNumbered),
};
// kT0 stretched from 16 to 30 wide: the upper and lower hot points move to the new middle, x = 15,
// and the right one to x = 30. The left pin is absent here because DrawTelemeh draws kFirstPin
// before any device.
constexpr Stroke kT1[] = {
    seg(0, -8, 0, 8), seg(0, 8, 30, 8), seg(30, 8, 30, -8), seg(30, -8, 0, -8), seg(0, 4, 30, 4),
    hotPoint(15, 8, kHotNumbered), hotPoint(30, 0, kHotNumbered), hotPoint(15, -8, kHotNumbered),
};
constexpr Stroke kT2[] = {kBox};
constexpr Stroke kT3[] = {callStroke(drawSumma, 6), kBox};
constexpr Stroke kT4[] = {textLine(2, -4.5, 0, 6, 1.0, "xM", 0x180), kBox};
// A triangle replaces the box, so the outline and the one output point at its apex (12, 0) are
// listed here. The sign stands at 3.5 to stay inside the slanting sides: its right end is at x =
// 5, where the triangle still reaches 3.5 up and down and the sign needs only 2.
constexpr Stroke kT5[] = {
    callStroke(drawSumma, 3.5),
    seg(0, -6, 0, 6), seg(0, 6, 12, 0), seg(12, 0, 0, -6),
    hotPoint(12, 0, kHotNumbered),
};
constexpr Stroke kT6[] = {
    kBox,
    seg(0, -6, 12, 6), seg(7, -6, 5, -4), seg(7, -6, 5, -8),
    textLine(2, 0, 0, 4, 1.0, "X", 0x180), textLine(8, -4, 0, 4, 1.0, "Y", 0x180),
};
// clang-format on
constexpr std::array<Strokes, kTelemehSubtypes> kDevices = {{kT0, kT1, kT2, kT3, kT4, kT5, kT6}};

// ---- the qualifying symbols

// What a subtype writes: nothing, the number when it reads as a non-zero integer, or the
// letter as it stands.
enum class TextRule : std::uint8_t { None, Number, Letter };

// The defaults let a row give only its picture, as {kF0} does, and write no text. Only x is a
// centre: TextCentrTelemeh shifts the text sideways by half its width and passes y on unchanged.
struct Qualifying {
    Strokes picture;
    TextRule rule = TextRule::None;
    double x = 0, y = 0, height = 0;  // where the text is centred, and its height
};

// The alternating-current wave about (0, dy).
constexpr std::array<Stroke, 3> wave(double dy) {
    // Two unit arcs joined by a short straight piece. The first arc's end at 28.0725 degrees is
    // (-1 + 0.8824, -0.25 + 0.4706) = (-0.1176, 0.2206), exactly where the segment starts; the
    // second arc meets its other end in the same way. Changing a radius, centre or angle means
    // recomputing the segment, while dy moves all three pieces together.
    return {arcByAngle(-1, -0.25 + dy, 1, 28.0725, 165.522, 1),
            arcByAngle(1, 0.25 + dy, 1, 345.522, 208.072, -1),
            seg(-0.1176, 0.2206 + dy, 0.1176, -0.2206 + dy)};
}

// Other lists copy these sides by index, 0 to 3, so a side added or reordered here must be
// followed up in each of them.
constexpr Stroke kSquare6[] = {seg(-3, -3, -3, 3), seg(-3, 3, 3, 3), seg(3, 3, 3, -3),
                               seg(3, -3, -3, -3)};
constexpr Stroke kCircle3[] = {circle(0, 0, 3)};
// Further reference points, copied into the pictures below as element [0]. DrawFunkcTelemeh issues
// kOrigin after the picture, so these come before the origin's point.
constexpr Stroke kPoint8[] = {hotPoint(8, 0, kHotReference)};
constexpr Stroke kPoint6[] = {hotPoint(6, 0, kHotReference)};
constexpr Stroke kPoint4[] = {hotPoint(4, 0, kHotReference)};
constexpr Stroke kOrigin[] = {hotPoint(0, 0, kHotReference)};

// The inner marks of the telemetering symbols.
constexpr Stroke kAcross[] = {seg(-3, 0, 3, 0)};
constexpr Stroke kDown[] = {seg(0, -3, 0, 3)};
// The lines run to 3 on both sides of the centre, which is the circle's radius as well as half the
// square's side, so the same marks fit both outlines.
constexpr Stroke kBoth[] = {seg(-3, 0, 3, 0), seg(0, -3, 0, 3)};
constexpr Stroke kSmallSum[] = {callStroke(drawSummaMal)};

// clang-format off
constexpr Stroke kF0[] = {seg(0, 0, -2, 2), seg(0, 0, -2, -2)};
// The arrowhead's tip is at x = 8 and points right; in kF3 the tip is at x = 6 and points left. In
// both the extra reference point sits on the tip, so the two must move together.
constexpr Stroke kF1[] = {kUzel, seg(8, 0, 6, 2), seg(8, 0, 6, -2), kPoint8[0]};
constexpr Stroke kF2[] = {seg(0, 0, 2, 2), seg(0, 0, 2, -2)};
constexpr Stroke kF3[] = {kUzel, seg(6, 0, 8, 2), seg(6, 0, 8, -2), kPoint6[0]};
constexpr Stroke kF4[] = {seg(-2, 2, 2, -2), seg(-2, -2, 2, 2)};
constexpr Stroke kF5[] = {seg(0, 0, 2, 2), seg(0, 0, 2, -2), seg(8, 0, 6, 2), seg(8, 0, 6, -2),
                          kPoint8[0]};
constexpr Stroke kF6[] = {seg(0, 0, 2, 2), seg(2, 2, 4, 0), seg(4, 0, 2, -2), seg(2, -2, 0, 0),
                          kPoint4[0]};
constexpr Stroke kF7[] = {seg(0, 0, 0, 6), seg(-1.5, 1.5, 4.5, 1.5), seg(-1.5, 3, 4.5, 3),
                          seg(-1.5, 4.5, 4.5, 4.5)};
// An arrow with its tip at the origin and its shaft at 45 degrees; the two barbs lie at 60 and 30
// degrees, 15 to each side of the shaft.
constexpr Stroke kF8[] = {seg(0, 0, 4, 4), seg(0, 0, 1.553, 2.69), seg(0, 0, 2.69, 1.553)};
constexpr Stroke kF9[] = {textLine(0, 0, 0, 6, 1.0, "xM", 0x180)};
constexpr Stroke kF10[] = {textLine(0, 0, 0, 6, 1.0, "#", 0x180)};
constexpr Stroke kF11[] = {seg(-2, 0, -2, 4), seg(2, 0, 2, 4), arcByAngle(0, 4, 2, 0, 180, 1)};
constexpr Stroke kF12[] = {kSquare6[0], kSquare6[1], kSquare6[2], kSquare6[3], circle(0, 0, 3)};
constexpr std::array<Stroke, 3> kWave = wave(0);
constexpr std::array<Stroke, 3> kWaveLow = wave(-0.5);
constexpr std::array<Stroke, 3> kWaveHigh = wave(0.5);
// Two waves one unit apart, at -0.5 and 0.5. Their strokes are copied one by one because a picture
// is a flat list of strokes.
constexpr Stroke kF14[] = {kWaveLow[0], kWaveLow[1], kWaveLow[2],
                           kWaveHigh[0], kWaveHigh[1], kWaveHigh[2]};
constexpr Stroke kF15[] = {seg(-1.25, -1.25, 1.25, 1.25), seg(0.3534, 0.7324, 1.25, 1.25),
                           seg(0.7324, 0.3534, 1.25, 1.25),
                           kWaveLow[0], kWaveLow[1], kWaveLow[2],
                           kWaveHigh[0], kWaveHigh[1], kWaveHigh[2]};
constexpr Stroke kF16[] = {seg(-2.5, 0, -1, 0), seg(-1, 0, -1, 2), seg(-1, 2, 1, 2),
                           seg(1, 2, 1, 0), seg(1, 0, 2.5, 0)};

constexpr Stroke kCircleNothing[] = {circle(0, 0, 3)};
constexpr Stroke kCircleAcross[] = {circle(0, 0, 3), kAcross[0]};
constexpr Stroke kCircleDown[] = {circle(0, 0, 3), kDown[0]};
constexpr Stroke kCircleBoth[] = {circle(0, 0, 3), kBoth[0], kBoth[1]};
constexpr Stroke kCircleSum[] = {circle(0, 0, 3), kSmallSum[0]};
constexpr Stroke kSquareAcross[] = {kSquare6[0], kSquare6[1], kSquare6[2], kSquare6[3], kAcross[0]};
constexpr Stroke kSquareDown[] = {kSquare6[0], kSquare6[1], kSquare6[2], kSquare6[3], kDown[0]};
constexpr Stroke kSquareBoth[] = {kSquare6[0], kSquare6[1], kSquare6[2], kSquare6[3], kBoth[0],
                                  kBoth[1]};
constexpr Stroke kSquareSum[] = {kSquare6[0], kSquare6[1], kSquare6[2], kSquare6[3], kSmallSum[0]};

// A macro so that the same strokes can open several initialiser lists. It ends without a comma;
// the user adds one when more strokes follow.
#define ORVW_RECEIVING_BOX                                                             \
    seg(4, -2, -4, -2), seg(-4, -2, -4, 2), seg(-4, 2, 4, 2), seg(4, 2, 4, -2),         \
        seg(0, -2, 0, -4), seg(0, 2, 0, 4)
constexpr Stroke kReceiving[] = {ORVW_RECEIVING_BOX};
constexpr Stroke kReceivingLamp[] = {ORVW_RECEIVING_BOX, circle(2.5, 3.5, 0.75)};
// Both ends carry a head. At the lower end the barbs start from the tip and at the upper end they
// finish on it; each barb is turned 15 degrees from the shaft.
constexpr Stroke kReceivingArrows[] = {
    ORVW_RECEIVING_BOX,
    seg(-4.6852, -3.7482, 4.6852, 3.7482),
    seg(-4.6852, -3.7482, -3.765, -2.4973), seg(-4.6852, -3.7482, -3.2628, -3.125),
    seg(3.2628, 3.125, 4.6852, 3.7482),     seg(3.765, 2.4973, 4.6852, 3.7482),
};
#undef ORVW_RECEIVING_BOX
// 2.1213 is 3 / sqrt(2), which makes the diagonals end on the circle of radius 3.
constexpr Stroke kCrossedCircle[] = {circle(0, 0, 3), seg(-2.1213, 2.1213, 2.1213, -2.1213),
                                     seg(2.1213, 2.1213, -2.1213, -2.1213)};

// The lever rises at 30 degrees: over a run of 5 it climbs 5 * tan 30 = 2.8868.
#define ORVW_TRANSMITTING_CONTACT seg(-5, 0, -2.5, 0), seg(5, 0, 2.5, 0), seg(-2.5, 0, 2.5, 2.8868)
constexpr Stroke kTransmitting[] = {ORVW_TRANSMITTING_CONTACT};
constexpr Stroke kTransmittingLamp[] = {ORVW_TRANSMITTING_CONTACT, circle(3.5, 2, 0.75),
                                        seg(5, 0, 3, 0.5359), seg(5, 0, 3, -0.5359)};
constexpr Stroke kTransmittingArrows[] = {
    ORVW_TRANSMITTING_CONTACT,
    seg(1.6287, -2.1213, 5.8713, 2.1213),
    seg(1.6287, -2.1213, 2.4051, -0.7765), seg(1.6287, -2.1213, 2.9735, -1.3449),
    seg(4.5265, 1.3449, 5.8713, 2.1213),   seg(5.0949, 0.7765, 5.8713, 2.1213),
};
constexpr Stroke kTransmittingCross[] = {ORVW_TRANSMITTING_CONTACT, seg(3, 2.25, 4.5, 0.75),
                                         seg(3, 0.75, 4.5, 2.25)};
constexpr Stroke kTransmittingTee[] = {ORVW_TRANSMITTING_CONTACT, seg(3, 2.25, 3, 0.75),
                                       seg(3, 1.5, 5, 1.5)};
#undef ORVW_TRANSMITTING_CONTACT
// The contact macro does not fit here because circles of radius 0.75 stand at both contacts. The
// leads stop at 2.5 + 0.75 = 3.25, and the lever, still at 30 degrees, starts on the left circle's
// edge: -2.5 + 0.75 * cos 30 = -1.8505, 0.75 * sin 30 = 0.375. The three-sided bracket has both
// feet on the lever, so it must be recomputed if the lever turns.
constexpr Stroke kTransmittingAutomatic[] = {
    seg(-5, 0, -3.25, 0), seg(5, 0, 3.25, 0), seg(-1.8505, 0.375, 2.5, 2.8868),
    seg(-0.3248, 1.2559, -0.8248, 2.1219), seg(-0.8248, 2.1219, 0.4743, 2.8719),
    seg(0.4743, 2.8719, 0.9743, 2.0059),
    circle(-2.5, 0, 0.75), circle(2.5, 0, 0.75),
};

constexpr TextRule kNum = TextRule::Number;
// The position in this table is the subtype, and the offsets in kRows count on it: inserting or
// moving an entry shifts the symbols of every later row. Letters are written at y = -1.75, inside
// the outline, while the counts of 19 to 28 stand at 3.5, just above an outline that ends at 3.
constexpr std::array<Qualifying, kFunkcTelemehSubtypes> kQualifying = {{
    {kF0}, {kF1}, {kF2}, {kF3}, {kF4}, {kF5}, {kF6},                 // 0-6   4406
    {kF7}, {kF8}, {kF9}, {kF10}, {kF11}, {kF12},                     // 7-12  4411
    {kWave}, {kF14}, {kF15}, {kF16},                                 // 13-16 4414
    {kCircle3, TextRule::Letter, 0, -1.75, 3},                       // 17    4412
    {kSquare6, TextRule::Letter, 0, -1.75, 3},                       // 18    4413
    {kCircleNothing, kNum, 0, 3.5, 2.5}, {kCircleAcross, kNum, 0, 3.5, 2.5},   // 19-23 4409
    {kCircleDown, kNum, 0, 3.5, 2.5},    {kCircleBoth, kNum, 0, 3.5, 2.5},
    {kCircleSum, kNum, 0, 3.5, 2.5},
    {kSquare6, kNum, 0, 3.5, 2.5},       {kSquareAcross, kNum, 0, 3.5, 2.5},   // 24-28 4410
    {kSquareDown, kNum, 0, 3.5, 2.5},    {kSquareBoth, kNum, 0, 3.5, 2.5},
    {kSquareSum, kNum, 0, 3.5, 2.5},
    {kReceiving, kNum, -3.5, 2.5, 2.5},  {kReceivingLamp, kNum, -3.5, 2.5, 2.5},  // 29-32 4408
    {kReceivingArrows, kNum, -3.5, 2.5, 2.5}, {kCrossedCircle, kNum, 0, 3.5, 2.5},
    {kTransmitting, kNum, -4.5, 0.75, 2.5},      {kTransmittingLamp, kNum, -4.5, 0.75, 2.5},
    {kTransmittingArrows, kNum, -4.5, 0.75, 2.5}, {kTransmittingCross, kNum, -4.5, 0.75, 2.5},
    {kTransmittingTee, kNum, -4.5, 0.75, 2.5},                       // 33-37 4407
    {kTransmittingAutomatic, kNum, -5, 0.75, 2.5},                   // 38    4407
}};
// clang-format on

// True when `text` reads as a decimal integer other than zero (the count of controlled
// objects; zero or nothing means the count is not shown).
bool isNonZeroNumber(const char* text) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it after a success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be consumed: "12" and "-3" pass, while "0", "000", "12a", "12 " and a
    // value too large for long do not. Leading blanks are accepted because strtol skips them.
    return end != text && *end == '\0' && errno == 0 && value != 0;
}

// ---- the creators

void drawDeviceRow(std::int32_t, std::uint32_t subtype, const char*) {
    DrawTelemeh(subtype);
}
void drawQualifyingRow(std::int32_t, std::uint32_t subtype, const char* text) {
    DrawFunkcTelemeh(subtype, text);
}

constexpr std::uint32_t kDeviceFlags =
    kFlagNoJunction | kFlagNoTerminals | kFlagNoRotate | kFlagNoMirror | kFlagNoAngle;
// Unlike the devices, these symbols do not carry kFlagNoRotate.
constexpr std::uint32_t kQualifyingFlags = kFlagNoAddParams | kFlagNoJunction | kFlagNoTerminals |
                                           kFlagInMacro | kFlagNoMirror | kFlagNoAngle |
                                           kFlagNoListData | kFlagJoin | kFlagRedoWithDialog;

// A row with no dialog: the subtype is fixed in call.variant, so 4402 always draws subtype 3.
constexpr CreatorRow plain(std::int32_t id, std::uint32_t subtype) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = kDeviceFlags,
            .draw = drawDeviceRow,
            .call = {.variant = static_cast<std::int32_t>(subtype)}};
}

// The number of controlled objects: at most 3 digits, 0 to 999, "0" (not shown) at first.
constexpr EditSpec kCount = {.len = 3, .valid = 1, .min = 0, .max = 999, .extra = 1, .text = "0"};

// The first radio button is on at the start, which selects the first subtype of the row's run.
// `radios` must equal the length of that run in kQualifying.
constexpr DialogSpec countDialog(std::int32_t radios) {
    DialogSpec d{.nRadio = radios, .nEdit = 1};
    d.radio[0] = 1;
    d.edits[0] = kCount;
    return d;
}
// Six buttons for subtypes 33 to 38; the four of kReceivingDialog cover 29 to 32. The five of
// kTelemeteringDialog serve two rows, 19 to 23 for 4409 and 24 to 28 for 4410.
constexpr DialogSpec kTransmittingDialog = countDialog(6);
constexpr DialogSpec kReceivingDialog = countDialog(4);
constexpr DialogSpec kTelemeteringDialog = countDialog(5);
// The function letter: one character with its value history, "I" at first.
constexpr DialogSpec kLetterDialog = {.nEdit = 1,
                                      .edits = {{EditSpec{.len = 1, .extra = 2, .text = "I"}}}};

// A parameter row: the radio button that is on plus `offset` is the subtype drawn.
constexpr CreatorRow parameter(std::int32_t id, std::int32_t dialogId, const DialogSpec& dialog,
                               std::int32_t offset, bool byRadio) {
    // With byRadio the offset is the subtype of the first button: in 4407 the third button,
    // counted from 0 as 2, gives 33 + 2 = 35. Without it the offset is itself the subtype, as in
    // the letter rows. The row keeps the address of `dialog`, so the argument must be a static
    // object such as the specs above, not a temporary.
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = kQualifyingFlags,
            .dialogId = dialogId,
            .recordSize = static_cast<std::uint32_t>(TransferSize(dialog)),
            .dialog = &dialog,
            .draw = drawQualifyingRow,
            .call = {.variant = offset, .variantFromRecord = byRadio}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    {.id = 4401,  // telemechanics device: chooser button 1 draws subtype 0
     .form = CreatorForm::Chooser,
     .flags = kDeviceFlags | kFlagRedoWithDialog,
     .dialogId = kDlgTelemehDevice,
     .buttons = 3,
     .recordSize = 4,
     .draw = drawDeviceRow,
     .call = {.variant = -1, .variantFromRecord = true},
     .slide = {.variant = 0},
     .hasSlide = true},
    plain(4402, 3),                                                   // summing unit
    plain(4403, 4),                                                   // scaling unit
    plain(4404, 5),                                                   // summing amplifier
    plain(4405, 6),                                                   // primary converter
    {.id = 4406,  // operation directions: button 1 draws subtype 0
     .form = CreatorForm::Chooser,
     .flags = kQualifyingFlags,
     .dialogId = kDlgTelemehOperation,
     .buttons = 7,
     .recordSize = 4,
     .draw = drawQualifyingRow,
     .call = {.variant = -1, .variantFromRecord = true},
     .slide = {.variant = 0},
     .hasSlide = true},
    parameter(4407, kDlgTelemehTransmitting, kTransmittingDialog, 33, true),
    parameter(4408, kDlgTelemehReceiving, kReceivingDialog, 29, true),
    parameter(4409, kDlgTelemehIndication, kTelemeteringDialog, 19, true),
    parameter(4410, kDlgTelemehRecording, kTelemeteringDialog, 24, true),
    variantChooser(4411, kDlgTelemehOther, 6, drawQualifyingRow, 6, kQualifyingFlags),
    parameter(4412, kDlgTelemehIndicationLetter, kLetterDialog, 17, false),
    parameter(4413, kDlgTelemehRecordingLetter, kLetterDialog, 18, false),
    variantChooser(4414, kDlgTelemehAdditional, 4, drawQualifyingRow, 12, kQualifyingFlags),
};
// clang-format on

}  // namespace

void DrawKvadratTelemeh() {
    DrawStrokes(kKvadrat);
}

// kSumma holds bare coordinates instead of strokes so that x0 can be added to both ends of each
// line.
void DrawSummaTelemeh(double x0) {
    for (const auto& s : kSumma) LineSeg(s[0] + x0, s[1], s[2] + x0, s[3], kLineMain);
}

void DrawSummaMalTelemeh() {
    DrawStrokes(kSummaMal);
}

// The width is measured in a style of the same height and the same 1.0 factor that the text is
// then drawn with; if they differed, the text would sit off centre. A text 4 wide centred on x =
// -3.5 starts at -5.5.
void TextCentrTelemeh(double x, double y, double height, const char* text) {
    const std::int32_t style = CreateTextStyleObozn(height, 1.0);
    if (style == 0) return;
    const double width = GetTextLength(text, static_cast<std::uint32_t>(style));
    DrawTextLine(x - width / 2, y, 0, height, 1.0, text, 0);
}

void DrawTelemeh(std::uint32_t subtype) {
    DrawStrokes(kFirstPin);
    // The subtype is unsigned, so this one comparison also turns away a negative value that
    // wrapped round.
    if (subtype < kTelemehSubtypes) DrawStrokes(kDevices[subtype]);
}

// `text` may be null for any subtype: the letter rule tests it here, the number rule inside
// isNonZeroNumber, and a subtype without text does not look at it. The picture is drawn even when
// the text is left out.
void DrawFunkcTelemeh(std::uint32_t subtype, const char* text) {
    if (subtype < kFunkcTelemehSubtypes) {
        const Qualifying& q = kQualifying[subtype];
        DrawStrokes(q.picture);
        const bool write = q.rule == TextRule::Letter
                               ? text != nullptr && *text != '\0'
                               : q.rule == TextRule::Number && isNonZeroNumber(text);
        if (write) TextCentrTelemeh(q.x, q.y, q.height, text);
    }
    // Outside the range check, so that even an unknown subtype leaves the symbol its reference
    // point.
    DrawStrokes(kOrigin);
}

}  // namespace orvw2

// kRows has internal linkage, so this instantiation has to stay in the same source file as the
// table.
template struct orvw2::CreatorFamily<orvw2::kRows>;
