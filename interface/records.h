// Records and numbers that cross between the entry library orvw, the symbol library orvw2 and
// the documents they write. Plain fixed-size data, little-endian, copied byte for byte.
#pragma once

#include <cstdint>

namespace orvw {

// Tag that marks a macro parameter block written by this library.
constexpr std::uint32_t kMacroTag = 76;

// Head of the macro parameter block stored in every placed symbol; the element's parameter
// record follows it.
#pragma pack(push, 1)
struct ObjGRMacroHead {
    std::uint32_t elementId;
    std::uint32_t flags;
    std::uint32_t tag;  // kMacroTag
};
#pragma pack(pop)
static_assert(sizeof(ObjGRMacroHead) == 12);

// Modes in which a creator runs.
enum ObjGRMode : std::uint32_t {
    kModeCreate = 0,
    kModeSlide = 1,
    kModeRedraw = 2,
    kModeEdit = 3,
};

// Bits of the flags word that the placement machinery tests.
enum ObjGRFlags : std::uint32_t {
    kFlagCycleOn = 0x1,
    kFlagRedoWithDialog = 0x2,
    kFlagJoin = 0x4,
    kFlagNoCycle = 0x8,
    kFlagNoListData = 0x10,
    kFlagNoAngle = 0x20,
    kFlagNoSnap = 0x40,
    kFlagNoMirror = 0x80,
    kFlagNoRotate = 0x100,
    kFlagDirUp = 0x200,
    kFlagDirDown = 0x400,
    kFlagDirLeft = 0x800,
    kFlagCorrectContact = 0x1000,
    kFlagInMacro = 0x2000,
    kFlagFinishAndDialog = 0x4000,
    kFlagNoTerminals = 0x8000,
    kFlagNoJunction = 0x10000,
    kFlagNoSplit = 0x20000,
    kFlagSplit = 0x40000,
    kFlagNoBasePoint = 0x80000,
    kFlagNoAddParams = 0x100000,
    kFlagNoPosition = 0x200000,
    // Not tested by the placement machinery: the contactor's mark (element 2704) has its half
    // circle standing clockwise, the other way than its creator draws it by default, as the
    // automatic drawing of contact functions draws it onto a contact that is not mirrored. Its
    // creator, redrawing or editing a placed mark, takes the side from the mark's arc as it
    // stands and sets the bit by it; the bit decides where there is no placed mark to read.
    kFlagArcClockwise = 0x400000,
};

// Kinds of hot points.
enum HotPointType : std::int32_t {
    kHotPin = 1,        // numbered pin that receives a connection terminal
    kHotNumbered = 2,   // numbered point without terminal
    kHotReference = 3,  // unnumbered reference point
    // 4 to 7: texts of pin numbers and designations
};

}  // namespace orvw
