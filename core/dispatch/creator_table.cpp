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
constexpr std::array<PointedCase, 6> kPointedCases{{
    {2622, false}, {2719, true}, {3012, true}, {3212, true}, {3316, true}, {4514, false},
}};

int pointedIndex(std::int32_t id) {
    for (std::size_t i = 0; i < kPointedCases.size(); ++i)
        if (kPointedCases[i].id == id) return static_cast<int>(i);
    return -1;
}

// Function-local so that registrations from other files' static initialisers always find the
// tables constructed, whatever the order of initialisation.
std::array<Creator, kElementCount>& creators() {
    static std::array<Creator, kElementCount> table{};
    return table;
}

std::array<PointedRoutine, kPointedCases.size()>& pointedRoutines() {
    static std::array<PointedRoutine, kPointedCases.size()> table{};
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

bool isPointedId(std::int32_t id) { return pointedIndex(id) >= 0; }

bool pointedTakesExtra(std::int32_t id) {
    const int i = pointedIndex(id);
    return i >= 0 && kPointedCases[static_cast<std::size_t>(i)].extra;
}

namespace {

// Enters the fitting, non-empty entries of a known id into free slots; the first holds.
template <class Table, class Entry, class IndexOf>
int registerInto(Table& table, std::span<const Entry> entries, IndexOf indexOf) {
    int taken = 0;
    for (const auto& e : entries) {
        const int i = indexOf(e.id);
        if (i < 0 || e.routine().empty() || !fits(e.id, e.routine())) continue;
        auto& slot = table[static_cast<std::size_t>(i)];
        if (!slot.empty()) continue;
        slot = e.routine();
        ++taken;
    }
    return taken;
}

// Replaces the slot of a known id with a fitting value and answers the previous one.
template <class Table, class Value, class IndexOf>
Value replaceIn(Table& table, std::int32_t id, Value value, IndexOf indexOf) {
    const int i = indexOf(id);
    if (i < 0 || !fits(id, value)) return {};
    auto& slot = table[static_cast<std::size_t>(i)];
    const Value previous = slot;
    slot = value;
    return previous;
}

}  // namespace

int registerCreators(std::span<const CreatorEntry> entries) {
    return registerInto(creators(), entries, elementIndex);
}

int registerPointedRoutines(std::span<const PointedEntry> entries) {
    return registerInto(pointedRoutines(), entries, pointedIndex);
}

Creator creatorOf(std::int32_t id) {
    const int i = elementIndex(id);
    return i < 0 ? Creator{} : creators()[static_cast<std::size_t>(i)];
}

PointedRoutine pointedRoutineOf(std::int32_t id) {
    const int i = pointedIndex(id);
    return i < 0 ? PointedRoutine{} : pointedRoutines()[static_cast<std::size_t>(i)];
}

Creator setCreatorForTest(std::int32_t id, Creator creator) {
    return replaceIn(creators(), id, creator, elementIndex);
}

PointedRoutine setPointedRoutineForTest(std::int32_t id, PointedRoutine routine) {
    return replaceIn(pointedRoutines(), id, routine, pointedIndex);
}

}  // namespace orvw2
