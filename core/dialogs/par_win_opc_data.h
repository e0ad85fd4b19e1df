// The descriptor of a table-driven parameter dialog (TParWinOpc) and the layout of the element
// parameter record it edits.
//
// The caller value-initialises the descriptor (all zeros), sets what its dialog has and points
// `transfer` at the record. The record is, without gaps: a u32 per radio button (1 checked,
// 0 not), a u32 per check box, then per edit its text, zero-terminated, in a field of
// editLen + 1 bytes. A subclass's further controls add their data behind the edits.
//
// The descriptor lives only in memory and carries a pointer, so it keeps its fields in their
// order with the native pointer width and alignment: on a 32-bit build with 4-byte packing it
// was 256 bytes; here the doubles and the pointer sit on their natural boundaries. Only the
// offsets of the leading whole-number fields are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvw {

struct ParWinOpcData {
    static constexpr int kMaxEdits = 4;
    static constexpr std::size_t kNameSize = 32;

    // What `editValid` asks for.
    enum Validation : std::int32_t { kNoValidator = 0, kWholeRange = 1, kDecimalRange = 2 };
    // What `extra` asks for.
    enum Extra : std::int32_t { kNoExtra = 0, kUpDown = 1, kHistory = 2 };

    std::int32_t nRadio;                // radio buttons 9971, 9972, ...
    std::int32_t nCheck;                // check boxes 9951, 9952, ...
    std::int32_t nEdit;                 // edits 9920 to 9923, 0 to 4
    std::int32_t editLen[kMaxEdits];    // longest text the user may type
    std::int32_t editValid[kMaxEdits];  // Validation
    double min[kMaxEdits];              // lower bound of the validator and the up-down
    double max[kMaxEdits];              // upper bound
    char name[kMaxEdits][kNameSize];    // the quantity named by the validator's message
    void* transfer;                     // the element parameter record
    std::int32_t extra[kMaxEdits];      // Extra: up-down 9965 + i, history button 9915 + i
};

static_assert(offsetof(ParWinOpcData, nRadio) == 0);
static_assert(offsetof(ParWinOpcData, nCheck) == 4);
static_assert(offsetof(ParWinOpcData, nEdit) == 8);
static_assert(offsetof(ParWinOpcData, editLen) == 12);
static_assert(offsetof(ParWinOpcData, editValid) == 28);
static_assert(offsetof(ParWinOpcData, min) < offsetof(ParWinOpcData, max));
static_assert(offsetof(ParWinOpcData, max) < offsetof(ParWinOpcData, name));
static_assert(offsetof(ParWinOpcData, name) < offsetof(ParWinOpcData, transfer));
static_assert(offsetof(ParWinOpcData, transfer) < offsetof(ParWinOpcData, extra));
static_assert(sizeof(ParWinOpcData::name) == 128);

// Control ids of the table-driven parameter dialog.
inline constexpr int kIdFirstRadio = 9971;
inline constexpr int kIdFirstCheck = 9951;
inline constexpr int kIdFirstEdit = 9920;
inline constexpr int kIdFirstUpDown = 9965;
inline constexpr int kIdFirstHistoryButton = 9915;

// Bytes of the element parameter record the descriptor describes (the base dialog's part;
// negative counts count as none, edits beyond four are not made).
std::size_t ParWinOpcRecordSize(const ParWinOpcData& d);

}  // namespace orvw
