// Catalogue 24, measuring instruments. Every element is one subtype of DrawPribor, each a list
// of strokes in drawing order with its hot points; the letter designation is a part with a rule
// of its own (measured by the host and fitted into the indicating instrument's circle).
#include "components/instruments.h"

#include <array>
#include <cstdint>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "draw/designation_text.h"
#include "host/lapi2d5.h"
#include "orvw2_ids.h"
#include "records.h"

namespace orvw2 {
namespace {

// The designation: 4 mm high, width factor 1, on the line y = -2.
constexpr double kTextHeight = 4.0, kTextWidth = 1.0, kTextY = -2;
// The room for a designation inside the indicating instrument's circle, and where a narrowed
// one starts.
constexpr double kTextRoom = 6.0, kTextStart = 7.0, kTextCentre = 10.0;

// The length the host gives `text` in the designation style; false (nothing is to be drawn)
// for an empty text and when the host refuses the style.
bool measure(const char* text, double* length) {
    if (!text || !*text) return false;
    const std::int32_t style = orvw::CreateTextStyleObozn(kTextHeight, kTextWidth);
    if (style == 0) return false;
    *length = GetTextLength(text, static_cast<std::uint32_t>(style));
    return true;
}

void drawFitted(const Stroke&, const DrawContext& c) {
    double length = 0;
    if (!measure(c.text, &length)) return;
    const PriborTextFit fit = FitTextPribor(length);
    orvw::DrawTextLine(fit.x, kTextY, 0, kTextHeight, fit.widthFactor, c.text, 0);
}

void drawCentred(const Stroke&, const DrawContext& c) {
    double length = 0;
    if (!measure(c.text, &length)) return;
    orvw::DrawTextLine(kTextCentre - 0.5 * length, kTextY, 0, kTextHeight, kTextWidth, c.text, 0);
}

constexpr Stroke kFitted = callStroke(drawFitted);
constexpr Stroke kCentred = callStroke(drawCentred);

constexpr Stroke hot(double x, double y) {
    return hotPoint(x, y, kHotPin);
}

// clang-format off
constexpr Stroke kThermal[] = {
    seg(0, -10, 5, -10), seg(5, -10, 16, -5), seg(15, 0, 17, 0), seg(16, -1, 16, 1),
    junction(16, -5),    seg(16, -5, 5, 0),   seg(5, 0, 0, 0),
    hot(0, 0), hot(0, -10),
};
constexpr Stroke kIndicating[] = {
    seg(20, 0, 15, 0), circle(10, 0, 5), seg(5, 0, 0, 0), kFitted,
    hot(0, 0), hot(20, 0),
};
constexpr Stroke kRegistering[] = {
    seg(20, 0, 16, 0), seg(4, 6, 16, 6), seg(16, 6, 16, -6), seg(16, -6, 4, -6),
    seg(4, -6, 4, 6),  kCentred,         seg(4, 0, 0, 0),
    hot(0, 0), hot(20, 0),
};
constexpr Stroke kPulseCounter[] = {
    seg(0, -15, 0, -10),
    seg(-8, -10, 8, -10), seg(8, -10, 8, -4), seg(8, -4, -8, -4), seg(-8, -4, -8, -10),
    seg(-4, -10, -4, -4), circle(-6, -7, 1.25), seg(0, -4, 0, 0),
    hot(0, 0), hot(0, -15),
};
constexpr Stroke kIntegrating[] = {
    seg(4, 12, 16, 12),
    seg(20, 0, 16, 0), seg(4, 6, 16, 6), seg(16, 12, 16, -6), seg(16, -6, 4, -6),
    seg(4, -6, 4, 12), kCentred,         seg(4, 0, 0, 0),
    hot(0, 0), hot(20, 0),
};
constexpr Stroke kNonStandard[] = {
    seg(20, 0, 16, 0),
    seg(4, 6, 16, 6), seg(16, 6, 16, -6), seg(16, -6, 4, -6), seg(4, -6, 4, 6),
    seg(4, 0, 0, 0),  circle(10, 0, 5),
    hot(0, 0), hot(20, 0),
};
constexpr Stroke kOscillograph[] = {
    seg(6, -3, 10, 2), seg(10, 2, 12, -2), seg(12, -2, 14, 3),
    seg(20, 0, 16, 0),
    seg(4, 6, 16, 6), seg(16, 6, 16, -6), seg(16, -6, 4, -6), seg(4, -6, 4, 6),
    seg(4, 0, 0, 0),
    hot(0, 0), hot(20, 0),
};
constexpr Stroke kElectrometer[] = {
    seg(20, 0, 12, 0), circle(10, 0, 5),   seg(8, 0, 0, 0),
    seg(8, 3, 8, -3),  seg(12, 3, 12, -3), seg(10, 3, 10, -10), seg(10, -10, 5, -10),
    hot(0, 0), hot(20, 0), hot(5, -10),
};
constexpr Stroke kSecondaryClock[] = {
    seg(20, 0, 15, 0), circle(10, 0, 5), seg(5, 0, 0, 0),
    seg(10, 3.5, 10, 0), seg(10, 0, 13.5, 0),
    hot(0, 0), hot(20, 0),
};
constexpr Stroke kPrimaryClock[] = {
    circle(10, 0, 3.5), seg(10, 2.5, 10, 0), seg(10, 0, 12.5, 0),
    seg(20, 0, 15, 0),  circle(10, 0, 5),    seg(5, 0, 0, 0),
    hot(0, 0), hot(20, 0),
};

constexpr std::array<Strokes, kPriborSubtypes> kSubtypes = {
    kThermal,     kIndicating,   kRegistering,  kPulseCounter, kIntegrating,
    kNonStandard, kOscillograph, kElectrometer, kSecondaryClock, kPrimaryClock,
};
// clang-format on

// ---- the creators

void drawPribor(std::int32_t subtype, std::uint32_t, const char* text) {
    DrawPribor(static_cast<std::uint32_t>(subtype), text);
}

// The clock: button 1 the secondary clock (subtype 8), 2 the primary (9).
constexpr std::uint32_t kClockBeforeFirst = 7;
void drawClock(std::int32_t, std::uint32_t button, const char*) {
    DrawPribor(button + kClockBeforeFirst, "");
}

// The letter designation with its value history; the defaults are the slides' letters.
constexpr DialogSpec designation(std::int32_t length, const char* initial) {
    return {.nEdit = 1, .edits = {{EditSpec{.len = length, .extra = 2, .text = initial}}}};
}
constexpr DialogSpec kTwoLetters = designation(2, "V");
constexpr DialogSpec kThreeLetters = designation(3, "W");

constexpr CreatorRow lettered(std::int32_t id, std::int32_t dialogId, std::int32_t subtype,
                              const DialogSpec* dialog, std::uint32_t size) {
    return {.id = id,
            .form = CreatorForm::Parameter,
            .flags = orvw::kFlagRedoWithDialog,
            .dialogId = dialogId,
            .recordSize = size,
            .dialog = dialog,
            .draw = drawPribor,
            .call = {.subtype = subtype}};
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype, std::uint32_t flags = 0) {
    return {.id = id,
            .form = CreatorForm::NoRecord,
            .flags = flags,
            .draw = drawPribor,
            .call = {.subtype = subtype}};
}

// clang-format off
constexpr CreatorRow kRows[] = {
    lettered(2401, kDlgPriborPokaz, 1, &kTwoLetters, 4),    // indicating
    lettered(2402, kDlgPriborRegistr, 2, &kTwoLetters, 4),  // registering
    lettered(2403, kDlgPriborIntegr, 4, &kThreeLetters, 6), // integrating
    plain(2404, 5),                                         // non-standard
    plain(2405, 6),                                         // oscillograph
    plain(2406, 7),                                         // electrometer
    {.id = 2407,                                            // clock
     .form = CreatorForm::Chooser,
     .flags = orvw::kFlagRedoWithDialog,
     .dialogId = kDlgChasy,
     .buttons = 2,
     .recordSize = 4,
     .draw = drawClock,
     .call = {.variantFromRecord = true},
     .slide = {.variant = 1},
     .hasSlide = true},
    plain(2408, 3, orvw::kFlagDirDown),                     // pulse counter
    plain(2409, 0),                                         // thermal converter
};
// clang-format on

}  // namespace

PriborTextFit FitTextPribor(double length) {
    // Tested before it divides: a length the host could not measure is written as it is.
    if (!(length > 0)) return {kTextCentre, kTextWidth};
    const double k = kTextRoom / length;
    if (k >= 1) return {kTextCentre - 0.5 * length, kTextWidth};
    return {kTextStart, k};
}

void DrawPribor(std::uint32_t subtype, const char* text) {
    if (subtype >= kPriborSubtypes) return;
    DrawStrokes(kSubtypes[subtype], {0, text ? text : ""});
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
