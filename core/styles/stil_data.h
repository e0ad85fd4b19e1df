// StilData: one user-defined style of the symbol library, a fixed 1652-byte record of one of
// eight kinds, kept byte for byte in the style library file orvw.los. The first 292 bytes are
// common (kind, name, comment); the rest is laid out per kind. Texts are Windows-1251 and end
// with a zero byte; numbers the user types stay decimal text ("2.00"); flags are bytes 0 or 1;
// bytes that no field of the kind names are zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "draw/text_style_block.h"

namespace orvw {

enum StilKind : std::uint32_t {
    kStilKlemma = 0,     // terminals and connection contacts
    kStilTablRazem = 1,  // connector table
    kStilLogElem = 2,    // logic elements
    kStilMikros = 3,     // microchips
    kStilPozOboz = 4,    // position designation
    kStilPerechen = 5,   // list of elements
    kStilDopTekst = 6,   // additional text
    kStilNomVyvod = 7,   // pin number
    kStilColumn = 100,   // one column of a connector-table style, only in the file
};
constexpr std::uint32_t kStilKindCount = 8;

#pragma pack(push, 1)

// Kind 0, terminals and connection contacts.
struct StilKlemma {
    char diamContactFixed[6];       // filled circle of the non-separable contact, mm
    char diamContactSeparable[6];   // open circle of the separable contact, mm
    char diamContactCrossed[6];     // crossed circle, mm (stored only)
    char diamTerminalFixed[6];      // filled terminal at symbol pins, mm
    char diamTerminalSeparable[6];  // open terminal at symbol pins, mm
    std::uint8_t scaleTerminals;    // circles follow the drawing scale
};

// Kind 1, connector table; its columns follow the record in the file as column records.
struct StilTablRazem {
    TextStyleBlock headerFont;
    TextStyleBlock rowFont;
    std::uint8_t ownFontHeader;
    std::uint8_t ownFontRows;
    char headerHeight[6];           // fixed header row height, mm
    char rowHeight[6];              // fixed row height, mm
    std::uint8_t headerHeightAuto;  // header row height follows its font
    std::uint8_t rowHeightAuto;     // row height follows its font
    std::uint32_t columnCount;      // column records stored with the style
};

// Kind 2, logic elements.
struct StilLogElem {
    TextStyleBlock pinNumberFont;
    TextStyleBlock functionFont;
    std::uint8_t ownFontPinNumber;
    std::uint8_t ownFontFunction;
    char distToInput[6];
    char pinPitch[6];
    char pinLength[6];
    char fieldWidth[6];
    char outPointerDiam[6];
    std::uint8_t outputAtCentre;
    std::uint8_t inverseOutputType;  // 0..3
    std::uint8_t addContactPrefix;   // ":" before pin texts
    std::uint8_t pinTextFormat;      // 0 "  1", 1 " 01", 2 "001"
};

// Kind 3, microchips; uses the record to its last byte.
struct StilMikros {
    TextStyleBlock pinNumberFont;
    TextStyleBlock labelFont;
    TextStyleBlock functionFont;
    TextStyleBlock designationFont;
    std::uint8_t ownFontPinNumber;
    std::uint8_t ownFontLabel;
    std::uint8_t ownFontFunction;
    std::uint8_t ownFontDesignation;
    char distToInput[6];
    char pinPitch[6];
    char pinLength[6];
    char mainFieldWidth[6];
    char extraFieldWidth[6];
    char pinPointerSize[6];
    std::uint8_t inverseType;   // 0..3
    std::uint8_t dynamicType;   // 0..3
    std::uint8_t noInfoType;    // 0..3
    std::uint8_t polarityType;  // 0 or 1
    std::uint8_t alignPinNumbers;
    std::uint8_t alignLabels;
    std::uint8_t addContactPrefix;
    std::uint8_t pinNumberFormat;  // 0 "  1", 1 " 01", 2 "001"
};

// Kind 4, position designation. The flag bytes sit after minNarrowing (962..967), at 968..976,
// so that the text and the flags never share bytes.
struct StilPozOboz {
    TextStyleBlock designationFont;
    TextStyleBlock ratingFont;
    std::uint8_t ownFontDesignation;
    std::uint8_t ownFontRating;
    char minDistance[6];
    char maxDistance[6];
    char minNarrowing[6];
    std::uint8_t orderTopDown;  // 1 top-down then left-right, 0 left-right then top-down
    std::uint8_t numberWithinDevice;
    std::uint8_t checkMissingNumbers;
    std::uint8_t putRatings;
    std::uint8_t ratingVariant1;  // 1 variant 1, 0 variant 2
    std::uint8_t placeLeft;
    std::uint8_t placeBelow;
    std::uint8_t useNarrowing;
    std::uint8_t reserved;  // written 1 by the defaults; nothing reads it
};

// Kind 5, list of elements; no text-style block.
struct StilPerechen {
    char minNarrowing[6];
    char reserveAfterViewGroup[3];
    char reserveAfterViewHeader[3];
    char reserveDeviceAfterHeader[3];
    std::uint8_t zoneColumn;
    std::uint8_t rasterDevice;
    std::uint8_t wrapInsideParts;
    std::uint8_t makeCommonNames;
    std::uint8_t nameWithTypeAndTU;
};

// Kind 6, additional text.
struct StilDopTekst {
    TextStyleBlock textFont;
    std::uint8_t ownFontText;
};

// Kind 7, pin number.
struct StilNomVyvod {
    TextStyleBlock pinNumberFont;
    std::uint8_t ownFontPinNumber;
    char minDistance[6];
    char maxDistance[6];
    char minNarrowing[6];
    std::uint8_t placeLeft;
    std::uint8_t placeBelow;
    std::uint8_t useNarrowing;
    std::uint8_t addContactPrefix;
    std::uint8_t numberFormat;  // 0 "1", 1 "01", 2 "001"
};

struct StilData {
    static constexpr std::size_t kSize = 1652;
    static constexpr std::size_t kNameChars = 30;  // as typed on the style page
    static constexpr std::size_t kCommentChars = 254;

    std::uint32_t kind;  // StilKind 0..7
    char name[32];
    char comment[256];
    union {
        StilKlemma klemma;
        StilTablRazem tablRazem;
        StilLogElem logElem;
        StilMikros mikros;
        StilPozOboz pozOboz;
        StilPerechen perechen;
        StilDopTekst dopTekst;
        StilNomVyvod nomVyvod;
        std::uint8_t bytes[1360];
    };
};

// One column of a connector-table style as the style library stores it (kind 100).
struct StilColumnRecord {
    std::uint32_t kind;  // kStilColumn
    char name[32];       // the owning connector-table style
    std::uint8_t unused36[256];
    char columnName[64];
    char columnWidth[6];
    std::uint8_t headerType;
    std::uint8_t autoWidth;
    std::uint8_t textAlign;
    std::uint8_t columnType;
    std::uint8_t unused366[1286];
};

#pragma pack(pop)

static_assert(sizeof(StilData) == StilData::kSize);
static_assert(sizeof(StilColumnRecord) == StilData::kSize);
static_assert(offsetof(StilData, name) == 4);
static_assert(offsetof(StilData, comment) == 36);
static_assert(offsetof(StilData, klemma) == 292);

// Offsets within the record of the kind parts' fields (the part starts at 292).
static_assert(292 + offsetof(StilKlemma, scaleTerminals) == 322);
static_assert(292 + offsetof(StilTablRazem, rowFont) == 620);
static_assert(292 + offsetof(StilTablRazem, ownFontHeader) == 948);
static_assert(292 + offsetof(StilTablRazem, headerHeight) == 950);
static_assert(292 + offsetof(StilTablRazem, headerHeightAuto) == 962);
static_assert(292 + offsetof(StilTablRazem, columnCount) == 964);
static_assert(292 + offsetof(StilLogElem, outPointerDiam) == 974);
static_assert(292 + offsetof(StilLogElem, pinTextFormat) == 983);
static_assert(292 + offsetof(StilMikros, designationFont) == 1276);
static_assert(292 + offsetof(StilMikros, distToInput) == 1608);
static_assert(292 + offsetof(StilMikros, pinNumberFormat) == 1651);
static_assert(292 + offsetof(StilPozOboz, minNarrowing) == 962);
static_assert(292 + offsetof(StilPozOboz, orderTopDown) == 968);
static_assert(292 + offsetof(StilPozOboz, reserved) == 976);
static_assert(292 + offsetof(StilPerechen, reserveDeviceAfterHeader) == 304);
static_assert(292 + offsetof(StilPerechen, nameWithTypeAndTU) == 311);
static_assert(292 + offsetof(StilDopTekst, ownFontText) == 620);
static_assert(292 + offsetof(StilNomVyvod, minDistance) == 621);
static_assert(292 + offsetof(StilNomVyvod, numberFormat) == 643);
static_assert(offsetof(StilColumnRecord, columnName) == 292);
static_assert(offsetof(StilColumnRecord, columnWidth) == 356);
static_assert(offsetof(StilColumnRecord, columnType) == 365);

}  // namespace orvw
