// Element ids of the symbol library: catalogue number x 100 + item number. Items of a catalogue
// are numbered from 1 without gaps; catalogue 48 holds the single id 4800 (item 0). The library
// knows exactly the ids of the catalogues below, 522 in all.
#pragma once

#include <cstdint>
#include <span>

namespace orvw2 {

struct Catalogue {
    std::int32_t number;     // catalogue number, the id's hundreds
    std::int32_t firstItem;  // 1, or 0 for catalogue 48
    std::int32_t items;      // the number of ids, dense from firstItem
};

// Every catalogue in ascending order of its number.
std::span<const Catalogue> catalogues();

// The number of element ids the library knows.
constexpr int kElementCount = 522;

// The position of `id` in ascending order of all known ids (0 .. kElementCount - 1), or -1 when
// the library does not know the id.
int elementIndex(std::int32_t id);

// The id at `index` of the ascending order; `index` must be within 0 .. kElementCount - 1.
std::int32_t elementIdAt(int index);

inline bool isElementId(std::int32_t id) {
    return elementIndex(id) >= 0;
}

// The ids whose creator takes the element id as its argument: the logic gates 1403 to 1407 and
// the fragment catalogues 1408 and 4800. Every other creator takes no argument.
bool creatorTakesId(std::int32_t id);

}  // namespace orvw2
