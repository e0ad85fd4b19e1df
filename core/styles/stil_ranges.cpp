/*
 * Keeps the limits of the numbers that styles store as text and tests fields against them.
 * StilValuesInRange takes a whole record and applies StilValueInRange to each row of kRanges that
 * has the record's kind, finding the field by its offset in the kind part. The connector-table
 * limits sit in a second table which that check does not walk; they are reached through the three
 * accessors. Both tables are constants, so the references and pointers handed out stay valid.
 */
#include "styles/stil_ranges.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "orvw2_ids.h"

namespace orvw {

namespace {

// Offsets are relative to the kind part, not to the record: minNarrowing of StilPozOboz is 670
// here and 962 in the record.
#define PART(Kind, field) offsetof(Kind, field)

// A column record's width, counted like the kind parts from the record's byte 292.
constexpr std::size_t kColumnWidthOffset =
    offsetof(StilColumnRecord, columnWidth) - offsetof(StilColumnRecord, columnName);
// The column fields must begin where the kind parts do, or the width offset 356 - 292 = 64 would
// not fit the base address used for the other ranges.
static_assert(offsetof(StilColumnRecord, columnName) == offsetof(StilData, klemma));

// clang-format off
constexpr StilValueRange kRanges[] = {
    {kStilKlemma, PART(StilKlemma, diamContactFixed),      5, false, 0.2, 8.0, orvw2::kStrTerminalDiameter},
    {kStilKlemma, PART(StilKlemma, diamContactSeparable),  5, false, 0.2, 8.0, orvw2::kStrTerminalDiameter},
    {kStilKlemma, PART(StilKlemma, diamContactCrossed),    5, false, 0.2, 8.0, orvw2::kStrTerminalDiameter},
    {kStilKlemma, PART(StilKlemma, diamTerminalFixed),     5, false, 0.2, 8.0, orvw2::kStrTerminalDiameter},
    {kStilKlemma, PART(StilKlemma, diamTerminalSeparable), 5, false, 0.2, 8.0, orvw2::kStrTerminalDiameter},

    {kStilLogElem, PART(StilLogElem, distToInput),    5, false, 2.0, 20.0, orvw2::kStrDistToInput},
    {kStilLogElem, PART(StilLogElem, pinPitch),       5, false, 2.0, 20.0, orvw2::kStrPinPitch},
    {kStilLogElem, PART(StilLogElem, pinLength),      5, false, 2.0, 20.0, orvw2::kStrPinLength},
    {kStilLogElem, PART(StilLogElem, fieldWidth),     5, false, 5.0, 40.0, orvw2::kStrFieldWidth},
    {kStilLogElem, PART(StilLogElem, outPointerDiam), 5, false, 1.0, 6.0,  orvw2::kStrPointerDiameter},

    {kStilMikros, PART(StilMikros, distToInput),     5, false, 2.0, 20.0, orvw2::kStrDistToInput},
    {kStilMikros, PART(StilMikros, pinPitch),        5, false, 2.0, 20.0, orvw2::kStrPinPitch},
    {kStilMikros, PART(StilMikros, pinLength),       5, false, 2.0, 20.0, orvw2::kStrPinLength},
    {kStilMikros, PART(StilMikros, mainFieldWidth),  5, false, 5.0, 40.0, orvw2::kStrMainFieldWidth},
    {kStilMikros, PART(StilMikros, extraFieldWidth), 5, false, 2.0, 25.0, orvw2::kStrExtraFieldWidth},
    {kStilMikros, PART(StilMikros, pinPointerSize),  5, false, 1.0, 6.0,  orvw2::kStrPointerSize},

    {kStilPozOboz, PART(StilPozOboz, minDistance),  5, false, 0.1, 5.0,  orvw2::kStrMinDistance},
    {kStilPozOboz, PART(StilPozOboz, maxDistance),  5, false, 5.0, 50.0, orvw2::kStrMaxDistance},
    {kStilPozOboz, PART(StilPozOboz, minNarrowing), 5, false, 0.3, 1.0,  orvw2::kStrMinNarrowing},

    {kStilPerechen, PART(StilPerechen, minNarrowing),             5, false, 0.3, 1.0, orvw2::kStrMinNarrowing},
    {kStilPerechen, PART(StilPerechen, reserveDeviceAfterHeader), 2, true,  0,   5,   orvw2::kStrReserveRows},
    {kStilPerechen, PART(StilPerechen, reserveAfterViewGroup),    2, true,  0,   10,  orvw2::kStrReserveRows},
    {kStilPerechen, PART(StilPerechen, reserveAfterViewHeader),   2, true,  0,   5,   orvw2::kStrReserveRows},

    {kStilNomVyvod, PART(StilNomVyvod, minDistance),  5, false, 0.1, 5.0,  orvw2::kStrMinPinDistance},
    {kStilNomVyvod, PART(StilNomVyvod, maxDistance),  5, false, 5.0, 20.0, orvw2::kStrMaxPinDistance},
    {kStilNomVyvod, PART(StilNomVyvod, minNarrowing), 5, false, 0.3, 1.0,  orvw2::kStrMinNarrowing},
};

// The numbers of a connector-table style: its two row heights and the width of each column. A
// height or a width is used only while its automatic flag is off, so the library keeps them
// out of the reading check; the style page holds what it stores to them.
constexpr StilValueRange kTablRazRanges[] = {
    {kStilTablRazem, PART(StilTablRazem, headerHeight), 5, false, 2.0, 50.0,  orvw2::kStrHeaderHeightName},
    {kStilTablRazem, PART(StilTablRazem, rowHeight),    5, false, 2.0, 50.0,  orvw2::kStrRowHeightName},
    {kStilColumn,    kColumnWidthOffset,                5, false, 3.0, 150.0, orvw2::kStrColumnWidthName},
};
// clang-format on

#undef PART

}  // namespace

std::span<const StilValueRange> StilValueRanges() {
    return kRanges;
}

// This accessor and the next two pick rows by position, so the order of kTablRazRanges must not
// change without them.
const StilValueRange& TablRazHeaderHeightRange() {
    return kTablRazRanges[0];
}
const StilValueRange& TablRazRowHeightRange() {
    return kTablRazRanges[1];
}
const StilValueRange& TablRazColumnWidthRange() {
    return kTablRazRanges[2];
}

// Kind and offset are needed together, since offsets repeat between kinds: 0 is diamContactFixed
// in kind 0 and minNarrowing in kind 5. Connector-table heights and column widths give null, as
// only kRanges is searched.
const StilValueRange* StilValueRangeAt(std::uint32_t kind, std::size_t offset) {
    for (const StilValueRange& r : kRanges)
        if (r.kind == kind && r.offset == offset) return &r;
    return nullptr;
}

// At most chars + 1 bytes are read, which is the full field, so a text without its zero cannot
// lead the scan into the next field.
bool StilValueInRange(const StilValueRange& range, const char* field) {
    // As the page's validator takes the edit's text: only digits (and points in a decimal),
    // read as the C conversion reads it.
    const std::string text(field, strnlen(field, static_cast<std::size_t>(range.chars) + 1));
    // Six characters in a char[6] field mean that the closing zero is absent, and the field is
    // refused.
    if (text.size() > static_cast<std::size_t>(range.chars)) return false;
    // Signs, exponents and spaces fail here: "1e300" stops at the e, "-3" at the minus. The cast
    // keeps Windows-1251 letters above 127 from reaching isdigit as negative values, which it does
    // not allow.
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && (range.whole || c != '.')) return false;
    // Conversion stops at the first character that does not fit, so "1.2.3" counts as 1.2. An
    // empty text gives 0, which fails wherever the minimum is above zero but is accepted for the
    // reserve rows, whose minimum is 0.
    const double value = std::strtod(text.c_str(), nullptr);
    // Both limits belong to the range: a terminal diameter of "8.0" is accepted, "8.1" is not.
    return value >= range.min && value <= range.max;
}

// Kinds without rows in kRanges, such as 1 and 6, pass with nothing tested. One bad number is
// enough to refuse the whole record.
bool StilValuesInRange(const StilData& rec) {
    const auto* part = reinterpret_cast<const char*>(&rec) + offsetof(StilData, klemma);
    for (const StilValueRange& r : kRanges)
        if (r.kind == rec.kind && !StilValueInRange(r, part + r.offset)) return false;
    return true;
}

}  // namespace orvw
