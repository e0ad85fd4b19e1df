// Catalogue 19, power sources. Every element is one subtype of DrawIstochnikPitania, each a
// stroke list on the shared cell, light arrows or thermocouple; the thermo-battery writes its
// voltage with the unit beside it.
#include "components/power_sources.h"

#include <array>
#include <cstdint>
#include <string>

#include "common/creator_engine.h"
#include "common/stroke_list.h"
#include "draw/designation_text.h"
#include "orvw2_ids.h"
#include "support/orvw2_strings.h"

namespace orvw2 {
namespace {

// The unit after the voltage is loaded with room for this many characters.
constexpr std::size_t kUnitChars = 8;

void drawCellWithLead(const Stroke&, const DrawContext&) {
    DrawElementPitania(1);
}
void drawCellAlone(const Stroke&, const DrawContext&) {
    DrawElementPitania(0);
}
void drawArrows(const Stroke&, const DrawContext&) {
    DrawStrelkiSveta();
}
void drawThermocouple(const Stroke&, const DrawContext&) {
    DrawTermopara();
}
// The voltage and its unit, composed apart from the record: the record keeps the number as it
// was typed, so a redraw writes the unit once again and the stored value stays valid.
void drawVoltage(const Stroke& s, const DrawContext& c) {
    if (!c.text || !*c.text) return;
    std::string unit = orvw::orvw2String(kStrVoltageUnit);
    if (unit.size() > kUnitChars) unit.resize(kUnitChars);
    const std::string text = std::string(c.text) + unit;
    orvw::DrawTextLine(s.v[0], s.v[1], 0, 3.5, 1.0, text.c_str(), 0);
}

constexpr Stroke kCellWithLead = callStroke(drawCellWithLead);
constexpr Stroke kCellAlone = callStroke(drawCellAlone);
constexpr Stroke kArrowsCall = callStroke(drawArrows);
constexpr Stroke kThermocoupleCall = callStroke(drawThermocouple);

// clang-format off
constexpr Stroke kCellLead[] = {seg(10, 0, 6, 0)};
constexpr Stroke kCell[] = {seg(6, -4, 6, 4), seg(4, 2, 4, -2), seg(4, 0, 0, 0)};
constexpr Stroke kArrows[] = {
    seg(-2.31, 8.19, 1.94, 3.94), seg(-0.74, 5.49, 1.94, 3.94), seg(1.94, 3.94, 0.38, 6.63),
    seg(-0.19, 10.31, 4.06, 6.06), seg(2.51, 8.74, 4.06, 6.06), seg(4.06, 6.06, 1.37, 7.62),
};
constexpr Stroke kThermocouple[] = {
    seg(0, -10, 5, -10), seg(5, -10, 16, -5), junction(16, -5), seg(16, -5, 5, 0),
    seg(15, 0, 17, 0), seg(16, -1, 16, 1),                        // plus sign
    seg(5, 0, 0, 0),
};

constexpr Stroke kGalvanic[] = {kCellWithLead, hotPoint(0, 0), hotPoint(10, 0)};
constexpr Stroke kBattery[] = {
    seg(20, 0, 16, 0), seg(16, -4, 16, 4), seg(14, 2, 14, -2),
    seg(14, 0, 12.5, 0), seg(11, 0, 9.5, 0), seg(8, 0, 6, 0),    // the dashed connection
    kCellAlone,
    hotPoint(0, 0), hotPoint(20, 0),
};
constexpr Stroke kArrowsFirst[] = {kArrowsCall};
constexpr Stroke kThermoBattery[] = {
    callStroke(drawVoltage, 18, -6.5), kThermocoupleCall, hotPoint(0, 0), hotPoint(0, -10),
};
constexpr Stroke kContactConverter[] = {
    seg(25, 0, 21, 0), arcByPoint(21, -5, 5, 21, 0, 21, -10, 1), seg(21, -10, 25, -10),
    kThermocoupleCall, hotPoint(0, 0), hotPoint(0, -10),
};
constexpr Stroke kContactlessConverter[] = {
    seg(25, 0, 23, 0), arcByPoint(23, -5, 5, 23, 0, 23, -10, 1), seg(23, -10, 25, -10),
    kThermocoupleCall, hotPoint(0, 0), hotPoint(0, -10),
};
// clang-format on

using Drawing = std::array<Strokes, 2>;

// clang-format off
constexpr std::array<Drawing, kIstochnikPitaniaSubtypes> kDrawings = {{
    {kGalvanic},                  // 0 galvanic cell
    {kBattery},                   // 1 battery
    {kArrowsFirst, kGalvanic},    // 2 photo cell
    {kArrowsFirst, kBattery},     // 3 photo battery
    {kThermoBattery},             // 4 thermo-battery
    {kContactConverter},          // 5 contact thermoelectric converter
    {kContactlessConverter},      // 6 contactless thermoelectric converter
}};
// clang-format on

void draw(std::int32_t subtype, std::uint32_t, const char* text) {
    DrawIstochnikPitania(static_cast<std::uint32_t>(subtype), text);
}

constexpr CreatorRow plain(std::int32_t id, std::int32_t subtype) {
    return {.id = id, .flags = 0x0, .draw = draw, .call = {.subtype = subtype}};
}

// The thermo-battery's voltage: up to 7 characters, a decimal number from 0.01 to 9999.99.
constexpr DialogSpec kVoltageDialog = {
    .nEdit = 1,
    .edits = {{EditSpec{.len = 7,
                        .valid = 2,
                        .min = 0.01,
                        .max = 9999.99,
                        .nameId = kStrThermoBatteryVoltage,
                        .extra = 1,
                        .text = "10.00"}}},
};

// clang-format off
constexpr CreatorRow kRows[] = {
    plain(1901, 1),  // battery
    plain(1902, 0),  // galvanic cell
    {.id = 1903,     // thermo-battery with its voltage
     .form = CreatorForm::Parameter,
     .flags = 0x2,
     .dialogId = kDlgThermoBattery,
     .recordSize = 16,
     .dialog = &kVoltageDialog,
     .draw = draw,
     .call = {.subtype = 4}},
    plain(1904, 5),  // contact thermoelectric converter
    plain(1905, 6),  // contactless thermoelectric converter
    plain(1906, 3),  // photo battery
    plain(1907, 2),  // photo cell
};
// clang-format on

}  // namespace

void DrawElementPitania(std::int32_t withLead) {
    if (withLead != 0) DrawStrokes(kCellLead);
    DrawStrokes(kCell);
}

void DrawStrelkiSveta() {
    DrawStrokes(kArrows);
}

void DrawTermopara() {
    DrawStrokes(kThermocouple);
}

void DrawIstochnikPitania(std::uint32_t subtype, const char* text) {
    if (subtype >= kDrawings.size()) return;
    const DrawContext context{0, text ? text : ""};
    for (Strokes s : kDrawings[subtype]) DrawStrokes(s, context);
}

}  // namespace orvw2

template struct orvw2::CreatorFamily<orvw2::kRows>;
