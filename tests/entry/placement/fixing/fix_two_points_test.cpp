// The point handler of the two-point process: the first point and the phantom from it, a
// degenerate second point, the outlines, frames and magnetic cores drawn between the two
// points with their reference points and block, the start of the next object, joining the
// placed symbol into another one, and the whole process as the user runs it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "fixing_fixture.h"
#include "host/lapi2d5.h"
#include "host/process.h"
#include "host/process_hooks.h"
#include "host/recorder.h"
#include "orvw_callbacks.h"
#include "orvw_placement.h"
#include "records.h"
#include "user/actions.h"
#include "win/msgbox.h"

namespace fixtest {
namespace {

using orvw::theApp;
using plat::host::joinLines;
using plat::user::CursorAction;
namespace act = plat::user::act;

constexpr std::uint32_t kDevice = 1101;
constexpr std::uint32_t kCore = 2914;
constexpr std::uint32_t kProtection = 4514;

// A reference point (type 3, unnumbered) of the drawn symbol.
std::string ref(const std::string& xy) {
    return "  point " + xy + " s0 l250 hp 0 3 \"\" \"\" \"\"";
}

// What the running process showed at one question to the person.
struct Seen {
    std::string prompt;
    Phantom fantom;
    const lbRequestRecord* request = nullptr;
    const lbFantomRecord* held = nullptr;
};

class FixTwoPoints : public FixingTest {
  protected:
    // The symbol of element `id` as the two-point process takes it over: drawn by a pass with
    // the record of `variant` and `flags`, then reset; the phantom follows the cursor alone.
    void prepare(std::uint32_t id, std::uint32_t variant, std::uint32_t flags = 0) {
        symbol().variant = variant;
        symbol().flags = flags;
        drawPhantom(id);
        obj_->Reset();
        obj_->m_phantom = {};
        obj_->m_phantom.type = LB_FANTOM_GROUP;
        obj_->m_request.prompt = nullptr;
        obj_->m_nState = 0;
        wnd_->m_bRestart = 0;
    }

    // The host's cursor process with the two-point callback. It starts on copies of the
    // symbol's records, so that it runs on the symbol's own ones only once the handler gave
    // them. The person takes `actions`, one a question, then Escape; `turn` runs at each
    // question after what it showed was kept. Answers what each question showed.
    std::vector<Seen> run(const std::vector<CursorAction>& actions, const std::string& prompt,
                          const std::function<void(std::size_t)>& turn = {}) {
        obj_->m_request.prompt = prompt.c_str();
        obj_->m_request.callback = reinterpret_cast<void*>(&CALLBACKORVUSTR);
        lbRequestRecord request = obj_->m_request;
        lbFantomRecord phantom = obj_->m_phantom;
        std::vector<Seen> seen;
        person_->onCursor = [&](const plat::user::CursorQuestion&) -> std::optional<CursorAction> {
            const auto state = plat::host::processState();
            Seen s;
            s.request = state.request;
            s.held = state.fantom;
            if (state.request && state.request->prompt) s.prompt = state.request->prompt;
            if (state.fantom) s.fantom = unpack(*state.fantom);
            seen.push_back(s);
            if (turn) turn(seen.size() - 1);
            if (seen.size() > actions.size()) return act::escape();
            return actions[seen.size() - 1];
        };
        double x = 0, y = 0;
        lbCursorProcess(&request, &x, &y, &phantom);
        person_->onCursor = nullptr;
        return seen;
    }
    static std::string prompt(const char* p) { return p ? p : ""; }
};

TEST_F(FixTwoPoints, TheFirstPointStartsALineOrARectangleFromIt) {
    const struct {
        std::uint32_t id, variant;
        std::uint16_t type;  // the phantom from the first point
        int first, second;   // the prompts
    } cases[] = {
        {kCore, 1, LB_FANTOM_LINE, 20101, 20102},
        {kCore, 2, LB_FANTOM_LINE, 20101, 20102},
        {kDevice, 1, LB_FANTOM_RECT, 20103, 20104},
        {kDevice, 2, LB_FANTOM_RECT, 20105, 20106},
        {kDevice, 3, LB_FANTOM_RECT, 20103, 20104},
        {kProtection, 1, LB_FANTOM_RECT, 20107, 20108},
        {kProtection, 2, LB_FANTOM_RECT, 20107, 20108},
    };
    for (const auto& c : cases) {
        nextRow();
        prepare(c.id, c.variant);
        const std::string row = std::to_string(c.id) + "/" + std::to_string(c.variant);
        const auto seen = run({act::move(3, 3), act::fix(12.5, -7)}, res(c.first));
        ASSERT_EQ(seen.size(), 3u) << row;
        EXPECT_EQ(seen[1].prompt, res(c.first)) << row;
        EXPECT_EQ(seen[1].fantom.type, LB_FANTOM_GROUP) << row;
        EXPECT_NE(seen[1].request, &obj_->m_request) << row << ": still the records it started on";
        // After the point the process runs on with the second prompt and the phantom from it.
        const Seen& after = seen[2];
        EXPECT_EQ(after.prompt, res(c.second)) << row;
        EXPECT_EQ(after.fantom.type, c.type) << row;
        EXPECT_EQ(after.fantom.x, 12.5) << row;
        EXPECT_EQ(after.fantom.y, -7) << row;
        EXPECT_EQ(after.request, &obj_->m_request) << row;
        EXPECT_EQ(after.held, &obj_->m_phantom) << row;
        EXPECT_EQ(wnd_->m_bRestart, 1) << row;
        EXPECT_EQ(count(), 0) << row << joinLines(dump());
        EXPECT_TRUE(plat::win::beeps().empty()) << row;
    }
    // The answer itself: the process goes on.
    nextRow();
    prepare(kDevice, 1);
    EXPECT_EQ(wnd_->FixTwoPoints(1, 2), 1);
}

TEST_F(FixTwoPoints, ADegenerateSecondPointBeepsAndWaitsForAnother) {
    // A core needs two distinct points (the host decides when they coincide); a rectangle
    // needs another x and another y, compared exactly.
    const struct {
        std::uint32_t id;
        double x1, y1, x2, y2;
        bool degenerate;
    } cases[] = {
        {kCore, 5, 5, 5, 5, true},         {kCore, 5, 5, 5.0004, 5, true},
        {kCore, 5, 5, 5, 5.01, false},     {kDevice, 0, 0, 0, 7, true},
        {kDevice, 0, 0, 7, 0, true},       {kDevice, 3, 3, 3, 3, true},
        {kDevice, 0, 0, 0.0001, 5, false}, {kProtection, 2, 9, -4, 9, true},
        {kProtection, 2, 9, 2, 1, true},   {kProtection, 2, 9, 2.0001, 9.0001, false},
    };
    for (const auto& c : cases) {
        nextRow();
        prepare(c.id, 1);
        const std::string row = std::to_string(c.id) + " (" + std::to_string(c.x1) + " " +
                                std::to_string(c.y1) + ") (" + std::to_string(c.x2) + " " +
                                std::to_string(c.y2) + ")";
        ASSERT_EQ(wnd_->FixTwoPoints(c.x1, c.y1), 1);
        const Phantom before = unpack(obj_->m_phantom);
        const std::string secondPrompt = prompt(obj_->m_request.prompt);

        const int answer = wnd_->FixTwoPoints(c.x2, c.y2);

        if (!c.degenerate) {
            EXPECT_EQ(answer, 0) << row << ": placed, the cycle is off";
            EXPECT_TRUE(plat::win::beeps().empty()) << row;
            EXPECT_EQ(count(LT_MACRO), 1) << row;
            continue;
        }
        EXPECT_EQ(answer, 1) << row;
        EXPECT_EQ(plat::win::beeps(), std::vector<plat::win::UINT>{plat::win::MB_OK}) << row;
        EXPECT_EQ(count(), 0) << row << joinLines(dump());
        // Still at the second point, from the same first one.
        EXPECT_EQ(wnd_->m_bRestart, 1) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).type, before.type) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).x, c.x1) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).y, c.y1) << row;
        EXPECT_EQ(prompt(obj_->m_request.prompt), secondPrompt) << row;
        // Another point places the symbol from the first one.
        EXPECT_EQ(wnd_->FixTwoPoints(c.x1 + 6, c.y1 + 8), 0) << row;
        EXPECT_EQ(count(LT_MACRO), 1) << row;
        std::vector<std::string> points;
        for (const auto& l : dumpOf(lastMacro(), {c.x1, c.y1, 0}))
            if (l.rfind("  point ", 0) == 0) points.push_back(l);
        ASSERT_FALSE(points.empty()) << row;
        EXPECT_EQ(points[0], ref("0 0")) << row;
    }
}

TEST_F(FixTwoPoints, TheSymbolIsDrawnBetweenTheTwoPoints) {
    const double diagonal = std::atan2(8.0, 6.0) * 180.0 / std::numbers::pi;
    const struct {
        std::uint32_t id, variant;
        double x1, y1, x2, y2;
        plat::host::DumpFrame frame;  // where the expected lines are given
        std::vector<std::string> lines;
    } cases[] = {
        // Rectangles: the four sides from the first corner over (x1, y2), (x2, y2), (x2, y1),
        // a reference point at each corner in that order.
        {kDevice,
         1,
         10,
         20,
         40,
         5,
         {},
         {"macro 1 id 1101 flags 0x0 rec 0100000007000000", "  seg 10 20 10 5 s1",
          "  seg 10 5 40 5 s1", "  seg 40 5 40 20 s1", "  seg 40 20 10 20 s1", ref("10 20"),
          ref("10 5"), ref("40 5"), ref("40 20")}},
        {kDevice,
         2,
         40,
         5,
         10,
         20,
         {},
         {"macro 1 id 1101 flags 0x0 rec 0200000007000000", "  seg 40 5 40 20 s10",
          "  seg 40 20 10 20 s10", "  seg 10 20 10 5 s10", "  seg 10 5 40 5 s10", ref("40 5"),
          ref("40 20"), ref("10 20"), ref("10 5")}},
        {kDevice,
         3,
         0,
         0,
         -6,
         -4,
         {},
         {"macro 1 id 1101 flags 0x0 rec 0300000007000000", "  seg 0 0 0 -4 s10",
          "  seg 0 -4 -6 -4 s10", "  seg -6 -4 -6 0 s10", "  seg -6 0 0 0 s10", ref("0 0"),
          ref("0 -4"), ref("-6 -4"), ref("-6 0")}},
        {kProtection,
         1,
         2,
         3,
         12,
         9,
         {},
         {"macro 1 id 4514 flags 0x0 rec 0100000007000000", "  seg 2 3 2 9 s4", "  seg 2 9 12 9 s4",
          "  seg 12 9 12 3 s4", "  seg 12 3 2 3 s4", ref("2 3"), ref("2 9"), ref("12 9"),
          ref("12 3")}},
        {kProtection,
         2,
         2,
         3,
         12,
         9,
         {},
         {"macro 1 id 4514 flags 0x0 rec 0200000007000000", "  seg 2 3 2 9 s4", "  seg 2 9 12 9 s4",
          "  seg 12 9 12 3 s4", "  seg 12 3 2 3 s4", ref("2 3"), ref("2 9"), ref("12 9"),
          ref("12 3")}},
        // Variant 1 of the core: one line; reference points at both ends.
        {kCore,
         1,
         10,
         10,
         18.5,
         10,
         {},
         {"macro 1 id 2914 flags 0x0 rec 0100000007000000", "  seg 10 10 18.5 10 s1", ref("10 10"),
          ref("18.5 10")}},
        {kCore,
         1,
         0,
         0,
         3,
         4,
         {},
         {"macro 1 id 2914 flags 0x0 rec 0100000007000000", "  seg 0 0 3 4 s1", ref("0 0"),
          ref("3 4")}},
        // Any other variant: dashes of equal length about 5 mm apart with 1.5 mm gaps, along
        // the line from the first point.
        {kCore,
         2,
         10,
         10,
         18.5,
         10,
         {10, 10, 0},
         {"macro 1 id 2914 flags 0x0 rec 0200000007000000", "  seg 0 0 3.5 0 s1",
          "  seg 5 0 8.5 0 s1", ref("0 0"), ref("8.5 0")}},
        {kCore,
         0,
         0,
         0,
         0,
         -8.5,
         {0, 0, 270},
         {"macro 1 id 2914 flags 0x0 rec 0000000007000000", "  seg 0 0 3.5 0 s1",
          "  seg 5 0 8.5 0 s1", ref("0 0"), ref("8.5 0")}},
        {kCore,
         2,
         0,
         0,
         13.5,
         0,
         {},
         {"macro 1 id 2914 flags 0x0 rec 0200000007000000", "  seg 0 0 3.5 0 s1",
          "  seg 5 0 8.5 0 s1", "  seg 10 0 13.5 0 s1", ref("0 0"), ref("13.5 0")}},
        {kCore,
         2,
         5,
         5,
         5,
         25,
         {5, 5, 90},
         {"macro 1 id 2914 flags 0x0 rec 0200000007000000", "  seg 0 0 2.8 0 s1",
          "  seg 4.3 0 7.1 0 s1", "  seg 8.6 0 11.4 0 s1", "  seg 12.9 0 15.7 0 s1",
          "  seg 17.2 0 20 0 s1", ref("0 0"), ref("20 0")}},
        {kCore,
         2,
         0,
         0,
         1,
         0,
         {},
         {"macro 1 id 2914 flags 0x0 rec 0200000007000000", "  seg 0 0 1 0 s1", ref("0 0"),
          ref("1 0")}},
        {kCore,
         3,
         0,
         0,
         6,
         8,
         {0, 0, diagonal},
         {"macro 1 id 2914 flags 0x0 rec 0300000007000000", "  seg 0 0 2.3333 0 s1",
          "  seg 3.8333 0 6.1667 0 s1", "  seg 7.6667 0 10 0 s1", ref("0 0"), ref("10 0")}},
    };
    for (const auto& c : cases) {
        nextRow();
        prepare(c.id, c.variant);
        const std::string row = std::to_string(c.id) + "/" + std::to_string(c.variant) + " to (" +
                                std::to_string(c.x2) + " " + std::to_string(c.y2) + ")";
        ASSERT_EQ(wnd_->FixTwoPoints(c.x1, c.y1), 1);
        EXPECT_EQ(wnd_->FixTwoPoints(c.x2, c.y2), 0) << row;
        EXPECT_EQ(joinLines(dump(c.frame)), joinLines(c.lines)) << row;
        EXPECT_EQ(boxes(), 0u) << row;
    }
}

TEST_F(FixTwoPoints, AfterAPlacementTheNextObjectStartsAtItsFirstPoint) {
    const struct {
        std::uint32_t id, variant;
        std::uint8_t cycle;
        std::uint32_t flags;
        int first;  // the first-point prompt
        int answer;
        std::uint32_t state;  // 2: the parameter dialog comes back
    } cases[] = {
        {kDevice, 2, 0, orvw::kFlagFinishAndDialog, 20105, 0, 2},
        {kDevice, 2, 0, 0, 20105, 0, 0},
        {kDevice, 1, 1, orvw::kFlagFinishAndDialog, 20103, 1, 0},
        {kCore, 1, 1, 0, 20101, 1, 0},
        {kCore, 2, 0, orvw::kFlagFinishAndDialog, 20101, 0, 2},
        {kProtection, 1, 1, 0, 20107, 1, 0},
    };
    for (const auto& c : cases) {
        nextRow();
        prepare(c.id, c.variant, c.flags);
        wnd_->m_bCycle = c.cycle;
        const std::string row = std::to_string(c.id) + "/" + std::to_string(c.variant) + " cycle " +
                                std::to_string(c.cycle) + " flags " + std::to_string(c.flags);
        ASSERT_EQ(wnd_->FixTwoPoints(0, 0), 1);
        theApp.m_refMacroEdit = 77;

        EXPECT_EQ(wnd_->FixTwoPoints(8, 6), c.answer) << row;

        EXPECT_EQ(obj_->m_nState, c.state) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).type, LB_FANTOM_GROUP) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).group, 0u) << row;
        EXPECT_EQ(prompt(obj_->m_request.prompt), res(c.first)) << row;
        EXPECT_EQ(wnd_->m_bRestart, 0) << row;
        // The symbol object is reset: nothing of the placed symbol is held any more.
        EXPECT_EQ(obj_->m_refMacro, 0u) << row;
        EXPECT_TRUE(obj_->m_hp.points.empty()) << row;
        EXPECT_EQ(theApp.m_refMacroEdit, 0u) << row;
        EXPECT_FALSE(highlighted(lastMacro())) << row;
        // The stored symbol carries its block; the next point is a first point again.
        const auto top = dumpOf(lastMacro());
        ASSERT_FALSE(top.empty());
        EXPECT_EQ(top[0].rfind("macro 1 id " + std::to_string(c.id) + " ", 0), 0u) << top[0];
        EXPECT_EQ(wnd_->FixTwoPoints(20, 20), 1) << row;
        EXPECT_EQ(wnd_->m_bRestart, 1) << row;
        EXPECT_EQ(count(LT_MACRO), 1) << row;
    }
}

TEST_F(FixTwoPoints, TheRunningProcessIsGivenTheRecordsAfterEachPoint) {
    prepare(kProtection, 1);
    wnd_->m_bCycle = 1;
    // After the first point the person's host is pointed at other records again, so that
    // only the handler's change after the second point brings the symbol's ones back.
    lbRequestRecord otherRequest{};
    lbFantomRecord otherPhantom{};
    const auto seen = run({act::fix(0, 0), act::fix(6, 4)}, res(20107), [&](std::size_t i) {
        if (i == 1) {
            otherRequest = obj_->m_request;
            otherPhantom = obj_->m_phantom;
            ASSERT_NE(lbChangeProcess(&otherRequest, &otherPhantom), 0u);
        }
    });
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(seen[i].request, &obj_->m_request) << i;
        EXPECT_EQ(seen[i].held, &obj_->m_phantom) << i;
    }
    EXPECT_EQ(seen[1].prompt, res(20108));
    EXPECT_EQ(seen[1].fantom.type, LB_FANTOM_RECT);
    EXPECT_EQ(seen[2].prompt, res(20107));
    EXPECT_EQ(seen[2].fantom.type, LB_FANTOM_GROUP);
    EXPECT_EQ(seen[2].fantom.group, 0u);
    EXPECT_EQ(count(LT_MACRO), 1);
}

TEST_F(FixTwoPoints, WithJoiningOnThePlacedSymbolIsJoinedIntoThePointedOne) {
    // The placed symbol must outlive the reset of the symbol object: the joining phase
    // highlights it and the pointed symbol receives it.
    const struct {
        std::uint8_t cycle;
        int answer;                        // at the joining point
        std::vector<std::uint32_t> modes;  // the creator's passes
    } cases[] = {
        {1, 1, {orvw::kModeCreate, orvw::kModeRedraw}},
        {0, 0, {orvw::kModeCreate}},
    };
    createWindow();
    for (const auto& c : cases) {
        nextRow();
        const std::uint32_t other = placeSymbolAt(2101, 0, 100, 0, {});
        prepare(kDevice, 1);
        wnd_->m_bJoin = 1;
        wnd_->m_bCycle = c.cycle;
        const std::string row = "cycle " + std::to_string(c.cycle);
        ASSERT_EQ(wnd_->FixTwoPoints(0, 0), 1);

        EXPECT_EQ(wnd_->FixTwoPoints(10, 5), 1) << row;

        const std::uint32_t placed = lastMacro();
        ASSERT_NE(placed, other);
        EXPECT_EQ(obj_->m_refMacro, placed) << row;
        EXPECT_TRUE(highlighted(placed)) << row;
        EXPECT_EQ(wnd_->m_bJoinPointing, 1) << row;
        EXPECT_EQ(prompt(obj_->m_request.prompt), res(20097)) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).type, LB_FANTOM_GROUP) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).group, 0u) << row;

        EXPECT_EQ(wnd_->FixTwoPoints(100, -4), c.answer) << row;

        EXPECT_EQ(boxes(), 0u) << row << (boxes() ? boxText(0) : "");
        // The pointed symbol now holds the rectangle; nothing else lies in the document.
        EXPECT_EQ(count(), 1) << row << joinLines(dump());
        const std::vector<std::string> expected = {
            "macro 1 id 2101 flags 0x0",
            "  seg 100 0 100 -8 s1",
            "  macro 1 id 1101 flags 0x0 rec 0100000007000000",
            "    seg 0 0 0 5 s1",
            "    seg 0 5 10 5 s1",
            "    seg 10 5 10 0 s1",
            "    seg 10 0 0 0 s1",
            "  " + ref("0 0"),
            "  " + ref("0 5"),
            "  " + ref("10 5"),
            "  " + ref("10 0"),
        };
        EXPECT_EQ(joinLines(dumpOf(other)), joinLines(expected)) << row;
        EXPECT_FALSE(highlighted(placed)) << row;
        EXPECT_EQ(wnd_->m_bJoinPointing, 0) << row;
        EXPECT_EQ(symbol().modes, c.modes) << row;
        // The placement goes back to the first point of the next object.
        EXPECT_EQ(prompt(obj_->m_request.prompt), res(20103)) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).type, LB_FANTOM_GROUP) << row;
        EXPECT_EQ(wnd_->m_bRestart, 0) << row;
        EXPECT_EQ(wnd_->FixTwoPoints(50, 50), 1) << row;
        EXPECT_EQ(unpack(obj_->m_phantom).type, LB_FANTOM_RECT) << row;
    }
}

class TwoPointProcess : public FixTwoPoints {
  protected:
    // The symbol object runs its own processes and windows: the fixture's window goes.
    void SetUp() override {
        FixTwoPoints::SetUp();
        obj_->m_pDrawWnd = nullptr;
        wnd_.reset();
    }
    // The person answers every question with the next of `actions` (then Escape) and keeps
    // what each question showed.
    void personTakes(std::vector<CursorAction> actions) {
        person_->onCursor =
            [this, actions](const plat::user::CursorQuestion& q) -> std::optional<CursorAction> {
            Seen s;
            s.prompt = q.prompt;
            if (const auto* f = plat::host::processState().fantom) s.fantom = unpack(*f);
            seen.push_back(s);
            if (seen.size() > actions.size()) return act::escape();
            return actions[seen.size() - 1];
        };
    }
    std::vector<Seen> seen;
};

TEST_F(TwoPointProcess, MagneticCoresPlacedOneAfterAnother) {
    symbol().flags = orvw::kFlagCycleOn;
    symbol().variant = 2;
    personTakes({act::fix(0, 0), act::move(5, 1), act::fix(8.5, 0), act::fix(0, 10),
                 act::fix(0, 10), act::fix(13.5, 10)});

    obj_->CreateAndDraw(orvw::kModeCreate, kCore);

    const struct {
        int prompt;
        std::uint16_t type;
        double x, y;
    } expected[] = {
        {20101, LB_FANTOM_GROUP, 0, 0},  {20102, LB_FANTOM_LINE, 0, 0},
        {20102, LB_FANTOM_LINE, 0, 0},   {20101, LB_FANTOM_GROUP, 0, 0},
        {20102, LB_FANTOM_LINE, 0, 10},  {20102, LB_FANTOM_LINE, 0, 10},  // after the beep
        {20101, LB_FANTOM_GROUP, 0, 10},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].prompt, res(expected[i].prompt)) << "question " << i;
        EXPECT_EQ(seen[i].fantom.type, expected[i].type) << "question " << i;
        if (expected[i].type != LB_FANTOM_GROUP) {
            EXPECT_EQ(seen[i].fantom.x, expected[i].x) << "question " << i;
            EXPECT_EQ(seen[i].fantom.y, expected[i].y) << "question " << i;
        }
    }
    EXPECT_EQ(plat::win::beeps().size(), 1u);
    const std::vector<std::string> cores = {
        "macro 1 id 2914 flags 0x1 rec 0200000007000000",
        "  seg 0 0 3.5 0 s1",
        "  seg 5 0 8.5 0 s1",
        ref("0 0"),
        ref("8.5 0"),
        "macro 1 id 2914 flags 0x1 rec 0200000007000000",
        "  seg 0 10 3.5 10 s1",
        "  seg 5 10 8.5 10 s1",
        "  seg 10 10 13.5 10 s1",
        ref("0 10"),
        ref("13.5 10"),
    };
    EXPECT_EQ(joinLines(dump()), joinLines(cores));
    EXPECT_EQ(obj_->m_pDrawWnd, nullptr);
    EXPECT_EQ(symbol().modes, std::vector<std::uint32_t>{orvw::kModeCreate});
}

TEST_F(TwoPointProcess, WithoutTheCycleEachOutlineReopensTheParameterDialog) {
    // Each placed outline ends the process with state 2: the cycle draws the symbol again
    // from its dialog (an edit pass) and starts the next two-point process.
    symbol().flags = orvw::kFlagNoCycle | orvw::kFlagFinishAndDialog;
    symbol().variant = 1;
    personTakes({act::fix(0, 0), act::fix(10, 5), act::fix(20, 0), act::fix(30, 5)});

    obj_->CreateAndDraw(orvw::kModeCreate, kDevice);

    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t i : {0u, 2u, 4u}) EXPECT_EQ(seen[i].prompt, res(20103)) << i;
    for (std::size_t i : {1u, 3u}) EXPECT_EQ(seen[i].prompt, res(20104)) << i;
    EXPECT_EQ(symbol().modes,
              (std::vector<std::uint32_t>{orvw::kModeCreate, orvw::kModeEdit, orvw::kModeEdit}));
    EXPECT_EQ(count(LT_MACRO), 2);
    EXPECT_EQ(obj_->m_nState, 0u);
    EXPECT_EQ(obj_->m_pDrawWnd, nullptr);
    const auto last = dumpOf(lastMacro(), {20, 0, 0});
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[0], "macro 1 id 1101 flags 0x4008 rec 0100000007000000");
    EXPECT_EQ(last[1], "  seg 0 0 0 5 s1");
}

}  // namespace
}  // namespace fixtest
