// The rows the engine tests run: one of each form, and the variants of the form with record.
#pragma once

#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/creator_engine.h"
#include "engine_fixture.h"
#include "host/lapi2d5.h"
#include "orvw_placement.h"

namespace enginetest {

using orvw2::CreatorForm;
using orvw2::CreatorRow;
using orvw2::DialogSpec;
using orvw2::EditSpec;

// The chooser's rule, as element 2904 has it: 0x18000 under mask 0x18000 from variant 2 on.
inline void variantSetpf(const CreatorRow&, const std::uint8_t* record) {
    std::uint32_t v = 0;
    std::memcpy(&v, record, 4);
    calls().push_back({"setpf", 0, v, ""});
    GR_Setpf(0x18000, v >= 2 ? 0x18000 : 0);
}

// The parameter dialog's rule: its check box asks for repeated placement (0x4000).
inline void cycleSetpf(const CreatorRow&, const std::uint8_t* record) {
    std::uint32_t check = 0;
    std::memcpy(&check, record + 8, 4);
    calls().push_back({"setpf", 0, check, ""});
    GR_Setpf(0x4000, check ? 0x4000 : 0);
}

// An own drawing rule: the radio word that is on and the second edit's text, and a circle.
inline void customDraw(const CreatorRow&, const std::uint8_t* record) {
    std::uint32_t second = 0;
    if (record) std::memcpy(&second, record + 4, 4);
    const char* text = record ? reinterpret_cast<const char*>(record + 12 + 7) : "";
    calls().push_back({"custom", 0, second, text});
    Circle(0, 0, 2, 1);
    HP_AddHotPoint(0, 0, 3, nullptr, 0, nullptr);
}

// No record: drawn first, the same picture in every mode.
inline constexpr CreatorRow kPlain{
    .id = 4501, .form = CreatorForm::NoRecord, .flags = 0x1, .draw = testDraw, .call = {3, 2}};

// A chooser of three buttons whose answer plus 5 is the variant; its slide is the first.
inline constexpr CreatorRow kChooser{.id = 4502,
                                     .form = CreatorForm::Chooser,
                                     .flags = 0x2,
                                     .dialogId = kChooserDialog,
                                     .buttons = 3,
                                     .recordSize = 4,
                                     .draw = testDraw,
                                     .call = {10, 5, true},
                                     .setpf = variantSetpf};

// The same chooser with a slide of its own and a larger declared record.
inline constexpr CreatorRow kChooserOwnSlide{.id = 4503,
                                             .form = CreatorForm::Chooser,
                                             .flags = 0x2,
                                             .dialogId = kChooserDialog,
                                             .buttons = 3,
                                             .recordSize = 8,
                                             .draw = testDraw,
                                             .call = {10, 0, true},
                                             .slide = {7, 1},
                                             .hasSlide = true};

// The element that the entry library draws between two points: the record only.
inline constexpr CreatorRow kElsewhere{.id = 4504,
                                       .form = CreatorForm::Chooser,
                                       .flags = 0x2,
                                       .dialogId = kChooserDialog,
                                       .buttons = 3,
                                       .recordSize = 4,
                                       .draw = testDraw,
                                       .call = {1, 0, true},
                                       .slide = {1, 9},
                                       .hasSlide = true,
                                       .drawnElsewhere = true};

// The library's own dialog 10504: one free text of 6 characters with its value history, in
// an 8-byte record.
inline constexpr DialogSpec kFunctionText{.nEdit = 1, .edits = {{EditSpec{.len = 6, .extra = 2}}}};
inline constexpr CreatorRow kFunction{.id = 4505,
                                      .form = CreatorForm::Parameter,
                                      .flags = 0x2,
                                      .dialogId = 10504,
                                      .recordSize = 8,
                                      .dialog = &kFunctionText,
                                      .draw = testDraw,
                                      .call = {9, 0}};

// The test dialog 19902: two radios (the first on), a check box (off), a free text "AB" with
// its history, a real number 0.5 .. 99.5 ("10.00") and a whole number -5 .. 50 ("7") with its
// up-down; 12 + 7 + 6 + 4 = 29 bytes of layout in a record of 32.
inline constexpr DialogSpec kRichSpec{
    .nRadio = 2,
    .nCheck = 1,
    .nEdit = 3,
    .radio = {1, 0},
    .check = {0},
    .edits = {
        {EditSpec{.len = 6, .extra = 2, .text = "AB"},
         EditSpec{
             .len = 5, .valid = 2, .min = 0.5, .max = 99.5, .nameId = kLongNameId, .text = "10.00"},
         EditSpec{.len = 3,
                  .valid = 1,
                  .min = -5,
                  .max = 50,
                  .nameId = kTurnsNameId,
                  .extra = 1,
                  .text = "7"}}}};
inline constexpr CreatorRow kRich{.id = 4506,
                                  .form = CreatorForm::Parameter,
                                  .flags = 0x2,
                                  .dialogId = kParameterDialog,
                                  .recordSize = 32,
                                  .dialog = &kRichSpec,
                                  .draw = testDraw,
                                  .call = {20, 0, true},
                                  .setpf = cycleSetpf};

// The same dialog drawn by an own rule.
inline constexpr CreatorRow kCustom{.id = 4507,
                                    .form = CreatorForm::Parameter,
                                    .flags = 0x2,
                                    .dialogId = kParameterDialog,
                                    .recordSize = 32,
                                    .dialog = &kRichSpec,
                                    .custom = customDraw};

// A real number with a negative lower bound (-10 .. 10): its validator takes "-" and ";" too.
inline constexpr DialogSpec kSignedSpec{
    .nRadio = 2,
    .nCheck = 1,
    .nEdit = 3,
    .radio = {1, 0},
    .edits = {{EditSpec{.len = 6}, EditSpec{.len = 5, .valid = 2, .min = -10, .max = 10},
               EditSpec{.len = 3}}}};
inline constexpr CreatorRow kSigned{.id = 4508,
                                    .form = CreatorForm::Parameter,
                                    .flags = 0x2,
                                    .dialogId = kParameterDialog,
                                    .recordSize = 29,
                                    .dialog = &kSignedSpec,
                                    .draw = testDraw,
                                    .call = {1, 0}};

// The dialog 19902 whose whole number counts the strokes of its drawing: the row's own rule
// refuses a stored count above 40, which the drawing would not bound.
inline bool wholeAtMost40(const CreatorRow&, const std::uint8_t* record) {
    return std::atol(reinterpret_cast<const char*>(record + 12 + 7 + 6)) <= 40;
}
inline constexpr CreatorRow kBounded = [] {
    CreatorRow row = kRich;
    row.id = 4509;
    row.setpf = nullptr;
    row.safe = wholeAtMost40;
    return row;
}();

// A chooser whose answer indexes a table of its three variants: the row's own rule refuses an
// answer past the table.
inline bool answerInTable(const CreatorRow&, const std::uint8_t* record) {
    std::uint32_t v = 0;
    std::memcpy(&v, record, 4);
    return v >= 1 && v <= 3;
}
inline constexpr CreatorRow kChooserTable = [] {
    CreatorRow row = kChooser;
    row.id = 4510;
    row.setpf = nullptr;
    row.safe = answerInTable;
    return row;
}();

// The default records.
inline std::vector<std::uint8_t> richDefaults() {
    return recordOf({1, 0, 0}, {{"AB", 6}, {"10.00", 5}, {"7", 3}}, 3);
}

}  // namespace enginetest
