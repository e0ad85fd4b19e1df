// CreateFantomUkazaniem: the six symbols drawn onto a pointed object reach their routines with
// the arguments of their case and answer the routine's answer; any other id answers false.
#include "dispatch_fixture.h"
#include "orvw2_exports.h"

namespace {

// The flag picks which member of PointedRoutine SetUp fills, and whether the expected call carries
// the last argument or 0.
struct Case {
    std::int32_t id;
    bool extra;  // the routine receives the extra element id
};

constexpr Case kCases[] = {
    {2622, false}, {2719, true}, {3012, true}, {3212, true}, {3316, true}, {4514, false},
};

class PointedDispatchTest : public DispatchTest {
  protected:
    // Exactly one of the two routine pointers is set per id, so a call recorded as "two" or
    // "three" also shows which signature the export chose.
    void SetUp() override {
        DispatchTest::SetUp();
        for (const auto& c : kCases)
            usePointed(c.id, c.extra ? orvw2::PointedRoutine{nullptr, pointedThree}
                                     : orvw2::PointedRoutine{pointedTwo, nullptr});
    }
};

TEST_F(PointedDispatchTest, EachCasePassesItsArgumentsAndAnswersTheRoutinesAnswer) {
    char record[8] = {};
    // Both answers are tried, so an export that returned a constant would fail one of the rounds.
    for (bool answer : {true, false}) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.id);
            pointedAnswer() = answer;
            // The recorded calls pile up across the loop; without clearing, the comparison with a
            // one-element vector would fail from the second case on.
            calls().clear();
            // The extra id 3012 is passed in every case. Where extra is false the expected call
            // ends in 0, since the two-argument routine never receives it.
            EXPECT_EQ(CreateFantomUkazaniem(c.id, record, 0x1234, 3012), answer);
            const Call expected = c.extra ? Call{"three", 0, record, 0x1234, 3012}
                                          : Call{"two", 0, record, 0x1234, 0};
            EXPECT_EQ(calls(), std::vector<Call>{expected});
        }
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(PointedDispatchTest, ProbeOfThePusherPassesRecordAndObjectZero) {
    char record[80] = {};
    pointedAnswer() = true;
    EXPECT_TRUE(CreateFantomUkazaniem(2622, record, 0, 0));
    EXPECT_EQ(calls(), (std::vector<Call>{{"two", 0, record, 0, 0}}));
}

TEST_F(PointedDispatchTest, CorrectionOnlyPassesANullRecord) {
    EXPECT_FALSE(CreateFantomUkazaniem(2719, nullptr, 77, 2704));
    EXPECT_EQ(calls(), (std::vector<Call>{{"three", 0, nullptr, 77, 2704}}));
}

TEST_F(PointedDispatchTest, OtherIdsAnswerFalseWithoutCallingAnything) {
    // With the routines set to answer true, a false can only mean that the id was turned away.
    // 2621, 2720, 3011 and 4513 lie directly beside handled ids.
    pointedAnswer() = true;
    char record[8] = {};
    for (std::int32_t id : {2601, 2621, 2720, 3011, 4513, 4800, 0, -1})
        EXPECT_FALSE(CreateFantomUkazaniem(id, record, 5, 6)) << id;
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(errors().empty());
}

TEST_F(DispatchTest, PointedCaseWhoseFamilyHasNotLandedAnswersFalse) {
    // Empty braces leave both routine pointers null, so the export has nothing to call and must
    // answer false without reporting an error.
    usePointed(3212, {});
    char record[24] = {};
    EXPECT_FALSE(CreateFantomUkazaniem(3212, record, 0, 0));
    EXPECT_TRUE(errors().empty());
}

}  // namespace
