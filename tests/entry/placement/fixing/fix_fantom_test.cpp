// The point handler of the generic process: the phantom stored under the local system of the
// fixed point, the blocks of the symbol and of its terminals, the point that ends a base-point
// move or belongs to the joining phase, snapping to a node, the automatic node, the correction
// of the contact under a mark, the edited-symbol reference, and the handler's answers.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "fixing_fixture.h"
#include "host/calllog.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "host/process_hooks.h"
#include "host/recorder.h"
#include "orvw_callbacks.h"
#include "orvw_placement.h"
#include "records.h"
#include "user/actions.h"
#include "win/cursor.h"

namespace fixtest {
namespace {

using orvw::theApp;
using plat::host::joinLines;

// The stored test symbol in its own frame: its block, its lead of `lead` and its stroke of
// `stroke` up (as the scale made them), and its pin.
std::vector<std::string> symbolLines(std::uint32_t id, const std::string& flags,
                                     const std::string& stroke, const std::string& lead) {
    return {"macro 1 id " + std::to_string(id) + " flags 0x" + flags + " rec 0100000007000000",
            "  seg 0 0 " + lead + " 0 s1", "  seg " + lead + " 0 " + lead + " " + stroke + " s1",
            "  point 0 0 s0 l250 hp 1 1 \"1\" \"\" \"\""};
}

// The logged calls of the host whose names are among `names`, in order.
std::vector<std::string> logged(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const auto& line : plat::host::callLog().lines()) {
        const std::string name = line.substr(0, line.find(' '));
        for (const char* n : names)
            if (name == n) out.push_back(line);
    }
    return out;
}

void startLog() {
    plat::host::callLog().clear();
    plat::host::callLog().enable(true);
}

void stopLog() {
    plat::host::callLog().enable(false);
}

// The top-level lines of a dump.
std::vector<std::string> topLevel(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(' ', 0) != 0) out.push_back(l);
    return out;
}

// The junction nodes of the library whose dot is centred at (x, y).
int nodesAt(double x, double y) {
    int n = 0;
    const std::uint32_t it = CreateIterator(LT_MACRO, lbGetCurrentDocument(0));
    for (std::uint32_t m = MoveIterator(it, 'F'); m; m = MoveIterator(it, 'N')) {
        std::uint32_t id = 0;
        if (!GR_GetMacroParamOrvFunck(m, nullptr, &id) || id != 1519) continue;
        double rect[4] = {};
        GetObjGabaritRect(m, rect);
        if (CoincidencePntPnt((rect[0] + rect[2]) / 2, (rect[1] + rect[3]) / 2, x, y)) ++n;
    }
    DeleteIterator(it);
    ResultNULL();
    return n;
}

using FixFantom = FixingTest;

TEST_F(FixFantom, ThePhantomIsStoredUnderTheLocalSystemOfThePoint) {
    // The phantom scale is the element's: the catalogue elements keep their natural size.
    const struct {
        std::uint32_t id;
        double setting;  // parDrawObozn.scale
        double x, y, angle;
        const char* mtr;     // the local system pushed
        const char* stroke;  // the stroke's height and the lead's length at that scale
        const char* lead;
    } cases[] = {
        {kTestId, 1.0, 50, 20, 0, "Mtr 50 20 0 1", "4", "10"},
        {kTestId, 2.0, 50, 20, 90, "Mtr 50 20 90 2", "8", "20"},
        {kTestId, 0.5, -30, 12.5, 215, "Mtr -30 12.5 215 0.5", "2", "5"},
        {1401, 2.0, 5, 5, 180, "Mtr 5 5 180 1", "4", "10"},
    };
    for (const auto& c : cases) {
        nextRow();
        theApp.m_parData.parDrawObozn.scale = c.setting;
        drawPhantom(c.id);
        const std::uint32_t group = obj_->m_refGroup;
        theApp.m_refMacroEdit = 77;
        startLog();

        EXPECT_EQ(wnd_->FixFantom(c.x, c.y, c.angle), 0) << c.mtr << ": the cycle is off";

        stopLog();
        // Pushed, stored, popped; nothing else of the kind.
        EXPECT_EQ(logged({"Mtr", "StoreTempGroup", "DeleteMtr"}),
                  (std::vector<std::string>{c.mtr, "StoreTempGroup " + std::to_string(group),
                                            "DeleteMtr"}));
        // The document holds the symbol in its frame at the point, and nothing else.
        EXPECT_EQ(joinLines(dump({c.x, c.y, c.angle})),
                  joinLines(symbolLines(c.id, "0", c.stroke, c.lead)))
            << c.mtr;
        // The host released the group: the object forgets it, the phantom has none.
        EXPECT_FALSE(ExistObj(group)) << c.mtr;
        ResultNULL();
        EXPECT_EQ(obj_->m_refGroup, 0u);
        EXPECT_EQ(unpack(obj_->m_phantom).group, 0u);
        EXPECT_EQ(symbol().modes, std::vector<std::uint32_t>{orvw::kModeCreate}) << c.mtr;
        // Once stored, no placed symbol is under edit any more.
        EXPECT_EQ(theApp.m_refMacroEdit, 0u) << c.mtr;
        EXPECT_EQ(boxes(), 0u);
    }
}

TEST_F(FixFantom, TheMacroGetsItsBlockAndTheTerminalsTheirs) {
    const std::string fixedRec(64, '0'), separableRec(72, '0');
    const struct {
        std::uint8_t fixed, separable;  // the window's terminal switches
        std::uint32_t flags;
        std::vector<std::string> macros;  // top-level lines of the document
    } cases[] = {
        {0, 0, 0, {"macro 1 id 1205 flags 0x0 rec 0100000007000000"}},
        {1,
         0,
         0,
         {"macro 1 id 1205 flags 0x0 rec 0100000007000000",
          "macro 1 id 3503 flags 0x118015 rec " + fixedRec}},
        {0,
         1,
         0,
         {"macro 1 id 1205 flags 0x0 rec 0100000007000000",
          "macro 1 id 3504 flags 0x118017 rec " + separableRec}},
        // A symbol without terminals gets none whatever the window says.
        {1, 0, orvw::kFlagNoTerminals, {"macro 1 id 1205 flags 0x8000 rec 0100000007000000"}},
    };
    for (const auto& c : cases) {
        nextRow();
        symbol().flags = c.flags;
        wnd_->m_bTerminalFixed = c.fixed;
        wnd_->m_bTerminalSeparable = c.separable;
        drawPhantom();
        EXPECT_EQ(wnd_->FixFantom(40, 10, 90), 0);
        const auto lines = dump({40, 10, 90});
        EXPECT_EQ(joinLines(topLevel(lines)), joinLines(c.macros));
        // The terminal continues the lead beyond the pin, in the symbol's frame.
        if (c.macros.size() > 1) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), "  circle -1 0 1 s1"), lines.end())
                << joinLines(lines);
        }
        EXPECT_EQ(boxes(), 0u);
    }
}

TEST_F(FixFantom, TheBlockIsStoredOnTheSymbolsOwnMacroOnly) {
    enum class Ref { Own, None, NotAMacro };
    const struct {
        Ref ref;
        const char* top;  // the stored symbol's line
        int message;      // error shown, 0 none
        int answer;
    } cases[] = {
        {Ref::Own, "macro 1 id 1205 flags 0x0 rec 0100000007000000", 0, 1},
        // Without a macro reference there is nothing to mark, and nothing goes wrong.
        {Ref::None, "macro 1", 0, 1},
        // A block the host refuses: the symbol is no library symbol, the placement ends.
        {Ref::NotAMacro, "macro 1", 20011, 0},
    };
    for (const auto& c : cases) {
        nextRow();
        wnd_->m_bCycle = 1;
        const std::uint32_t segment = c.ref == Ref::NotAMacro ? LineSeg(0, 30, 5, 30, 1) : 0;
        drawPhantom();
        if (c.ref == Ref::None) obj_->m_refMacro = 0;
        if (c.ref == Ref::NotAMacro) obj_->m_refMacro = segment;
        EXPECT_EQ(wnd_->FixFantom(0, 0, 0), c.answer) << c.top;
        const auto top = topLevel(dump());
        EXPECT_NE(std::find(top.begin(), top.end(), c.top), top.end()) << joinLines(top);
        if (c.message) {
            ASSERT_EQ(boxes(), 1u);
            EXPECT_EQ(boxText(0), res(c.message));
            EXPECT_EQ(person_->askedOf<plat::user::MessageBoxQuestion>()[0].caption, res(20001));
        } else {
            EXPECT_EQ(boxes(), 0u) << c.top;
        }
    }
}

TEST_F(FixFantom, ThePointThatEndsABaseMoveIsTheNewBasePointAndStoresNothing) {
    createWindow();
    drawPhantom();
    const std::uint32_t group = obj_->m_refGroup;
    ASSERT_TRUE(wnd_->NewBasePoint(1, 0, 0));
    ASSERT_NE(wnd_->m_refCopy, 0u);
    theApp.m_refMacroEdit = 77;
    startLog();

    EXPECT_EQ(wnd_->FixFantom(10003, 9998, 45), 1);

    stopLog();
    EXPECT_TRUE(logged({"Mtr", "StoreTempGroup"}).empty());
    EXPECT_EQ(count(), 0) << joinLines(dump());
    // The phantom is back, moved so that the chosen point is its base point.
    EXPECT_EQ(obj_->m_refGroup, group);
    EXPECT_EQ(unpack(obj_->m_phantom).group, group);
    EXPECT_EQ(wnd_->m_bMoved, 1);
    EXPECT_DOUBLE_EQ(wnd_->m_dx, -3);
    EXPECT_DOUBLE_EQ(wnd_->m_dy, 2);
    EXPECT_EQ(wnd_->m_refCopy, 0u);
    EXPECT_EQ(wnd_->m_refMark, 0u);
    const std::vector<std::string> moved = {"macro 1", "  seg -3 2 7 2 s1", "  seg 7 2 7 6 s1",
                                            "  point -3 2 s0 l250 hp 1 1 \"1\" \"\" \"\""};
    EXPECT_EQ(joinLines(plat::host::dumpGroup(plat::host::model(), group)), joinLines(moved));
    EXPECT_EQ(symbol().modes, std::vector<std::uint32_t>{orvw::kModeCreate});
    EXPECT_EQ(theApp.m_refMacroEdit, 77u);
}

TEST_F(FixFantom, APointOfTheJoiningPhaseJoinsAndStoresNothing) {
    const struct {
        std::uint8_t cycle;
        int answer;
        std::vector<std::uint32_t> modes;  // the creator's passes
    } cases[] = {
        {1, 1, {orvw::kModeCreate, orvw::kModeRedraw}},
        {0, 0, {orvw::kModeCreate}},
    };
    createWindow();
    for (const auto& c : cases) {
        nextRow();
        const std::uint32_t other = placeSymbolAt(2101, 0, 100, 0, {});
        wnd_->m_bJoin = 1;
        wnd_->m_bCycle = c.cycle;
        drawPhantom();
        ASSERT_EQ(wnd_->FixFantom(0, 0, 0), 1);
        const std::uint32_t placed = obj_->m_refMacro;
        ASSERT_NE(placed, 0u);
        ASSERT_TRUE(highlighted(placed));
        ASSERT_EQ(wnd_->m_bJoinPointing, 1);
        theApp.m_refMacroEdit = 77;
        startLog();

        EXPECT_EQ(wnd_->FixFantom(100, -4, 0), c.answer) << int{c.cycle};

        stopLog();
        EXPECT_TRUE(logged({"StoreTempGroup"}).empty()) << int{c.cycle};
        // The pointed symbol holds the placed one; nothing new lies in the document.
        EXPECT_EQ(count(), 1) << joinLines(dump());
        const auto joined = dumpOf(other);
        EXPECT_NE(std::find(joined.begin(), joined.end(),
                            "  macro 1 id 1205 flags 0x0 rec 0100000007000000"),
                  joined.end())
            << joinLines(joined);
        EXPECT_FALSE(highlighted(placed));
        EXPECT_EQ(wnd_->m_bJoinPointing, 0);
        EXPECT_EQ(symbol().modes, c.modes) << int{c.cycle};
        EXPECT_EQ(theApp.m_refMacroEdit, 77u);
        EXPECT_EQ(boxes(), 0u);
    }
}

TEST_F(FixFantom, WithSnappingToNodesThePointMovesOntoANodeNearIt) {
    const struct {
        std::uint8_t snap;
        std::uint32_t node;  // parPrivObozn.node
        double x, y;         // where the symbol is stored
    } cases[] = {
        {1, 1, 20, 20},
        {1, 0, 21.5, 19},
        {0, 1, 21.5, 19},
    };
    for (const auto& c : cases) {
        nextRow();
        placeNode(20, 20);
        wnd_->m_bSnap = c.snap;
        theApp.m_parData.parPrivObozn.node = c.node;
        drawPhantom();
        EXPECT_EQ(wnd_->FixFantom(21.5, 19, 0), 0);
        EXPECT_EQ(joinLines(dumpOf(lastMacro(), {c.x, c.y, 0})),
                  joinLines(symbolLines(kTestId, "0", "4", "10")))
            << int{c.snap} << c.node;
        EXPECT_EQ(count(LT_MACRO), 2);
    }
}

TEST_F(FixFantom, TheAutomaticNodeOnlyWithTheSwitchOnAndNoTerminals) {
    // A line passes through the point and the stored symbol's pin lies on it: three
    // connections, a node when one is wanted.
    const struct {
        std::uint32_t flags;
        std::uint8_t nodeAuto, fixed, separable;
        bool node;
    } cases[] = {
        {0, 1, 0, 0, true},  {orvw::kFlagNoJunction, 1, 0, 0, false},
        {0, 0, 0, 0, false}, {0, 1, 1, 0, false},
        {0, 1, 0, 1, false},
    };
    for (const auto& c : cases) {
        nextRow();
        symbol().flags = c.flags;
        LineSeg(25, 5, 35, 15, 1);
        wnd_->m_bTerminalFixed = wnd_->m_bTerminalSeparable = 0;
        drawPhantom();
        // The terminal switches are set after the pass, so that no terminal is drawn.
        wnd_->m_bNodeAuto = c.nodeAuto;
        wnd_->m_bTerminalFixed = c.fixed;
        wnd_->m_bTerminalSeparable = c.separable;
        startLog();
        EXPECT_EQ(wnd_->FixFantom(30, 10, 0), 0);
        stopLog();
        EXPECT_EQ(nodesAt(30, 10), c.node ? 1 : 0)
            << std::hex << c.flags << int{c.nodeAuto} << int{c.fixed} << int{c.separable};
        // No search for connections at all when no node is wanted.
        EXPECT_EQ(logged({"SelectByRect"}).empty(), !c.node)
            << std::hex << c.flags << int{c.nodeAuto} << int{c.fixed} << int{c.separable};
        EXPECT_EQ(count(), c.node ? 3 : 2) << joinLines(dump());
    }
}

TEST_F(FixFantom, AContactFunctionMarkCorrectsTheContactUnderIt) {
    const struct {
        std::uint32_t flags;
        bool corrected;
    } cases[] = {{orvw::kFlagCorrectContact, true}, {0, false}};
    for (const auto& c : cases) {
        nextRow();
        symbol().flags = c.flags;
        pointed_.clear();
        const std::uint32_t contact = placeSymbol(2601, 0, [] { LineSeg(100, 2, 110, 2, 1); });
        drawPhantom();
        EXPECT_EQ(wnd_->FixFantom(100, 0, 0), 0);
        if (c.corrected) {
            ASSERT_EQ(pointed_.size(), 1u);
            EXPECT_EQ(pointed_[0].id, 2719);
            EXPECT_FALSE(pointed_[0].withRecord);
            EXPECT_EQ(pointed_[0].object, contact);
            EXPECT_EQ(pointed_[0].extra, static_cast<std::int32_t>(kTestId));
            // The wait cursor is up while the symbol is stored, and gone afterwards.
            EXPECT_EQ(pointed_[0].cursor, static_cast<std::uint32_t>(plat::win::IDC_WAIT));
        } else {
            EXPECT_TRUE(pointed_.empty());
        }
        EXPECT_EQ(static_cast<int>(plat::win::GetCursor()), plat::win::IDC_ARROW);
        EXPECT_EQ(boxes(), 0u);
        // The mark stays where it was put.
        EXPECT_EQ(joinLines(dumpOf(lastMacro(), {100, 0, 0})),
                  joinLines(symbolLines(kTestId, c.flags ? "1000" : "0", "4", "10")));
    }
}

TEST_F(FixFantom, TheAnswerTellsTheHostWhetherThePlacementGoesOn) {
    const struct {
        std::uint8_t join, cycle;
        std::uint32_t errorInRedraw;
        int answer;
        bool joining;                      // the joining phase started
        std::vector<std::uint32_t> modes;  // the creator's passes
    } cases[] = {
        {1, 0, 0, 1, true, {orvw::kModeCreate}},
        {1, 1, 0, 1, true, {orvw::kModeCreate}},
        {0, 1, 0, 1, false, {orvw::kModeCreate, orvw::kModeRedraw}},
        {0, 1, 20035, 0, false, {orvw::kModeCreate, orvw::kModeRedraw}},
        {0, 0, 0, 0, false, {orvw::kModeCreate}},
    };
    createWindow();
    for (const auto& c : cases) {
        nextRow();
        symbol().errorInRedraw = c.errorInRedraw;
        wnd_->m_bJoin = c.join;
        wnd_->m_bJoinPointing = 0;
        wnd_->m_bCycle = c.cycle;
        // The next phantom is mirrored and moved as the one on screen was.
        wnd_->m_bMirrorX = 1;
        wnd_->m_bMoved = 1;
        wnd_->m_dx = 3;
        wnd_->m_dy = -2;
        drawPhantom();
        obj_->m_request.prompt = nullptr;
        const std::string row =
            std::to_string(c.join) + std::to_string(c.cycle) + std::to_string(c.errorInRedraw);

        EXPECT_EQ(wnd_->FixFantom(60, 0, 0), c.answer) << row;

        const std::uint32_t stored = lastMacro();
        EXPECT_NE(stored, 0u) << row;
        EXPECT_EQ(symbol().modes, c.modes) << row;
        EXPECT_EQ(wnd_->m_bJoinPointing, c.joining ? 1 : 0) << row;
        EXPECT_EQ(highlighted(stored), c.joining) << row;
        if (c.joining) {
            EXPECT_EQ(obj_->m_refMacro, stored) << row;
            EXPECT_EQ(std::string(obj_->m_request.prompt), res(20097)) << row;
            EXPECT_EQ(unpack(obj_->m_phantom).type, LB_FANTOM_GROUP);
            EXPECT_EQ(unpack(obj_->m_phantom).group, 0u);
        }
        const bool renewed = c.answer && !c.joining;
        if (renewed) {
            ASSERT_NE(obj_->m_refGroup, 0u) << row;
            EXPECT_EQ(unpack(obj_->m_phantom).group, obj_->m_refGroup) << row;
            // clang-format off
            const std::vector<std::string> next = {
                "macro 1", "  seg 3 -2 13 -2 s1", "  seg 13 -2 13 -6 s1",
                "  point 3 -2 s0 l250 hp 1 1 \"1\" \"\" \"\""};
            // clang-format on
            EXPECT_EQ(joinLines(plat::host::dumpGroup(plat::host::model(), obj_->m_refGroup)),
                      joinLines(next))
                << row;
        }
        if (c.errorInRedraw) {
            // The failed pass showed its message and left no phantom.
            ASSERT_EQ(boxes(), 1u);
            EXPECT_EQ(boxText(0), res(20035));
            EXPECT_EQ(obj_->m_refGroup, 0u);
        } else {
            EXPECT_EQ(boxes(), 0u) << row;
        }
    }
}

TEST_F(FixFantom, TheCursorProcessStoresACopyAtEveryFixedPoint) {
    // The whole road: the host's cursor process calls the library back, and the callback
    // hands the point and the phantom's angle to the handler.
    wnd_->m_bCycle = 1;
    drawPhantom();
    obj_->m_phantom.type = LB_FANTOM_GROUP;
    obj_->m_phantom.scale = 1.0;
    obj_->m_phantom.angle = 90;
    const std::string prompt = res(20039);
    obj_->m_request.prompt = prompt.c_str();
    obj_->m_request.callback = reinterpret_cast<void*>(&CALLBACKORVC);
    const std::uint32_t first = obj_->m_refGroup;
    std::vector<std::uint32_t> groups;
    int question = 0;
    person_->onCursor =
        [&](const plat::user::CursorQuestion&) -> std::optional<plat::user::CursorAction> {
        const std::uint32_t group = plat::host::processState().fantom->group;
        groups.push_back(group);
        switch (question++) {
            case 0:
                return plat::user::act::fix(10, 0);
            case 1:
                return plat::user::act::fix(30, 5);
            default:
                return plat::user::act::escape();
        }
    };
    double x = 0, y = 0;
    EXPECT_EQ(lbCursorProcess(&obj_->m_request, &x, &y, &obj_->m_phantom), 0);
    person_->onCursor = nullptr;

    // Each question after a copy shows the freshly drawn phantom.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], first);
    EXPECT_NE(groups[1], first);
    EXPECT_NE(groups[1], 0u);
    EXPECT_NE(groups[2], groups[1]);
    EXPECT_EQ(groups[2], obj_->m_refGroup);
    EXPECT_EQ(count(LT_MACRO), 2);
    const auto lines = dump({10, 0, 90});
    ASSERT_GE(lines.size(), 8u);
    const std::vector<std::string> one = symbolLines(kTestId, "0", "4", "10");
    EXPECT_EQ(joinLines({lines.begin(), lines.begin() + 4}), joinLines(one));
    EXPECT_EQ(joinLines(dumpOf(lastMacro(), {30, 5, 90})), joinLines(one));
}

}  // namespace
}  // namespace fixtest
