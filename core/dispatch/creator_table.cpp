#include "dispatch/creator_table.h"

#include <array>

#include "dispatch/element_ids.h"

namespace orvw2 {

namespace {

struct PointedCase {
    std::int32_t id;
    bool extra;
};

// The symbols drawn onto a pointed object: pusher, contact function on a contact, the housings
// of diodes, thyristors and transistors, the protective-execution frame.
// clang-format off
constexpr std::array<PointedCase, 6> kPointedCases{{
    {2622, false}, {2719, true}, {3012, true}, {3212, true}, {3316, true}, {4514, false},
}};
// clang-format on

int pointedIndex(std::int32_t id) {
    for (std::size_t i = 0; i < kPointedCases.size(); ++i)
        if (kPointedCases[i].id == id) return static_cast<int>(i);
    return -1;
}

// Function-local so that registrations from other files' static initialisers always find the
// tables constructed, whatever the order of initialisation.
std::array<orvw::Slot<Creator>, kElementCount>& creators() {
    static std::array<orvw::Slot<Creator>, kElementCount> table;
    return table;
}

std::array<orvw::Slot<PointedRoutine>, kPointedCases.size()>& pointedRoutines() {
    static std::array<orvw::Slot<PointedRoutine>, kPointedCases.size()> table;
    return table;
}

bool fits(std::int32_t id, const Creator& c) {
    if (c.plain != nullptr && c.withId != nullptr) return false;
    return creatorTakesId(id) ? c.plain == nullptr : c.withId == nullptr;
}

bool fits(std::int32_t id, const PointedRoutine& r) {
    if (r.twoArgs != nullptr && r.threeArgs != nullptr) return false;
    return pointedTakesExtra(id) ? r.twoArgs == nullptr : r.threeArgs == nullptr;
}

}  // namespace

bool isPointedId(std::int32_t id) {
    return pointedIndex(id) >= 0;
}

bool pointedTakesExtra(std::int32_t id) {
    const int i = pointedIndex(id);
    return i >= 0 && kPointedCases[static_cast<std::size_t>(i)].extra;
}

bool creatorFits(std::int32_t id, const Creator& creator) {
    return elementIndex(id) >= 0 && fits(id, creator);
}

bool routineFits(std::int32_t id, const PointedRoutine& routine) {
    return pointedIndex(id) >= 0 && fits(id, routine);
}

namespace {

// Enters the fitting, non-empty entries of a known id into free slots; the first holds.
template <class Table, class Entry, class IndexOf>
int registerInto(Table& table, std::span<const Entry> entries, IndexOf indexOf) {
    int taken = 0;
    for (const auto& e : entries) {
        const int i = indexOf(e.id);
        if (i < 0 || !fits(e.id, e.routine())) continue;
        if (table[static_cast<std::size_t>(i)].bind(e.routine())) ++taken;
    }
    return taken;
}

}  // namespace

int registerCreators(std::span<const CreatorEntry> entries) {
    return registerInto(creators(), entries, elementIndex);
}

int registerPointedRoutines(std::span<const PointedEntry> entries) {
    return registerInto(pointedRoutines(), entries, pointedIndex);
}

orvw::Slot<Creator>* creatorSlot(std::int32_t id) {
    const int i = elementIndex(id);
    return i < 0 ? nullptr : &creators()[static_cast<std::size_t>(i)];
}

orvw::Slot<PointedRoutine>* pointedSlot(std::int32_t id) {
    const int i = pointedIndex(id);
    return i < 0 ? nullptr : &pointedRoutines()[static_cast<std::size_t>(i)];
}

Creator creatorOf(std::int32_t id) {
    const orvw::Slot<Creator>* slot = creatorSlot(id);
    return slot ? slot->get() : Creator{};
}

PointedRoutine pointedRoutineOf(std::int32_t id) {
    const orvw::Slot<PointedRoutine>* slot = pointedSlot(id);
    return slot ? slot->get() : PointedRoutine{};
}

}  // namespace orvw2
