// Links between the inserts of a connector (element 3527): the route from pin to pin, the
// inserts found at the ends of a link drawn by points, and the refusals of an insert.
#include <array>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "link_fixture.h"
#include "orvw_placement.h"
#include "records.h"

namespace linktest {
namespace {

using Lines = std::vector<std::string>;

// Places inserts as single pins, queues the clicks of a person in actions_, runs the link command
// and compares the segments it drew with the expected route. With connector(true) the person
// points at the inserts themselves; with connector(false) the link is drawn by points and the
// inserts are looked for at its ends. The queue must be filled before run, since the command asks
// for its clicks while it runs.
class ConnectorLink : public LinkTest {
  protected:
    static Options connector(bool byParts) {
        Options o;
        o.elementId = 3527;
        o.byParts = byParts;
        return o;
    }
};

TEST_F(ConnectorLink, TwoVerticalPinsOnOneLevelAreLinkedByOneStraightPiece) {
    placeInsert(0, 0, 0, 10);
    placeInsert(20, 0, 20, 10);
    actions_ = {fix(0, 5), fix(20, 5)};
    EXPECT_EQ(run(connector(true)), 0u);
    const std::uint32_t link = linkMacro(0, 3527);
    ASSERT_NE(link, 0u);
    EXPECT_EQ(segments(link), (Lines{"seg 0 5 20 5 s4"}));
    // Two clicks give three questions: the last one finds the queue empty and ends the run. After
    // the first insert the prompt changes from 20128 to 20135 and stays.
    ASSERT_EQ(prompts_.size(), 3u);
    EXPECT_EQ(prompts_[0], res(20128));
    EXPECT_EQ(prompts_[1], res(20135));
    EXPECT_EQ(prompts_[2], res(20135));
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ConnectorLink, ARouteStartsAlongTheLastLineOrAcrossTheFirstPin) {
    placeInsert(0, 0, 0, 10);
    placeInsert(20, 20, 20, 30);
    placeInsert(40, 40, 40, 50);
    // The turns lie halfway in x: from (0, 5) to (20, 25) at x = 10, from (20, 25) to (40, 45) at
    // x = 30. The second click ends one route and starts the next.
    actions_ = {fix(0, 5), fix(20, 25), fix(40, 45)};
    EXPECT_EQ(run(connector(true)), 0u);
    // A vertical first pin starts the route horizontally; the next route goes on the way the
    // last line ran (horizontally).
    EXPECT_EQ(segments(linkMacro(0, 3527)),
              (Lines{"seg 0 5 10 5 s4", "seg 10 5 10 25 s4", "seg 10 25 20 25 s4",
                     "seg 20 25 30 25 s4", "seg 30 25 30 45 s4", "seg 30 45 40 45 s4"}));
}

TEST_F(ConnectorLink, ALinkByPointsFindsTheInsertsAtItsEndsForJoiningAndInclusion) {
    const std::uint32_t first = placeInsert(0, 0, 0, 10);
    const std::uint32_t second = placeInsert(20, 0, 20, 10);
    actions_.push_back(fix(0, 5));
    moveFix(20, 5);
    Options o = connector(false);
    o.join = true;
    o.include = true;
    EXPECT_EQ(run(o), 0u);
    // Inclusion puts the link inside the first insert's macro, so it is searched for there and not
    // in the document.
    const std::uint32_t link = linkMacro(first, 3527);
    ASSERT_NE(link, 0u);
    EXPECT_EQ(segments(link), (Lines{"seg 0 5 20 5 s4"}));
    EXPECT_EQ(storedFlags(first), 0x40000u);
    EXPECT_EQ(storedFlags(second), 0x40000u | orvw::kFlagNoPosition);
}

TEST_F(ConnectorLink, AnInsertJoinedIntoAGroupIsTakenWhereThePersonPointsAtIt) {
    const std::uint32_t first = placeInsert(0, 0, 0, 10);
    const std::uint32_t second = placeInsert(20, 0, 20, 10);
    Macro(1);
    LineSeg(-3, 5, -1, 5, 1);
    const std::uint32_t mark = EndObj();
    GR_SaveDataOrvwObjGR(mark, 4514, 0x118017, nullptr, 0);
    // The insert now lies one level down in a group, yet the click at (0, 5) must still reach it
    // and not the mark, which ends at x = -1.
    ASSERT_NE(lbJoinObjects(mark, first), 0u);
    actions_ = {fix(0, 5), fix(20, 5)};
    Options o = connector(true);
    o.join = true;
    EXPECT_EQ(run(o), 0u);
    EXPECT_EQ(segments(linkMacro(0, 3527)), (Lines{"seg 0 5 20 5 s4"}));
    EXPECT_EQ(storedFlags(second), 0x40000u | orvw::kFlagNoPosition);
    EXPECT_TRUE(boxTexts().empty());
}

struct InsertRefusal {
    const char* name;
    std::vector<std::array<double, 4>> pins;
    std::vector<std::array<double, 2>> points;
    int message;
};

TEST_F(ConnectorLink, EveryRefusedInsertIsReportedAndTheLinkGoesOn) {
    const std::vector<InsertRefusal> cases = {
        {"nothing near", {{0, 0, 0, 10}}, {{60, 60}, {0, 5}}, 20131},
        {"the same insert twice", {{0, 0, 0, 10}}, {{0, 5}, {0, 5}}, 20129},
        {"a slanted first pin", {{0, 0, 5, 5}}, {{2.5, 2.5}}, 20132},
        {"two vertical pins closer than 3 gaps in x",
         {{0, 0, 0, 10}, {2, 20, 2, 30}},
         {{0, 5}, {2, 25}},
         20133},
    };
    for (const auto& c : cases) {
        // Without a new host and person, the macros and message boxes of the row before would be
        // counted in this one.
        reset();
        for (const auto& p : c.pins) placeInsert(p[0], p[1], p[2], p[3]);
        for (const auto& at : c.points) actions_.push_back(fix(at[0], at[1]));
        EXPECT_EQ(run(connector(true)), 0u) << c.name;
        // A refusal does not stop the input: "nothing near" has two clicks and so three questions,
        // the last one answered from the empty queue.
        EXPECT_EQ(questions_, c.points.size() + 1) << c.name;
        EXPECT_EQ(boxTexts(), std::vector<std::string>{res(c.message)}) << c.name;
        EXPECT_EQ(errorBoxes(), std::vector<bool>{false}) << c.name;
        EXPECT_EQ(linkMacro(0, 3527), 0u) << c.name;
    }
}

}  // namespace
}  // namespace linktest
