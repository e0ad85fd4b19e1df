// The creator table of the element dispatcher. Each symbol family's catalogue file registers
// its creators here as it lands (one registration object per file, see CreatorRegistration);
// an id whose creator has not been registered is dispatched like an unknown id.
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

namespace orvw2 {

// A creator: a routine that follows the creator protocol of the current symbol object. Most
// take no argument; the logic gates and the fragment catalogues receive their element id.
struct Creator {
    void (*plain)() = nullptr;
    void (*withId)(std::int32_t) = nullptr;

    bool empty() const { return plain == nullptr && withId == nullptr; }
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

// Enters the creators into the table and answers how many were taken. An entry is refused when
// its id is unknown, when its creator is null, when its argument list does not fit the id
// (see creatorTakesId) or when the id already has a creator: the first registration holds.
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

// For tests: puts `creator` (which may be empty) in the slot of a known id, whatever was
// there, and answers the previous one so that the test can put it back. The argument list must
// fit the id; an unknown id or a misfit changes nothing and answers an empty creator.
Creator setCreatorForTest(std::int32_t id, Creator creator);
PointedRoutine setPointedRoutineForTest(std::int32_t id, PointedRoutine routine);

}  // namespace orvw2
