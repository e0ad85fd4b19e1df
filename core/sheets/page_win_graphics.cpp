/*
 * Drives the graphics pages of six style kinds with one page class and a table for each kind. A
 * table row ties a control id to a byte offset in the style's own structure, and the page reads
 * and writes that structure through a plain byte pointer. Setup creates the list entries and then
 * shows the record; GetStilData is the way back. Ranges and text lengths of the edits come from
 * the style's range table, so validator, text limit and field size rest on the same entry.
 */
#include "sheets/page_win_graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogs/validators_orv.h"
#include "orvw2_ids.h"
#include "styles/stil_data.h"
#include "support/orvw2_strings.h"
#include "win/messages.h"
#include "win/window.h"

namespace orvw {

namespace pw = plat::win;

namespace {

// The index of an entry is the value stored in the style, so a changed order would change the
// meaning of stored styles.
constexpr const char* kFormatEntries[] = {"  1", " 01", "001"};
// Stored when a list has no selection. Shown again, index 255 lies outside the three entries and
// selects nothing.
constexpr std::uint8_t kNoSelection = 255;

// Offsets count from the start of the kind's structure, so the `part` given to the page must point
// there and be of the kind its table describes.
#define PART(Kind, field) offsetof(Kind, field)

bool checked(pw::TWindow* page, int id) {
    return pw::SendMessage(page->GetDlgItem(id), pw::BM_GETCHECK) == pw::BST_CHECKED;
}

void setCheck(pw::TWindow* page, int id, bool on) {
    pw::SendMessage(page->GetDlgItem(id), pw::BM_SETCHECK,
                    static_cast<pw::WPARAM>(on ? pw::BST_CHECKED : pw::BST_UNCHECKED));
}

}  // namespace

// The caller takes over the new validator; here it goes to the TEditPar that owns it. Whole-number
// ranges have their limits cast to integers, while the others use a filter with the decimal
// character set.
pw::TValidator* StilValueValidator(const StilValueRange& r) {
    const std::string name = orvw2String(r.nameId);
    if (r.whole)
        return new TRangeValidatorOrv(static_cast<std::int32_t>(r.min),
                                      static_cast<std::int32_t>(r.max), name.c_str());
    const std::string chars = orvw2String(orvw2::kStrDecimalSet);
    return new TFilterValidatorOrv(r.min, r.max, chars.c_str(), name.c_str());
}

// The tables are built on first use, so a row whose offset has no range ends the program when its
// table is first asked for, not when a value is entered.
GrafEdit::GrafEdit(int controlId, std::uint32_t kind, std::size_t offset)
    : id(controlId), range(StilValueRangeAt(kind, offset)) {
    // Every edit of a page shows a number the style's range table knows.
    if (!range) std::abort();
}

TPageWinGrafStil::TPageWinGrafStil(pw::TPropertySheet* sheet, std::uint8_t* part,
                                   const GrafPageTable& table)
    : TPropertyPageOrv(sheet, table.templateId), part_(part), table_(table) {
    // The text limit counts the terminating zero: a range of 5 characters gives a limit of 6.
    for (const GrafEdit& e : table_.edits)
        edits_.push_back(std::make_unique<TEditPar>(this, e.id, e.range->chars + 1,
                                                    StilValueValidator(*e.range)));
    for (const GrafEnableRule& r : table_.enableRules)
        responses().onCommand(r.check, [this] { applyEnableRules(); });
}

TPageWinGrafStil::~TPageWinGrafStil() = default;

// Gives nullptr for an id that is not among the table's edits; the page keeps ownership of the
// edit it returns.
TEditPar* TPageWinGrafStil::edit(int id) const {
    for (const auto& e : edits_)
        if (e->GetId() == id) return e.get();
    return nullptr;
}

void TPageWinGrafStil::SetupWindow() {
    TPropertyPageOrv::SetupWindow();
    if (!GetHandle()) return;
    // The entries must be in place before ShowStilData runs, because a selection by index needs
    // them.
    for (const GrafList& l : table_.lists)
        for (const char* entry : kFormatEntries)
            pw::SendMessage(GetDlgItem(l.id), pw::CB_ADDSTRING, 0,
                            reinterpret_cast<pw::LPARAM>(entry));
    // These boxes have no byte in the style: they are checked once here, and neither ShowStilData
    // nor GetStilData touches them.
    for (int id : table_.fixedChecked) setCheck(this, id, true);
    ShowStilData();
}

void TPageWinGrafStil::ShowStilData() {
    if (!GetHandle() || !part_) return;
    for (const GrafEdit& e : table_.edits) {
        // The field takes the range's characters plus a zero, and the length is bounded by that
        // size, so an unterminated field is not read beyond its end.
        const char* field = reinterpret_cast<const char*>(part_ + e.range->offset);
        pw::SetWindowText(
            GetDlgItem(e.id),
            std::string(field, strnlen(field, static_cast<std::size_t>(e.range->chars) + 1)));
    }
    for (const GrafCheck& c : table_.checks) setCheck(this, c.id, part_[c.offset] != 0);
    for (const GrafRadios& g : table_.radios) {
        // With `named` set, the byte is a yes/no value and `named` is the button that means yes:
        // for named 1, a stored 1 checks button 1 and a stored 0 button 0. Otherwise the byte is
        // the button's index. With clampLast a value too large shows the last button, so 5 in a
        // group of three shows index 2; without it no button would be checked.
        const int stored = part_[g.offset];
        int shown = stored;
        if (g.named >= 0)
            shown = stored ? g.named : 1 - g.named;
        else if (g.clampLast)
            shown = std::min(stored, g.count - 1);
        for (int i = 0; i < g.count; ++i) setCheck(this, g.firstId + i, i == shown);
    }
    for (const GrafList& l : table_.lists)
        pw::SendMessage(GetDlgItem(l.id), pw::CB_SETCURSEL,
                        static_cast<pw::WPARAM>(part_[l.offset]));
    // Checks set by message raise no click command, so the rules must be applied here by hand.
    applyEnableRules();
}

void TPageWinGrafStil::GetStilData() {
    if (!GetHandle() || !part_) return;
    for (const GrafEdit& e : table_.edits) {
        std::string t = pw::GetWindowText(GetDlgItem(e.id));
        const auto size = static_cast<std::size_t>(e.range->chars) + 1;
        // Leaves the last byte of the field for the terminating zero.
        if (t.size() > size - 1) t.resize(size - 1);
        char* field = reinterpret_cast<char*>(part_ + e.range->offset);
        // The whole field is cleared first: writing "2.5" over "10.25" would otherwise leave
        // "2.525".
        std::memset(field, 0, size);
        std::memcpy(field, t.data(), t.size());
    }
    for (const GrafCheck& c : table_.checks) part_[c.offset] = checked(this, c.id) ? 1 : 0;
    for (const GrafRadios& g : table_.radios) {
        // When no button of the group is checked, index 0 is stored.
        int at = 0;
        for (int i = 0; i < g.count; ++i)
            if (checked(this, g.firstId + i)) {
                at = i;
                break;
            }
        // The reverse of the yes/no case in ShowStilData: only the state of the `named` button
        // decides the byte.
        if (g.named >= 0)
            part_[g.offset] = checked(this, g.firstId + g.named) ? 1 : 0;
        else
            part_[g.offset] = static_cast<std::uint8_t>(at);
    }
    for (const GrafList& l : table_.lists) {
        const auto sel = pw::SendMessage(GetDlgItem(l.id), pw::CB_GETCURSEL);
        part_[l.offset] = sel < 0 ? kNoSelection : static_cast<std::uint8_t>(sel);
    }
}

// Only enables or disables the controls. Their values stay, and GetStilData reads disabled
// controls like any other.
void TPageWinGrafStil::applyEnableRules() {
    if (!GetHandle()) return;
    for (const GrafEnableRule& r : table_.enableRules) {
        const bool on = checked(this, r.check);
        for (int id : r.controls) pw::EnableWindow(GetDlgItem(id), on);
    }
}

// ---- the tables

const GrafPageTable& KlemmaStilTable() {
    using K = StilKlemma;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the same holds for the tables below.
    static const GrafPageTable table{
        orvw2::kDlgGrafKlemma,
        {
            {9920, kStilKlemma, PART(K, diamContactFixed)},
            {9921, kStilKlemma, PART(K, diamContactSeparable)},
            {9922, kStilKlemma, PART(K, diamContactCrossed)},
            {9923, kStilKlemma, PART(K, diamTerminalFixed)},
            {9924, kStilKlemma, PART(K, diamTerminalSeparable)},
        },
        {{9951, PART(K, scaleTerminals)}},
        {},
        {},
        {},
        {},
    };
    return table;
}

const GrafPageTable& LogElStilTable() {
    using L = StilLogElem;
    static const GrafPageTable table{
        orvw2::kDlgGrafLogElem,
        {
            {9920, kStilLogElem, PART(L, distToInput)},
            {9921, kStilLogElem, PART(L, pinPitch)},
            {9922, kStilLogElem, PART(L, pinLength)},
            {9923, kStilLogElem, PART(L, fieldWidth)},
            {9924, kStilLogElem, PART(L, outPointerDiam)},
        },
        {{9951, PART(L, outputAtCentre)}, {9952, PART(L, addContactPrefix)}},
        {{9971, 4, PART(L, inverseOutputType)}},
        {{9960, PART(L, pinTextFormat)}},
        {},
        {},
    };
    return table;
}

const GrafPageTable& MikrosStilTable() {
    using M = StilMikros;
    // The radio groups follow each other without gaps: 9971 to 9974, 9975 to 9978, 9979 to 9982,
    // then 9983 and 9984. A larger count in one group would run into the next.
    static const GrafPageTable table{
        orvw2::kDlgGrafMikros,
        {
            {9920, kStilMikros, PART(M, distToInput)},
            {9921, kStilMikros, PART(M, pinPitch)},
            {9922, kStilMikros, PART(M, pinLength)},
            {9923, kStilMikros, PART(M, mainFieldWidth)},
            {9924, kStilMikros, PART(M, extraFieldWidth)},
            {9925, kStilMikros, PART(M, pinPointerSize)},
        },
        {{9951, PART(M, alignPinNumbers)},
         {9952, PART(M, alignLabels)},
         {9953, PART(M, addContactPrefix)}},
        {{9971, 4, PART(M, inverseType)},
         {9975, 4, PART(M, dynamicType)},
         {9979, 4, PART(M, noInfoType)},
         {9983, 2, PART(M, polarityType)}},
        {{9960, PART(M, pinNumberFormat)}},
        {},
        {},
    };
    return table;
}

const GrafPageTable& OboznStilTable() {
    using P = StilPozOboz;
    // Edit 9922 holds the maximum distance and 9921 the narrowing, so the ids do not follow the
    // order of the rows. The last row of rules lets box 9952 enable the radios 9973 and 9974, and
    // box 9957 enable 9921 and 9941.
    static const GrafPageTable table{
        orvw2::kDlgGrafPozOboz,
        {
            {9920, kStilPozOboz, PART(P, minDistance)},
            {9922, kStilPozOboz, PART(P, maxDistance)},
            {9921, kStilPozOboz, PART(P, minNarrowing)},
        },
        {{9951, PART(P, numberWithinDevice)},
         {9958, PART(P, checkMissingNumbers)},
         {9952, PART(P, putRatings)},
         {9955, PART(P, placeLeft)},
         {9956, PART(P, placeBelow)},
         {9957, PART(P, useNarrowing)}},
        {{9971, 2, PART(P, orderTopDown), 0}, {9973, 2, PART(P, ratingVariant1), 0}},
        {},
        {9953, 9954},
        {{9952, {9973, 9974}}, {9957, {9921, 9941}}},
    };
    return table;
}

const GrafPageTable& PerElStilTable() {
    using E = StilPerechen;
    // The two radio groups read their bytes in opposite ways: a nonzero zoneColumn checks the
    // second button, 9972, while a nonzero rasterDevice checks the first, 9973.
    static const GrafPageTable table{
        orvw2::kDlgGrafPerechen,
        {
            {9920, kStilPerechen, PART(E, minNarrowing)},
            {9923, kStilPerechen, PART(E, reserveDeviceAfterHeader)},
            {9921, kStilPerechen, PART(E, reserveAfterViewGroup)},
            {9922, kStilPerechen, PART(E, reserveAfterViewHeader)},
        },
        {{9951, PART(E, wrapInsideParts)},
         {9952, PART(E, makeCommonNames)},
         {9953, PART(E, nameWithTypeAndTU)}},
        {{9971, 2, PART(E, zoneColumn), 1}, {9973, 2, PART(E, rasterDevice), 0}},
        {},
        {},
        {{9952, {9953}}},
    };
    return table;
}

const GrafPageTable& NomVivStilTable() {
    using N = StilNomVyvod;
    // The number format is a plain index with clamping: 0 to 2 check 9971 to 9973, and a larger
    // value shows 9973, which GetStilData then stores as 2.
    static const GrafPageTable table{
        orvw2::kDlgGrafNomVyvod,
        {
            {9920, kStilNomVyvod, PART(N, minDistance)},
            {9921, kStilNomVyvod, PART(N, maxDistance)},
            {9922, kStilNomVyvod, PART(N, minNarrowing)},
        },
        {{9951, PART(N, placeLeft)},
         {9952, PART(N, placeBelow)},
         {9954, PART(N, addContactPrefix)},
         {9953, PART(N, useNarrowing)}},
        {{9971, 3, PART(N, numberFormat), -1, true}},
        {},
        {9955, 9956},
        {{9953, {9922, 9941}}},
    };
    return table;
}

#undef PART

}  // namespace orvw
