// Moving the symbol's base point: the copy of the phantom far from the drawing with its mark,
// the view moved onto it and back, the windows hidden and shown, the offset the chosen point
// gives, and the end of the move however it comes.
#include <vector>

#include "app/orvw_app.h"
#include "draw_commands_fixture.h"
#include "host/lapi2d5.h"
#include "host/process_hooks.h"
#include "records.h"
#include "win/timer.h"
#include "win/window.h"

namespace drawcmd {
namespace {

using V = std::vector<std::string>;

struct View {
    double x = 0, y = 0, scale = 0;
};
View view() {
    View v;
    EXPECT_NE(GetViewParam(&v.x, &v.y, &v.scale), 0u);
    return v;
}
// The conversion the window applies before it sets the view.
View converted(double x, double y, double scale) {
    View v{0, 0, scale};
    SheetToView(x, y, &v.x, &v.y);
    return v;
}
void expectView(const View& got, const View& want, const char* what) {
    EXPECT_DOUBLE_EQ(got.x, want.x) << what;
    EXPECT_DOUBLE_EQ(got.y, want.y) << what;
    EXPECT_DOUBLE_EQ(got.scale, want.scale) << what;
}

TEST_F(DrawCommandsTest, TheMoveShowsACopyWithItsMarkAndTheChosenPointBecomesTheOrigin) {
    make(0);
    ASSERT_NE(SetViewParam(50, 40, 2), 0u);
    const View saved = converted(50, 40, 2);
    const View onCopy = converted(10000, 10000, 1);
    const std::uint32_t group = obj->m_refGroup;
    const plat::win::HWND hwnd = wnd->GetSafeHwnd();
    ASSERT_TRUE(plat::win::hasTimer(hwnd, 1));

    struct During {
        View view;
        V document, copy;
        std::uint32_t phantomGroup = 0;
        std::string prompt;
        bool windowVisible = true, timer = true;
        bool heldSymbolsRecords = false;
    } during;
    std::string promptAfter;
    std::uint32_t groupAfter = 0;
    int answer = run({press(orvw::kCmdNewBasePoint),
                      fixAt(10002, 10001,
                            [&] {
                                during.view = view();
                                during.document = document();
                                during.copy = drawn(wnd->m_refCopy);
                                during.phantomGroup = obj->m_phantom.group;
                                during.prompt = obj->m_request.prompt;
                                during.windowVisible = plat::win::IsWindowVisible(hwnd);
                                during.timer = plat::win::hasTimer(hwnd, 1);
                                const auto state = plat::host::processState();
                                during.heldSymbolsRecords = state.request == &obj->m_request &&
                                                            state.fantom == &obj->m_phantom;
                            }),
                      finally([&] {
                          promptAfter = plat::host::processState().request->prompt;
                          groupAfter = plat::host::processState().fantom->group;
                      })});
    EXPECT_EQ(answer, 0);

    // During the move: the view on the copy at scale 1 (the symbol is 10 mm wide), the copy
    // and the point mark in the drawing, the phantom without group, the window hidden.
    expectView(during.view, onCopy, "view on the copy");
    EXPECT_EQ(during.copy, (V{"seg 10000 10000 10010 10000 s1", "seg 10010 10000 10010 10004 s2"}));
    // The copy went into the drawing beside the mark.
    EXPECT_EQ(during.document, (V{"macro 1", "point 10000 10000 s7"}));
    EXPECT_EQ(during.phantomGroup, 0u);
    EXPECT_EQ(during.prompt, res(20086));
    EXPECT_TRUE(during.heldSymbolsRecords);
    EXPECT_FALSE(during.windowVisible);
    EXPECT_FALSE(during.timer);

    // After the point: the phantom's group back, moved so that the point is its origin.
    EXPECT_EQ(groupAfter, group);
    EXPECT_EQ(promptAfter, res(20039));
    EXPECT_EQ(drawn(group), (V{"seg -2 -1 8 -1 s1", "seg 8 -1 8 3 s2"}));
    EXPECT_EQ(wnd->m_bMoved, 1);
    EXPECT_DOUBLE_EQ(wnd->m_dx, -2);
    EXPECT_DOUBLE_EQ(wnd->m_dy, -1);
    // The view as it was, no copy or mark left, the timer running again.
    expectView(view(), saved, "view set back");
    EXPECT_TRUE(document().empty());
    EXPECT_EQ(wnd->m_refCopy, 0u);
    EXPECT_EQ(wnd->m_refMark, 0u);
    EXPECT_TRUE(plat::win::hasTimer(hwnd, 1));
    EXPECT_EQ(wnd->m_nTimer, 1u);
    EXPECT_EQ(fixes, 0);  // the point was the new base point, nothing was placed
}

TEST_F(DrawCommandsTest, TwoMovesAddTheirOffsets) {
    make(0);
    const std::uint32_t group = obj->m_refGroup;
    run({press(orvw::kCmdNewBasePoint), fixAt(10002, 10001), press(orvw::kCmdNewBasePoint),
         fixAt(9999, 10000.5)});
    EXPECT_DOUBLE_EQ(wnd->m_dx, -2 + 1);
    EXPECT_DOUBLE_EQ(wnd->m_dy, -1 - 0.5);
    EXPECT_EQ(drawn(group), (V{"seg -1 -1.5 9 -1.5 s1", "seg 9 -1.5 9 2.5 s2"}));
    EXPECT_TRUE(document().empty());
}

TEST_F(DrawCommandsTest, ASmallSymbolIsShownEnlargedWhileItsBasePointIsChosen) {
    const struct {
        double width, height, scale;
    } cases[] = {{5, 5, 3}, {4, 2, 3}, {5.5, 1, 1}, {2, 6, 1}, {10, 4, 1}};
    for (const auto& c : cases) {
        symbol().width = c.width;
        symbol().height = c.height;
        make(0);
        const View before = view();
        View during;
        run({press(orvw::kCmdNewBasePoint), finally([&] { during = view(); })});
        EXPECT_DOUBLE_EQ(during.scale, c.scale) << c.width << " x " << c.height;
        // The process ended with Escape: the window's end finishes the move.
        wnd.reset();
        EXPECT_DOUBLE_EQ(view().scale, before.scale);
        EXPECT_TRUE(document().empty());
    }
}

TEST_F(DrawCommandsTest, TheMainLibraryWindowIsHiddenDuringTheMoveOnlyWhenItWasShown) {
    for (const bool visible : {true, false}) {
        auto main = std::make_unique<FakeMainWindow>(visible);
        const plat::win::HWND mainHwnd = main->hwnd;
        orvw::theApp.m_pOrvwWnd = std::move(main);
        make(0);
        bool mainDuring = true;
        plat::win::HWND activeDuring = 0;
        run({press(orvw::kCmdNewBasePoint), fixAt(10000, 10000, [&] {
                 mainDuring = plat::win::IsWindowVisible(mainHwnd);
                 activeDuring = plat::win::GetActiveWindow();
             })});
        EXPECT_FALSE(mainDuring) << visible;
        EXPECT_EQ(activeDuring, hostMain) << visible;
        EXPECT_EQ(plat::win::IsWindowVisible(mainHwnd), visible);
        orvw::theApp.m_pOrvwWnd.reset();
    }
}

TEST_F(DrawCommandsTest, TheEndOfTheWindowEndsARunningMove) {
    auto main = std::make_unique<FakeMainWindow>(true);
    const plat::win::HWND mainHwnd = main->hwnd;
    orvw::theApp.m_pOrvwWnd = std::move(main);
    make(0);
    ASSERT_NE(SetViewParam(50, 40, 2), 0u);
    const View saved = converted(50, 40, 2);
    run({press(orvw::kCmdNewBasePoint)});  // then Escape: no new base point
    EXPECT_NE(wnd->m_refCopy, 0u);
    EXPECT_FALSE(document().empty());
    EXPECT_FALSE(plat::win::IsWindowVisible(mainHwnd));
    wnd.reset();
    expectView(view(), saved, "view set back");
    EXPECT_TRUE(document().empty());
    EXPECT_TRUE(plat::win::IsWindowVisible(mainHwnd));
}

TEST_F(DrawCommandsTest, APointOutsideAMoveIsNoNewBasePoint) {
    make(0);
    EXPECT_FALSE(wnd->NewBasePoint(2, 3, 4));
    EXPECT_EQ(wnd->m_bMoved, 0);
    EXPECT_EQ(drawn(obj->m_refGroup), (V{"seg 0 0 10 0 s1", "seg 10 0 10 4 s2"}));
    // In a process the point goes on to the handler.
    run({fixAt(3, 4)});
    EXPECT_EQ(fixes, 1);
    EXPECT_EQ(wnd->m_bMoved, 0);
}

TEST_F(DrawCommandsTest, TheNextCopyMirroredAndMovedMatchesTheOneOnScreen) {
    make(0);
    V onScreen;
    run({press(orvw::kCmdNewBasePoint), fixAt(10002, 10001), press(orvw::kCmdMirrorX),
         press(orvw::kCmdMirrorY), finally([&] { onScreen = drawn(obj->m_refGroup); })});
    ASSERT_EQ(onScreen, (V{"seg 2 1 -8 1 s1", "seg -8 1 -8 -3 s2"}));
    // The next copy: a fresh drawing, renewed with the window's state.
    V renewed;
    run({finally([&] {
        ASSERT_TRUE(obj->Pass(orvw::kModeRedraw));
        wnd->RenewFantom();
        renewed = drawn(plat::host::processState().fantom->group);
    })});
    EXPECT_EQ(renewed, onScreen);
    EXPECT_EQ(std::uint32_t{obj->m_phantom.group}, obj->m_refGroup);
}

}  // namespace
}  // namespace drawcmd
