// Catalogue 25, resistors. Every element is one subtype of DrawRezistor; the subtypes are data:
// each one a list of pieces drawn in order whatever the variant, then the pieces of its variant
// (or those for any variant the table does not list). A piece is a list of strokes, texts and
// hot points in drawing order; the hot points' order gives their running numbers. One routine
// draws a piece.
#include "components/resistors.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "orvw_placement.h"

namespace orvw2 {
namespace {

// Every text of the family: height 3.5 mm, width factor 1.0, no line flags.
constexpr double kTextHeight = 3.5;
constexpr double kTextWidth = 1.0;

// The parts with rules of their own, as call strokes.
void drawSignText(const Stroke& s, const DrawContext&) {
    DrawTextSoZnakom(s.v[0], s.v[1], s.text);
}
void drawRecordText(const Stroke& s, const DrawContext& c) {
    orvw::DrawTextLine(s.v[0], s.v[1], 0, kTextHeight, kTextWidth, c.text, 0);
}
void drawBody(const Stroke&, const DrawContext&) {
    DrawRezistorKorpus();
}
void drawSlider(const Stroke&, const DrawContext&) {
    DrawRezistorPolzunok(0);
}
// Every variant other than 0 converts to a value other than 0: the variable resistor's taps.
void drawSliderTapped(const Stroke&, const DrawContext& c) {
    DrawRezistorPolzunok(static_cast<std::int32_t>(c.variant));
}

constexpr Stroke text(double x, double y, const char* t) {
    return textLine(x, y, 0, kTextHeight, kTextWidth, t, 0);
}
constexpr Stroke signText(double x, double y, const char* t) {
    return callStroke(drawSignText, x, y, t);
}
constexpr Stroke recordText(double x, double y) {
    return callStroke(drawRecordText, x, y);
}
constexpr Stroke hot(double x, double y, std::int32_t type = kHotPin) {
    return hotPoint(x, y, type);
}
constexpr Stroke kBody = callStroke(drawBody);
constexpr Stroke kSlider = callStroke(drawSlider);
constexpr Stroke kSliderTapped = callStroke(drawSliderTapped);

using Piece = Strokes;
using Pieces = std::span<const Piece>;

// A subtype: the pieces drawn for every variant, then those of the variant (variant n is entry
// n of `byVariant`; a variant past its end draws `otherVariants`).
struct Subtype {
    Pieces always;
    std::span<const Pieces> byVariant;
    Pieces otherVariants;
};

// ---- the shared parts

constexpr Stroke kKorpus[] = {
    seg(20, 0, 15, 0), seg(15, -2, 15, 2), seg(15, 2, 5, 2),
    seg(5, 2, 5, -2),  seg(5, -2, 15, -2), seg(5, 0, 0, 0),
};

constexpr Stroke kPolzunok[] = {seg(10, 2, 10, 7), seg(9.2, 5, 10, 2), seg(10, 2, 10.8, 5)};
constexpr Stroke kPolzunokTaps[] = {seg(7.5, -2, 7.5, -6), seg(12.5, -2, 12.5, -6)};

// Subtypes 0 to 9 stand on the body, its leads their first two pins.
constexpr Stroke kOnBody[] = {kBody, hot(0, 0), hot(20, 0)};

constexpr Pieces kNothing{};

// ---- 1, fixed resistor with its power rating: the variants are the buttons of kDlgPowerResistor

constexpr Stroke kPower005[] = {seg(7, 1, 9, -1), seg(13, -1, 11, 1), seg(9, 1, 11, -1)};
constexpr Stroke kPower0125[] = {seg(8, 1, 10, -1), seg(12, -1, 10, 1)};
constexpr Stroke kPower025[] = {seg(9, 1, 11, -1)};
constexpr Stroke kPower05[] = {seg(7.5, 0, 12.5, 0)};
constexpr Stroke kPower1[] = {seg(10, -1, 10, 1)};
constexpr Stroke kPower2[] = {seg(9, -1, 9, 1), seg(11, 1, 11, -1)};
constexpr Stroke kPower5[] = {seg(9, 1, 10, -1), seg(10, -1, 11, 1)};

constexpr Piece kPower005Pieces[] = {kPower005};
constexpr Piece kPower0125Pieces[] = {kPower0125};
constexpr Piece kPower025Pieces[] = {kPower025};
constexpr Piece kPower05Pieces[] = {kPower05};
constexpr Piece kPower1Pieces[] = {kPower1};
constexpr Piece kPower2Pieces[] = {kPower2};
constexpr Piece kPower5Pieces[] = {kPower5};
// clang-format off
constexpr Pieces kPowerVariants[] = {kNothing,       kPower005Pieces, kPower0125Pieces,
                                     kPower025Pieces, kPower05Pieces,  kPower1Pieces,
                                     kPower2Pieces,   kPower5Pieces};
// clang-format on

// ---- 2, trimmer

constexpr Stroke kTrimmer[] = {seg(10, 2, 10, 6), seg(10, 4, 20, 4), hot(20, 4)};

// ---- 3, variable: the slider, and with taps their ends as pins

constexpr Stroke kVariable[] = {kSliderTapped, hot(10, 7)};
constexpr Stroke kVariableTapPins[] = {hot(7.5, -6), hot(12.5, -6)};
constexpr Piece kVariableTapPieces[] = {kVariableTapPins};

// ---- 4, functional resistors: the slanted stroke, bent at its start from variant 2 on, and
// the mark of the variant

constexpr Stroke kSlanted[] = {seg(5, -5, 15, 5)};
constexpr Stroke kSlantedBend[] = {seg(1, -5, 5, -5)};
constexpr Stroke kCross[] = {seg(8.5, -3.5, 11.5, -6.5), seg(11.5, -3.5, 8.5, -6.5)};
constexpr Stroke kLetterP[] = {text(8, -7, "p")};
constexpr Stroke kLetterU[] = {text(8, -7, "U")};
constexpr Stroke kSignT[] = {signText(8, -7, "t")};
constexpr Stroke kSignMinusT[] = {signText(8, -7, "-t")};
// clang-format off
constexpr Stroke kHeater[] = {
    seg(11, -5.5, 11, -8), seg(15, -5.5, 15, -8),
    arcByPoint(13, -5.5, 2, 11, -5.5, 15, -5.5, -1)};
// clang-format on
constexpr Stroke kHeaterSignT[] = {signText(1, -10, "t")};
constexpr Stroke kHeaterSignMinusT[] = {signText(1, -10, "-t")};

constexpr Piece kFunctional0[] = {kCross};
constexpr Piece kFunctional1[] = {kLetterP};
constexpr Piece kFunctional2[] = {kSlantedBend, kLetterP};
constexpr Piece kFunctional3[] = {kSlantedBend, kLetterU};
constexpr Piece kFunctional4[] = {kSlantedBend, kSignT};
constexpr Piece kFunctional5[] = {kSlantedBend, kSignMinusT};
constexpr Piece kFunctional6[] = {kSlantedBend, kHeater, kHeaterSignT};
constexpr Piece kFunctional7[] = {kSlantedBend, kHeater, kHeaterSignMinusT};
constexpr Piece kFunctionalOther[] = {kSlantedBend};
// clang-format off
constexpr Pieces kFunctionalVariants[] = {kFunctional0, kFunctional1, kFunctional2,
                                          kFunctional3, kFunctional4, kFunctional5,
                                          kFunctional6, kFunctional7};
// clang-format on

// ---- 5, photoresistor: two light arrows, with a variant a middle tap as the third pin

// clang-format off
constexpr Stroke kLightArrows[] = {
    seg(4.26, 5.49, 6.94, 3.94), seg(6.94, 3.94, 2.69, 8.19), seg(6.94, 3.94, 5.38, 6.63),
    seg(6.37, 7.62, 9.06, 6.06), seg(9.06, 6.06, 4.81, 10.31), seg(9.06, 6.06, 7.51, 8.74),
};
// clang-format on
constexpr Stroke kPhotoTap[] = {seg(10, -5, 10, -2), hot(10, -5)};
constexpr Piece kPhotoTapPieces[] = {kPhotoTap};

// ---- 6, tapped fixed resistor: the variants are the buttons of kDlgTappedResistor

constexpr Stroke kTapSymmetric[] = {seg(10, 5, 10, 2), hot(10, 5)};
constexpr Stroke kTapAsymmetric[] = {seg(7.5, 5, 7.5, 2), hot(7.5, 5)};
constexpr Stroke kTapRight[] = {seg(12.5, 5, 12.5, 2), hot(12.5, 5)};
constexpr Piece kTapped1[] = {kTapSymmetric};
constexpr Piece kTapped2[] = {kTapAsymmetric};
constexpr Piece kTapped3[] = {kTapRight, kTapAsymmetric};
constexpr Pieces kTappedVariants[] = {kNothing, kTapped1, kTapped2, kTapped3};

// ---- 7, shunt: the potential leads are no pins

constexpr Stroke kShunt[] = {seg(5, 2, 5, 5), seg(15, 5, 15, 2)};

// ---- 8, heating element

constexpr Stroke kHeating[] = {seg(7.5, -2, 7.5, 2), seg(10, 2, 10, -2), seg(12.5, -2, 12.5, 2)};

// ---- 9, rheostat connection: the arrow, with variant 0 bent at its start and the text beside

constexpr Stroke kRheostat[] = {seg(13.31, 4.44, 16, 6), seg(16, 6, 14.45, 3.31),
                                seg(16, 6, 5, -5)};
constexpr Stroke kRheostatBendAndText[] = {seg(5, -5, 1, -5), recordText(8, -7)};
constexpr Piece kRheostatNonlinear[] = {kRheostatBendAndText};
constexpr Pieces kRheostatVariants[] = {kRheostatNonlinear};

// ---- 10 to 13: bodies of their own

// clang-format off
constexpr Stroke kFunctionalPotentiometer[] = {
    seg(15, 2, 15, 7),  seg(14.2, 5, 15, 2), seg(15, 2, 15.8, 5),  // slider
    seg(30, 0, 25, 0),                                              // right lead
    seg(25, 2, 5, 2),   seg(5, 2, 5, -2),    seg(5, -2, 25, -2),  seg(25, -2, 25, 2),  // body
    seg(5, 0, 0, 0),                                                // left lead
    hot(0, 0),          hot(30, 0),          hot(15, 7),
};
// clang-format on

// clang-format off
constexpr Stroke kRingPotentiometer[] = {
    circle(12.5, 0, 5), circle(12.5, 0, 9),
    seg(25, 0, 21.5, 0),
    seg(22.5, 10, 18.864, 6.364), seg(21.554, 7.917, 18.864, 6.364),
    seg(18.864, 6.364, 20.418, 9.054),
    seg(3.5, 0, 0, 0),
    hot(0, 0), hot(25, 0), hot(22.5, 10),
};
// clang-format on

// clang-format off
constexpr Stroke kOpenPosition[] = {
    kSlider,
    seg(15, -2, 15, 2), seg(15, 2, 5, 2), seg(5, 2, 5, -2), seg(5, -2, 15, -2),  // body
    seg(5, 0, 0, 0),                                                             // left lead
    seg(16.5, -2, 16.5, 2), seg(16.5, 2, 18.5, 2), seg(18.5, 2, 18.5, -2),
    seg(18.5, -2, 16.5, -2),                                                     // open position
    hot(0, 0), hot(10, 7),
};
// clang-format on

// clang-format off
constexpr Stroke kStepControl[] = {
    seg(-1.5, -1.5, -1.5, 0), seg(-1.5, 0, 1.5, 0), seg(1.5, 0, 1.5, 1.5),
    hot(0, 0, kHotReference),
};
// clang-format on

// ---- the subtypes

constexpr Piece kFixed[] = {kOnBody};
constexpr Piece kTrimmerAlways[] = {kOnBody, kTrimmer};
constexpr Piece kVariableAlways[] = {kOnBody, kVariable};
constexpr Piece kFunctionalAlways[] = {kOnBody, kSlanted};
constexpr Piece kPhotoAlways[] = {kOnBody, kLightArrows};
constexpr Piece kShuntAlways[] = {kOnBody, kShunt};
constexpr Piece kHeatingAlways[] = {kOnBody, kHeating};
constexpr Piece kRheostatAlways[] = {kOnBody, kRheostat};
constexpr Piece kFunctionalPotentiometerAlways[] = {kFunctionalPotentiometer};
constexpr Piece kRingPotentiometerAlways[] = {kRingPotentiometer};
constexpr Piece kOpenPositionAlways[] = {kOpenPosition};
constexpr Piece kStepControlAlways[] = {kStepControl};

// Variant 0 draws nothing more; every other variant draws the subtype's `otherVariants`.
constexpr Pieces kPlainAtZero[] = {kNothing};

// clang-format off
constexpr std::array<Subtype, kRezistorSubtypes> kSubtypes = {{
    {kFixed, {}, {}},                                    // 0 fixed
    {kFixed, kPowerVariants, {}},                        // 1 with its power rating
    {kTrimmerAlways, {}, {}},                            // 2 trimmer
    {kVariableAlways, kPlainAtZero, kVariableTapPieces},    // 3 variable, with taps
    {kFunctionalAlways, kFunctionalVariants, kFunctionalOther},  // 4 functional
    {kPhotoAlways, kPlainAtZero, kPhotoTapPieces},          // 5 photoresistor, differential
    {kFixed, kTappedVariants, {}},                       // 6 tapped
    {kShuntAlways, {}, {}},                              // 7 shunt
    {kHeatingAlways, {}, {}},                            // 8 heating element
    {kRheostatAlways, kRheostatVariants, {}},            // 9 rheostat connection
    {kFunctionalPotentiometerAlways, {}, {}},            // 10 functional potentiometer
    {kRingPotentiometerAlways, {}, {}},                  // 11 ring functional potentiometer
    {kOpenPositionAlways, {}, {}},                       // 12 with open position
    {kStepControlAlways, {}, {}},                        // 13 step-control mark
}};
// clang-format on

void drawPieces(Pieces pieces, const DrawContext& context) {
    for (Piece p : pieces) DrawStrokes(p, context);
}

// The host paragraph record: u16 text style @0, f64 x @2, y @10, angle @18, the rest zero.
constexpr std::size_t kParagraphSize = 50;
// The line flag of every line of a library paragraph, and the host's sign item after the text.
constexpr std::uint32_t kLineFlagLibrary = 0x1000;
constexpr std::uint32_t kSignItemFlags = 17;
constexpr std::int32_t kSignItemKind = 5;
constexpr std::int32_t kSignItemValue = 1;

// ---- the creators

constexpr DialogSpec kFunctionDialog = {
    .nEdit = 1,
    .edits = {{EditSpec{.len = 6, .extra = 2}}},
};

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::int32_t variant,
                           std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = DrawRezistor,
            .call = {.subtype = subtype, .variant = variant}};
}

// A chooser: the pressed button plus `offset` is the variant; the slide shows `slideVariant`.
constexpr CreatorRow chooser(std::int32_t id, std::int32_t dialogId, std::int32_t buttons,
                             std::int32_t subtype, std::int32_t offset, std::int32_t slideVariant,
                             std::uint32_t flags) {
    return {.id = id,
            .form = CreatorForm::Chooser,
            .flags = flags,
            .dialogId = dialogId,
            .buttons = buttons,
            .recordSize = 4,
            .draw = DrawRezistor,
            .call = {.subtype = subtype, .variant = offset, .variantFromRecord = true},
            .slide = {.subtype = subtype, .variant = slideVariant},
            .hasSlide = true};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(2501, 0, 0, 0x1),                              // fixed
    chooser(2502, kDlgPowerResistor, 7, 1, 0, 1, 0x3),   // fixed with its power rating
    chooser(2503, kDlgTappedResistor, 3, 6, 0, 1, 0x2),  // fixed with a tap
    plain(2504, 3, 0, 0x0),                              // variable
    plain(2505, 3, 1, 0x0),                              // variable with taps
    plain(2506, 2, 0, 0x0),                              // trimmer
    chooser(2507, kDlgThermoResistor, 4, 4, 3, 4, 0x2),  // thermistor: buttons 1-4, variants 4-7
    plain(2508, 4, 3, 0x0),                              // varistor
    plain(2509, 4, 0, 0x0),                              // magnetosensitive
    chooser(2510, kDlgTensoResistor, 2, 4, 0, 1, 0x2),   // strain gauge
    plain(2511, 4, 8, 0x0),                              // functional
    plain(2512, 9, 1, 0x0),                              // rheostat connection, linear
    {.id = 2513,  // rheostat connection, nonlinear, with its text
     .form = CreatorForm::Parameter,
     .flags = 0x2,
     .dialogId = kDlgRheostatNonlinear,
     .recordSize = 8,
     .dialog = &kFunctionDialog,
     .draw = DrawRezistor,
     .call = {.subtype = 9, .variant = 0}},
    plain(2514, 10, 0, 0x0),                             // functional potentiometer
    plain(2515, 11, 0, 0x0),                             // ring functional potentiometer
    plain(2516, 7, 0, 0x0),                              // shunt
    plain(2517, 5, 0, 0x0),                              // photoresistor
    plain(2518, 5, 1, 0x0),                              // differential photoresistor
    plain(2519, 8, 0, 0x0),                              // heating element
    plain(2520, 12, 0, 0x0),                             // with open position
    plain(2521, 13, 0, 0x11A054),                        // step control: no terminal, no turning
};
// clang-format on

}  // namespace

void DrawRezistorKorpus() {
    DrawStrokes(kKorpus);
}

void DrawRezistorPolzunok(std::int32_t taps) {
    DrawStrokes(kPolzunok);
    if (taps != 0) DrawStrokes(kPolzunokTaps);
}

void DrawTextSoZnakom(double x, double y, const char* text, double height) {
    const std::int32_t style = orvw::CreateTextStyleObozn(height, kTextWidth);
    if (style == 0) return;
    unsigned char record[kParagraphSize] = {};
    const auto styleWord = static_cast<std::uint16_t>(style);
    std::memcpy(record + 0, &styleWord, sizeof styleWord);
    std::memcpy(record + 2, &x, sizeof x);
    std::memcpy(record + 10, &y, sizeof y);
    Paragraph(record);
    TextLine(kLineFlagLibrary, 0, nullptr, text ? text : "");
    const std::int32_t one = kSignItemValue;
    TextLine(kSignItemFlags, kSignItemKind, &one, "");
    EndObj();
}

void DrawRezistor(std::int32_t subtype, std::uint32_t variant, const char* text) {
    if (subtype < 0 || subtype >= kRezistorSubtypes) return;
    const Subtype& s = kSubtypes[static_cast<std::size_t>(subtype)];
    const DrawContext context{variant, text ? text : ""};
    drawPieces(s.always, context);
    drawPieces(variant < s.byVariant.size() ? s.byVariant[variant] : s.otherVariants, context);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
