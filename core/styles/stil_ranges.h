// The ranges of the numbers a style keeps as decimal text, as the style pages' edits accept
// them. A style read from the library file is used only when every such number lies within its
// range: the file is outside input, and a diameter of 1e300 must not reach a drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "styles/stil_data.h"

namespace orvw {

// One number of a style's kind part. `offset` counts from the start of the kind part (the
// record's byte 292); the field holds `chars` characters and its zero.
struct StilValueRange {
    std::uint32_t kind;
    std::size_t offset;
    int chars;   // 5 in a char[6] field, 2 in a char[3] field
    bool whole;  // a whole number, else a decimal
    double min, max;
    int nameId;  // the quantity name of the edit's message
};

// Every range of every kind, in the order of the style pages' edits.
std::span<const StilValueRange> StilValueRanges();

// The range of the field at `offset` of kind `kind`; null when the kind keeps no number there.
const StilValueRange* StilValueRangeAt(std::uint32_t kind, std::size_t offset);

// The numbers of a connector-table style as its page accepts them: the header row and row
// heights of the style record, and the width of a column (offset counted in a column record as
// in a kind part). They are not among StilValueRanges(): each applies only while its automatic
// flag is off.
const StilValueRange& TablRazHeaderHeightRange();
const StilValueRange& TablRazRowHeightRange();
const StilValueRange& TablRazColumnWidthRange();

// Whether the field's text is one the style page accepts: digits only (and points in a
// decimal) within its characters, whose value lies within min..max.
bool StilValueInRange(const StilValueRange& range, const char* field);

// Whether every number of the record's kind lies within its range.
bool StilValuesInRange(const StilData& rec);

}  // namespace orvw
