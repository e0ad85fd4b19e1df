// The creator table of the element dispatcher: a slot (slot.h) per element id. Each symbol
// family's catalogue file registers its creators here when it is linked in (one registration
// object per file, see CreatorRegistration); an id whose creator is not registered is
// dispatched like an unknown id.
//
//     namespace {
//     const orvw2::CreatorEntry kCreators[] = {{1101, CreateFantom1101}, ...};
//     const orvw2::CreatorRegistration kRegistered{kCreators};
//     }
//
// The routines of the symbols drawn onto a pointed object (the six cases of
// CreateFantomUkazaniem) are registered the same way with PointedEntry.
#pragma once

#include <cstdint>
#include <span>

#include "slot.h"

namespace orvw2 {

// A creator: a routine that follows the creator protocol of the current symbol object. Most
// take no argument; the logic gates and the fragment catalogues receive their element id.
struct Creator {
    void (*plain)() = nullptr;
    void (*withId)(std::int32_t) = nullptr;

    bool empty() const { return plain == nullptr && withId == nullptr; }
    explicit operator bool() const { return !empty(); }
};

struct CreatorEntry {
    constexpr CreatorEntry(std::int32_t elementId, void (*creator)())
        : id(elementId), creator{creator, nullptr} {}
    constexpr CreatorEntry(std::int32_t elementId, void (*creator)(std::int32_t))
        : id(elementId), creator{nullptr, creator} {}

    std::int32_t id;
    Creator creator;

    const Creator& routine() const { return creator; }
};

// A routine of a symbol drawn onto a pointed object. Cases 2622 and 4514 take the record and
// the pointed object; 2719, 3012, 3212 and 3316 also take an extra element id.
struct PointedRoutine {
    bool (*twoArgs)(void* record, std::uint32_t object) = nullptr;
    bool (*threeArgs)(void* record, std::uint32_t object, std::int32_t extra) = nullptr;

    bool empty() const { return twoArgs == nullptr && threeArgs == nullptr; }
    explicit operator bool() const { return !empty(); }
};

struct PointedEntry {
    constexpr PointedEntry(std::int32_t elementId, bool (*routine)(void*, std::uint32_t))
        : id(elementId), pointed{routine, nullptr} {}
    constexpr PointedEntry(std::int32_t elementId,
                           bool (*routine)(void*, std::uint32_t, std::int32_t))
        : id(elementId), pointed{nullptr, routine} {}

    std::int32_t id;
    PointedRoutine pointed;

    const PointedRoutine& routine() const { return pointed; }
};

// Whether `id` is one of the six ids of symbols drawn onto a pointed object, and whether its
// routine takes the extra argument.
bool isPointedId(std::int32_t id);
bool pointedTakesExtra(std::int32_t id);

// Whether a creator's argument list fits `id` (see creatorTakesId), and a routine's fits a
// pointed id (see pointedTakesExtra); both false for an id the table does not hold.
bool creatorFits(std::int32_t id, const Creator& creator);
bool routineFits(std::int32_t id, const PointedRoutine& routine);

// Enters the creators into the table and answers how many were taken. An entry is refused when
// its id is unknown, when its creator is null, when it does not fit the id or when the id
// already has a creator: the first registration holds.
int registerCreators(std::span<const CreatorEntry> entries);
// The same for the routines of the pointed symbols (isPointedId, pointedTakesExtra).
int registerPointedRoutines(std::span<const PointedEntry> entries);

// Registers at static initialisation, so that a catalogue file needs no call from elsewhere.
struct CreatorRegistration {
    explicit CreatorRegistration(std::span<const CreatorEntry> entries) {
        registerCreators(entries);
    }
    explicit CreatorRegistration(std::span<const PointedEntry> entries) {
        registerPointedRoutines(entries);
    }
};

// The creator registered for `id`; empty when none is or the id is unknown.
Creator creatorOf(std::int32_t id);
// The routine registered for a pointed id; empty when none is.
PointedRoutine pointedRoutineOf(std::int32_t id);

// The slot of a known element id, and of a pointed id; null for any other. Tests override a
// slot with a ScopedOverride of a value that fits the id.
orvw::Slot<Creator>* creatorSlot(std::int32_t id);
orvw::Slot<PointedRoutine>* pointedSlot(std::int32_t id);

}  // namespace orvw2
