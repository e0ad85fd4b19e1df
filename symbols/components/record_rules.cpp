#include "components/record_rules.h"

#include <cstring>

#include "orvw_placement.h"

namespace orvw2 {

std::uint32_t RecordWord(const std::uint8_t* record, int index) {
    std::uint32_t w = 0;
    if (record && index >= 0) std::memcpy(&w, record + 4 * static_cast<std::size_t>(index), 4);
    return w;
}

const char* RecordText(const CreatorRow& row, const std::uint8_t* record, int edit) {
    if (!record || !row.dialog || edit < 0 || edit >= row.dialog->nEdit) return "";
    return reinterpret_cast<const char*>(record + EditOffset(*row.dialog, edit));
}

std::int32_t OneRadioOn(const std::uint8_t* record, int first, int count) {
    std::int32_t on = -1;
    for (int i = 0; i < count; ++i) {
        if (RecordWord(record, first + i) == 0) continue;
        if (on >= 0) return -1;
        on = i;
    }
    return on;
}

void RefuseRecord() {
    GR_SeterrorID(orvw::kErrorWrongRecord);
}

}  // namespace orvw2
