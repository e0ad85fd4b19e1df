/*
 * Records the calls of the test creators and pointed routines in one list, shared through calls(),
 * which tests compare with what they expect. SetUp empties that list and resets the placement and
 * the answer, so no state carries over between tests.
 */
#include "dispatch_fixture.h"

#include "fake_orvw.h"
#include "orvw_placement.h"

std::vector<Call>& calls() {
    static std::vector<Call> c;
    return c;
}

void creatorA() {
    calls().push_back({"A"});
}
void creatorB() {
    calls().push_back({"B"});
}
void cancellingCreator() {
    calls().push_back({"cancel"});
    // The same id the dispatcher sets for an unknown element, so only the recorded call tells the
    // two apart.
    GR_SeterrorID(kNoSymbol);
}
void gateCreator(std::int32_t id) {
    calls().push_back({"gate", id});
}
void catalogueCreator(std::int32_t id) {
    calls().push_back({"catalogue", id});
}

bool& pointedAnswer() {
    static bool answer = false;
    return answer;
}

bool pointedTwo(void* record, std::uint32_t object) {
    calls().push_back({"two", 0, record, object, 0});
    return pointedAnswer();
}

bool pointedThree(void* record, std::uint32_t object, std::int32_t extra) {
    calls().push_back({"three", 0, record, object, extra});
    return pointedAnswer();
}

void DispatchTest::SetUp() {
    CoreTest::SetUp();
    orvw::fake::resetPlacement();
    calls().clear();
    pointedAnswer() = false;
}

void DispatchTest::use(std::int32_t id, orvw2::Creator creator) {
    // A failed ASSERT leaves only this helper: the slot stays unchanged and the test continues. An
    // empty creator is accepted.
    ASSERT_TRUE(creator.empty() || orvw2::creatorFits(id, creator)) << id;
    auto* slot = orvw2::creatorSlot(id);
    ASSERT_NE(slot, nullptr) << id;
    overrides_.put(*slot, creator);
}

void DispatchTest::usePointed(std::int32_t id, orvw2::PointedRoutine routine) {
    ASSERT_TRUE(routine.empty() || orvw2::routineFits(id, routine)) << id;
    auto* slot = orvw2::pointedSlot(id);
    ASSERT_NE(slot, nullptr) << id;
    overrides_.put(*slot, routine);
}
