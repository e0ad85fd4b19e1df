// The pointing process: what the user points at and what is drawn onto it, the cycle and the
// parameter dialog that comes back, error ids and unexpected failures of the drawing.
#include <stdexcept>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "processes_fixture.h"
#include "records.h"
#include "res/resources.h"

namespace proctest {
namespace {

using orvw::theApp;

orvw::COrvwGRDrawWnd& window() {
    return *orvw::CurrentObjGR()->m_pDrawWnd;
}

std::vector<std::string> documentLines() {
    return plat::host::dumpDocument(plat::host::model());
}

// The line of the top-level macro of element `id`, or "" when there is none.
std::string macroOf(std::uint32_t id) {
    const std::string head = "macro 1 id " + std::to_string(id) + " ";
    for (const auto& l : documentLines())
        if (l.rfind(head, 0) == 0) return l;
    return "";
}

const std::string kNotLibrarySymbol = plat::res::stringOr("orvw2", 20429);

TEST_F(ProcessTest, ThePointingLoopRefusesWhatItCannotDrawOntoAndGoesOn) {
    LineSeg(-5, 30, 5, 30, 1);
    Macro(1);
    LineSeg(-5, 60, 5, 60, 1);
    EndObj();  // a macro without a block
    const std::uint32_t diodeLike = placeSymbol(3105, 0, 90);
    const std::uint32_t diode = placeSymbol(3005, 0, 0);
    const std::uint32_t other = placeSymbol(3006, 100, 100);
    ASSERT_TRUE(plat::host::model().selectObject(diode, true));
    ASSERT_TRUE(plat::host::model().selectObject(other, true));
    theApp.m_refMacroEdit = diodeLike;  // a symbol under edit is the new one once drawn
    int errorStateAtNoBlock = -1;
    step = [&](std::size_t question) -> std::optional<plat::user::CursorAction> {
        if (question == 3) errorStateAtNoBlock = ReturnResult();
        return std::nullopt;
    };
    actions_ = {fix(200, 200), fix(0, 31), fix(0, 61), fix(0, 91), fix(0, 1)};
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, 3012);

    EXPECT_EQ(seen_.size(), 5u);  // the cycle is off: the drawing ends the process
    ASSERT_EQ(boxes(), 4u);
    EXPECT_EQ(boxText(0), res(20113));
    EXPECT_EQ(boxText(1), kNotLibrarySymbol);
    EXPECT_EQ(boxText(2), kNotLibrarySymbol);
    EXPECT_EQ(boxText(3), res(20114));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(isErrorBox(i)) << i;
    EXPECT_EQ(errorStateAtNoBlock, LR_OK);

    ASSERT_EQ(symbol().pointCalls.size(), 1u);
    const auto& call = symbol().pointCalls[0];
    EXPECT_EQ(call.id, 3012);
    EXPECT_EQ(call.object, diode);
    EXPECT_EQ(call.extra, 3005);  // the pointed element
    EXPECT_EQ(call.variant, 1u);  // the record of the pass
    EXPECT_EQ(macroOf(3012), "macro 1 id 3012 flags 0x0 rec 0100000007000000");
    EXPECT_NE(ExistObj(diode), 0u);
    // The pointed symbol alone left the selection, and the host's error state is clear.
    EXPECT_EQ(plat::host::model().selectionEntry(diode), 0u);
    EXPECT_NE(plat::host::model().selectionEntry(other), 0u);
    EXPECT_EQ(ReturnResult(), LR_OK);
    EXPECT_EQ(theApp.m_refMacroEdit, 0u);
    EXPECT_EQ(obj.m_nState, 0u);
    EXPECT_EQ(obj.m_pDrawWnd, nullptr);
    EXPECT_EQ(obj.m_request.prompt, nullptr);
}

TEST_F(ProcessTest, ThePointedElementMustFitTheElementDrawn) {
    // clang-format off
    const struct { std::uint32_t drawn, pointed; int refusal; } cases[] = {
        {3012, 3001, 0},     {3012, 3011, 0},     {3012, 3012, 20114}, {3012, 3000, 20114},
        {3212, 3201, 0},     {3212, 3211, 0},     {3212, 3005, 20115}, {3212, 3212, 20115},
        {3316, 3301, 0},     {3316, 3311, 0},     {3316, 3314, 0},     {3316, 3315, 0},
        {3316, 3312, 20117}, {3316, 3313, 20117}, {3316, 3317, 20116}, {3316, 3300, 20116},
        {2622, 2601, 0},     {2622, 2602, 20120}, {2719, 2601, 0},     {2719, 2701, 20122},
        {4514, 1205, 0},     {4514, 3312, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        reset();
        placeSymbol(c.pointed, 0, 0);
        actions_ = {fix(0, 0)};
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, c.drawn);
        }
        const std::string row = std::to_string(c.drawn) + " on " + std::to_string(c.pointed);
        if (c.refusal) {
            ASSERT_EQ(boxes(), 1u) << row;
            EXPECT_EQ(boxText(0), res(c.refusal)) << row;
            EXPECT_FALSE(isErrorBox(0)) << row;
            EXPECT_TRUE(symbol().pointCalls.empty()) << row;
            EXPECT_EQ(seen_.size(), 2u) << row;  // the loop went on
        } else {
            EXPECT_EQ(boxes(), 0u) << row;
            EXPECT_EQ(symbol().pointCalls.size(), 1u) << row;
            EXPECT_EQ(seen_.size(), 1u) << row;
        }
    }
}

TEST_F(ProcessTest, WhatTheDrawingAnswersDecidesWhatStays) {
    // drawn: the drawing's answer; join: the window's joining option.
    // clang-format off
    const struct { std::uint32_t id; bool drawn, join; std::vector<std::string> lines; } cases[] = {
        {3012, false, false, {"macro 1 id 3005 flags 0x0", "  circle 0 0 2 s1"}},
        // Joined: one macro holding the new symbol and then the pointed one.
        {3012, true, true,
         {"macro 0", "  macro 1 id 3012 flags 0x0 rec 0100000007000000", "    seg 0 0 3 3 s1",
          "    point 0 0 s0 l250", "  macro 1 id 3005 flags 0x0", "    circle 0 0 2 s1"}},
        // A contact-function mark carries no block of its own.
        {2719, true, false,
         {"macro 1 id 2601 flags 0x0", "  circle 0 0 2 s1", "macro 1", "  seg 0 0 3 3 s1",
          "  point 0 0 s0 l250"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        reset();
        symbol().drawnAnswer = c.drawn;
        overrides_.put(orvw::symbolLibrarySeams().contactFunctionPrompt,
                       [](void*, char*, std::int32_t* kind) { *kind = 2716; });
        placeSymbol(c.id == 2719 ? 2601 : 3005, 0, 0);
        step = [&](std::size_t) -> std::optional<plat::user::CursorAction> {
            window().m_bJoin = c.join ? 1 : 0;
            return std::nullopt;
        };
        actions_ = {fix(0, 0)};
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, c.id);
        }
        EXPECT_EQ(plat::host::joinLines(documentLines()), plat::host::joinLines(c.lines))
            << c.id << " drawn " << c.drawn << " join " << c.join;
        ASSERT_EQ(symbol().pointCalls.size(), 1u);
        EXPECT_EQ(symbol().pointCalls[0].extra, c.id == 2719 ? 2716 : 3005);
        EXPECT_EQ(boxes(), 0u);
    }
}

TEST_F(ProcessTest, WithTheCycleOnSeveralSymbolsArePointedAtOneAfterAnother) {
    const std::uint32_t first = placeSymbol(3005, 0, 0);
    const std::uint32_t second = placeSymbol(3007, 40, 0);
    step = [&](std::size_t) -> std::optional<plat::user::CursorAction> {
        window().m_bCycle = 1;
        return std::nullopt;
    };
    actions_ = {fix(0, 0), fix(40, 0)};
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, 3012);
    EXPECT_EQ(seen_.size(), 3u);  // the third question is answered with Escape
    ASSERT_EQ(symbol().pointCalls.size(), 2u);
    EXPECT_EQ(symbol().pointCalls[0].object, first);
    EXPECT_EQ(symbol().pointCalls[1].object, second);
    EXPECT_EQ(symbol().pointCalls[1].extra, 3007);
    EXPECT_EQ(symbol().modes, (std::vector<std::uint32_t>{0}));
    int drawn = 0;
    for (const auto& l : documentLines()) drawn += l.rfind("macro 1 id 3012 ", 0) == 0;
    EXPECT_EQ(drawn, 2);
}

TEST_F(ProcessTest, WithTheCycleOffTheFinishFlagBringsTheParameterDialogBack) {
    // flags: the symbol's flags word; modes: the creator's passes.
    const struct {
        std::uint32_t flags;
        std::vector<std::uint32_t> modes;
    } cases[] = {{0, {0}}, {orvw::kFlagFinishAndDialog, {0, 3}}};
    for (const auto& c : cases) {
        reset();
        symbol().flags = c.flags;
        placeSymbol(3005, 0, 0);
        actions_ = {fix(0, 0)};  // the process of the second pass gets Escape
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, 3012);
        }
        EXPECT_EQ(symbol().modes, c.modes) << c.flags;
        EXPECT_EQ(symbol().pointCalls.size(), 1u);
        EXPECT_EQ(seen_.size(), c.modes.size());
    }
}

TEST_F(ProcessTest, AnErrorIdOfTheDrawingEndsTheProcessAndDiscardsTheDrawing) {
    // error: the id the drawing sets; shown: whether it is shown as an error.
    const struct {
        std::uint32_t error;
        bool shown;
    } cases[] = {{20033, true}, {static_cast<std::uint32_t>(-1), false}};
    for (const auto& c : cases) {
        reset();
        symbol().pointError = c.error;
        symbol().flags = orvw::kFlagFinishAndDialog;
        const std::uint32_t pointed = placeSymbol(3005, 0, 0);
        step = [&](std::size_t) -> std::optional<plat::user::CursorAction> {
            window().m_bCycle = 1;
            return std::nullopt;
        };
        actions_ = {fix(0, 0), fix(0, 0)};
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, 3012);
        EXPECT_EQ(seen_.size(), 1u) << c.error;
        EXPECT_EQ(obj.m_nState, 0u);
        EXPECT_EQ(symbol().modes, (std::vector<std::uint32_t>{0}));
        EXPECT_EQ(count(LT_ALL), 1);
        EXPECT_NE(ExistObj(pointed), 0u);
        if (c.shown) {
            ASSERT_EQ(boxes(), 1u);
            EXPECT_EQ(boxText(0), res(20033));
            EXPECT_TRUE(isErrorBox(0));
        } else {
            EXPECT_EQ(boxes(), 0u);
        }
    }
}

TEST_F(ProcessTest, ABlockThatCannotBeStoredIsReportedAndEndsTheProcess) {
    // The drawing closes its macro itself: nothing is left open to receive the block.
    symbol().closesMacro = true;
    placeSymbol(3005, 0, 0);
    step = [&](std::size_t) -> std::optional<plat::user::CursorAction> {
        window().m_bCycle = 1;
        return std::nullopt;
    };
    actions_ = {fix(0, 0), fix(0, 0)};
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, 3012);
    EXPECT_EQ(seen_.size(), 1u);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(boxText(0), res(20011));
    EXPECT_TRUE(isErrorBox(0));
}

TEST_F(ProcessTest, AFailureWhileDrawingOntoTheSymbolEndsTheProcessWithTheProgramError) {
    symbol().pointThrows = true;
    placeSymbol(3005, 0, 0);
    actions_ = {fix(0, 0), fix(0, 0)};
    {
        orvw::COrvwObjGR obj;
        obj.CreateAndDraw(orvw::kModeCreate, 3012);
        EXPECT_EQ(obj.m_pDrawWnd, nullptr);
    }
    EXPECT_EQ(seen_.size(), 1u);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_EQ(boxText(0), res(20006));
    EXPECT_TRUE(isErrorBox(0));
    // The half-drawn macro is gone and closed: what is drawn next lies in the document.
    EXPECT_EQ(count(LT_ALL), 1);
    LineSeg(0, 0, 1, 1, 1);
    EXPECT_EQ(count(LT_ALL), 2);
}

TEST_F(ProcessTest, EscapeEndsThePointingWithoutAMessage) {
    placeSymbol(3005, 0, 0);
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, 3212);
    EXPECT_EQ(seen_.size(), 1u);
    EXPECT_EQ(boxes(), 0u);
    EXPECT_TRUE(symbol().pointCalls.empty());
    EXPECT_EQ(count(LT_ALL), 1);
    EXPECT_EQ(obj.m_pDrawWnd, nullptr);
}

}  // namespace
}  // namespace proctest
