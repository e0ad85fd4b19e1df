// Joining the placed symbol into one macro object with a symbol the user points at: the
// joining phase and its prompt, the messages and the question at a wrong point, both
// directions of the join, the next copy, and giving the join up (6653).
#include <vector>

#include "draw_commands_fixture.h"
#include "host/lapi2d5.h"
#include "host/process_hooks.h"
#include "orvw_placement.h"
#include "records.h"
#include "user/actions.h"
#include "win/mfc/cbars.h"

namespace drawcmd {
namespace {

namespace act = plat::user::act;

constexpr std::uint32_t kJoinable = orvw::kFlagJoin | orvw::kFlagInMacro;

class JoinTest : public DrawCommandsTest {
  protected:
    // A new drawing with, around the place where the symbol goes, a library symbol, a
    // foreign macro and a plain segment, each far enough from the others to be pointed at.
    void surroundings() {
        ASSERT_NE(lbNewDocument(1, ""), 0u);
        Macro(1);
        LineSeg(50, 0, 60, 0, 1);
        library = EndObj();
        const std::uint8_t record[4] = {9, 9, 9, 9};
        EXPECT_TRUE(GR_SaveDataOrvwObjGR(library, 2101, 0, record, sizeof record));
        Macro(1);
        LineSeg(0, 50, 10, 50, 1);
        foreign = EndObj();
        segment = LineSeg(50, 50, 60, 50, 1);
    }

    // The window for a joinable symbol with the cycle on or off, its phantom drawn as a
    // rectangle phantom would be, so that the saved type shows when it comes back.
    void makeJoinable(bool cycle, std::uint32_t more = 0) {
        surroundings();
        make(kJoinable | (cycle ? orvw::kFlagCycleOn : orvw::kFlagNoCycle) | more);
        obj->m_phantom.type = 3;
        ASSERT_TRUE(wnd->IsJoin());
        ASSERT_EQ(wnd->IsCycle(), cycle);
    }
    // What a point handler does when it stores the symbol: the temporary group goes into
    // the drawing and the macro gets its block; the macro reference stays.
    std::uint32_t place() {
        EXPECT_NE(StoreTempGroup(obj->m_refGroup), 0u);
        obj->m_refGroup = 0;
        EXPECT_TRUE(obj->WriteBlock());
        placed = obj->m_refMacro;
        return placed;
    }
    // A turn in which the symbol is stored and the joining phase starts.
    Step storeAndJoin(CursorAction then) {
        return {[this] {
                    place();
                    EXPECT_TRUE(wnd->JoinToMacro(false, 0, 0, true));
                },
                then};
    }
    bool onBar(int command) const { return wnd->buttonBar->bar.commandToIndex(command) >= 0; }
    std::vector<plat::user::DialogView> questions() const {
        return person_->askedOf<plat::user::DialogView>();
    }

    std::uint32_t library = 0, foreign = 0, segment = 0, placed = 0;
};

TEST_F(JoinTest, TheJoiningPhaseHighlightsThePlacedSymbolAndAsksForTheOtherOne) {
    makeJoinable(true);
    lbFantomRecord started = obj->m_phantom;
    struct {
        bool highlighted = false;
        std::uint16_t type = 0;
        std::uint32_t group = 1, cursor = 0;
        std::string prompt;
        const lbFantomRecord* held = nullptr;
        bool joinCancel = false, mirror = true, basePoint = true;
    } during;
    run({storeAndJoin(act::move(1, 1)), finally([&] {
             during.highlighted = highlighted(placed);
             during.type = obj->m_phantom.type;
             during.group = obj->m_phantom.group;
             during.cursor = obj->m_request.cursor;
             during.prompt = plat::host::processState().request->prompt;
             during.held = plat::host::processState().fantom;
             during.joinCancel = onBar(orvw::kCmdJoinCancel);
             during.mirror = onBar(orvw::kCmdMirrorX);
             during.basePoint = onBar(orvw::kCmdNewBasePoint);
         })},
        &started);
    EXPECT_TRUE(during.highlighted);
    EXPECT_EQ(during.type, 1);
    EXPECT_EQ(during.group, 0u);
    EXPECT_EQ(during.prompt, res(20097));
    EXPECT_EQ(during.cursor, orvw::pointCursorId());
    EXPECT_EQ(during.held, &obj->m_phantom);
    EXPECT_TRUE(during.joinCancel);
    EXPECT_FALSE(during.mirror);
    EXPECT_FALSE(during.basePoint);
    EXPECT_EQ(wnd->m_bJoinPointing, 1);
    EXPECT_EQ(wnd->m_nSavedFantomType, 3u);
    EXPECT_EQ(wnd->m_strSavedPrompt, startPrompt);
}

TEST_F(JoinTest, WithoutTheJoinSwitchOrOutsideThePhaseNothingIsJoined) {
    makeJoinable(true);
    wnd->m_bJoin = 0;
    place();
    EXPECT_FALSE(wnd->JoinToMacro(false, 0, 0, true));
    EXPECT_FALSE(highlighted(placed));
    EXPECT_EQ(wnd->m_bJoinPointing, 0);
    EXPECT_EQ(obj->m_request.prompt, startPrompt.c_str());
    // Switched on, but no symbol was stored with it: a point is an ordinary point.
    wnd->m_bJoin = 1;
    EXPECT_FALSE(wnd->JoinToMacro(true, 50, 0, true));
    EXPECT_FALSE(contains(library, placed));
}

TEST_F(JoinTest, AWrongPointKeepsThePhaseRunningWithAMessageOrTheQuestion) {
    makeJoinable(true);
    person_->dialog(act::cancel());  // the question about the foreign macro: no
    const int calls = symbol().calls;
    bool stillPointing = false, stillHighlighted = false;
    run({storeAndJoin(act::fix(100, 100)),  // nothing there
         fixAt(5, 0.2),                     // the placed symbol itself
         fixAt(5, 50.2),                    // a macro not drawn by the library
         finally([&] {
             stillPointing = wnd->m_bJoinPointing != 0;
             stillHighlighted = highlighted(placed);
         })});
    EXPECT_EQ(turns, 4);
    const auto shown = boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, res(20098));
    EXPECT_EQ(shown[1].text, res(20099));
    for (const auto& b : shown) EXPECT_EQ(b.caption, res(20002)) << "a notice";
    const auto asked = questions();
    ASSERT_EQ(asked.size(), 1u);
    bool textShown = false;
    for (const auto& c : asked[0].controls) textShown |= c.text == res(20100);
    EXPECT_TRUE(textShown);
    EXPECT_TRUE(stillPointing);
    EXPECT_TRUE(stillHighlighted);
    EXPECT_FALSE(contains(foreign, placed));
    EXPECT_EQ(symbol().calls, calls);
    EXPECT_EQ(fixes, 0);
}

TEST_F(JoinTest, APointedMacroReceivesThePlacedOneAndAnyOtherObjectGoesIntoIt) {
    enum Target { Library, Foreign, Segment };
    const struct {
        Target target;
        double x, y;
        bool asked;
    } cases[] = {{Library, 55, 0.2, false}, {Foreign, 5, 50.2, true}, {Segment, 55, 50.2, true}};
    for (const auto& c : cases) {
        makeJoinable(true);
        freshPerson();
        if (c.asked) person_->dialog(act::ok());
        const int calls = symbol().calls;
        bool continued = false;
        run({storeAndJoin(act::fix(c.x, c.y)), finally([&] { continued = true; })});
        EXPECT_TRUE(continued) << c.target << ": with the cycle the next copy follows";
        EXPECT_EQ(questions().size(), c.asked ? 1u : 0u) << c.target;
        switch (c.target) {
            case Library:
                EXPECT_TRUE(contains(library, placed));
                break;
            case Foreign:
                EXPECT_TRUE(contains(foreign, placed));
                break;
            case Segment:
                EXPECT_TRUE(contains(placed, segment));
                break;
        }
        EXPECT_FALSE(highlighted(placed)) << c.target;
        EXPECT_TRUE(boxes().empty()) << c.target;
        // The next copy is drawn and the placement goes on as before the phase.
        EXPECT_EQ(symbol().calls, calls + 1) << c.target;
        EXPECT_EQ(symbol().modes.back(), orvw::kModeRedraw);
        EXPECT_NE(obj->m_refGroup, 0u);
        EXPECT_EQ(std::uint32_t{obj->m_phantom.group}, obj->m_refGroup);
        EXPECT_EQ(obj->m_phantom.type, 3);
        EXPECT_EQ(std::string(obj->m_request.prompt), startPrompt);
        EXPECT_EQ(obj->m_request.cursor, orvw::drawCursorId());
        EXPECT_EQ(wnd->m_bJoinPointing, 0);
        EXPECT_TRUE(onBar(orvw::kCmdMirrorX));
        EXPECT_FALSE(onBar(orvw::kCmdJoinCancel));
    }
}

TEST_F(JoinTest, WithoutTheCycleTheJoinEndsThePlacement) {
    makeJoinable(false);
    const int calls = symbol().calls;
    EXPECT_NE(run({storeAndJoin(act::fix(55, 0.2)), finally([] { ADD_FAILURE(); })}), 0);
    EXPECT_TRUE(contains(library, placed));
    EXPECT_EQ(symbol().calls, calls);  // no next copy
    EXPECT_EQ(wnd->m_bJoinPointing, 0);
}

TEST_F(JoinTest, GivingTheJoinUp) {
    const struct {
        bool cycle;
        std::uint32_t more;
        bool goesOn;
        std::uint32_t state;
    } cases[] = {
        {true, 0, true, 0}, {false, 0, false, 0}, {false, orvw::kFlagFinishAndDialog, false, 2}};
    for (const auto& c : cases) {
        makeJoinable(c.cycle, c.more);
        const int calls = symbol().calls;
        bool continued = false, lit = true;
        run({storeAndJoin(act::windowCommand(orvw::kDrawWindowId, orvw::kCmdJoinCancel)),
             finally([&] {
                 continued = true;
                 lit = highlighted(placed);
             })});
        EXPECT_EQ(continued, c.goesOn) << c.cycle << c.more;
        EXPECT_EQ(obj->m_nState, c.state) << c.cycle << c.more;
        EXPECT_EQ(symbol().calls, calls + (c.cycle ? 1 : 0)) << c.cycle << c.more;
        if (c.goesOn) {
            EXPECT_FALSE(lit);
            EXPECT_EQ(wnd->m_bJoinPointing, 0);
            EXPECT_EQ(std::uint32_t{obj->m_phantom.group}, obj->m_refGroup);
        }
        EXPECT_TRUE(ExistObj(placed));  // the stored symbol stays as it is
        EXPECT_EQ(GetObjType(placed), LT_MACRO);
    }
}

}  // namespace
}  // namespace drawcmd
