// CreateFantomAndData: an element id reaches its own creator, with its id where the creator
// takes it; an id without a creator ends the pass with error -1.
#include "dispatch/element_ids.h"
#include "dispatch_fixture.h"
#include "orvw2_exports.h"

namespace {

// A Creator holds two function pointers, a plain one first and one taking the id second; use()
// checks that the filled one suits the id. The plain call is recorded with id 0.
TEST_F(DispatchTest, PlainCreatorRunsWithoutErrorOfTheDispatcher) {
    use(1402, {creatorA, nullptr});
    use(1403, {nullptr, gateCreator});
    CreateFantomAndData(1402);
    CreateFantomAndData(1403);
    EXPECT_EQ(calls(), (std::vector<Call>{{"A"}, {"gate", 1403}}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(DispatchTest, EveryLogicGateReachesTheGateCreatorWithItsOwnId) {
    for (int id = 1403; id <= 1407; ++id) use(id, {nullptr, gateCreator});
    for (int id = 1403; id <= 1407; ++id) CreateFantomAndData(id);
    std::vector<Call> expected;
    for (int id = 1403; id <= 1407; ++id) expected.push_back({"gate", id});
    EXPECT_EQ(calls(), expected);
    EXPECT_TRUE(errors().empty());
}

TEST_F(DispatchTest, BothFragmentCataloguesReachOneCreatorWithTheirIds) {
    use(1408, {nullptr, catalogueCreator});
    use(4800, {nullptr, catalogueCreator});
    // Called in the reverse order of registration, so the recorded ids must come from the calls.
    CreateFantomAndData(4800);
    CreateFantomAndData(1408);
    EXPECT_EQ(calls(), (std::vector<Call>{{"catalogue", 4800}, {"catalogue", 1408}}));
}

TEST_F(DispatchTest, LastIdOfEachCatalogueReachesItsCreatorAndTheNextSetsMinusOne) {
    for (const auto& c : orvw2::catalogues()) {
        SCOPED_TRACE(c.number);
        // Ids are the catalogue number times 100 plus the item. With number 14, first item 1 and 8
        // items, the last id would be 1400 + 1 + 8 - 1 = 1408.
        const std::int32_t last = c.number * 100 + c.firstItem + c.items - 1;
        if (orvw2::creatorTakesId(last))
            use(last, {nullptr, gateCreator});
        else
            use(last, {creatorA, nullptr});
        // SetUp clears these only once per test, so each round of the loop does it again.
        calls().clear();
        errors().clear();
        CreateFantomAndData(last);
        EXPECT_EQ(calls().size(), 1u);
        EXPECT_TRUE(errors().empty());

        calls().clear();
        CreateFantomAndData(last + 1);
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(errors(), std::vector<std::uint32_t>{kNoSymbol});
    }
}

TEST_F(DispatchTest, IdsOutsideTheTableSetMinusOneOnceAndCallNothing) {
    // Every known id gets a creator, so any call would show.
    for (int i = 0; i < orvw2::kElementCount; ++i) {
        const std::int32_t id = orvw2::elementIdAt(i);
        use(id, orvw2::creatorTakesId(id) ? orvw2::Creator{nullptr, gateCreator}
                                          : orvw2::Creator{creatorA, nullptr});
    }
    // Several of these lie right behind a known id, such as 1409 after 1408 and 4801 after 4800.
    for (std::int32_t id : {0, -1, 1100, 1409, 4601, 4700, 4801, 3528, 1132, 9999, 110101}) {
        SCOPED_TRACE(id);
        errors().clear();
        CreateFantomAndData(id);
        EXPECT_EQ(errors(), std::vector<std::uint32_t>{kNoSymbol});
    }
    // The calls are not cleared in the loop, so this one check covers all the ids.
    EXPECT_TRUE(calls().empty());
}

TEST_F(DispatchTest, KnownIdWhoseFamilyHasNotLandedEndsLikeAnUnknownId) {
    // An empty creator clears the slot, but the slot must exist: use() fails for an id outside the
    // table.
    use(2101, {});
    CreateFantomAndData(2101);
    EXPECT_EQ(errors(), std::vector<std::uint32_t>{kNoSymbol});
}

TEST_F(DispatchTest, CreatorsOwnCancelPassesThroughUnchanged) {
    use(1501, {cancellingCreator, nullptr});
    CreateFantomAndData(1501);
    EXPECT_EQ(calls(), std::vector<Call>{{"cancel"}});
    // The creator's own report only; the dispatcher adds nothing to it.
    EXPECT_EQ(errors(), std::vector<std::uint32_t>{kNoSymbol});
}

}  // namespace
