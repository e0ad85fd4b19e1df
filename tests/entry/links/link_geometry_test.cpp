// The geometry a mechanical link takes from the parts it links and the segment rule that draws
// each straight piece of it.
#include <cmath>
#include <string>
#include <vector>

#include "host/lapi2d5.h"
#include "link_fixture.h"
#include "links/meh_svz.h"
#include "links/meh_svz_internal.h"

namespace linktest {
namespace {

using orvw::LinkPart;

// The expected value is a whole number held in a double, so the result can be compared exactly
// although the angle has passed through cosine and sine.
struct DirectionCase {
    double angle;  // of the second point seen from the first
    double whole;
};

TEST(LinkDirection, RoundsToWholeDegreesUpAboveOneHalfAndCountsFullTurnAsZero) {
    // Both sides of the rounding threshold are covered: 29.49 gives 29 and 29.51 gives 30. An
    // angle of 359.7 rounds to 360, which has to come out as 0, while 359.4 stays 359.
    const std::vector<DirectionCase> cases = {
        {0, 0},       {90, 90},   {29.49, 29},  {29.51, 30}, {180.2, 180},
        {270.7, 271}, {359.7, 0}, {359.4, 359}, {345, 345},  {15.0, 15},
    };
    for (const auto& c : cases) {
        // The second point lies on a circle of radius 10 about (1, 2). With a start away from the
        // origin, the result has to come from the difference of the two points and not from the
        // second one alone.
        const double x = 10 * std::cos(c.angle * M_PI / 180),
                     y = 10 * std::sin(c.angle * M_PI / 180);
        EXPECT_EQ(orvw::LinkDirection(1, 2, 1 + x, 2 + y), c.whole) << c.angle;
    }
}

TEST(LinkDirection, DifferencesAreBroughtIntoTheHalfOpenTurnAroundZero) {
    // The range runs from just above -180 up to and including 180: 180 stays, -180 becomes 180,
    // and 200 becomes 200 - 360 = -160.
    const std::vector<std::pair<double, double>> cases = {
        {0, 0}, {30, 30}, {-330, 30}, {390, 30}, {180, 180}, {-180, 180}, {200, -160}, {-30, -30},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(orvw::ReduceAngle(in), out) << in;
}

// bladeAngle is the blade's direction less the contact's, in degrees and not necessarily reduced.
// The orientation is 1 to 4, or 0 for a type outside 1 to 6.
struct OrientationCase {
    std::uint32_t type;
    double bladeAngle;
    std::uint32_t orientation;
};

// The square covers 9.5 to 10.5 on both axes. Testing the ends alone would not do: the segment
// from (9.2, 10) to (10, 10.8) has both ends outside, yet cuts the corner between (9.5, 10.3) and
// (9.7, 10.5). Two rows have equal ends, so a segment of no length has to be judged as a point.
TEST(SegmentMeetsSquare, ASegmentMeetsTheSquareWhereAnyOfItsPointsLiesInItOrOnItsBorder) {
    // The square of half side 0.5 about (10, 10).
    const struct {
        const char* what;
        orvw::LinkSegment s;
        bool meets;
    } cases[] = {
        {"through the middle", {0, 10, 20, 10}, true},
        {"wholly inside", {9.8, 9.8, 10.2, 10.1}, true},
        {"ending inside", {0, 0, 10, 10}, true},
        {"across a corner", {9.2, 10, 10, 10.8}, true},
        {"along the upper border", {0, 10.5, 20, 10.5}, true},
        {"touching a corner", {10.5, 10.5, 20, 20}, true},
        {"a point in it", {10.1, 9.9, 10.1, 9.9}, true},
        {"past a corner", {9, 10.6, 9.6, 11.2}, false},
        {"stopping short of it", {0, 10, 9.4, 10}, false},
        {"parallel beside it", {9, 9.4, 11, 9.4}, false},
        {"along the line beyond it", {10.6, 0, 10.6, 20}, false},
        {"a point beside it", {10.7, 10, 10.7, 10}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orvw::SegmentMeetsSquare(c.s, 10, 10, 0.5), c.meets) << c.what;
        // The segment meets the square the same whichever way round it runs.
        const orvw::LinkSegment back{c.s.x2, c.s.y2, c.s.x1, c.s.y1};
        EXPECT_EQ(orvw::SegmentMeetsSquare(back, 10, 10, 0.5), c.meets) << c.what << ", back";
    }
}

// The rows for types 1 to 6 agree with one rule: the angle is reduced, and a value strictly
// between 29 and 31 counts as +30, any other as -30. Types 1, 3 and 5 give 1 inside that band and
// 3 outside it; types 2, 4 and 6 give 4 inside and 2 outside. So type 2 at 31 gives 2, and type 1
// at -330, which reduces to 30, gives 1.
TEST(ContactOrientation, FollowsTheTypeTableForUnmirroredAndMirroredBlades) {
    const std::vector<OrientationCase> cases = {
        // unmirrored: the right open contact's blade turns by +30, the left one's by -30
        {1, 30, 1},
        {2, -30, 2},
        {3, -30, 3},
        {4, 30, 4},
        {5, 30, 1},
        {6, -30, 2},
        // mirrored
        {1, -30, 3},
        {2, 30, 4},
        {3, 30, 1},
        {4, -30, 2},
        {5, -30, 3},
        {6, 30, 4},
        // the band is open: 29 and 31 lie outside it
        {1, 29, 3},
        {1, 31, 3},
        {1, 29.5, 1},
        {2, 31, 2},
        // differences of directions taken without reduction (a contact turned by 345)
        {1, -330, 1},
        {4, -330, 4},
        {2, 330, 2},
        {3, -390, 3},
        {5, 390, 1},
        // no contact type
        {0, 30, 0},
        {7, 30, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orvw::ContactOrientation(c.type, c.bladeAngle), c.orientation)
            << "type " << c.type << " blade " << c.bladeAngle;
}

// localY already holds the effect of mirroring (type 1 has 1.73 plain and -1.73 mirrored), so the
// test itself applies only scale, turn and shift.
struct ContactCase {
    const char* name;
    std::uint32_t type;
    double angle, scale;
    bool mirrored;
    double localX, localY;  // the blade's middle in the contact's own frame at scale 1
    std::uint32_t orientation;
};

class ContactGeometry : public LinkTest {};

TEST_F(ContactGeometry, AttachesInTheMiddleOfTheBladeWithTheContactsDirectionAndOrientation) {
    const std::vector<ContactCase> cases = {
        {"open right", 1, 0, 1, false, 7.5, 1.73, 1},
        {"open left", 2, 0, 1, false, 7.5, 1.73, 2},
        {"closed right", 3, 0, 1, false, 7.5, -1.73, 3},
        {"closed left", 4, 0, 1, false, 7.5, -1.73, 4},
        {"changeover right", 5, 0, 1, false, 7.5, 1.73, 1},
        {"changeover left", 6, 0, 1, false, 7.5, 1.73, 2},
        {"open right mirrored", 1, 0, 1, true, 7.5, -1.73, 3},
        {"closed left mirrored", 4, 0, 1, true, 7.5, 1.73, 2},
        {"open left turned up", 2, 90, 1, false, 7.5, 1.73, 2},
        {"open right at scale 2", 1, 0, 2, false, 7.5, 1.73, 1},
        // turned by 345: its blade at 15 degrees lies 30 degrees on from the contact's
        // direction, and the contact counts as unmirrored
        {"open right turned by 345", 1, 345, 1, false, 7.5, 1.73, 1},
        {"closed left turned by 345", 4, 345, 1, false, 7.5, -1.73, 4},
        {"changeover right turned by 345", 5, 345, 1, false, 7.5, 1.73, 1},
        {"open right turned by 345 mirrored", 1, 345, 1, true, 7.5, -1.73, 3},
    };
    for (const auto& c : cases) {
        reset();
        // An origin off zero on both axes shows up a point that has lost the shift of the
        // placement.
        const double ox = 20, oy = -10;
        const std::uint32_t contact = placeContact(c.type, ox, oy, c.angle, c.scale, c.mirrored);
        LinkPart p;
        ASSERT_TRUE(orvw::TakeContact(contact, &p)) << c.name;
        // Scale comes first, then the turn, then the shift. For "open left turned up" the middle
        // (7.5, 1.73) turned by 90 becomes (-1.73, 7.5), so the expected point is (18.27, -2.5).
        const double lx = c.localX * c.scale, ly = c.localY * c.scale;
        const double x = ox + lx * CosD(c.angle) - ly * SinD(c.angle);
        const double y = oy + lx * SinD(c.angle) + ly * CosD(c.angle);
        EXPECT_NEAR(p.x, x, 0.005) << c.name;
        EXPECT_NEAR(p.y, y, 0.005) << c.name;
        // The direction stays as placed: 345 is not turned into -15. The blade at 15 less 345 is
        // therefore -330, which is why the orientation needs the reduced difference.
        EXPECT_EQ(p.direction, c.angle) << c.name;
        EXPECT_EQ(p.orientation, c.orientation) << c.name;
        // The gap grows with the symbol: 0.75 at scale 1, 1.5 at scale 2.
        EXPECT_DOUBLE_EQ(p.gap, 0.75 * c.scale) << c.name;
        EXPECT_FALSE(p.coil) << c.name;
    }
}

TEST_F(ContactGeometry, ContactsWithoutTypeOrBladeGiveNoGeometry) {
    LinkPart p;
    EXPECT_FALSE(orvw::TakeContact(placeContact(0, 0, 0), &p));
    EXPECT_FALSE(orvw::TakeContact(placeBladelessContact(1, 0, 30), &p));
    // A coil needs two segments.
    Macro(1);
    // Two bare segments without a box are enough and one is not, because the two attachment points
    // are the middles of the first two segments. The order in which a coil's drawing adds its
    // lines therefore matters.
    LineSeg(4.5, 0, 0, 0, 1);
    LineSeg(15, 0, 10.5, 0, 1);
    const std::uint32_t twoSegments = EndObj();
    EXPECT_TRUE(orvw::TakeCoil(twoSegments, &p));
    Macro(1);
    LineSeg(0, 0, 1, 0, 1);
    const std::uint32_t oneSegment = EndObj();
    EXPECT_FALSE(orvw::TakeCoil(oneSegment, &p));
}

TEST_F(ContactGeometry, ACoilOffersTheMiddlesOfItsFirstTwoSegments) {
    const struct {
        double angle;
        double x, y, x2, y2, direction;
    } cases[] = {
        {0, 7.5, 6, 7.5, -6, 180},
        {90, -6, 7.5, 6, 7.5, 270},
    };
    for (const auto& c : cases) {
        reset();
        LinkPart p;
        ASSERT_TRUE(orvw::TakeCoil(placeCoil(0, 0, c.angle), &p));
        EXPECT_TRUE(p.coil);
        EXPECT_NEAR(p.x, c.x, 1e-9);
        EXPECT_NEAR(p.y, c.y, 1e-9);
        EXPECT_NEAR(p.x2, c.x2, 1e-9);
        EXPECT_NEAR(p.y2, c.y2, 1e-9);
        EXPECT_EQ(p.direction, c.direction);
        EXPECT_EQ(p.orientation, 0u);
        EXPECT_DOUBLE_EQ(p.gap, 0.75);  // 0.125 of the 6 mm side
    }
}

// ---- the segment rule

struct Piece {
    // No start is listed, since sx and sy carry it from piece to piece. The direction has to match
    // the step, such as 90 for a piece going up.
    double ex, ey, direction;
    // Blade orientations at the start and the end of the piece; 0 means that there is no blade to
    // shift the line ends onto, as at a bend.
    std::uint32_t so, eo;
};

struct PieceCase {
    const char* name;
    bool doubleLine;
    std::vector<Piece> pieces;          // drawn from (0, 0) on
    std::vector<std::string> segments;  // what the macro holds afterwards
};

class SegmentRule : public LinkTest {};

// On a vertical piece a blade of orientation 1 or 4 rises to the right and one of 2 or 3 falls.
// With orientation 3 at (0, 10) the left line thus ends at 10.433 and the right one at 9.567. A
// dashed link is a single line on the axis and ignores the orientations.
TEST_F(SegmentRule, DrawsDashedOrDoubleLinesShiftedOntoBladesAndJoinedAtBends) {
    // t = 0.75 tan 30 = 0.433
    const std::vector<PieceCase> cases = {
        {"dashed",
         false,
         {{0, 10, 90, 1, 3}, {20, 10, 0, 0, 0}},
         {"seg 0 0 0 10 s4", "seg 0 10 20 10 s4"}},
        {"double, vertical, no contacts",
         true,
         {{0, 10, 90, 0, 0}},
         {"seg -0.75 0 -0.75 10 s1", "seg 0.75 0 0.75 10 s1"}},
        {"double, vertical, orientations 1 and 3",
         true,
         {{0, 10, 90, 1, 3}},
         {"seg -0.75 -0.433 -0.75 10.433 s1", "seg 0.75 0.433 0.75 9.567 s1"}},
        {"double, downwards, orientations 2 and 4",
         true,
         {{0, -10, 270, 2, 4}},
         {"seg -0.75 0.433 -0.75 -10.433 s1", "seg 0.75 -0.433 0.75 -9.567 s1"}},
        {"double, horizontal, orientation 4 at the end",
         true,
         {{10, 0, 0, 0, 4}},
         {"seg 0 0.75 9.567 0.75 s1", "seg 0 -0.75 10.433 -0.75 s1"}},
        {"double, on in the same direction",
         true,
         {{0, 10, 90, 0, 0}, {0, 20, 90, 0, 0}},
         {"seg -0.75 0 -0.75 10 s1", "seg 0.75 0 0.75 10 s1", "seg -0.75 10 -0.75 20 s1",
          "seg 0.75 10 0.75 20 s1"}},
        // up, then right: A (left) is outside the turn and reaches to 10.75, B stops at 9.25
        {"double, left turn",
         true,
         {{0, 10, 90, 0, 0}, {20, 10, 0, 0, 1}},
         {"seg -0.75 0 -0.75 10.75 s1", "seg 0.75 0 0.75 9.25 s1",
          "seg -0.75 10.75 19.567 10.75 s1", "seg 0.75 9.25 20.433 9.25 s1"}},
        // up, then left: B (right) is outside the turn
        {"double, right-hand side outside",
         true,
         {{0, 10, 90, 0, 0}, {-20, 10, 180, 0, 0}},
         {"seg -0.75 0 -0.75 9.25 s1", "seg 0.75 0 0.75 10.75 s1", "seg 0.75 10.75 -20 10.75 s1",
          "seg -0.75 9.25 -20 9.25 s1"}},
        // right, then down: A (above) is outside the turn
        {"double, from horizontal down",
         true,
         {{10, 0, 0, 0, 0}, {10, -10, 270, 0, 0}},
         {"seg 0 0.75 10.75 0.75 s1", "seg 0 -0.75 9.25 -0.75 s1", "seg 9.25 -0.75 9.25 -10 s1",
          "seg 10.75 0.75 10.75 -10 s1"}},
    };
    for (const auto& c : cases) {
        reset();
        Macro(1);
        const std::uint32_t macro = EndObj();
        // Each case needs its own context, because it carries the last direction, from which the
        // next piece would be joined.
        orvw::MehSvzContext link;
        link.doubleLine = c.doubleLine;
        double sx = 0, sy = 0;
        // A piece is drawn before the next one is known, so the later call settles the ends at a
        // bend: the left line's end moves from 10 to 10.75 once the piece to the right arrives.
        for (const Piece& p : c.pieces) {
            ASSERT_TRUE(
                orvw::DrawLinkPiece(link, macro, &sx, &sy, p.ex, p.ey, p.direction, p.so, p.eo))
                << c.name;
            // The start handed on is the plain end on the axis. With blade or bend shifts in it,
            // the offsets would add up from piece to piece.
            EXPECT_EQ(sx, p.ex) << c.name;
            EXPECT_EQ(sy, p.ey) << c.name;
        }
        // The order counts too: the left line comes first on a vertical piece and the upper one on
        // a horizontal piece, whichever way it runs. After up and then left, the right line goes
        // on as the upper one and so is listed first.
        EXPECT_EQ(segments(macro), c.segments) << c.name;
        EXPECT_EQ(link.firstSegment, c.doubleLine ? 0u : 1u) << c.name;
        EXPECT_TRUE(boxTexts().empty()) << c.name;
    }
}

TEST_F(SegmentRule, ADoubleLineThatTurnsBackOntoItselfIsRefusedAndDrawsNothing) {
    for (const double back : {270.0, 90.0}) {
        reset();
        Macro(1);
        const std::uint32_t macro = EndObj();
        orvw::MehSvzContext link;
        link.doubleLine = 1;
        double sx = 0, sy = 0;
        // The first piece runs opposite to the returning one: up to y = 10 before 270, down to y =
        // -10 before 90.
        const double first = back == 270 ? 90 : 270;
        const double y = first == 90 ? 10 : -10;
        ASSERT_TRUE(orvw::DrawLinkPiece(link, macro, &sx, &sy, 0, y, first, 0, 0));
        const auto before = segments(macro);
        EXPECT_FALSE(orvw::DrawLinkPiece(link, macro, &sx, &sy, 0, 0, back, 0, 0));
        // A refusal has to leave macro, start and last direction alike untouched, since the caller
        // goes on from them with another part.
        EXPECT_EQ(segments(macro), before);
        EXPECT_EQ(sx, 0);
        EXPECT_EQ(sy, y);  // the start stays
        EXPECT_EQ(link.lastDirection, first);
        ASSERT_EQ(boxTexts(), std::vector<std::string>{res(20134)});
        EXPECT_EQ(errorBoxes(), std::vector<bool>{false});
    }
    // A dashed line may go back along itself.
    reset();
    Macro(1);
    const std::uint32_t macro = EndObj();
    orvw::MehSvzContext link;
    double sx = 0, sy = 0;
    // One line on the axis has no two sides to join at the turn, so the reversal from 10 back to 5
    // is simply drawn.
    ASSERT_TRUE(orvw::DrawLinkPiece(link, macro, &sx, &sy, 0, 10, 90, 0, 0));
    EXPECT_TRUE(orvw::DrawLinkPiece(link, macro, &sx, &sy, 0, 5, 270, 0, 0));
    EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
}  // namespace linktest
