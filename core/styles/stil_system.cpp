/*
 * Builds the built-in styles in code. FillSystemStil clears the record, writes the common kind,
 * name and comment, then hands the kind's own part to one fill function. Those with text blocks
 * pass the settings block's font on to fillBlock, which sets everything but the own-font byte.
 * Sizes are kept as decimal text, so they go through setFieldText. DefaultTablRazColumn supplies
 * the connector table's column separately, as the record holds just the count.
 */
#include "styles/stil_system.h"

#include <cstring>

#include "orvw2_ids.h"
#include "orvw_services.h"
#include "support/fixed_text.h"
#include "support/orvw2_strings.h"

namespace orvw {

namespace {

// Callers fill this by position, so reordering the fields would silently shift their values. For
// example {id, 3.5, 1.0, kAlignRight, 0.5, 0.5, 0.0, 0.5} means height 3.5, no left indent and a
// right indent of 0.5.
struct BlockDefaults {
    int titleId;
    double height, narrowing;
    std::uint8_t align;
    double above, below, left, right;
};

// A text-style block of a system style; the own-font byte beside it is set by the caller.
void fillBlock(TextStyleBlock& block, const BlockDefaults& d, const ParTextObNoStil& font) {
    // Must come first: it clears the members not assigned below as well as the old text.
    std::memset(&block, 0, sizeof block);
    setFieldText(block.title, orvw2String(d.titleId), TextStyleBlock::kTitleChars);
    block.height = d.height;
    block.narrowing = d.narrowing;
    // Copies the whole field, so the settings' font name must be at least as long as the block's.
    std::memcpy(block.fontName, font.fontName, sizeof block.fontName);
    // A source name that fills its field has no zero at the end; its last byte is given up for
    // one.
    block.fontName[sizeof block.fontName - 1] = 0;
    block.colour = font.colour;
    block.align = d.align;
    block.italic = 1;
    block.indentAbove = d.above;
    block.indentBelow = d.below;
    block.indentLeft = d.left;
    block.indentRight = d.right;
}

// Takes no font, since this kind gets no text block here.
void fillKlemma(StilKlemma& k) {
    setFieldText(k.diamContactFixed, "2.00");
    setFieldText(k.diamContactSeparable, "2.00");
    setFieldText(k.diamContactCrossed, "2.00");
    setFieldText(k.diamTerminalFixed, "2.00");
    setFieldText(k.diamTerminalSeparable, "2.00");
    k.scaleTerminals = 1;
}

void fillTablRazem(StilTablRazem& t, const ParTextObNoStil& font) {
    fillBlock(t.headerFont,
              {orvw2::kStrFontTablRazHeader, 5.0, 1.0, kAlignCentre, 1.5, 1.5, 0.5, 0.5}, font);
    fillBlock(t.rowFont, {orvw2::kStrFontTablRazRows, 5.0, 1.0, kAlignLeft, 1.5, 1.5, 0.5, 0.5},
              font);
    // These bytes lie outside the blocks, where fillBlock cannot reach them, so each fill function
    // copies them itself.
    t.ownFontHeader = t.ownFontRows = font.ownFont;
    setFieldText(t.headerHeight, "10.00");
    setFieldText(t.rowHeight, "10.00");
    t.headerHeightAuto = 0;
    t.rowHeightAuto = 0;
    // Has to agree with DefaultTablRazColumn, which yields exactly one column.
    t.columnCount = 1;
}

void fillLogElem(StilLogElem& l, const ParTextObNoStil& font) {
    fillBlock(l.pinNumberFont,
              {orvw2::kStrFontLogElemPins, 3.5, 1.0, kAlignRight, 0.5, 0.5, 0.0, 0.5}, font);
    fillBlock(l.functionFont,
              {orvw2::kStrFontLogElemFunction, 5.0, 1.0, kAlignLeft, 2.0, 2.0, 2.0, 2.0}, font);
    l.ownFontPinNumber = l.ownFontFunction = font.ownFont;
    setFieldText(l.distToInput, "5.00");
    setFieldText(l.pinPitch, "5.00");
    setFieldText(l.pinLength, "5.00");
    setFieldText(l.fieldWidth, "15.00");
    setFieldText(l.outPointerDiam, "2.4");
    l.outputAtCentre = 1;
}

// Four blocks share the one settings font and differ in height, alignment and indents; the
// designation block stands out with 10.0 above and below.
void fillMikros(StilMikros& m, const ParTextObNoStil& font) {
    fillBlock(m.pinNumberFont,
              {orvw2::kStrFontMikrosPins, 3.5, 1.0, kAlignRight, 0.5, 0.5, 0.0, 0.5}, font);
    fillBlock(m.labelFont, {orvw2::kStrFontMikrosLabels, 3.5, 1.0, kAlignLeft, 0.0, 0.0, 0.5, 0.5},
              font);
    fillBlock(m.functionFont,
              {orvw2::kStrFontMikrosFunction, 5.0, 1.0, kAlignLeft, 2.0, 2.0, 2.0, 2.0}, font);
    fillBlock(m.designationFont,
              {orvw2::kStrFontMikrosDesignation, 4.0, 1.0, kAlignLeft, 10.0, 10.0, 2.0, 2.0}, font);
    m.ownFontPinNumber = m.ownFontLabel = m.ownFontFunction = m.ownFontDesignation = font.ownFont;
    setFieldText(m.distToInput, "5.00");
    setFieldText(m.pinPitch, "5.00");
    setFieldText(m.pinLength, "5.00");
    setFieldText(m.mainFieldWidth, "15.00");
    setFieldText(m.extraFieldWidth, "7.50");
    setFieldText(m.pinPointerSize, "2.4");
    m.alignPinNumbers = 1;
    m.alignLabels = 1;
}

void fillPozOboz(StilPozOboz& p, const ParTextObNoStil& font) {
    // A plain 0 is accepted for the double indents because it is a constant; an int variable in
    // these braces would be a narrowing error.
    fillBlock(p.designationFont, {orvw2::kStrFontPozOboz, 5.0, 1.0, kAlignLeft, 0, 0, 0, 0}, font);
    fillBlock(p.ratingFont, {orvw2::kStrFontRating, 3.5, 1.0, kAlignLeft, 0, 0, 0, 0}, font);
    p.ownFontDesignation = p.ownFontRating = font.ownFont;
    setFieldText(p.minDistance, "1.0");
    setFieldText(p.maxDistance, "5.0");
    setFieldText(p.minNarrowing, "0.75");
    p.ratingVariant1 = 1;
    p.placeLeft = 1;
    p.placeBelow = 1;
    p.reserved = 1;
}

// Takes no font either; the reserve counts are stored as text, like the sizes.
void fillPerechen(StilPerechen& p) {
    setFieldText(p.minNarrowing, "0.75");
    setFieldText(p.reserveAfterViewGroup, "2");
    setFieldText(p.reserveAfterViewHeader, "0");
    setFieldText(p.reserveDeviceAfterHeader, "1");
    p.rasterDevice = 1;
}

void fillDopTekst(StilDopTekst& d, const ParTextObNoStil& font) {
    fillBlock(d.textFont, {orvw2::kStrFontDopTekst, 5.0, 1.0, kAlignLeft, 0.0, 1.0, 0, 0}, font);
    d.ownFontText = font.ownFont;
}

void fillNomVyvod(StilNomVyvod& n, const ParTextObNoStil& font) {
    fillBlock(n.pinNumberFont, {orvw2::kStrFontNomVyvod, 3.5, 1.0, kAlignLeft, 0, 0, 0, 0}, font);
    n.ownFontPinNumber = font.ownFont;
    setFieldText(n.minDistance, "1.0");
    setFieldText(n.maxDistance, "5.0");
    setFieldText(n.minNarrowing, "0.75");
}

// Default comment of each kind.
constexpr int kDefaultComment[kStilKindCount] = {
    orvw2::kStrSystemCommentKlemma,   orvw2::kStrSystemCommentTablRazem,
    orvw2::kStrSystemCommentLogElem,  orvw2::kStrSystemCommentMikros,
    orvw2::kStrSystemCommentPozOboz,  orvw2::kStrSystemCommentPerechen,
    orvw2::kStrSystemCommentDopTekst, orvw2::kStrSystemCommentNomVyvod};

}  // namespace

// Cuts the name to kNameChars just as FillSystemStil does when storing it, so the result can be
// compared with a name field. A text of 35 characters gives its first 30.
std::string SystemStilName() {
    // The view points into the temporary string, so the copy has to be made within this same
    // expression.
    return std::string(
        fieldText(orvw2String(orvw2::kStrSystemStilName).c_str(), StilData::kNameChars));
}

void FillSystemStil(StilData* rec, std::uint32_t kind) {
    // Leaves no old bytes behind when a record is reused for another kind, and lets the fill
    // functions set just the values that differ from zero.
    std::memset(rec, 0, sizeof *rec);
    rec->kind = kind;
    setFieldText(rec->name, SystemStilName(), StilData::kNameChars);
    // Guards the index into kDefaultComment below: kind 8 would read past its eight entries.
    if (kind >= kStilKindCount) return;
    // The table is indexed by kind number, so its entries must stay in the order of the kinds.
    setFieldText(rec->comment, orvw2String(kDefaultComment[kind]), StilData::kCommentChars);
    // Read anew on each call, so a changed settings font shows in the next record filled, not in
    // earlier ones.
    const ParTextObNoStil& font = ORV_GetParDataOrvw()->parTextObNoStil;
    switch (kind) {
        case kStilKlemma:
            fillKlemma(rec->klemma);
            break;
        case kStilTablRazem:
            fillTablRazem(rec->tablRazem, font);
            break;
        case kStilLogElem:
            fillLogElem(rec->logElem, font);
            break;
        case kStilMikros:
            fillMikros(rec->mikros, font);
            break;
        case kStilPozOboz:
            fillPozOboz(rec->pozOboz, font);
            break;
        case kStilPerechen:
            fillPerechen(rec->perechen);
            break;
        case kStilDopTekst:
            fillDopTekst(rec->dopTekst, font);
            break;
        case kStilNomVyvod:
            fillNomVyvod(rec->nomVyvod, font);
            break;
    }
}

// A fresh column on each call, with the width text "10.00", centred and holding contact numbers.
TDataTablRaz DefaultTablRazColumn() {
    return TDataTablRaz(orvw2String(orvw2::kStrDefaultColumnName), "10.00", 0, 1, kAlignCentre,
                        kColumnContactNumber);
}

}  // namespace orvw
