// Reading the parameter records of the component families in their own rules: the u32 words of
// the radio buttons and check boxes, the texts of the edits, and the rule that a group of radio
// buttons has exactly one on, as its dialog leaves it.
#pragma once

#include <cstdint>

#include "common/creator_engine.h"

namespace orvw2 {

// The u32 word number `index` of the record (radio buttons first, then check boxes).
std::uint32_t RecordWord(const std::uint8_t* record, int index);

// The text of edit `edit` of the row's parameter record; the engine has ended it within its
// field. Empty for a row without that edit.
const char* RecordText(const CreatorRow& row, const std::uint8_t* record, int edit);

// The number, from 0, of the one radio button that is on among words first .. first + count - 1;
// -1 when none or more than one is: a record that the group's dialog could not have written.
std::int32_t OneRadioOn(const std::uint8_t* record, int first, int count);

// Ends the pass as the engine does for a record of another size: error 20033.
void RefuseRecord();

}  // namespace orvw2
