// The commands that end the placement or turn the process round (6066, 6639, 6650, 6012) and
// the ones that orient the phantom (rotation and mirror).
#include <vector>

#include "draw_commands_fixture.h"
#include "host/lapi2d5.h"
#include "host/process_hooks.h"
#include "records.h"

namespace drawcmd {
namespace {

using V = std::vector<std::string>;

// The state left on the symbol tells the endings apart: 0 after an abort, 2 after finishing and
// after changing the parameters. None of them raises the restart mark.
TEST_F(DrawCommandsTest, EndingCommandsEndTheProcessAndAskForTheDialogWhereTheyShould) {
    const struct {
        std::uint32_t flags;
        int command;
        std::uint32_t state;
    } cases[] = {
        {0, orvw::kCmdAbort, 0},
        {orvw::kFlagFinishAndDialog, orvw::kCmdFinish, 2},
        {orvw::kFlagRedoWithDialog, orvw::kCmdChangeParams, 2},
    };
    for (const auto& c : cases) {
        make(c.flags);
        // The second step is a tripwire: it runs only if the process gets another turn after the
        // press, and then fails the test.
        EXPECT_EQ(run({press(c.command), finally([] { ADD_FAILURE() << "process still runs"; })}),
                  0)
            << c.command;
        EXPECT_EQ(turns, 1) << c.command;
        EXPECT_EQ(obj->m_nState, c.state) << c.command;
        EXPECT_FALSE(wnd->IsRestart()) << c.command;
        EXPECT_EQ(fixes, 0);
    }
}

// The press flips the switch, ends the process and raises the restart mark, while the symbol's
// state stays 0; so a restart is told from an ending by IsRestart and not by m_nState.
TEST_F(DrawCommandsTest, AngleEntrySwitchRestartsTheProcessWithoutPlacingAnything) {
    make(0);
    ASSERT_FALSE(wnd->IsAngleEntry());
    EXPECT_EQ(run({press(orvw::kCmdAngleEntry)}), 0);
    EXPECT_EQ(turns, 1);  // the process ended at the press
    EXPECT_TRUE(wnd->IsAngleEntry());
    EXPECT_TRUE(wnd->IsRestart());
    EXPECT_EQ(obj->m_nState, 0u);
    EXPECT_TRUE(document().empty());

    // Switched back off in the next process.
    wnd->ClearRestart();
    // The mark was lowered just before this run, so finding it raised below proves that the second
    // press did it and not the first.
    EXPECT_EQ(run({press(orvw::kCmdAngleEntry)}), 0);
    EXPECT_FALSE(wnd->IsAngleEntry());
    EXPECT_TRUE(wnd->IsRestart());
}

// Each case: the symbol's natural direction, then presses with the phantom angle after each.
TEST_F(DrawCommandsTest, RotationTurnsThePhantomFromItsNaturalDirection) {
    struct Press {
        int command;
        double angle;
        std::int32_t position;
    };
    // The angle is the pressed direction less the natural one, brought into 0 to 360, with right
    // 0, up 90, left 180 and down 270. A symbol pointing left and turned up gets 90 - 180 = -90,
    // so 270. No row begins with its natural direction, since that button is already checked and
    // would change nothing.
    const struct {
        std::uint32_t flags;
        std::vector<Press> presses;
    } cases[] = {
        {0,
         {{orvw::kCmdRotateUp, 90, 1},
          {orvw::kCmdRotateDown, 270, 2},
          {orvw::kCmdRotateLeft, 180, 3},
          {orvw::kCmdRotateRight, 0, 0}}},
        {orvw::kFlagDirLeft,
         {{orvw::kCmdRotateRight, 180, 0},
          {orvw::kCmdRotateUp, 270, 1},
          {orvw::kCmdRotateLeft, 0, 3}}},
        {orvw::kFlagDirUp,
         {{orvw::kCmdRotateRight, 270, 0},
          {orvw::kCmdRotateDown, 180, 2},
          {orvw::kCmdRotateUp, 0, 1}}},
        {orvw::kFlagDirDown,
         {{orvw::kCmdRotateUp, 180, 1},
          {orvw::kCmdRotateRight, 90, 0},
          {orvw::kCmdRotateLeft, 270, 3}}},
    };
    for (const auto& c : cases) {
        make(c.flags);
        ASSERT_EQ(double{obj->m_phantom.angle}, 0.0);
        // The process starts on a copy of the phantom: only a changed process holds the
        // symbol's own record.
        lbFantomRecord started = obj->m_phantom;
        std::vector<double> angles;
        std::vector<const lbFantomRecord*> held;
        const auto record = [&] {
            angles.push_back(double{obj->m_phantom.angle});
            held.push_back(plat::host::processState().fantom);
        };
        // The turn after a press sees its effect.
        std::vector<Step> steps;
        // A step's callback runs before its own press, so step i records what press i - 1 did. The
        // first step gets an empty function and the closing step records the last press, which
        // gives one record for each press.
        for (std::size_t i = 0; i < c.presses.size(); ++i)
            steps.push_back(press(c.presses[i].command,
                                  i > 0 ? std::function<void()>(record) : std::function<void()>()));
        steps.push_back(finally(record));
        run(steps, &started);
        ASSERT_EQ(angles.size(), c.presses.size()) << c.flags;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            EXPECT_DOUBLE_EQ(angles[i], c.presses[i].angle) << c.flags << " press " << i;
            EXPECT_EQ(held[i], &obj->m_phantom) << c.flags << " press " << i;
        }
        EXPECT_EQ(wnd->m_nPosition, c.presses.back().position) << c.flags;
    }
}

TEST_F(DrawCommandsTest, PressingTheCheckedDirectionAgainChangesNothing) {
    const struct {
        std::uint32_t flags;
        int checked;
    } cases[] = {{0, orvw::kCmdRotateRight},
                 {orvw::kFlagDirLeft, orvw::kCmdRotateLeft},
                 {orvw::kFlagDirUp, orvw::kCmdRotateUp},
                 {orvw::kFlagDirDown, orvw::kCmdRotateDown}};
    for (const auto& c : cases) {
        make(c.flags);
        // A mark in the angle shows whether the rotation touched the phantom.
        obj->m_phantom.angle = 33.0;
        // The copy is taken after the mark, so the process begins with the same 33 degrees; a held
        // pointer still at this copy means that no changed phantom was handed over.
        lbFantomRecord started = obj->m_phantom;
        const std::int32_t position = wnd->m_nPosition;
        const lbFantomRecord* held = nullptr;
        run({press(c.checked), finally([&] { held = plat::host::processState().fantom; })},
            &started);
        EXPECT_EQ(double{obj->m_phantom.angle}, 33.0) << c.flags;
        EXPECT_EQ(held, &started) << c.flags;
        EXPECT_EQ(wnd->m_nPosition, position) << c.flags;
    }
}

// MirrorX changes the sign of y and MirrorY that of x, so the end at 10 4 goes to 10 -4, then to
// -10 -4 and, with X pressed again, to -10 4. Each callback sees the group as the presses before
// it left it.
TEST_F(DrawCommandsTest, MirrorTurnsThePhantomGroupOverAboutTheLineThroughTheBasePoint) {
    make(0);
    const std::uint32_t group = obj->m_phantom.group;
    ASSERT_EQ(drawn(group), (V{"seg 0 0 10 0 s1", "seg 10 0 10 4 s2"}));
    V afterX, afterXY, afterY;
    bool drawingOn = false;
    run({press(orvw::kCmdMirrorX), press(orvw::kCmdMirrorY, [&] { afterX = drawn(group); }),
         press(orvw::kCmdMirrorX, [&] { afterXY = drawn(group); }), finally([&] {
             afterY = drawn(group);
             drawingOn = plat::host::processState().fantomDrawn;
         })});
    EXPECT_EQ(afterX, (V{"seg 0 0 10 0 s1", "seg 10 0 10 -4 s2"}));
    EXPECT_EQ(afterXY, (V{"seg 0 0 -10 0 s1", "seg -10 0 -10 -4 s2"}));
    EXPECT_EQ(afterY, (V{"seg 0 0 -10 0 s1", "seg -10 0 -10 4 s2"}));
    EXPECT_TRUE(drawingOn);  // resumed after each mirror
    EXPECT_EQ(wnd->m_bMirrorX, 0);
    EXPECT_EQ(wnd->m_bMirrorY, 1);
}

// With the base at 5 1 the first mirror takes y to 2 - y and the second takes x to 10 - x: the end
// at 10 4 becomes 10 -2 and then 0 -2.
TEST_F(DrawCommandsTest, MirrorAboutABasePointOffTheOrigin) {
    make(0);
    obj->m_phantom.x = 5;
    obj->m_phantom.y = 1;
    run({press(orvw::kCmdMirrorX), press(orvw::kCmdMirrorY)});
    // About y = 1, then about x = 5.
    EXPECT_EQ(drawn(obj->m_phantom.group), (V{"seg 10 2 0 2 s1", "seg 0 2 0 -2 s2"}));
}

// A mirror reverses only the part of the offset that lies across its line: X turns dy from 2 to
// -2, Y turns dx from 3 to -3, and the other part stays.
TEST_F(DrawCommandsTest, MirrorAfterABasePointMoveTurnsTheMatchingOffsetRound) {
    const struct {
        int command;
        double dx, dy;
    } cases[] = {{orvw::kCmdMirrorX, 3, -2}, {orvw::kCmdMirrorY, -3, 2}};
    for (const auto& c : cases) {
        make(0);
        wnd->m_dx = 3;
        wnd->m_dy = 2;
        wnd->m_bMoved = 0;
        run({press(c.command)});
        EXPECT_EQ(wnd->m_dx, 3) << "not moved: the offset is no offset yet";
        EXPECT_EQ(wnd->m_dy, 2);
        wnd->m_bMoved = 1;
        run({press(c.command)});
        EXPECT_EQ(wnd->m_dx, c.dx) << c.command;
        EXPECT_EQ(wnd->m_dy, c.dy) << c.command;
    }
}

}  // namespace
}  // namespace drawcmd
