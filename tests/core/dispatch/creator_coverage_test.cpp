// Lists, for every element id, whether the library's own creator table reaches a creator, so
// that the families still missing are visible in every test run; the ids without one must end
// their pass exactly like an unknown id.
#include <iostream>
#include <sstream>
#include <string>

#include "dispatch/element_ids.h"
#include "dispatch_fixture.h"
#include "orvw2_exports.h"

namespace {

// "1101-1131 1201 1203-1205": the ids of `wanted` state, as ranges.
std::string idRanges(bool wanted) {
    std::ostringstream out;
    int runStart = 0;
    int previous = 0;
    auto flush = [&] {
        if (runStart == 0) return;
        out << ' ' << runStart;
        if (previous != runStart) out << '-' << previous;
        runStart = 0;
    };
    for (int i = 0; i < orvw2::kElementCount; ++i) {
        const int id = orvw2::elementIdAt(i);
        const bool reached = !orvw2::creatorOf(id).empty();
        if (reached != wanted) {
            flush();
            continue;
        }
        if (runStart != 0 && id != previous + 1) flush();
        if (runStart == 0) runStart = id;
        previous = id;
    }
    flush();
    return out.str();
}

TEST_F(DispatchTest, ListsForEveryIdWhetherACreatorIsReached) {
    int reached = 0;
    for (int i = 0; i < orvw2::kElementCount; ++i) {
        const std::int32_t id = orvw2::elementIdAt(i);
        if (!orvw2::creatorOf(id).empty()) {
            ++reached;
            continue;
        }
        errors().clear();
        CreateFantomAndData(id);
        EXPECT_EQ(errors(), std::vector<std::uint32_t>{kNoSymbol}) << id;
    }
    const std::string withCreator = idRanges(true);
    const std::string without = idRanges(false);
    RecordProperty("reached", reached);
    RecordProperty("ids_with_creator", withCreator);
    RecordProperty("ids_without_creator", without);
    std::cout << "element ids reaching a creator: " << reached << " of " << orvw2::kElementCount
              << "\n  with:   " << (withCreator.empty() ? " none" : withCreator)
              << "\n  without:" << (without.empty() ? " none" : without) << '\n';
}

}  // namespace
