#include "dispatch/element_ids.h"

#include <array>

namespace orvw2 {

namespace {

constexpr std::array<Catalogue, 31> kCatalogues{{
    {11, 1, 31},  // devices, functional groups
    {12, 1, 29},  // acoustic devices
    {13, 1, 19},  // capacitors
    {14, 1, 8},   // microchips and logic elements
    {15, 1, 21},  // body, earthing, connections
    {16, 1, 5},   // igniters
    {17, 1, 24},  // electrothermal devices
    {18, 1, 32},  // fuses
    {19, 1, 7},   // power sources
    {20, 1, 19},  // lamps
    {21, 1, 12},  // relays
    {22, 1, 8},   // inductive elements
    {23, 1, 14},  // motors
    {24, 1, 9},   // measuring instruments
    {25, 1, 21},  // resistors
    {26, 1, 24},  // switching devices
    {27, 1, 19},  // contact functions
    {28, 1, 4},   // current collectors
    {29, 1, 20},  // transformers
    {30, 1, 14},  // diodes
    {31, 1, 14},  // optocouplers
    {32, 1, 12},  // thyristors
    {33, 1, 16},  // transistors
    {34, 1, 23},  // antennas
    {35, 1, 27},  // connectors
    {36, 1, 8},   // piezo elements
    {37, 1, 22},  // designations on plans
    {38, 1, 31},  // wired communication
    {44, 1, 14},  // telemechanics
    {45, 1, 14},  // signalling
    {48, 0, 1},   // catalogue of graphic symbols of circuit elements
}};

constexpr int countIds() {
    int n = 0;
    for (const auto& c : kCatalogues) n += c.items;
    return n;
}
static_assert(countIds() == kElementCount);

}  // namespace

std::span<const Catalogue> catalogues() {
    return kCatalogues;
}

int elementIndex(std::int32_t id) {
    if (id < 0) return -1;
    const std::int32_t number = id / 100;
    const std::int32_t item = id % 100;
    int before = 0;
    for (const auto& c : kCatalogues) {
        if (c.number == number) {
            if (item < c.firstItem || item >= c.firstItem + c.items) return -1;
            return before + (item - c.firstItem);
        }
        before += c.items;
    }
    return -1;
}

std::int32_t elementIdAt(int index) {
    for (const auto& c : kCatalogues) {
        if (index < c.items) return c.number * 100 + c.firstItem + index;
        index -= c.items;
    }
    return 0;
}

bool creatorTakesId(std::int32_t id) {
    return (id >= 1403 && id <= 1408) || id == 4800;
}

}  // namespace orvw2
