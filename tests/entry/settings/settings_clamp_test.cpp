// Damaged values read from the registry: every number is brought into the range its settings
// page accepts and every text ends inside its field.
#include "settings/settings_clamp.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "settings/settings_defaults.h"
#include "settings_fixture.h"

namespace {

using orvw::ParDataOrvw;
using settingstest::SettingsTest;

// A row of the table below: damage spoils single fields of a block of defaults, expect looks at
// the same block after a trip through the registry. Each row starts from a wiped registry and
// fresh defaults, so a row sets only the fields it is about and may rely on the defaults of the
// others.
struct Damage {
    const char* what;
    std::function<void(ParDataOrvw&)> damage;
    std::function<void(const ParDataOrvw&)> expect;
};

// Packed fields are compared by value (a copy), never bound to a reference.
// clang-format off
const std::vector<Damage> kDamages = {
    {"scale 0", [](ParDataOrvw& d) { d.parDrawObozn.scale = 0; },
     [](const ParDataOrvw& d) { EXPECT_DOUBLE_EQ(+d.parDrawObozn.scale, 0.01); }},
    {"scale -1", [](ParDataOrvw& d) { d.parDrawObozn.scale = -1; },
     [](const ParDataOrvw& d) { EXPECT_DOUBLE_EQ(+d.parDrawObozn.scale, 0.01); }},
    {"scale NaN",
     [](ParDataOrvw& d) { d.parDrawObozn.scale = std::numeric_limits<double>::quiet_NaN(); },
     [](const ParDataOrvw& d) { EXPECT_DOUBLE_EQ(+d.parDrawObozn.scale, 1.0); }},
    {"scale infinite",
     [](ParDataOrvw& d) { d.parDrawObozn.scale = std::numeric_limits<double>::infinity(); },
     [](const ParDataOrvw& d) { EXPECT_DOUBLE_EQ(+d.parDrawObozn.scale, 10.0); }},
    {"main window buttons per row 0", [](ParDataOrvw& d) { d.parOgl.buttonsInRow = 0; },
     [](const ParDataOrvw& d) { EXPECT_EQ(+d.parOgl.buttonsInRow, 1); }},
    {"catalogue buttons per row -5", [](ParDataOrvw& d) { d.parKat.buttonsInRow = -5; },
     [](const ParDataOrvw& d) { EXPECT_EQ(+d.parKat.buttonsInRow, 1); }},
    {"catalogue buttons per row 1000", [](ParDataOrvw& d) { d.parKat.buttonsInRow = 1000; },
     [](const ParDataOrvw& d) { EXPECT_EQ(+d.parKat.buttonsInRow, 40); }},
    {"negative button sizes",
     [](ParDataOrvw& d) {
         // Six fields share the lower bound of 15. The 7 shows that a positive size can still be
         // too small, and the smallest 32-bit number that the far end of the type is handled as
         // well.
         d.parOgl.sizeKatButton = -3;
         d.parOgl.sizeToolButton = 0;
         d.parKat.sizeButton = -100;
         d.parParamWnd.sizeButton = 7;
         d.parDrawWnd.sizeButton = -1;
         d.parHotWnd.sizeButton = std::numeric_limits<std::int32_t>::min();
     },
     [](const ParDataOrvw& d) {
         for (int size : {+d.parOgl.sizeKatButton, +d.parOgl.sizeToolButton, +d.parKat.sizeButton,
                          +d.parParamWnd.sizeButton, +d.parDrawWnd.sizeButton,
                          +d.parHotWnd.sizeButton})
             EXPECT_EQ(size, 15);
     }},
    {"button sizes too big",
     [](ParDataOrvw& d) {
         // 36 lies one above the upper bound of 35, so a limit that is off by one would show here.
         d.parOgl.sizeKatButton = 36;
         d.parHotWnd.sizeButton = std::numeric_limits<std::int32_t>::max();
     },
     [](const ParDataOrvw& d) {
         EXPECT_EQ(+d.parOgl.sizeKatButton, 35);
         EXPECT_EQ(+d.parHotWnd.sizeButton, 35);
     }},
    {"hot-point window offsets",
     [](ParDataOrvw& d) {
         // The range is -200 to 200: -1000 moves up to -200, and 201, one step outside, moves down
         // to 200.
         d.parHotWnd.dx = -1000;
         d.parHotWnd.dy = 201;
     },
     [](const ParDataOrvw& d) {
         EXPECT_EQ(+d.parHotWnd.dx, -200);
         EXPECT_EQ(+d.parHotWnd.dy, 200);
     }},
    {"modes 99",
     [](ParDataOrvw& d) {
         // 99 lies above the last mode of each of these fields, and each falls back to its own
         // highest mode, so a mode added to one of them changes the number expected below.
         d.parKat.firstPlace = 99;
         d.parKat.nextPlace = 99;
         d.parParamWnd.placeMode = 99;
         d.parEditObozn.dblClickMode = 99;
         d.parDrawObozn.cursorDraw = 99;
         d.parDrawObozn.cursorPoint = 99;
     },
     [](const ParDataOrvw& d) {
         EXPECT_EQ(+d.parKat.firstPlace, 5);
         EXPECT_EQ(+d.parKat.nextPlace, 2);
         EXPECT_EQ(+d.parParamWnd.placeMode, 2);
         EXPECT_EQ(+d.parEditObozn.dblClickMode, 2);
         EXPECT_EQ(+d.parDrawObozn.cursorDraw, 8);
         EXPECT_EQ(+d.parDrawObozn.cursorPoint, 2);
     }},
    {"negative modes",
     [](ParDataOrvw& d) {
         d.parKat.firstPlace = -1;
         d.parDrawObozn.cursorDraw = -7;
     },
     [](const ParDataOrvw& d) {
         EXPECT_EQ(+d.parKat.firstPlace, 0);
         EXPECT_EQ(+d.parDrawObozn.cursorDraw, 0);
     }},
    {"flags other than 0 and 1",
     [](ParDataOrvw& d) {
         // A flag may end up only as 0 or 1, and a set one must stay set. 0xFFFFFFFF has to become
         // 1; read as a signed -1 and cut at the lower bound it would turn into 0.
         d.parOgl.tipsKat = 7;
         d.parKat.statusBar = 0xFFFFFFFF;
         d.parKatPolz.openAtStart = 2;
         d.parPrivObozn.backLayers = 3;
         d.parDrawObozn.closeAfter = 5;
         d.parTextObNoStil.italic = 200;
         d.parTextObNoStil.bold = 2;
     },
     [](const ParDataOrvw& d) {
         EXPECT_EQ(+d.parOgl.tipsKat, 1u);
         EXPECT_EQ(+d.parKat.statusBar, 1u);
         EXPECT_EQ(+d.parKatPolz.openAtStart, 1u);
         EXPECT_EQ(+d.parPrivObozn.backLayers, 1u);
         EXPECT_EQ(+d.parDrawObozn.closeAfter, 1u);
         EXPECT_EQ(+d.parTextObNoStil.italic, 1);
         EXPECT_EQ(+d.parTextObNoStil.bold, 1);
     }},
    {"both terminal kinds",
     [](ParDataOrvw& d) {
         // Each flag is valid by itself, so a check of single ranges would let the pair pass. The
         // two exclude each other, and the fixed kind wins.
         d.parDrawObozn.terminalFixed = 1;
         d.parDrawObozn.terminalSeparable = 1;
     },
     [](const ParDataOrvw& d) {
         EXPECT_EQ(+d.parDrawObozn.terminalFixed, 1u);
         EXPECT_EQ(+d.parDrawObozn.terminalSeparable, 0u);
     }},
    {"user catalogue ids no catalogue holds",
     [](ParDataOrvw& d) {
         // 1101 and 5049 are the outermost ids that are kept; their neighbours 1100 and 5050 are
         // cleared to 0. The cleared slot stays where it is: 5049 is still expected at index 2 and
         // does not move up. Index 39 is the last slot, as 40 ids of 4 bytes and the 4-byte flag
         // make up the 164 bytes of parKatPolz.
         d.parKatPolz.ids[0] = 1101;
         d.parKatPolz.ids[1] = 1100;
         d.parKatPolz.ids[2] = 5049;
         d.parKatPolz.ids[3] = 5050;
         d.parKatPolz.ids[39] = 0xFFFFFFFF;
     },
     [](const ParDataOrvw& d) {
         EXPECT_EQ(+d.parKatPolz.ids[0], 1101u);
         EXPECT_EQ(+d.parKatPolz.ids[1], 0u);
         EXPECT_EQ(+d.parKatPolz.ids[2], 5049u);
         EXPECT_EQ(+d.parKatPolz.ids[3], 0u);
         EXPECT_EQ(+d.parKatPolz.ids[39], 0u);
     }},
    {"unterminated font name",
     [](ParDataOrvw& d) { std::memset(d.parTextObNoStil.fontName, 'A', 128); },
     [](const ParDataOrvw& d) {
         // All 128 bytes were filled, so the text had no end inside the field. The last byte is
         // given up for the terminator and 127 letters remain.
         EXPECT_EQ(d.parTextObNoStil.fontName[127], '\0');
         EXPECT_EQ(std::string(d.parTextObNoStil.fontName), std::string(127, 'A'));
         EXPECT_EQ(+d.parTextObNoStil.ownFont, 0);  // the byte after the field is untouched
     }},
    {"unterminated style names",
     [](ParDataOrvw& d) { std::memset(d.parStilObozn.names, 'x', sizeof d.parStilObozn.names); },
     [](const ParDataOrvw& d) {
         // The memset runs across all names, 320 bytes in fields of 32. Each name needs its own
         // terminator in its last byte, which leaves 31 letters; with a single one at the end of
         // the array the first name would read on through the others.
         for (const auto& name : d.parStilObozn.names)
             EXPECT_EQ(std::string(name), std::string(31, 'x'));
         // parPrivObozn begins right behind the names, at 547 + 320 = 867, so its default must
         // survive the repair of the last name.
         EXPECT_EQ(+d.parPrivObozn.nearest, 1u);
     }},
    {"main window far off the screen",
     [](ParDataOrvw& d) {
         d.parOgl.xPos = -50;
         d.parOgl.yPos = 5000;
     },
     [](const ParDataOrvw& d) {
         // The fixture sets the screen to 1024 x 768. A negative x goes to 0, and a y below the
         // lower edge goes to 20 pixels above it, 748.
         EXPECT_EQ(+d.parOgl.xPos, 0);
         EXPECT_EQ(+d.parOgl.yPos, 768 - 20);
     }},
};
// clang-format on

TEST_F(SettingsTest, EachDamagedValueIsRepairedWhenTheSettingsAreLoaded) {
    for (const Damage& c : kDamages) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so the values saved by the row before have to be
        // removed here.
        wipe();
        ParDataOrvw d = orvw::defaultSettings();
        c.damage(d);
        ASSERT_TRUE(freshStore().save(d));  // the registry holds the damaged bytes
        // loadBlock uses a new store and a block prefilled with a byte pattern, so nothing of d
        // can reach the check except through the registry.
        c.expect(loadBlock());
    }
}

// Calls the repair directly, without the registry. Most of the numbers sit exactly on a bound,
// where a comparison with the wrong sign of equality would change them.
TEST_F(SettingsTest, ValuesInTheirRangesAreLeftAsTheyAre) {
    ParDataOrvw d = orvw::defaultSettings();
    d.parOgl.sizeKatButton = 15;
    d.parOgl.buttonsInRow = 40;
    d.parKat.firstPlace = 5;
    d.parHotWnd.dx = -200;
    d.parHotWnd.dy = 200;
    d.parDrawObozn.scale = 0.01;
    d.parDrawObozn.cursorDraw = 8;
    d.parTextObNoStil.colour = 0x12345678;  // any colour value is kept
    const ParDataOrvw before = d;
    orvw::clampSettings(d);
    // Comparing the whole block also shows that the defaults not touched above pass the repair
    // unchanged.
    EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);
}

TEST(ScreenClamp, APositionIsKeptOnThePrimaryScreen) {
    plat::win::resetSystem();  // 1024 x 768
    struct Case {
        std::int32_t x, y, wantX, wantY;
    };
    // A position is moved only when it is within four pixels of the far edge or beyond it, and
    // then it goes back to 20 pixels from that edge. With a width of 1024, x = 1020 becomes 1004,
    // while 1019 stays although it is larger than 1004. In height, 764 becomes 748 and 763 stays.
    for (const Case& c : {Case{1020, 764, 1004, 748}, Case{1019, 763, 1019, 763},
                          Case{-1, -300, 0, 0}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        std::int32_t x = c.x, y = c.y;
        orvw::clampToScreen(&x, &y);
        EXPECT_EQ(x, c.wantX);
        EXPECT_EQ(y, c.wantY);
    }
    std::int32_t x = 2000;
    // Either coordinate may be checked alone; a null pointer stands for the one to be skipped.
    orvw::clampToScreen(&x, nullptr);
    EXPECT_EQ(x, 1004);
    // The width is read at each call, not remembered: on 1280 pixels, 1276 is again four short of
    // the edge and goes to 1260.
    plat::win::setSystemMetric(plat::win::SM_CXSCREEN, 1280);
    x = 1276;
    orvw::clampToScreen(&x, nullptr);
    EXPECT_EQ(x, 1260);
    // This test has no fixture, so it must put the changed width back itself for the tests that
    // run after it.
    plat::win::resetSystem();
}

}  // namespace
