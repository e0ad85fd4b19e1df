// Links drawn point by point: the phantom that follows the cursor, the pieces in the main
// direction, the double line's corner joins and its refusal to turn back, the parts found at
// the points (their blades end the double lines), joining and inclusion, and the mirror test
// of a contact turned by 345 degrees.
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "link_fixture.h"
#include "records.h"

namespace linktest {
namespace {

using Lines = std::vector<std::string>;

class PointsLink : public LinkTest {
  protected:
    static Options byPoints(bool doubleLine) {
        Options o;
        o.byParts = false;
        o.doubleLine = doubleLine;
        return o;
    }
};

TEST_F(PointsLink, ADashedLinkFollowsTheMainDirectionFromPointToPoint) {
    actions_.push_back(fix(0, 0));
    moveFix(1, 10);  // the vertical distance is the larger: upwards
    moveFix(20, 12);
    EXPECT_EQ(run(byPoints(false)), 0u);
    const std::uint32_t link = linkMacro();
    ASSERT_NE(link, 0u);
    // Each piece ends at the point the host fixed.
    EXPECT_EQ(segments(link), (Lines{"seg 0 0 1 10 s4", "seg 1 10 20 12 s4"}));
    EXPECT_EQ(head(link),
              "macro 1 id 2623 flags 0x1981fa rec "
              "01000000000000000100000000000000000000000000000000000000");
    // The first prompt asks for the start; from the first point on a line follows the cursor.
    ASSERT_EQ(prompts_.size(), 6u);
    EXPECT_EQ(prompts_[0], res(20126));
    EXPECT_EQ(phantomTypes_[0], 0u);
    for (std::size_t i = 1; i < prompts_.size(); ++i) {
        EXPECT_EQ(prompts_[i], res(20141)) << i;
        EXPECT_EQ(phantomTypes_[i], 4u) << i;
    }
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PointsLink, ADoubleLineJoinsAtARightAngleAndRefusesToTurnBack) {
    actions_.push_back(fix(0, 0));
    moveFix(0, 10);
    moveFix(0, 5);  // back down the same axis: refused, the link stays at (0, 10)
    moveFix(20, 10);
    EXPECT_EQ(run(byPoints(true)), 0u);
    const std::uint32_t link = linkMacro();
    ASSERT_NE(link, 0u);
    EXPECT_EQ(segments(link), (Lines{
                                  "seg -0.75 0 -0.75 10.75 s1",
                                  "seg 0.75 0 0.75 9.25 s1",
                                  "seg -0.75 10.75 20 10.75 s1",
                                  "seg 0.75 9.25 20 9.25 s1",
                              }));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{res(20134)});
    EXPECT_EQ(errorBoxes(), std::vector<bool>{false});
}

TEST_F(PointsLink, TheGapFollowsTheDrawingScale) {
    orvw::theApp.m_parData.parDrawObozn.scale = 2;
    actions_.push_back(fix(0, 0));
    moveFix(10, 0);
    EXPECT_EQ(run(byPoints(true)), 0u);
    EXPECT_EQ(segments(linkMacro()), (Lines{"seg 0 1.5 10 1.5 s1", "seg 0 -1.5 10 -1.5 s1"}));
}

TEST_F(PointsLink, ADoubleLineBetweenTwoContactsEndsOnBothBladesAndIsJoinedAndIncluded) {
    const std::uint32_t k1 = placeContact(1, 0, 20);
    const std::uint32_t k2 = placeContact(3, 0, 40);
    actions_.push_back(fix(7.5, 21.73));
    moveFix(7.5, 38.27);
    Options o = byPoints(true);
    o.join = true;
    o.include = true;
    EXPECT_EQ(run(o), 0u);
    EXPECT_EQ(linkMacro(), 0u);
    const std::uint32_t link = linkMacro(k1);
    ASSERT_NE(link, 0u);
    // The open contact below shifts A down and B up, the closed one above the other way.
    EXPECT_EQ(segments(link),
              (Lines{"seg 6.75 21.297 6.75 38.703 s1", "seg 8.25 22.163 8.25 37.837 s1"}));
    EXPECT_EQ(storedFlags(k1), 0x40000u);
    EXPECT_EQ(storedFlags(k2), 0x40000u | orvw::kFlagNoPosition);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PointsLink, AContactJoinedIntoAGroupWithItsPusherIsFoundAtThePointsOnItsLines) {
    // Either contact joined with its pusher: the double line ends on both blades as between
    // contacts that stand alone, and is included into the first where it stands. A point on
    // the pusher alone, off the contact's lines, finds no part.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first contact joined" : "the second contact joined");
        reset();
        const std::uint32_t k1 = placeContact(1, 0, 20);
        const std::uint32_t k2 = placeContact(3, 0, 40);
        joinPusher(first ? k1 : k2, 0, first ? 20 : 40);
        actions_.push_back(fix(7.5, 21.73));
        moveFix(7.5, 38.27);
        Options o = byPoints(true);
        o.join = true;
        o.include = true;
        EXPECT_EQ(run(o), 0u);
        const std::uint32_t link = linkMacro(k1);
        ASSERT_NE(link, 0u);
        EXPECT_EQ(segments(link),
                  (Lines{"seg 6.75 21.297 6.75 38.703 s1", "seg 8.25 22.163 8.25 37.837 s1"}));
        EXPECT_EQ(storedFlags(k2), 0x40000u | orvw::kFlagNoPosition);
        EXPECT_TRUE(boxTexts().empty());
    }
    reset();
    const std::uint32_t k = placeContact(1, 0, 20);
    joinPusher(k, 0, 20);
    actions_.push_back(fix(7.5, 26));  // between the pusher's rods, 2.5 mm above the blade
    moveFix(7.5, 40);
    Options o = byPoints(true);
    o.include = true;
    EXPECT_EQ(run(o), 0u);
    EXPECT_EQ(linkMacro(k), 0u);
    EXPECT_EQ(segments(linkMacro()), (Lines{"seg 6.75 26 6.75 40 s1", "seg 8.25 26 8.25 40 s1"}));
}

TEST_F(PointsLink, PointsWithoutAPartKeepTheirPlaceInTheListOfParts) {
    // The link starts in the open, bends at a point in the open and ends on a contact: the
    // contact is the third entry, and joined it loses its designation (the first one is empty).
    const std::uint32_t k = placeContact(1, 20, 20);
    actions_.push_back(fix(0, 0));
    moveFix(0, 21.73);
    moveFix(27.5, 21.73);
    Options o = byPoints(false);
    o.join = true;
    o.include = true;  // the first entry is no part: nothing to include into
    EXPECT_EQ(run(o), 0u);
    ASSERT_NE(linkMacro(), 0u);
    EXPECT_EQ(storedFlags(k), 0x40000u | orvw::kFlagNoPosition);
}

TEST_F(PointsLink, AContactTurnedBy345DegreesCountsAsUnmirrored) {
    // An open right contact turned by 345: its blade lies at 15 degrees, 30 degrees on from the
    // contact's direction of 345. Unmirrored (orientation 1) line A starts below the point of
    // the blade it leaves from; taken as mirrored it would start above.
    placeContact(1, 0, 0, 345);
    actions_.push_back(fix(7.6926, -0.27));
    moveFix(7.6926, 20);
    EXPECT_EQ(run(byPoints(true)), 0u);
    EXPECT_EQ(segments(linkMacro()),
              (Lines{"seg 6.9426 -0.703 6.9426 20 s1", "seg 8.4426 0.163 8.4426 20 s1"}));
}

TEST_F(PointsLink, AContactWhoseGeometryCannotBeTakenStopsThePiece) {
    placeContact(0, 0, 40);  // type 0: lead and fixed contact only
    actions_.push_back(fix(7.5, 0));
    moveFix(2, 40);  // on its fixed contact
    moveFix(20, 0);  // the link goes on from where it was
    EXPECT_EQ(run(byPoints(false)), 0u);
    EXPECT_EQ(segments(linkMacro()), (Lines{"seg 7.5 0 20 0 s4"}));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{res(20006)});
    EXPECT_EQ(errorBoxes(), std::vector<bool>{true});
}

TEST_F(PointsLink, ALinkEndedBeforeItsSecondPointLeavesNothing) {
    for (const bool started : {false, true}) {
        reset();
        if (started) actions_.push_back(fix(0, 0));
        EXPECT_EQ(run(byPoints(true)), 0u);
        EXPECT_EQ(topLevelMacros(), 0);
        EXPECT_EQ(ReturnResult(), LR_OK);
    }
}

}  // namespace
}  // namespace linktest
