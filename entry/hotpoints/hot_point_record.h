// The record of the attribute that marks the point object of a stored hot point.
#pragma once

#include <cstdint>

namespace orvw {

#pragma pack(push, 1)
struct HotPointRecord {
    std::int32_t number;
    std::int32_t type;
    char name[255];  // zero-terminated, zero-padded
    char text[255];
    char text2[255];
};
#pragma pack(pop)
static_assert(sizeof(HotPointRecord) == 773);

// Columns of the record.
inline constexpr std::uint32_t kHotPointColumns = 5;

}  // namespace orvw
