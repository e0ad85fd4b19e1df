// The two dispatchers of the entry library's main road: an element id to its creator, run
// inside the current symbol object, and the symbols drawn onto an object the user points at.
// An exception that escapes a creator or a routine shows the program's error and ends the pass
// silently after it.
#include "dispatch/creator_table.h"
#include "dispatch/element_ids.h"
#include "export_guard.h"
#include "orvw2_exports.h"
#include "orvw_placement.h"
#include "support/program_error.h"

namespace {

// The error id that ends the entry library's pass silently, drawing nothing.
constexpr std::uint32_t kErrorNoSymbol = static_cast<std::uint32_t>(-1);

void createFantomAndData(std::int32_t elementId) {
    // Whatever the creator reports goes through the current symbol object, never through a
    // result; an id without a creator (unknown, or of a family the library does not hold) ends
    // the pass as an unknown id does.
    const orvw2::Creator creator = orvw2::creatorOf(elementId);
    if (creator.withId != nullptr)
        creator.withId(elementId);
    else if (creator.plain != nullptr)
        creator.plain();
    else
        GR_SeterrorID(kErrorNoSymbol);
}

bool createFantomUkazaniem(std::int32_t elementId, void* record, std::uint32_t pointedObject,
                           std::int32_t extra) {
    // Any other id, and a case whose family the library does not hold, answers false without
    // calling anything.
    const orvw2::PointedRoutine routine = orvw2::pointedRoutineOf(elementId);
    if (routine.threeArgs != nullptr) return routine.threeArgs(record, pointedObject, extra);
    if (routine.twoArgs != nullptr) return routine.twoArgs(record, pointedObject);
    return false;
}

}  // namespace

void CreateFantomAndData(std::int32_t elementId) {
    orvw::guardExport(orvw2::FailCreator, [&] { createFantomAndData(elementId); });
}

bool CreateFantomUkazaniem(std::int32_t elementId, void* record, std::uint32_t pointedObject,
                           std::int32_t extra) {
    return orvw::guardExport(orvw2::FailCreator, false, [&] {
        return createFantomUkazaniem(elementId, record, pointedObject, extra);
    });
}
