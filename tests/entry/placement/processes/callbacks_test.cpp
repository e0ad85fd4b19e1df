// The host callbacks: whom each forwards to and with what, what a cursor move does, that none
// acts outside a process of the current symbol object, and the dominant direction of a link
// drawn by points.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "orvw_callbacks.h"
#include "placement/obj_gr_seams.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "processes_fixture.h"

namespace proctest {
namespace {

// One callback called with a point, an entered angle, the phantom and a dynamic flag.
using Call = std::function<std::int32_t(double x, double y, double angle, lbFantomRecord* fantom,
                                        std::int32_t dynamic)>;

// Gives callbacks of two different signatures one form, so that a test can loop over them and name
// the one that failed.
struct Callback {
    const char* name;
    Call call;
};

// The order of the table is part of its contract: tests pick callbacks by index, such as 3 and 4
// for the MQH pair and 7 for CALLBACKORVMIK. A new entry belongs at the end.
std::vector<Callback> allCallbacks() {
    auto cursor = [](lbCursorCallback cb) {
        // The entered angle is dropped here because a cursor callback has no parameter for it. x
        // and y are the lambda's own copies, so whatever a callback writes to them is lost, while
        // changes to the phantom reach the test.
        return [cb](double x, double y, double, lbFantomRecord* f, std::int32_t d) {
            return cb(LB_PROCESS_CURSOR, &x, &y, nullptr, f, d);
        };
    };
    auto placement = [](lbPlacementCallback cb) {
        return [cb](double x, double y, double a, lbFantomRecord* f, std::int32_t d) {
            return cb(LB_PROCESS_PLACEMENT, &x, &y, &a, nullptr, f, d);
        };
    };
    return {{"CALLBACKORVC", cursor(CALLBACKORVC)},
            {"CALLBACKORVP", placement(CALLBACKORVP)},
            {"CALLBACKORVUSTR", cursor(CALLBACKORVUSTR)},
            {"CALLBACKORVCMQH", cursor(CALLBACKORVCMQH)},
            {"CALLBACKORVPMQH", placement(CALLBACKORVPMQH)},
            {"CALLBACKORVSVZUKAZOBJ", cursor(CALLBACKORVSVZUKAZOBJ)},
            {"CALLBACKORVSVZUKAZPOINT", cursor(CALLBACKORVSVZUKAZPOINT)},
            {"CALLBACKORVMIK", cursor(CALLBACKORVMIK)}};
}

// What the handlers behind the seams were given.
struct Handed {
    std::string handler;
    // The angle stays 0 for "parts", whose handler receives none.
    double x = 0, y = 0, angle = 0;
};

class CallbackTest : public ProcessTest {
  protected:
    // Puts a recorder behind each seam. Each answers with its own number (7, 8, 9 or 6), so the
    // value a callback returns also tells which handler it came from.
    void SetUp() override {
        ProcessTest::SetUp();
        overrides_.put(orvw::placementSeams().fixFantomMqh,
                       [this](orvw::COrvwGRDrawWnd& w, double x, double y, double a) {
                           EXPECT_EQ(&w, obj_ ? obj_->m_pDrawWnd : nullptr);
                           handed_.push_back({"mqh", x, y, a});
                           return 7;
                       });
        overrides_.put(orvw::placementSeams().fixFantomMikros,
                       [this](orvw::COrvwGRDrawWnd&, double x, double y, double a) {
                           handed_.push_back({"mikros", x, y, a});
                           return 8;
                       });
        overrides_.put(orvw::placementSeams().linkByParts,
                       [this](orvw::COrvwObjGR& o, double x, double y) {
                           EXPECT_EQ(&o, obj_.get());
                           handed_.push_back({"parts", x, y, 0});
                           return 9;
                       });
        overrides_.put(
            orvw::placementSeams().linkByPoints,
            [this](orvw::COrvwObjGR&, double* bx, double* by, double x, double y, double a) {
                // One call leaves two entries, the base point and then the cursor. The base must
                // be recorded before it is overwritten below, or both entries would show the
                // cursor.
                handed_.push_back({"points", *bx, *by, a});
                handed_.push_back({"points", x, y, a});
                // The handler moves the link's base point to the point it fixed.
                *bx = x;
                *by = y;
                return 6;
            });
    }
    void TearDown() override {
        stop();
        ProcessTest::TearDown();
    }
    // The current symbol object, with a placement window as while a process runs.
    void running(bool withWindow) {
        // Ending the previous object first lets a test call running() repeatedly, as the direction
        // test does for each row, without leaking a window.
        stop();
        obj_ = std::make_unique<orvw::COrvwObjGR>();
        obj_->m_phantom.angle = 45;
        if (withWindow) obj_->m_pDrawWnd = new orvw::COrvwGRDrawWnd(obj_.get());
    }

    void stop() {
        // The window goes first because obj_ holds the only pointer to it; after the reset it
        // could no longer be reached. Without a window the delete does nothing.
        if (obj_) delete obj_->m_pDrawWnd;
        obj_.reset();
    }

    std::unique_ptr<orvw::COrvwObjGR> obj_;
    std::vector<Handed> handed_;
};

TEST_F(CallbackTest, NoCallbackActsOutsideAProcessOfTheCurrentSymbol) {
    // Two states count as outside a process: no symbol object at all, and an object without a
    // placement window.
    for (const bool object : {false, true}) {
        stop();
        reset();
        if (object) running(false);
        for (const auto& cb : allCallbacks()) {
            lbFantomRecord fantom{};
            for (const std::int32_t dynamic : {0, 1})
                EXPECT_EQ(cb.call(1, 2, 30, &fantom, dynamic), 0) << cb.name << " " << object;
        }
        EXPECT_TRUE(handed_.empty());
        EXPECT_EQ(count(LT_ALL), 0);
    }
}

TEST_F(CallbackTest, ACursorMoveGoesOnAndPlacesNothing) {
    running(true);
    for (const auto& cb : allCallbacks()) {
        lbFantomRecord fantom{};
        fantom.angle = 45;
        // 1 lets the process go on, for a move in every callback; 0 would end it.
        EXPECT_EQ(cb.call(1, 2, 30, &fantom, 1), 1) << cb.name;
    }
    EXPECT_TRUE(handed_.empty());
    EXPECT_EQ(count(LT_ALL), 0);
    EXPECT_EQ(orvw::CurrentObjGR()->m_nState, 0u);
}

TEST_F(CallbackTest, FixesGoToTheirHandlersWithTheRightAngleAndTheirAnswerGoesBack) {
    running(true);
    // angle: the entered angle (placement processes) or the phantom's (cursor processes).
    const struct {
        // An index into allCallbacks(). Index 6, the link by points, has its own test because its
        // handler records two entries. The entered angle is 30 and the phantom's 45, so rows 3 and
        // 4 show which of the two was handed on.
        std::size_t callback;
        std::int32_t answer;
        const char* handler;
        double angle;
    } cases[] = {{3, 7, "mqh", 45}, {4, 7, "mqh", 30}, {5, 9, "parts", 0}, {7, 8, "mikros", 45}};
    const auto callbacks = allCallbacks();
    for (const auto& c : cases) {
        handed_.clear();
        lbFantomRecord fantom{};
        fantom.angle = 45;
        EXPECT_EQ(callbacks[c.callback].call(1.5, -2.5, 30, &fantom, 0), c.answer)
            << callbacks[c.callback].name;
        ASSERT_EQ(handed_.size(), 1u);
        EXPECT_EQ(handed_[0].handler, c.handler);
        EXPECT_EQ(handed_[0].x, 1.5);
        EXPECT_EQ(handed_[0].y, -2.5);
        EXPECT_EQ(handed_[0].angle, c.angle) << callbacks[c.callback].name;
    }
}

TEST_F(CallbackTest, AFixedLinkPointHandsTheBasePointByReference) {
    running(true);
    lbFantomRecord fantom{};
    fantom.x = 10;
    fantom.y = 20;
    fantom.angle = 90;
    double cursorX = 11, cursorY = 25;
    EXPECT_EQ(CALLBACKORVSVZUKAZPOINT(1, &cursorX, &cursorY, nullptr, &fantom, 0), 6);
    ASSERT_EQ(handed_.size(), 2u);
    EXPECT_EQ(handed_[0].x, 10);  // the base point
    EXPECT_EQ(handed_[0].y, 20);
    EXPECT_EQ(handed_[1].x, 11);  // the cursor
    EXPECT_EQ(handed_[1].y, 25);
    EXPECT_EQ(handed_[1].angle, 90);
    // The handler wrote (11, 25) through its base pointers, and that must arrive in the phantom:
    // the point just fixed is the base of the next part of the link.
    const double x = fantom.x, y = fantom.y;
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 25);
}

TEST_F(CallbackTest, UnboundHandlersEndTheProcess) {
    running(true);
    overrides_.put(orvw::placementSeams().fixFantomMqh, nullptr);
    overrides_.put(orvw::placementSeams().fixFantomMikros, nullptr);
    overrides_.put(orvw::placementSeams().linkByParts, nullptr);
    overrides_.put(orvw::placementSeams().linkByPoints, nullptr);
    const auto callbacks = allCallbacks();
    // Callbacks 3 and 4 share one seam, so the four emptied seams cover five callbacks.
    for (const std::size_t i : {3u, 4u, 5u, 6u, 7u}) {
        lbFantomRecord fantom{};
        EXPECT_EQ(callbacks[i].call(1, 2, 30, &fantom, 0), 0) << callbacks[i].name;
    }
}

// The larger of |dx| and |dy| decides: horizontal gives 0 or 180 by the sign of dx, vertical gives
// 90 for a positive dy and otherwise 270. A tie counts as vertical, so (3, 3) gives 90 and (0, 0)
// gives 270, while (-5, -4.9) is still horizontal and gives 180.
TEST_F(CallbackTest, ALinkFollowsTheCursorInTheDominantDirection) {
    // The cursor relative to the link's last fixed point (10, 10), and the angle it gives.
    // clang-format off
    const struct { double dx, dy, angle; } cases[] = {
        {5, 2, 0},   {2, -5, 270}, {-5, 2, 180}, {2, 5, 90},  {3, 3, 90},
        {3, -3, 270}, {-3, -3, 270}, {0, 0, 270}, {-5, -4.9, 180}};
    // clang-format on
    for (const auto& c : cases) {
        handed_.clear();
        running(true);
        obj_->m_phantom.x = 10;
        obj_->m_phantom.y = 10;
        // The callback runs through the host's cursor process here, not by a direct call, because
        // the angle follows the cursor point of a running process; the last test shows that a
        // direct call leaves it alone.
        obj_->m_request.callback = reinterpret_cast<void*>(&CALLBACKORVSVZUKAZPOINT);
        actions_ = {move(10 + c.dx, 10 + c.dy)};
        double x = 0, y = 0;
        // The move is the one scripted action; the process then ends without a fix and answers 0.
        EXPECT_EQ(lbCursorProcess(&obj_->m_request, &x, &y, &obj_->m_phantom), 0);
        const double angle = obj_->m_phantom.angle;
        EXPECT_EQ(angle, c.angle) << c.dx << " " << c.dy;
        EXPECT_TRUE(handed_.empty());  // a move is no fix
    }
}

TEST_F(CallbackTest, AMoveWithoutACursorPointLeavesTheLinksAngle) {
    running(true);
    lbFantomRecord fantom{};
    fantom.angle = 45;
    // Were these arguments used as the cursor, the offset from the phantom at (0, 0) would be a
    // tie and turn the angle to 90. The starting 45 is none of the four directions, so any
    // recalculation would show.
    double x = 100, y = 100;
    EXPECT_EQ(CALLBACKORVSVZUKAZPOINT(1, &x, &y, nullptr, &fantom, 1), 1);
    const double angle = fantom.angle;
    EXPECT_EQ(angle, 45);
}

}  // namespace
}  // namespace proctest
