// The two dispatchers of the entry library's main road: an element id to its creator, run
// inside the current symbol object, and the symbols drawn onto an object the user points at.
#include "dispatch/creator_table.h"
#include "dispatch/element_ids.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"

namespace {

// The error id that ends the entry library's pass silently, drawing nothing.
constexpr std::uint32_t kErrorNoSymbol = static_cast<std::uint32_t>(-1);

}  // namespace

void CreateFantomAndData(std::int32_t elementId) {
    // Whatever the creator reports goes through the current symbol object, never through a
    // result; an id without a creator (unknown, or its family not yet in the library) ends
    // the pass as an unknown id does.
    const orvw2::Creator creator = orvw2::creatorOf(elementId);
    if (creator.withId != nullptr)
        creator.withId(elementId);
    else if (creator.plain != nullptr)
        creator.plain();
    else
        GR_SeterrorID(kErrorNoSymbol);
}

bool CreateFantomUkazaniem(std::int32_t elementId, void* record, std::uint32_t pointedObject,
                           std::int32_t extra) {
    // Any other id, and a case whose family is not in the library, answers false without
    // calling anything.
    const orvw2::PointedRoutine routine = orvw2::pointedRoutineOf(elementId);
    if (routine.threeArgs != nullptr) return routine.threeArgs(record, pointedObject, extra);
    if (routine.twoArgs != nullptr) return routine.twoArgs(record, pointedObject);
    return false;
}
