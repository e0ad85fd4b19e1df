// Registering creators: what a catalogue file may enter into the table and what is refused.
#include <array>

#include "dispatch_fixture.h"

namespace {

using orvw2::Creator;
using orvw2::CreatorEntry;
using orvw2::PointedEntry;
using orvw2::PointedRoutine;

// An id of each kind whose slot a test may empty and refill.
constexpr std::int32_t kPlainId = 1131;
constexpr std::int32_t kGateId = 1405;

TEST_F(DispatchTest, RegistrationTakesFittingEntriesAndRefusesTheOthers) {
    use(kPlainId, {});
    use(kGateId, {});
    // clang-format off
    const std::array<CreatorEntry, 6> entries{{
        {kPlainId, creatorA},
        {kGateId, gateCreator},
        {1132, creatorA},       // unknown id
        {4700, gateCreator},    // unknown id
        {1101, gateCreator},    // a plain id given a creator that wants its id
        {1403, creatorB},       // a gate given a creator without argument
    }};
    // clang-format on
    EXPECT_EQ(orvw2::registerCreators(entries), 2);
    EXPECT_EQ(orvw2::creatorOf(kPlainId).plain, &creatorA);
    EXPECT_EQ(orvw2::creatorOf(kGateId).withId, &gateCreator);
    EXPECT_TRUE(orvw2::creatorOf(1132).empty());
    EXPECT_NE(orvw2::creatorOf(1101).withId, &gateCreator);
    EXPECT_NE(orvw2::creatorOf(1403).plain, &creatorB);
}

TEST_F(DispatchTest, FirstRegistrationOfAnIdHolds) {
    use(kPlainId, {});
    const std::array<CreatorEntry, 2> first{{{kPlainId, creatorA}, {kPlainId, creatorB}}};
    EXPECT_EQ(orvw2::registerCreators(first), 1);
    const std::array<CreatorEntry, 1> again{{{kPlainId, creatorB}}};
    EXPECT_EQ(orvw2::registerCreators(again), 0);
    EXPECT_EQ(orvw2::creatorOf(kPlainId).plain, &creatorA);
}

TEST_F(DispatchTest, NullCreatorIsNotRegistered) {
    use(kPlainId, {});
    void (*none)() = nullptr;
    const std::array<CreatorEntry, 1> entries{{{kPlainId, none}}};
    EXPECT_EQ(orvw2::registerCreators(entries), 0);
    EXPECT_TRUE(orvw2::creatorOf(kPlainId).empty());
}

TEST_F(DispatchTest, PointedRegistrationChecksTheCaseAndItsArguments) {
    for (int id : {2622, 2719, 3012, 3212, 3316, 4514}) usePointed(id, {});
    // clang-format off
    const std::array<PointedEntry, 8> entries{{
        {2622, pointedTwo},
        {4514, pointedTwo},
        {3012, pointedThree},
        {2719, pointedThree},
        {2601, pointedTwo},     // not a pointed symbol
        {3212, pointedTwo},     // a housing needs the pointed element's id
        {3316, pointedTwo},
        {2622, pointedThree},   // second entry, and the pusher takes no extra argument
    }};
    // clang-format on
    EXPECT_EQ(orvw2::registerPointedRoutines(entries), 4);
    EXPECT_EQ(orvw2::pointedRoutineOf(2622).twoArgs, &pointedTwo);
    EXPECT_EQ(orvw2::pointedRoutineOf(4514).twoArgs, &pointedTwo);
    EXPECT_EQ(orvw2::pointedRoutineOf(3012).threeArgs, &pointedThree);
    EXPECT_EQ(orvw2::pointedRoutineOf(2719).threeArgs, &pointedThree);
    EXPECT_TRUE(orvw2::pointedRoutineOf(3212).empty());
    EXPECT_TRUE(orvw2::pointedRoutineOf(3316).empty());
    EXPECT_TRUE(orvw2::pointedRoutineOf(2601).empty());
}

TEST_F(DispatchTest, AnOverrideGivesBackThePreviousAndTheTableKnowsWhatFits) {
    use(kPlainId, {creatorA, nullptr});
    {
        orvw::ScopedOverride inner(*orvw2::creatorSlot(kPlainId), Creator{creatorB, nullptr});
        EXPECT_EQ(orvw2::creatorOf(kPlainId).plain, &creatorB);
    }
    EXPECT_EQ(orvw2::creatorOf(kPlainId).plain, &creatorA);
    // A creator that wants its id does not fit a plain id, nor one without it a gate.
    EXPECT_FALSE(orvw2::creatorFits(kPlainId, {nullptr, gateCreator}));
    EXPECT_FALSE(orvw2::creatorFits(kGateId, {creatorA, nullptr}));
    EXPECT_TRUE(orvw2::creatorFits(kGateId, {nullptr, gateCreator}));
    // Unknown ids have no slot.
    EXPECT_EQ(orvw2::creatorSlot(4801), nullptr);
    EXPECT_FALSE(orvw2::creatorFits(4801, {creatorA, nullptr}));
    EXPECT_TRUE(orvw2::creatorOf(4801).empty());
    EXPECT_FALSE(orvw2::routineFits(2622, {nullptr, pointedThree}));
    EXPECT_TRUE(orvw2::routineFits(2719, {nullptr, pointedThree}));
    EXPECT_EQ(orvw2::pointedSlot(2601), nullptr);
}

}  // namespace
