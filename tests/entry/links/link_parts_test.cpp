// Links drawn part by part: the route between a relay coil and contacts, as the host received
// it, joining and inclusion, the end of the link at a coil, and every refusal of a part.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "link_fixture.h"
#include "orvw_placement.h"
#include "records.h"

namespace linktest {
namespace {

using Lines = std::vector<std::string>;

// The parts of one device: a relay coil at the origin, an open contact above it and a closed
// contact above that, all horizontal; and one more open contact to the upper right.
struct Device {
    // Handles of the placed macros. The tests go on using them after a part has been joined into a
    // group, to read its flags or look for a link inside it.
    std::uint32_t coil, k1, k2, k3;
};

// Where to point at each part (on its blade, on the coil's upper side).
constexpr double kAtCoil[2] = {7.5, 5};
// The open contact's blade has its middle 1.73 above the contact's origin: 20 + 1.73, so 21.7 lies
// on it.
constexpr double kAtK1[2] = {7.5, 21.7};
// The closed contact's blade hangs below its origin: 40 - 1.73 gives about 38.3.
constexpr double kAtK2[2] = {7.5, 38.3};
// Same type as the first contact, shifted by 30 in x and 20 in y.
constexpr double kAtK3[2] = {37.5, 41.7};

class PartsLink : public LinkTest {
  protected:
    // The braces are evaluated from left to right, so the parts are placed in the order of the
    // fields. They make up the four top-level macros that later tests count.
    Device place() {
        return {placeCoil(0, 0), placeContact(1, 0, 20), placeContact(3, 0, 40),
                placeContact(1, 30, 40)};
    }
    // Only queues the fix; nothing is pointed at until run() asks its questions. The order of
    // these calls is thus the order of the parts in the link.
    void point(const double (&at)[2]) { actions_.push_back(fix(at[0], at[1])); }
};

TEST_F(PartsLink, ADoubleLineFromTheCoilRunsUpThroughBothContactsAndEndsOnTheirBlades) {
    const Device d = place();
    point(kAtCoil);
    point(kAtK1);
    point(kAtK2);
    Options o;
    o.doubleLine = true;
    o.join = true;
    EXPECT_EQ(run(o), 0u);
    const std::uint32_t link = linkMacro();
    ASSERT_NE(link, 0u);
    // gap 0.75 (an eighth of the coil's side); the ends on the blades shifted by 0.75 tan 30
    EXPECT_EQ(segments(link), (Lines{
                                  "seg 6.75 6 6.7503 21.2972 s1",
                                  "seg 8.25 6 8.2503 22.1632 s1",
                                  "seg 6.7503 21.2972 6.75 38.7016 s1",
                                  "seg 8.2503 22.1632 8.25 37.8355 s1",
                              }));
    // The record is printed byte by byte, each field as four bytes with the lowest first. Read in
    // the order of LinkRecord it says dashed 0, doubleLine 1, byEndPoints 0, byContactParts 1,
    // joinParts 1, includeLink 0, drawByCycle 0.
    EXPECT_EQ(head(link),
              "macro 1 id 2623 flags 0x1981fa rec "
              "00000000010000000000000001000000010000000000000000000000");
    // Joined: the parts after the first lose their position designation, the first keeps it.
    EXPECT_EQ(storedFlags(d.coil), 0x40001u);
    EXPECT_EQ(storedFlags(d.k1), 0x40000u | orvw::kFlagNoPosition);
    EXPECT_EQ(storedFlags(d.k2), 0x40000u | orvw::kFlagNoPosition);
    // The third contact was never pointed at, so joining must not touch its flags.
    EXPECT_EQ(storedFlags(d.k3), 0x40000u);
    EXPECT_TRUE(boxTexts().empty());
    // The first prompt asks for the first part, every later one for the next part.
    ASSERT_EQ(prompts_.size(), 4u);
    // Three parts make four questions: the last one finds no action left, and that ends the link.
    EXPECT_EQ(prompts_[0], res(20127));
    for (std::size_t i = 1; i < prompts_.size(); ++i) EXPECT_EQ(prompts_[i], res(20140)) << i;
    for (const auto type : phantomTypes_) EXPECT_EQ(type, 0u);
    EXPECT_EQ(ReturnResult(), LR_OK);
}

struct RouteCase {
    const char* name;
    bool doubleLine;
    // Has to be called after reset(), as it places the parts in the host at that moment and not
    // when the table is built.
    std::function<std::vector<std::array<double, 2>>(LinkTest&)> scene;  // places, answers points
    Lines segments;
};

// A link leaves a horizontal contact vertically and a vertical one horizontally, and this decides
// the number of bends. Two contacts of the same direction that are offset on both axes need three
// pieces, two of different direction need two, and two in line need one.
TEST_F(PartsLink, RoutesBetweenContactsInOneTwoOrThreePieces) {
    const std::vector<RouteCase> cases = {
        {"two horizontal contacts apart on both axes, dashed",
         false,
         [](LinkTest&) {
             // The cross piece lies halfway between the blades: (21.7302 + 41.7302) / 2 = 31.7302.
             placeContact(1, 0, 20);
             placeContact(1, 30, 40);
             return std::vector<std::array<double, 2>>{{kAtK1[0], kAtK1[1]}, {kAtK3[0], kAtK3[1]}};
         },
         {"seg 7.5003 21.7302 7.5003 31.7302 s4", "seg 7.5003 31.7302 37.5003 31.7302 s4",
          "seg 37.5003 31.7302 37.5003 41.7302 s4"}},
        {"the same as a double line, joined at both bends",
         true,
         [](LinkTest&) {
             placeContact(1, 0, 20);
             placeContact(1, 30, 40);
             return std::vector<std::array<double, 2>>{{kAtK1[0], kAtK1[1]}, {kAtK3[0], kAtK3[1]}};
         },
         {"seg 6.7503 21.2972 6.7503 32.4802 s1", "seg 8.2503 22.1632 8.2503 30.9802 s1",
          "seg 6.7503 32.4802 36.7503 32.4802 s1", "seg 8.2503 30.9802 38.2503 30.9802 s1",
          "seg 36.7503 32.4802 36.7503 41.2972 s1", "seg 38.2503 30.9802 38.2503 42.1632 s1"}},
        {"a horizontal contact, then a vertical one: bend at (P.x, Q.y)",
         false,
         [](LinkTest&) {
             // The second contact is turned by 90, which puts its blade's middle at (40 - 1.7302,
             // 7.5003) = (38.2698, 7.5003).
             placeContact(1, 0, 20);
             placeContact(1, 40, 0, 90);
             return std::vector<std::array<double, 2>>{{kAtK1[0], kAtK1[1]}, {38.3, 7.5}};
         },
         {"seg 7.5003 21.7302 7.5003 7.5003 s4", "seg 7.5003 7.5003 38.2698 7.5003 s4"}},
        {"a vertical contact, then a horizontal one: bend at (Q.x, P.y)",
         false,
         [](LinkTest&) {
             // The same two parts pointed at in reverse. The corner stays at (7.5003, 7.5003), and
             // the pieces run the other way.
             placeContact(1, 0, 20);
             placeContact(1, 40, 0, 90);
             return std::vector<std::array<double, 2>>{{38.3, 7.5}, {kAtK1[0], kAtK1[1]}};
         },
         {"seg 38.2698 7.5003 7.5003 7.5003 s4", "seg 7.5003 7.5003 7.5003 21.7302 s4"}},
    };
    for (const auto& c : cases) {
        // The reset comes before the scene, which would otherwise lose the parts it has just
        // placed.
        reset();
        for (const auto& at : c.scene(*this)) actions_.push_back(fix(at[0], at[1]));
        Options o;
        o.doubleLine = c.doubleLine;
        EXPECT_EQ(run(o), 0u) << c.name;
        const std::uint32_t link = linkMacro();
        ASSERT_NE(link, 0u) << c.name;
        EXPECT_EQ(segments(link), c.segments) << c.name;
        EXPECT_TRUE(boxTexts().empty()) << c.name;
    }
}

TEST_F(PartsLink, ACoilPointedAfterTheContactsEndsTheLinkAndWithTheCycleBitAsksForTheDialog) {
    for (const bool cycle : {false, true}) {
        reset();
        const Device d = place();
        point(kAtK2);
        point(kAtK1);
        point(kAtCoil);
        point(kAtK3);  // never asked for: the link ended at the coil
        Options o;
        o.doubleLine = true;
        // The bit changes the state that run() answers, 2 in place of 0; the drawn link is the
        // same in both rounds.
        o.flags = kLinkFlags | (cycle ? std::uint32_t{orvw::kFlagFinishAndDialog} : 0u);
        EXPECT_EQ(run(o), cycle ? 2u : 0u);
        // An action is still waiting in the queue, so three questions prove that the coil ended
        // the link and not a lack of input.
        EXPECT_EQ(questions_, 3u);
        const std::uint32_t link = linkMacro();
        ASSERT_NE(link, 0u);
        // The link runs downwards here, yet the left line of each pair still comes first. It ends
        // at y = 6, the coil's side that faces the contacts.
        EXPECT_EQ(segments(link), (Lines{
                                      "seg 6.75 38.7016 6.7503 21.2972 s1",
                                      "seg 8.25 37.8355 8.2503 22.1632 s1",
                                      "seg 6.7503 21.2972 6.75 6 s1",
                                      "seg 8.2503 22.1632 8.25 6 s1",
                                  }));
        // Not joined: every part keeps its designation.
        for (const std::uint32_t part : {d.coil, d.k1, d.k2})
            EXPECT_EQ(storedFlags(part) & orvw::kFlagNoPosition, 0u);
    }
}

// A coil ends the link only when a part has been taken before it. Pointed at first, it gives the
// start, and the next question follows.
TEST_F(PartsLink, ACoilPointedFirstOnlyStartsTheLink) {
    place();
    point(kAtCoil);
    Options o;
    EXPECT_EQ(run(o), 0u);
    EXPECT_EQ(questions_, 2u);   // the process went on until the person ended it
    EXPECT_EQ(linkMacro(), 0u);  // nothing drawn: nothing stored
}

TEST_F(PartsLink, AnIncludedLinkBecomesPartOfTheFirstPartsSymbol) {
    const Device d = place();
    point(kAtK1);
    point(kAtK2);
    Options o;
    o.include = true;
    EXPECT_EQ(run(o), 0u);
    EXPECT_EQ(linkMacro(), 0u);  // not at the top level
    const std::uint32_t link = linkMacro(d.k1);
    ASSERT_NE(link, 0u);
    // The blades' middles differ by 0.0003 in x. That still counts as in line, so one piece is
    // drawn between them and no bend is made.
    EXPECT_EQ(segments(link), (Lines{"seg 7.5003 21.7302 7.5 38.2686 s4"}));
    EXPECT_EQ(linkMacro(d.k2), 0u);
    // The four placed parts alone; a link stored beside them would make five.
    EXPECT_EQ(topLevelMacros(), 4);
    // Without join the parts keep their designation.
    EXPECT_EQ(storedFlags(d.k2) & orvw::kFlagNoPosition, 0u);
}

// A part that the pointing of a pusher joined with its pusher lies inside a macro of the host
// that has no block of the library: the host reports that macro, the link takes the part in it.
TEST_F(PartsLink, APartJoinedIntoAGroupIsTakenWhereThePersonPointsAtIt) {
    const struct {
        const char* name;
        std::function<void(const Device&)> join;
        // In most rows this is the contact's blade. The point (7.5, 45) lies on the pusher
        // instead, some 6.7 above the blade's middle, and has to lead to the contact in the same
        // group.
        std::array<double, 2> atK2;  // where the second part is pointed at
    } cases[] = {
        {"the first contact joined with its pusher",
         [](const Device& d) { joinPusher(d.k1, 0, 20); },
         {kAtK2[0], kAtK2[1]}},
        {"the second contact joined, pointed on its pusher",
         [](const Device& d) { joinPusher(d.k2, 0, 40); },
         {7.5, 45}},
        {"the first contact in a group of its own group with a second pusher",
         [](const Device& d) { joinPusher(joinPusher(d.k1, 0, 20), 0, 20); },
         {kAtK2[0], kAtK2[1]}},
        {"both contacts in one group, each taken where it is pointed at",
         [](const Device& d) { EXPECT_NE(lbJoinObjects(d.k1, d.k2), 0u); },
         {kAtK2[0], kAtK2[1]}},
    };
    for (const auto& c : cases) {
        // Names the case in the message of every check below that fails.
        SCOPED_TRACE(c.name);
        reset();
        const Device d = place();
        // The parts are grouped before the person points at anything, so the link meets the
        // finished groups.
        c.join(d);
        point(kAtK1);
        actions_.push_back(fix(c.atK2[0], c.atK2[1]));
        Options o;
        o.join = true;
        o.include = true;
        EXPECT_EQ(run(o), 0u);
        EXPECT_TRUE(boxTexts().empty());
        // Included into the first contact where it stands, the second one joined to it.
        const std::uint32_t link = linkMacro(d.k1);
        ASSERT_NE(link, 0u);
        // The same segment is expected in all four cases: neither grouping nor nesting may shift
        // the link's coordinates. In the case with both contacts in one group, the pointed place
        // has to tell them apart, or the second would be refused as the same part again.
        EXPECT_EQ(segments(link), (Lines{"seg 7.5003 21.7302 7.5 38.2686 s4"}));
        EXPECT_EQ(storedFlags(d.k1), 0x40000u);
        EXPECT_EQ(storedFlags(d.k2), 0x40000u | orvw::kFlagNoPosition);
        EXPECT_EQ(ReturnResult(), LR_OK);
    }
}

TEST_F(PartsLink, ALinkEndedBeforeAnyPieceLeavesNothingInTheDocument) {
    // With no part there is no start, and with one there is a start but no piece. Both ways have
    // to end without an empty link macro at the top level.
    for (const int pointed : {0, 1}) {
        reset();
        place();
        if (pointed) point(kAtK1);
        Options o;
        o.join = true;
        o.include = true;
        EXPECT_EQ(run(o), 0u);
        EXPECT_EQ(topLevelMacros(), 4) << pointed;
        EXPECT_EQ(ReturnResult(), LR_OK);
        EXPECT_TRUE(boxTexts().empty());
    }
}

// ---- refusals: each message, and the link goes on as it was

struct RefusalCase {
    const char* name;
    bool doubleLine;
    std::function<std::vector<std::array<double, 2>>(LinkTest&)> scene;
    // Resource numbers of the messages. The whole list is compared, so a box too many fails the
    // case as well as a missing one.
    std::vector<int> messages;  // in order
    std::vector<bool> errors;   // whether each is an error box
    // Counts lines and not pieces: one piece of a double link adds two.
    std::size_t segmentsAfter;  // lines of the link at the end (0: no link stored)
};

// Gives the lambdas below a definite return type, which cannot be deduced from a bare braced list.
std::vector<std::array<double, 2>> pts(std::initializer_list<std::array<double, 2>> l) {
    return l;
}

TEST_F(PartsLink, EveryRefusedPartIsReportedAndLeavesTheLinkAsItWas) {
    const std::vector<RefusalCase> cases = {
        {"nothing near the pointed place",
         false,
         [](LinkTest&) {
             // The refused place leaves the link without a start, so the contact becomes its first
             // part. A single part draws nothing, hence 0 lines.
             placeContact(1, 0, 20);
             return pts({{100, 100}, {kAtK1[0], kAtK1[1]}});
         },
         {20137},
         {false},
         0},
        {"a symbol that is no part of a switching device",
         false,
         [](LinkTest&) {
             Macro(1);
             LineSeg(0, 60, 10, 60, 1);
             const std::uint32_t m = EndObj();
             // The symbol does carry a block of the library, but its element 3005 is neither
             // contact nor coil, so it is refused like an empty place.
             GR_SaveDataOrvwObjGR(m, 3005, 0, nullptr, 0);
             placeContact(1, 0, 20);
             return pts({{5, 60}, {kAtK1[0], kAtK1[1]}});
         },
         {20137},
         {false},
         0},
        {"a contact joined with its pusher, pointed twice",
         false,
         [](LinkTest&) {
             // The pusher reaches up to y = 27, so (7.5, 26) hits it and leads back to the contact
             // that was already taken. The third point then draws the single line.
             joinPusher(placeContact(1, 0, 20), 0, 20);
             placeContact(3, 0, 40);
             return pts({{kAtK1[0], kAtK1[1]}, {7.5, 26}, {kAtK2[0], kAtK2[1]}});
         },
         {20130},
         {false},
         1},
        {"a group whose contact lies farther than 10 mm from the pointed place",
         false,
         [](LinkTest&) {
             // The point (40, 61) is next to the long rod at y = 60, while the contact joined with
             // it lies around y = 20, far beyond the 10 mm.
             Macro(1);
             LineSeg(0, 60, 40, 60, 2);
             const std::uint32_t long_ = EndObj();
             GR_SaveDataOrvwObjGR(long_, 2622, 0x19E1F6, nullptr, 0);
             lbJoinObjects(long_, placeContact(1, 0, 20));
             return pts({{40, 61}, {kAtK1[0], kAtK1[1]}});
         },
         {20137},
         {false},
         0},
        {"the same contact twice",
         false,
         [](LinkTest&) {
             placeContact(1, 0, 20);
             placeContact(3, 0, 40);
             return pts({{kAtK1[0], kAtK1[1]}, {kAtK1[0], kAtK1[1]}, {kAtK2[0], kAtK2[1]}});
         },
         {20130},
         {false},
         1},
        {"a second coil",
         false,
         [](LinkTest&) {
             // The second coil is refused, but the first stays the start: the contact is then
             // linked to it with one line.
             placeCoil(0, 0);
             placeCoil(40, 0);
             placeContact(1, 0, 20);
             return pts({{kAtCoil[0], kAtCoil[1]}, {47.5, 5}, {kAtK1[0], kAtK1[1]}});
         },
         {20136},
         {false},
         1},
        {"a slanted coil still counts as the link's coil",
         false,
         [](LinkTest&) {
             // The first message is for the slant, the second for the other coil. The link's one
             // coil is used up although no geometry was taken from it.
             placeCoil(40, 0, 45);
             placeCoil(0, 0);
             return pts({{40, 0}, {kAtCoil[0], kAtCoil[1]}});
         },
         {20138, 20136},
         {false, false},
         0},
        {"a slanted contact",
         false,
         [](LinkTest&) {
             placeContact(1, 0, 20);
             // Turned by 45, the blade's middle (7.5, 1.73) lies at (4.08, 6.53) from the origin
             // (30, 0).
             placeContact(1, 30, 0, 45);
             return pts({{kAtK1[0], kAtK1[1]}, {30 + 4.08, 6.53}});
         },
         {20138},
         {false},
         0},
        {"two horizontal contacts closer than 6 gaps in y, far apart in x",
         false,
         [](LinkTest&) {
             // Six gaps are 6 * 0.75 = 4.5. The blades are only 4 apart in y, and the 60 in x do
             // not make up for it, because the pieces at both contacts run in y.
             placeContact(1, 0, 20);
             placeContact(1, 60, 24);
             return pts({{kAtK1[0], kAtK1[1]}, {67.5, 25.7}});
         },
         {20139},
         {false},
         0},
        {"a horizontal and a vertical contact closer than 6 gaps in x",
         false,
         [](LinkTest&) {
             // The turned contact has its blade's middle at (10 - 1.73, -10 + 7.5) = (8.27, -2.5).
             // That is 0.77 from 7.5 in x, far below 4.5.
             placeContact(1, 0, 20);
             placeContact(1, 10, -10, 90);
             return pts({{kAtK1[0], kAtK1[1]}, {8.27, -2.5}});
         },
         {20139},
         {false},
         0},
        {"a contact beside the coil, between its sides",
         false,
         [](LinkTest&) {
             // The blade lies at y = -0.27, between the coil's sides at 6 and -6, so neither side
             // faces the contact's level.
             placeCoil(0, 0);
             placeContact(1, 20, -2);
             return pts({{kAtCoil[0], kAtCoil[1]}, {27.5, -0.3}});
         },
         {20139},
         {false},
         0},
        {"a coil whose sides both lie above the previous contact's level",
         false,
         [](LinkTest&) {
             placeContact(1, 20, -2);
             placeCoil(0, 0);
             return pts({{27.5, -0.3}, {kAtCoil[0], kAtCoil[1]}});
         },
         {20139},
         {false},
         0},
        {"a double line routed back over itself",
         true,
         [](LinkTest&) {
             // The link goes up to the contact at 38.27 and would then have to come back down to
             // 21.73 over its own lines. The two lines of the first piece remain.
             placeCoil(0, 0);
             placeContact(3, 0, 40);
             placeContact(1, 0, 20);
             return pts({{kAtCoil[0], kAtCoil[1]}, {kAtK2[0], kAtK2[1]}, {kAtK1[0], kAtK1[1]}});
         },
         {20134},
         {false},
         2},
        {"a contact of type 0",
         false,
         [](LinkTest&) {
             // Unlike the other refusals in this table, this one and the next are shown as error
             // boxes.
             placeContact(1, 0, 20);
             placeContact(0, 0, 40);
             return pts({{kAtK1[0], kAtK1[1]}, {7.5, 40.5}});
         },
         {20006},
         {true},
         0},
        {"a contact without a blade",
         false,
         [](LinkTest&) {
             // The place (2, 40) is on the lead, so the contact is found, and the refusal comes
             // from the missing blade.
             placeBladelessContact(1, 0, 40);
             placeContact(1, 0, 20);
             return pts({{2, 40}, {kAtK1[0], kAtK1[1]}});
         },
         {20006},
         {true},
         0},
    };
    for (const auto& c : cases) {
        reset();
        for (const auto& at : c.scene(*this)) actions_.push_back(fix(at[0], at[1]));
        // Counted before run() works through the queue, since the check on the questions needs the
        // number of points as they were given.
        const std::size_t points = actions_.size();
        Options o;
        o.doubleLine = c.doubleLine;
        EXPECT_EQ(run(o), 0u) << c.name;
        // Every refusal let the person point again, until the person ended the process.
        EXPECT_EQ(questions_, points + 1) << c.name;
        std::vector<std::string> texts;
        for (const int id : c.messages) texts.push_back(res(id));
        EXPECT_EQ(boxTexts(), texts) << c.name;
        EXPECT_EQ(errorBoxes(), c.errors) << c.name;
        const std::uint32_t link = linkMacro();
        if (c.segmentsAfter == 0) {
            EXPECT_EQ(link, 0u) << c.name;
        } else {
            ASSERT_NE(link, 0u) << c.name;
            EXPECT_EQ(segments(link).size(), c.segmentsAfter) << c.name;
        }
        // A refusal is settled with the person and must not leave an error result behind in the
        // host.
        EXPECT_EQ(ReturnResult(), LR_OK) << c.name;
    }
}

}  // namespace
}  // namespace linktest
