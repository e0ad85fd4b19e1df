// The rules of catalogue 37's creator rows that live beside their drawings: the ways from the
// records of the switches and sockets to their drawings, their dialogs and the push-button
// station's own creator.
#pragma once

#include <cstdint>

#include "common/creator_engine.h"

namespace orvw {
struct ParWinOpcData;
}

namespace orvw2 {

// The switch (3704, 52 bytes), the changeover switch (3705, 36), the socket outlet (3706, 32)
// and the block of switches with a socket (3707, 16): each record drawn.
void DrawVyklRecord(const CreatorRow& row, const std::uint8_t* record);
void DrawPereklRecord(const CreatorRow& row, const std::uint8_t* record);
void DrawRozetkaRecord(const CreatorRow& row, const std::uint8_t* record);
void DrawBlokRozetkaRecord(const CreatorRow& row, const std::uint8_t* record);

// The direction flags that follow the cursor binding whose first radio is word `first` of the
// record: none for the cursor on the left, kFlagDirLeft on the right, kFlagDirUp below.
void BindingSetpf(const std::uint8_t* record, int first);

// The dialogs of the switch (12003) and the socket outlet (12005) on the engine's descriptor:
// true on OK.
bool ExecuteParWinPlanVkl(orvw::ParWinOpcData* descriptor);
bool ExecuteParWinPlanRozetka(orvw::ParWinOpcData* descriptor);

#pragma pack(push, 1)
// The push-button station's record (3714): the layout radios 9971 to 9976, then the structure
// text, zero-terminated (its edit transfers the first 500 bytes; the rest stays zero).
struct ParPlanPostkn {
    std::uint32_t oneButton, twoButtons, threeButtons, twoLitButtons, twoButtonsTwoLamps, arbitrary;
    char structure[512];
};
#pragma pack(pop)
static_assert(sizeof(ParPlanPostkn) == 536);

// Runs the push-button station's dialog (12013) on `record`: true on OK, the record then holds
// the dialog's values. LaunchParWinPlanPostkn runs it on the engine's descriptor.
bool ExecuteParWinPlanPostkn(ParPlanPostkn* record);
bool LaunchParWinPlanPostkn(orvw::ParWinOpcData* descriptor);
// The station drawn from its record.
void DrawPostKnRecord(const CreatorRow& row, const std::uint8_t* record);

}  // namespace orvw2
