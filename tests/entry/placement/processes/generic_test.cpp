// The generic and the two-corner process: the restart loop between the cursor process and the
// placement process with an angle, the edit preparation before each process, unexpected
// failures, and a symbol placed at a fixed point.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "host/session.h"
#include "orvw_callbacks.h"
#include "orvw_placement.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "processes_fixture.h"
#include "records.h"

namespace proctest {
namespace {

using orvw::theApp;
using Kind = plat::user::CursorAction::Kind;

// "  seg X1 Y1 X2 Y2 sS" as "XA YA XB YB sS" with the smaller end first.
std::string undirected(const std::string& line) {
    std::istringstream in(line);
    std::string word, style;
    double x1, y1, x2, y2;
    in >> word >> x1 >> y1 >> x2 >> y2 >> style;
    if (std::make_pair(x2, y2) < std::make_pair(x1, y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    std::ostringstream out;
    out << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << ' ' << style;
    return out.str();
}

orvw::COrvwGRDrawWnd& window() {
    return *orvw::CurrentObjGR()->m_pDrawWnd;
}

TEST_F(ProcessTest, ASwitchThatAsksForARestartRunsTheOtherKindOfProcess) {
    std::vector<bool> restartAtStart;
    step = [&](std::size_t question) -> std::optional<plat::user::CursorAction> {
        restartAtStart.push_back(window().IsRestart());
        // The first two processes end with a switch of angle entry, the third with Escape.
        if (question < 2) {
            window().m_bAngleEntry = window().m_bAngleEntry ? 0 : 1;
            window().m_bRestart = 1;
        }
        return escape();
    };
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, 1205);

    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_EQ(seen_[0].state.kind, LB_PROCESS_CURSOR);
    EXPECT_EQ(seen_[0].request.callback, reinterpret_cast<void*>(&CALLBACKORVC));
    EXPECT_EQ(seen_[1].state.kind, LB_PROCESS_PLACEMENT);
    EXPECT_EQ(seen_[1].request.callback, reinterpret_cast<void*>(&CALLBACKORVP));
    EXPECT_EQ(seen_[2].state.kind, LB_PROCESS_CURSOR);
    EXPECT_EQ(seen_[2].request.callback, reinterpret_cast<void*>(&CALLBACKORVC));
    // The flag is cleared before each process, and the phantom is the same all along.
    EXPECT_EQ(restartAtStart, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(seen_[1].state.fantom, &obj.m_phantom);
    EXPECT_EQ(obj.m_pDrawWnd, nullptr);
}

TEST_F(ProcessTest, EveryProcessOfAnEditIsPreparedAsSuch) {
    // editing: whether a placed symbol is being edited; restart: one restart in between.
    for (const bool editing : {false, true}) {
        reset();
        const std::uint32_t placed = editing ? placeSymbol(1205, 50, 50) : 0;
        theApp.m_refMacroEdit = placed;
        step = [&](std::size_t question) -> std::optional<plat::user::CursorAction> {
            if (question == 0) window().m_bRestart = 1;
            return escape();
        };
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, 1205);
        ASSERT_EQ(seen_.size(), 2u);
        EXPECT_EQ(seen_[0].state.forEdit, editing);
        EXPECT_EQ(seen_[1].state.forEdit, editing);
    }
}

TEST_F(ProcessTest, TheTwoCornerAndPointingProcessesArePreparedForAnEdit) {
    for (const std::uint32_t id : {1101u, 3012u}) {
        reset();
        theApp.m_refMacroEdit = placeSymbol(id, 50, 50);
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, id);
        ASSERT_EQ(seen_.size(), 1u) << id;
        EXPECT_TRUE(seen_[0].state.forEdit) << id;
    }
}

TEST_F(ProcessTest, AnUnexpectedFailureShowsTheProgramErrorAndLeavesNoWindow) {
    for (const std::uint32_t id : {1205u, 1101u}) {
        reset();
        step = [](std::size_t) -> std::optional<plat::user::CursorAction> {
            throw std::runtime_error("lost");
        };
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, id);
        ASSERT_EQ(boxes(), 1u) << id;
        EXPECT_EQ(boxText(0), res(20006));
        EXPECT_TRUE(isErrorBox(0));
        EXPECT_EQ(obj.m_pDrawWnd, nullptr);
        EXPECT_EQ(obj.m_refGroup, 0u);
        EXPECT_EQ(lbIsProcessRunning(), 0u);
        EXPECT_EQ(count(LT_ALL), 0) << id;
    }
}

TEST_F(ProcessTest, ASymbolFixedInTheGenericProcessIsStoredThere) {
    // angleEntry: the setting that starts the window with angle entry; angle: the person's.
    // clang-format off
    const struct { std::uint32_t angleEntry; double angle; const char* segment; } cases[] = {
        {0, 0, "  seg 10 20 15 20 s1"}, {1, 90, "  seg 10 20 10 25 s1"}};
    // clang-format on
    for (const auto& c : cases) {
        reset();
        theApp.m_parData.parDrawObozn.angleEntry = c.angleEntry;
        symbol().flags = orvw::kFlagNoCycle;
        plat::user::CursorAction at = fix(10, 20);
        at.angle = c.angle;
        at.hasAngle = c.angleEntry != 0;
        actions_ = {move(3, 3), at};
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, 1205);
        // The fix ends the process: the cycle is off.
        ASSERT_EQ(seen_.size(), 2u);
        EXPECT_EQ(seen_[1].state.kind, c.angleEntry ? LB_PROCESS_PLACEMENT : LB_PROCESS_CURSOR);
        const auto lines = plat::host::dumpDocument(plat::host::model());
        ASSERT_GE(lines.size(), 2u) << plat::host::joinLines(lines);
        EXPECT_EQ(lines[0], "macro 1 id 1205 flags 0x8 rec 0100000007000000");
        EXPECT_EQ(lines[1], c.segment);
        EXPECT_EQ(obj.m_pDrawWnd, nullptr);
    }
}

TEST_F(ProcessTest, ADeviceOutlineIsDrawnBetweenTwoFixedCorners) {
    symbol().flags = orvw::kFlagNoCycle;
    actions_ = {fix(0, 0), move(8, 4), fix(10, 5)};
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, 1101);
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_EQ(seen_[0].prompt, res(20103));
    EXPECT_EQ(seen_[1].prompt, res(20104));
    const auto lines = plat::host::dumpDocument(plat::host::model());
    ASSERT_GE(lines.size(), 5u) << plat::host::joinLines(lines);
    EXPECT_EQ(lines[0].rfind("macro 1 id 1101 ", 0), 0u) << lines[0];
    // The four sides of the rectangle in line style 1 (variant 1: a device), each drawn in
    // either direction.
    std::vector<std::string> sides;
    for (const auto& l : lines)
        if (l.rfind("  seg ", 0) == 0) sides.push_back(undirected(l));
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (std::vector<std::string>{"0 0 0 5 s1", "0 0 10 0 s1", "0 5 10 5 s1",
                                               "10 0 10 5 s1"}))
        << plat::host::joinLines(lines);
    EXPECT_EQ(obj.m_pDrawWnd, nullptr);
}

}  // namespace
}  // namespace proctest
