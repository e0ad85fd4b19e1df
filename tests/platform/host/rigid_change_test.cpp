// Telling what an edit did to an object from its drawing before and after: the host's own
// moves, turns and mirrors are found again and said in words; a scaled copy or a changed
// drawing is none of them; an arc that runs the other way round between the same ends is told
// as turned over.
#include "host/rigid_change.h"

#include <functional>
#include <string>

#include "host/model.h"
#include "host_fixture.h"

namespace {

using plat::host::rigidMap;
using plat::host::shapeOf;

// A symbol that no turn or mirror leaves as it was: a lead, an arc and a point off its line.
uint32_t symbol() {
    const uint32_t m = Macro(1);
    LineSeg(0, 0, 4, 0, 1);
    ArcByAngle(4, 0, 1, 270, 90, 1, 1);
    PointObj(1, 2, 0);
    EndObj();
    return m;
}

}  // namespace

TEST_F(HostTest, TheHostsOwnEditsAreFoundAgainAndSaid) {
    const struct {
        const char* what;
        std::function<void(uint32_t)> edit;
        const char* said;
        const char* turn;
    } cases[] = {
        {"untouched", [](uint32_t) {}, "nothing changed", ""},
        {"moved", [](uint32_t m) { MoveObj(m, 5, -2.5); }, "moved by 5 -2.5", ""},
        {"turned", [](uint32_t m) { RotateObj(m, 10, 20, 90); }, "turned by 90 degrees about 10 20",
         "turned by 90 degrees"},
        {"turned back", [](uint32_t m) { RotateObj(m, 3, 3, -90); },
         "turned by 270 degrees about 3 3", "turned by 270 degrees"},
        {"mirrored about a horizontal line", [](uint32_t m) { lbSymmetryObj(m, 0, 5, 1, 5, 0); },
         "mirrored about the horizontal line y = 5", "mirrored about a horizontal line"},
        {"mirrored about a vertical line", [](uint32_t m) { lbSymmetryObj(m, -2, 0, -2, 1, 0); },
         "mirrored about the vertical line x = -2", "mirrored about a vertical line"},
        {"mirrored about a slanting line", [](uint32_t m) { lbSymmetryObj(m, 1, 1, 2, 2, 0); },
         "mirrored about the line through 0 0 at 45 degrees",
         "mirrored about a horizontal line and turned by 90 degrees"},
        {"mirrored and moved along the line",
         [](uint32_t m) {
             lbSymmetryObj(m, 0, 5, 1, 5, 0);
             MoveObj(m, 3, 0);
         },
         "mirrored about the horizontal line y = 5, and moved by 3 0 along it",
         "mirrored about a horizontal line"},
        {"mirrored and moved across the line",
         [](uint32_t m) {
             lbSymmetryObj(m, 0, 5, 1, 5, 0);
             MoveObj(m, 0, 2);
         },
         "mirrored about the horizontal line y = 6", "mirrored about a horizontal line"},
        {"turned there and back",
         [](uint32_t m) {
             RotateObj(m, 0, 0, 90);
             RotateObj(m, 0, 0, -90);
         },
         "nothing changed", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t m = symbol();
        const plat::host::Shape before = shapeOf(plat::host::model(), m);
        c.edit(m);
        const auto map = rigidMap(before, shapeOf(plat::host::model(), m));
        ASSERT_TRUE(map);
        EXPECT_EQ(plat::host::describeMove(*map), c.said);
        EXPECT_EQ(plat::host::describeTurn(*map), c.turn);
    }
}

TEST_F(HostTest, AScaledCopyOrAChangedDrawingIsNoMoveOfIt) {
    const uint32_t m = symbol();
    const plat::host::Shape shape = shapeOf(plat::host::model(), m);
    const uint32_t scaled = CopyObj(m, 0, 0, 0, 0, 2, 0);
    ASSERT_NE(scaled, 0u);
    EXPECT_FALSE(rigidMap(shape, shapeOf(plat::host::model(), scaled)));
    // One point more, or one point moved on its own.
    plat::host::Shape more = shape;
    more.push_back({7, 7});
    EXPECT_FALSE(rigidMap(shape, more));
    plat::host::Shape bent = shape;
    bent.back().x += 0.5;
    EXPECT_FALSE(rigidMap(shape, bent));
    // The point objects alone: the symbol's one point.
    EXPECT_EQ(shapeOf(plat::host::model(), m, true).size(), 1u);
}

namespace {

// A mark on one line: a half circle about (11.5, 0) from (10.5, 0) to (12.5, 0) running
// `direction`, and a point at the origin. Turned over about its line, every point stays.
uint32_t mark(int32_t direction, double dx = 0) {
    const uint32_t m = Macro(1);
    ArcByPoint(11.5 + dx, 0, 1, 10.5 + dx, 0, 12.5 + dx, 0, direction, 1);
    PointObj(dx, 0, 0);
    EndObj();
    return m;
}

// Two half circles on one line, about (1, 0) and (5, 0), running `first` and `second`.
uint32_t twoArcs(int32_t first, int32_t second) {
    const uint32_t m = Macro(1);
    ArcByPoint(1, 0, 1, 0, 0, 2, 0, first, 1);
    ArcByPoint(5, 0, 1, 4, 0, 6, 0, second, 1);
    EndObj();
    return m;
}

}  // namespace

TEST_F(HostTest, AnArcTurnedOverBetweenTheSameEndsIsTold) {
    const char* const over = "its arc about 11.5 0 runs the other way round between the same ends";
    const struct {
        const char* what;
        std::function<uint32_t()> before;
        std::function<uint32_t(uint32_t)> after;  // the object drawn anew, from the one before
        const char* said;
        const char* turn = "";  // turnSince: the points of a drawing on one line tell none
    } cases[] = {
        {"drawn again the same", [] { return mark(1); }, [](uint32_t) { return mark(1); }, ""},
        {"drawn again the other way round", [] { return mark(1); },
         [](uint32_t) { return mark(-1); }, over},
        {"clockwise, drawn again counter-clockwise", [] { return mark(-1); },
         [](uint32_t) { return mark(1); }, over},
        {"the same arc from its other end", [] { return mark(1); },
         [](uint32_t) {
             const uint32_t m = Macro(1);
             ArcByPoint(11.5, 0, 1, 12.5, 0, 10.5, 0, -1, 1);
             PointObj(0, 0, 0);
             EndObj();
             return m;
         },
         ""},
        {"mirrored about its own line", [] { return mark(1); },
         [](uint32_t) {
             const uint32_t m = mark(1);
             lbSymmetryObj(m, 0, 0, 1, 0, 0);
             return m;
         },
         over},
        {"moved, the other way round", [] { return mark(1); },
         [](uint32_t) { return mark(-1, 20); },
         "its arc about 31.5 0 runs the other way round between the same ends"},
        // A symbol off one line mirrored: its arc follows the mirror, nothing is turned over.
        {"a symbol mirrored whole", [] { return symbol(); },
         [](uint32_t) {
             const uint32_t m = symbol();
             lbSymmetryObj(m, 0, 5, 1, 5, 0);
             return m;
         },
         "", "mirrored about a horizontal line"},
        {"an arc of another radius", [] { return mark(1); },
         [](uint32_t) {
             const uint32_t m = Macro(1);
             ArcByPoint(11.5, 0, 2, 9.5, 0, 13.5, 0, -1, 1);
             PointObj(0, 0, 0);
             EndObj();
             return m;
         },
         ""},
        {"two arcs, the second turned over", [] { return twoArcs(1, 1); },
         [](uint32_t) { return twoArcs(1, -1); },
         "its arc about 5 0 runs the other way round between the same ends"},
        {"two arcs, both turned over", [] { return twoArcs(1, 1); },
         [](uint32_t) { return twoArcs(-1, -1); },
         "its arcs about 1 0 and 5 0 run the other way round between the same ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t was = c.before();
        const plat::host::Snapshot before = plat::host::snapshotOf(plat::host::model(), was);
        const uint32_t now = c.after(was);
        DeleteObj(was);
        EXPECT_EQ(plat::host::arcsTurnedOverSince(before, plat::host::model(), now), c.said);
        EXPECT_EQ(plat::host::turnSince(before, plat::host::model(), now), c.turn);
        DeleteObj(now);
    }
}
