// Telling what an edit did to an object from its drawing before and after: the host's own
// moves, turns and mirrors are found again and said in words; a scaled copy or a changed
// drawing is none of them.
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
