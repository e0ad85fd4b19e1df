// The fixture of the placement window tests: a clean window model and host, the library's
// resources, a programmable person, settings with distinctive values and a symbol object whose
// flags word each test sets before it builds the window.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "app/orvw_app.h"
#include "bases/baze_orvw_wnd.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "placement/obj_gr.h"
#include "placement/orvw_gr_draw_wnd.h"
#include "res/resources.h"
#include "tests/entry/library_test.h"
#include "tests/entry/placement/placement_support.h"
#include "user/programmable_person.h"
#include "win/queue.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/system.h"
#include "win/window.h"

namespace drawwnd {

using namespace plat::win;
using orvw::COrvwGRDrawWnd;
using orvw::theApp;

// A stand-in for the main library window: a plain top-level window.
struct FakeMainWindow : orvw::MainLibraryWindow {
    explicit FakeMainWindow(bool visible) {
        CreateParams p;
        p.className = "FakeLibraryWindow";
        p.style = WS_POPUP | WS_CAPTION | (visible ? WS_VISIBLE : 0);
        p.rect = {600, 0, 800, 200};
        hwnd = CreateWindow(p);
    }
    bool CreateLibraryWindow(bool) override { return true; }
    void PostLibraryCommand(std::uint32_t) override {}
    HWND GetSafeHwnd() const override { return hwnd; }
    HWND hwnd = 0;
};

// The host's snapping record the tests start with: every byte distinct.
inline std::array<std::uint8_t, 22> hostSnapRecord() {
    std::array<std::uint8_t, 22> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(0xA0 + i);
    return r;
}

inline std::array<std::uint8_t, 22> currentHostSnap() {
    std::array<std::uint8_t, 22> r{};
    EXPECT_NE(GetSnapParam(1, r.data(), 22), 0u);
    return r;
}

class DrawWndTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        overrides_.put(orvw::CBazeOrvwWnd::settingsSheet(), nullptr);

        hostMain = placementtest::makeHostMainWindow();
        const auto snap = hostSnapRecord();
        ASSERT_NE(SetSnapParam(1, snap.data(), 22), 0u);

        // Distinctive metrics, so that a formula taking the wrong one shows.
        setSystemMetric(SM_CXDLGFRAME, 4);
        setSystemMetric(SM_CYDLGFRAME, 5);
        setSystemMetric(SM_CYSMCAPTION, 17);

        theApp.m_parData.parDrawWnd = {100, 50, 25, 1, 0, 1, 0};
        theApp.m_nStyleFilesMissing = 0;
        theApp.m_bMqaFile = 1;
        theApp.m_bLibBaseOpen = 1;
        theApp.m_pszHelpFilePath = "C:\\ORVW\\orvw.hlp";
        theApp.m_pOrvwWnd.reset();

        obj = std::make_unique<orvw::COrvwObjGR>();
        obj->m_id = 1205;
    }
    void TearDown() override {
        wnd.reset();
        obj.reset();
        theApp.m_pOrvwWnd.reset();
        theApp.m_pszHelpFilePath.clear();
        LibraryTest::TearDown();
    }

    // The window for the symbol with flags word `flags`, constructed (and created).
    COrvwGRDrawWnd& make(std::uint32_t flags, bool create = true) {
        obj->m_flags = flags;
        wnd = std::make_unique<COrvwGRDrawWnd>(obj.get());
        obj->m_pDrawWnd = wnd.get();
        if (create) {
            EXPECT_TRUE(wnd->Create());
        }
        return *wnd;
    }
    LRESULT command(int id) {
        return SendMessage(wnd->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    const ToolBar& bar() const { return wnd->buttonBar->bar; }
    // The state of button `command` on the bar (fails when it is missing).
    UINT state(int command) const {
        const int i = bar().commandToIndex(command);
        EXPECT_GE(i, 0) << command;
        return i >= 0 ? bar().buttons[static_cast<std::size_t>(i)].state : 0;
    }
    bool checked(int command) const { return state(command) & TBSTATE_CHECKED; }
    bool enabled(int command) const { return state(command) & TBSTATE_ENABLED; }
    // The screen point at the middle of button `command`.
    Point buttonPoint(int command) const {
        const Rect r = bar().itemRect(bar().commandToIndex(command));
        return ClientToScreen(wnd->buttonBar->GetSafeHwnd(),
                              Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    std::unique_ptr<orvw::COrvwObjGR> obj;
    std::unique_ptr<COrvwGRDrawWnd> wnd;
    HWND hostMain = 0;
};

inline std::string res(int id) {
    return plat::res::stringOr("orvw", id);
}

}  // namespace drawwnd
