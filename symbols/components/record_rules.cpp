/*
 * Decodes words, edit texts and radio sums from raw record bytes, whose length callers must
 * respect.
 */
#include "components/record_rules.h"

#include <cstring>

namespace orvw2 {

std::uint32_t RecordWord(const std::uint8_t* record, int index) {
    std::uint32_t w = 0;
    // Copying the bytes puts no alignment demand on the record.
    if (record && index >= 0) std::memcpy(&w, record + 4 * static_cast<std::size_t>(index), 4);
    return w;
}

const char* RecordText(const CreatorRow& row, const std::uint8_t* record, int edit) {
    if (!record || !row.dialog || edit < 0 || edit >= row.dialog->nEdit) return "";
    // The result points into the record and lives no longer than it.
    return reinterpret_cast<const char*>(record + EditOffset(*row.dialog, edit));
}

std::int32_t WeightedRadios(const std::uint8_t* record, int first, int count,
                            std::uint32_t firstWeight, std::uint32_t base) {
    // Unsigned, so overflow wraps; firstWeight 1, base 3 and words 0, 1, 0 give 5.
    std::uint32_t sum = base;
    for (int i = 0; i < count; ++i)
        sum += (firstWeight + static_cast<std::uint32_t>(i)) * RecordWord(record, first + i);
    return static_cast<std::int32_t>(sum);
}

}  // namespace orvw2
