// The records that the processes hand to the host: the phantom's scale by element, the cursor
// ids from the settings, and the phantom, request and prompt of each process as the host sees
// them while it runs.
#include "records.h"

#include <cstring>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "orvw_callbacks.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "processes_fixture.h"
#include "text/text.h"

namespace proctest {
namespace {

using orvw::theApp;

// The settings scale of 2.5 shows which rule applied: 1.0 means the settings were passed over.
// Elements 1401, 1404, 1407 and 3526 stay at 1.0 even when isScaleKlemma answers true, while their
// neighbours such as 1400 and 3525 take 2.5. Only 3503 and 3504 follow the library's answer.
TEST_F(ProcessTest, ThePhantomScaleFollowsTheElement) {
    theApp.m_parData.parDrawObozn.scale = 2.5;
    // isScale: -1 no answer from the symbol library, 0 false, 1 true.
    // clang-format off
    const struct { std::uint32_t id; int isScale; double scale; } cases[] = {
        {1401, 1, 1.0}, {1404, 1, 1.0}, {1407, 1, 1.0}, {1408, 1, 2.5}, {1400, 1, 2.5},
        {3526, 1, 1.0}, {3525, 1, 2.5}, {3527, 1, 2.5},
        {3503, 0, 1.0}, {3503, 1, 2.5}, {3504, 0, 1.0}, {3504, 1, 2.5}, {3504, -1, 1.0},
        {3505, 0, 2.5}, {1205, 0, 2.5}, {1205, -1, 2.5},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A null seam is the case without an answer: 3504 then falls back to 1.0 as for false, and
        // 1205 keeps 2.5.
        if (c.isScale < 0)
            overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma, nullptr);
        else
            overrides_.put(orvw::symbolLibrarySeams().isScaleKlemma,
                           [answer = c.isScale == 1] { return answer; });
        EXPECT_DOUBLE_EQ(orvw::FantomScale(c.id), c.scale) << c.id << " " << c.isScale;
    }
}

// The two settings count differently. For drawing, 0 means no cursor id and n gives 6664 + n, so 3
// gives 6667; for pointing, 0 is already a cursor and n gives 6673 + n, so 2 gives 6675.
TEST_F(ProcessTest, CursorIdsComeFromTheSettings) {
    const struct {
        std::int32_t draw, point;
        std::uint32_t drawId, pointId;
    } cases[] = {{0, 0, 0, 6673}, {1, 1, 6665, 6674}, {3, 2, 6667, 6675}, {8, 0, 6672, 6673}};
    for (const auto& c : cases) {
        theApp.m_parData.parDrawObozn.cursorDraw = c.draw;
        theApp.m_parData.parDrawObozn.cursorPoint = c.point;
        EXPECT_EQ(orvw::drawCursorId(), c.drawId) << c.draw;
        EXPECT_EQ(orvw::pointCursorId(), c.pointId) << c.point;
    }
}

TEST_F(ProcessTest, TheGenericProcessMovesTheSymbolsGroupWithTheBasePointPrompt) {
    theApp.m_parData.parDrawObozn.scale = 2.5;
    theApp.m_parData.parDrawObozn.cursorDraw = 3;
    std::uint32_t group = 0;
    bool window = false;
    // The group and the window exist only while the process runs, so they are read at the
    // question; returning no answer lets the empty queue end the process with Escape.
    step = [&](std::size_t) -> std::optional<plat::user::CursorAction> {
        group = orvw::CurrentObjGR()->m_refGroup;
        window = orvw::CurrentObjGR()->m_pDrawWnd != nullptr;
        return std::nullopt;
    };
    orvw::COrvwObjGR obj;
    obj.CreateAndDraw(orvw::kModeCreate, 1205);

    ASSERT_EQ(seen_.size(), 1u);
    const Seen& s = seen_[0];
    EXPECT_EQ(s.state.kind, LB_PROCESS_CURSOR);
    ASSERT_TRUE(s.hasFantom);
    EXPECT_EQ(s.fantom.type, LB_FANTOM_GROUP);
    // The EXPECT macros take their arguments by reference, so the record's fields are read into
    // plain values first.
    const double x = s.fantom.x, y = s.fantom.y, angle = s.fantom.angle, scale = s.fantom.scale;
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(angle, 0.0);
    EXPECT_DOUBLE_EQ(scale, 2.5);
    EXPECT_NE(group, 0u);
    EXPECT_EQ(std::uint32_t{s.fantom.group}, group);
    EXPECT_TRUE(window);
    EXPECT_EQ(s.prompt, res(20039));
    // Checking the wording as well as the id catches a changed resource string; cp turns the
    // literal into the code page of the prompt.
    EXPECT_EQ(s.prompt, plat::text::cp("Укажите базовую точку обозначения"));
    EXPECT_EQ(s.request.cursor, 6667u);
    EXPECT_EQ(s.request.callback, reinterpret_cast<void*>(&CALLBACKORVC));
    EXPECT_EQ(s.request.instance, static_cast<void*>(&theApp));
    EXPECT_EQ(s.request.reserved[0], 0u);
    EXPECT_EQ(s.request.reserved[1], 0u);
    // The process leaves no window, no phantom group and no prompt that outlives its text.
    EXPECT_EQ(obj.m_pDrawWnd, nullptr);
    EXPECT_EQ(obj.m_refGroup, 0u);
    EXPECT_EQ(obj.m_request.prompt, nullptr);
    // Escape must leave the document empty, with nothing of the phantom's drawing behind.
    EXPECT_EQ(count(LT_ALL), 0);
}

TEST_F(ProcessTest, TheRequestStartsCleanForEveryProcess) {
    orvw::COrvwObjGR obj;
    // Leftovers are planted in the request before the process starts; if it were not cleared, the
    // 5 and the 1 would reach the host.
    obj.m_request.reserved[0] = 5;
    obj.m_request.firstPointGiven = 1;
    obj.CreateAndDraw(orvw::kModeCreate, 1205);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].request.reserved[0], 0u);
    EXPECT_EQ(seen_[0].request.firstPointGiven, 0u);
    EXPECT_EQ(seen_[0].request.cursor, 0u);  // cursorDraw 0: the host's own cursor
}

// Each row stops at the first corner. The variant matters only for 1101, where 2 asks for a
// functional group (20105) and 1 or 3 give 20103; 2914 has the same prompt for both its variants.
TEST_F(ProcessTest, TwoCornerPromptsFollowTheElementAndItsVariant) {
    // clang-format off
    const struct { std::uint32_t id, variant; int prompt; } cases[] = {
        {2914, 1, 20101}, {2914, 2, 20101}, {4514, 1, 20107}, {1101, 2, 20105},
        {1101, 1, 20103}, {1101, 3, 20103}};
    // clang-format on
    for (const auto& c : cases) {
        // Must come before the tuning below, which it would wipe; it also empties seen_, so that
        // each row can expect exactly one question.
        reset();
        theApp.m_parData.parDrawObozn.cursorDraw = 2;
        symbol().variant = c.variant;
        symbol().wantsPointing = false;  // 4514 by two corners
        {
            // The object is gone before the checks on seen_, which work on the copies taken at the
            // question.
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, c.id);
            EXPECT_EQ(obj.m_pDrawWnd, nullptr);
        }
        ASSERT_EQ(seen_.size(), 1u) << c.id;
        const Seen& s = seen_[0];
        EXPECT_EQ(s.prompt, res(c.prompt)) << c.id << " " << c.variant;
        EXPECT_EQ(s.state.kind, LB_PROCESS_CURSOR);
        EXPECT_EQ(s.request.callback, reinterpret_cast<void*>(&CALLBACKORVUSTR));
        EXPECT_EQ(s.request.cursor, 6666u);
        ASSERT_TRUE(s.hasFantom);
        EXPECT_EQ(s.fantom.type, LB_FANTOM_GROUP);
        // No corner is fixed yet, so the phantom has the group type but carries no group.
        EXPECT_EQ(std::uint32_t{s.fantom.group}, 0u);
    }
    EXPECT_EQ(res(20105), plat::text::cp("Укажите первый угол обозначения функциональной группы"));
}

// The expected prompt is the resource text with the library's completion directly after it. No
// separator is added: string 20119 itself ends in a colon and a space.
TEST_F(ProcessTest, PointingPromptsFollowTheElementAndTheLibrarysCompletion) {
    // completion: what the symbol library appends (empty: it is not bound).
    // clang-format off
    const struct { std::uint32_t id; int prompt; const char* completion; } cases[] = {
        {3012, 20110, ""}, {3212, 20111, ""}, {3316, 20112, ""}, {4514, 20109, ""},
        {2622, 20119, ""}, {2622, 20119, "\"Термореле\"."}, {2719, 20121, ""},
        {2719, 20121, "Функция: \"Термический\""}};
    // clang-format on
    for (const auto& c : cases) {
        reset();
        theApp.m_parData.parDrawObozn.cursorPoint = 1;
        const std::string completion = plat::text::cp(c.completion);
        // With an empty completion both seams stay null, as reset left them, and the bare resource
        // text must appear.
        if (!completion.empty()) {
            // Both seams get the same text, so a row need not say which one its element asks; an
            // element that asked both would show the completion twice and fail. The lambdas append
            // to the prompt already in the buffer, so overwriting it would lose the resource text.
            overrides_.put(
                orvw::symbolLibrarySeams().pusherPrompt,
                [completion](void*, char* prompt) { std::strcat(prompt, completion.c_str()); });
            overrides_.put(orvw::symbolLibrarySeams().contactFunctionPrompt,
                           [completion](void*, char* prompt, std::int32_t* kind) {
                               std::strcat(prompt, completion.c_str());
                               *kind = 2716;
                           });
        }
        {
            orvw::COrvwObjGR obj;
            obj.CreateAndDraw(orvw::kModeCreate, c.id);
        }
        ASSERT_EQ(seen_.size(), 1u) << c.id;
        const Seen& s = seen_[0];
        EXPECT_EQ(s.prompt, res(c.prompt) + completion) << c.id;
        EXPECT_EQ(s.request.callback, nullptr);
        // cursorPoint is 1, so the pointing cursor is 6673 + 1; the drawing cursor setting plays
        // no part here.
        EXPECT_EQ(s.request.cursor, 6674u);
        EXPECT_FALSE(s.hasFantom);  // nothing follows the cursor
    }
    EXPECT_EQ(res(20119), plat::text::cp("Укажите контакт для отрисовки толкателя контакта: "));
}

}  // namespace
}  // namespace proctest
