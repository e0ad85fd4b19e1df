// The microchip symbol as data: its rows from top to bottom (TMikros) and the designation record
// at the head of its parameter block (TDataOboznMikros). Both are stored byte for byte in placed
// symbols and in the catalogue files, so they are packed and their sizes fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "support/array_as_vector.h"

namespace orvw2 {

// Row kinds.
enum MikrosRowKind : std::int32_t {
    kRowPins = 0,      // input on the left, output on the right
    kRowUpper = 1,     // upper boundary: opens a part, carries the function text
    kRowLower = 2,     // lower boundary: closes a part, carries the designation
    kRowDivision = 3,  // division line with the function text under it
    kRowEmpty = 4,     // spacing between parts
    kRowNotched = 5,   // notched division
    kRowDouble = 6,    // double division line
};

// Input kinds (0 and 1 are no pins).
enum MikrosInKind : std::int32_t {
    kInInterval = 0,
    kInZone = 1,
    kInStatic = 2,
    kInInverse = 3,
    kInDynamic = 4,
    kInInverseDynamic = 5,
    kInNoInfo = 6,
    kInPolarity = 7,
    kInDynamicPolarity = 8,
};

// Output kinds.
enum MikrosOutKind : std::int32_t {
    kOutInterval = 0,
    kOutZone = 1,
    kOutStatic = 2,
    kOutInverse = 3,
    kOutNoInfo = 4,
    kOutPolarity = 5,
};

#pragma pack(push, 1)

struct TMikros {
    std::int32_t kind = 0;
    char inPin[4] = {};
    std::int32_t inKind = 0;
    std::int32_t inBoundary = 0;
    char inLabel[5] = {};
    char outPin[4] = {};
    std::int32_t outKind = 0;
    std::int32_t outBoundary = 0;
    char outLabel[5] = {};

    bool operator==(const TMikros& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};

struct TDataOboznMikros {
    char styleName[32];
    std::int32_t leftExtra;
    std::int32_t rightExtra;
    std::int32_t severalDesignations;
    std::int32_t partCount;
    std::int32_t currentPart;
    char functionText[12];
    char designation[46];
    std::uint8_t zero110[2];
    char fragmentName[128];
};

#pragma pack(pop)

static_assert(sizeof(TMikros) == 38);
static_assert(offsetof(TMikros, inKind) == 8);
static_assert(offsetof(TMikros, inLabel) == 16);
static_assert(offsetof(TMikros, outPin) == 21);
static_assert(offsetof(TMikros, outKind) == 25);
static_assert(offsetof(TMikros, outBoundary) == 29);
static_assert(offsetof(TMikros, outLabel) == 33);
static_assert(sizeof(TDataOboznMikros) == 240);
static_assert(offsetof(TDataOboznMikros, leftExtra) == 32);
static_assert(offsetof(TDataOboznMikros, partCount) == 44);
static_assert(offsetof(TDataOboznMikros, currentPart) == 48);
static_assert(offsetof(TDataOboznMikros, functionText) == 52);
static_assert(offsetof(TDataOboznMikros, designation) == 64);
static_assert(offsetof(TDataOboznMikros, fragmentName) == 112);

inline constexpr std::size_t kOboznMikrosSize = sizeof(TDataOboznMikros);
inline constexpr std::size_t kMikrosRowSize = sizeof(TMikros);
// Characters of a text designation, and of a function text as the editor takes it.
inline constexpr std::size_t kDesignationChars = 45;
inline constexpr std::size_t kFunctionChars = 10;
// The most parts a stored microchip may name: a part takes at least its two boundary rows.
inline constexpr std::int32_t kMaxMikrosParts = 10000;

using MikrosRows = orvw::TArrayAsVector<TMikros>;

// A zero-filled designation record.
TDataOboznMikros EmptyOboznMikros();

// Whether a row's input or output kind is a pin.
inline bool IsInPin(const TMikros& r) {
    return r.kind == kRowPins && r.inKind >= kInStatic && r.inKind <= kInDynamicPolarity;
}
inline bool IsOutPin(const TMikros& r) {
    return r.kind == kRowPins && r.outKind >= kOutStatic && r.outKind <= kOutPolarity;
}

// The number of parts of a row list: its lower boundaries (the number of parts drawn one by one).
std::int32_t CountLowerBoundaries(const MikrosRows& rows);

// A microchip's parameter block as read from a placed symbol or a fragment: the designation
// record followed by whole rows. A block from a document is outside input: it must hold the
// record and whole rows only, its texts are cut within their fields and its part count bounded
// by its rows.
struct MikrosBlock {
    TDataOboznMikros record;
    MikrosRows rows;
};
// Why a block is refused (empty when it is taken).
struct MikrosBlockCheck {
    std::optional<MikrosBlock> block;
    const char* problem = nullptr;
};
MikrosBlockCheck ReadMikrosBlock(const void* data, std::size_t size);

// The block handed to the placement: the record's 240 bytes (as given) and every row behind it.
std::string MikrosBlockBytes(const TDataOboznMikros& record, const MikrosRows& rows);

}  // namespace orvw2
