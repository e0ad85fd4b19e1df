// Reading the parameter records of the component families in their own rules: the u32 words of
// the radio buttons and check boxes, the texts of the edits, and the number a group of radio
// buttons gives. A stored record is read as it stands, also one its dialog could not have
// written.
#pragma once

#include <cstdint>

#include "common/creator_engine.h"

namespace orvw2 {

// The u32 word number `index` of the record (radio buttons first, then check boxes).
std::uint32_t RecordWord(const std::uint8_t* record, int index);

// The text of edit `edit` of the row's parameter record, which ends within its field (the engine
// refuses a record whose text does not). Empty for a row without that edit.
const char* RecordText(const CreatorRow& row, const std::uint8_t* record, int edit);

// The number a group of radio buttons gives: base + w * r0 + (w + 1) * r1 + ... over the words
// first .. first + count - 1 with w = `firstWeight`, so that the one radio k on gives
// base + w + k. Any other words give what the sum makes of them (past 32 bits it wraps round).
std::int32_t WeightedRadios(const std::uint8_t* record, int first, int count,
                            std::uint32_t firstWeight, std::uint32_t base = 0);

}  // namespace orvw2
