// Logic gates (elements 1403-1407): the AND, NAND, OR, NOR and NOT gates drawn as rectangles with
// up to eight numbered inputs on the left, one output on the right, the gate sign at the top
// and, for the inverting gates, an inversion circle at the output. Sizes, fonts and the look of
// the circle come from the logic-element style that the record names.
#pragma once

#include <cstddef>
#include <cstdint>

#include "styles/stil_data.h"

namespace orvw2 {

inline constexpr int kLogMaxInputs = 8;
inline constexpr std::size_t kLogPinChars = 3;

#pragma pack(push, 1)
// The parameter record of a gate, 70 bytes.
struct TDataLogElem {
    char styleName[32];                           // the logic-element style
    std::int32_t inputs;                          // 1 .. 8
    std::int32_t outputPos;                       // 0 middle of the inputs, k level with input k
    char inputPins[kLogMaxInputs][kLogPinChars];  // decimal texts, up to 2 digits
    char outputPin[kLogPinChars];
    char sign[3];  // "&&" (an ampersand) or "1"
};
#pragma pack(pop)
static_assert(sizeof(TDataLogElem) == 70);
static_assert(offsetof(TDataLogElem, inputs) == 32);
static_assert(offsetof(TDataLogElem, outputPos) == 36);
static_assert(offsetof(TDataLogElem, inputPins) == 40);
static_assert(offsetof(TDataLogElem, outputPin) == 64);
static_assert(offsetof(TDataLogElem, sign) == 67);

// The creator of elements 1403 to 1407.
void CreateFantomLogElem(std::int32_t elementId);

// Draws one gate into the open host object, its hot points reported as it goes.
void DrawLogElem(const orvw::StilData& style, const TDataLogElem& record, bool inverted);

// Runs the gate dialog (11300 for two or more inputs, else 11301) on the record; the caption is
// set on 11300 only. True on OK.
bool ExecParWinLogElement(const char* caption, TDataLogElem* record);

// Whether a record read back from a document is safe to draw: every text ends within its field
// and the inputs do not run past the eight pin texts. Any other value is drawn as it stands (no
// input or a negative count draws one input, an output position the dialog does not offer lies
// where its number puts it).
bool LogElemRecordSafe(const TDataLogElem& record);

// The pin number after the keypad's minus or plus: below 2 minus gives 99, from 99 plus gives 1.
int LogPinStep(int number, bool plus);

}  // namespace orvw2
