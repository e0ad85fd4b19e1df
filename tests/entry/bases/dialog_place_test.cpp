// Where a library dialog opens: screen centre, stored place or centred on the cursor, kept on
// the screen.
#include <gtest/gtest.h>

#include "bases/baze_orvw_dialog.h"
#include "win/reset.h"
#include "win/system.h"

namespace {

using namespace plat::win;

// Runs dialogPlace() over a table of modes, stored places and cursor points for a dialog of 200 by
// 100, with expected places worked out from the current screen size. A place beyond the left or
// top is moved to 0. One too far right or down is pulled back until 20 pixels stay free: on a
// screen 1024 wide, x becomes 1024 - 20 - 200 = 804.
TEST(DialogPlaceTest, ModesAndScreenEdges) {
    resetModel();
    const int sx = GetSystemMetrics(SM_CXSCREEN), sy = GetSystemMetrics(SM_CYSCREEN);
    const int cx = 200, cy = 100;
    struct Case {
        const char* what;
        int mode;
        Point stored, cursor, expected;
    } cases[] = {
        {"centre of the screen", 0, {5, 5}, {1, 1}, {(sx - cx) / 2, (sy - cy) / 2}},
        {"stored place", 1, {30, 40}, {1, 1}, {30, 40}},
        {"stored place off the left and top", 1, {-50, -7}, {1, 1}, {0, 0}},
        {"stored place past the right edge", 1, {sx + 10, 40}, {1, 1}, {sx - 20 - cx, 40}},
        {"centred on the cursor", 2, {0, 0}, {300, 300}, {300 - cx / 2, 300 - cy / 2}},
        {"cursor at the top-left corner", 2, {0, 0}, {0, 0}, {0, 0}},
        {"cursor at the bottom-right corner",
         2,
         {0, 0},
         {sx - 1, sy - 1},
         {sx - 20 - cx, sy - 20 - cy}},
    };
    for (const Case& c : cases) {
        Point p = orvw::dialogPlace(c.mode, c.stored, c.cursor, cx, cy);
        EXPECT_EQ(p, c.expected) << c.what;
    }
}

}  // namespace
