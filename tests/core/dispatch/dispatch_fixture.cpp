#include "dispatch_fixture.h"

#include <ranges>

#include "fake_orvw.h"
#include "orvw_placement.h"

std::vector<Call>& calls() {
    static std::vector<Call> c;
    return c;
}

void creatorA() { calls().push_back({"A"}); }
void creatorB() { calls().push_back({"B"}); }
void cancellingCreator() {
    calls().push_back({"cancel"});
    GR_SeterrorID(kNoSymbol);
}
void gateCreator(std::int32_t id) { calls().push_back({"gate", id}); }
void catalogueCreator(std::int32_t id) { calls().push_back({"catalogue", id}); }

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
    orvw::fake::reset();
    orvw::fake::resetPlacement();
    calls().clear();
    pointedAnswer() = false;
}

void DispatchTest::TearDown() {
    // In reverse, so that a slot set twice ends as it was before the first.
    for (const auto& [id, creator] : std::views::reverse(savedCreators_))
        orvw2::setCreatorForTest(id, creator);
    for (const auto& [id, routine] : std::views::reverse(savedPointed_))
        orvw2::setPointedRoutineForTest(id, routine);
}

void DispatchTest::use(std::int32_t id, orvw2::Creator creator) {
    savedCreators_.emplace_back(id, orvw2::setCreatorForTest(id, creator));
    ASSERT_EQ(orvw2::creatorOf(id).plain, creator.plain) << id;
    ASSERT_EQ(orvw2::creatorOf(id).withId, creator.withId) << id;
}

void DispatchTest::usePointed(std::int32_t id, orvw2::PointedRoutine routine) {
    savedPointed_.emplace_back(id, orvw2::setPointedRoutineForTest(id, routine));
    ASSERT_EQ(orvw2::pointedRoutineOf(id).twoArgs, routine.twoArgs) << id;
    ASSERT_EQ(orvw2::pointedRoutineOf(id).threeArgs, routine.threeArgs) << id;
}
