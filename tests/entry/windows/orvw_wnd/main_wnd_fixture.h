// The fixture of the main library window tests: a started library (idle window, settings)
// on the start-up fixture's host, the real main window factory, distinctive metrics and
// settings, stand-in catalogue windows and a symbol pass that only records what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/idle_timer_wnd.h"
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "res/resources.h"
#include "tests/entry/startup/startup_fixture.h"
#include "win/menu.h"
#include "win/queue.h"
#include "win/resource_module.h"
#include "win/system.h"
#include "win/window.h"
#include "windows/orvw_wnd.h"

namespace mainwndtest {

using namespace plat::win;
using orvw::COrvwWnd;
using orvw::theApp;

inline constexpr int kDlgFrameX = 4, kDlgFrameY = 5, kCaption = 19, kMenuBar = 21;

class MainWndTest : public startuptest::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(theApp.StartUp(false, true));
        setResourceModule("orvw");
        overrides_.put(orvw::appModules().newMainWindow,
                       [] { return std::unique_ptr<orvw::MainLibraryWindow>(new COrvwWnd()); });
        overrides_.put(orvw::appModules().createAndDrawSymbol, [this](std::int32_t id) {
            drawn.push_back(id);
            if (onDraw) onDraw(id);
        });
        setSystemMetric(SM_CXDLGFRAME, kDlgFrameX);
        setSystemMetric(SM_CYDLGFRAME, kDlgFrameY);
        setSystemMetric(SM_CYCAPTION, kCaption);
        setSystemMetric(SM_CYMENU, kMenuBar);
        orvw::ParOgl ogl = theApp.m_parData.parOgl;
        ogl.xPos = 100;
        ogl.yPos = 60;
        ogl.sizeKatButton = 30;
        ogl.sizeToolButton = 24;
        ogl.tipsKat = 1;
        ogl.tipsTool = 1;
        ogl.hideNonGraphic = 0;
        ogl.hideHostCommand = 0;
        ogl.saveOnClose = 0;
        ogl.buttonsInRow = 8;
        ogl.statusBar = 1;
        ogl.paramBar = 1;
        ogl.menuCollapsed = 0;
        theApp.m_parData.parOgl = ogl;
        orvw::ParDrawObozn draw = theApp.m_parData.parDrawObozn;
        draw.hideWhileRunning = 0;
        draw.minimiseWhileRunning = 0;
        draw.closeAfter = 0;
        theApp.m_parData.parDrawObozn = draw;
        theApp.m_parData.parKat.nextPlace = 0;
        theApp.m_parData.parKatPolz = {};
        theApp.m_pszHelpFilePath = "L:\\orvw\\orvw.hlp";
    }

    // A main window as the host entry makes it, kept by the application object.
    COrvwWnd* openWindow(bool open = true) {
        auto window = std::make_unique<COrvwWnd>();
        COrvwWnd* raw = window.get();
        EXPECT_TRUE(window->CreateLibraryWindow(open));
        theApp.m_pOrvwWnd = std::move(window);
        return raw;
    }

    // A stand-in catalogue window: a top-level window of the idle window with the id.
    HWND katWindow(int id, Rect r) {
        CreateParams p;
        p.className = "StandInKatWnd";
        p.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        p.rect = r;
        p.owner = theApp.IdleWindow()->GetSafeHwnd();
        p.id = id;
        return CreateWindow(p);
    }

    static LRESULT command(COrvwWnd* w, int id) {
        return SendMessage(w->GetSafeHwnd(), WM_COMMAND, static_cast<WPARAM>(id));
    }

    // The commands of a menu in order: ids, "-" for separators, "[" and "]" around pop-ups.
    static std::vector<std::string> commandsOf(HMENU menu) {
        std::vector<std::string> out;
        const std::vector<MenuItem>* items = menuItems(menu);
        if (!items) return out;
        for (const MenuItem& it : *items) {
            if (it.popup) {
                out.push_back("[");
                for (auto& s : commandsOf(it.popup)) out.push_back(s);
                out.push_back("]");
            } else if (it.flags & MF_SEPARATOR) {
                out.push_back("-");
            } else {
                out.push_back(std::to_string(it.id));
            }
        }
        return out;
    }

    static std::string str(int id) { return plat::res::stringOr("orvw", id); }

    std::vector<std::int32_t> drawn;
    std::function<void(std::int32_t)> onDraw;
};

}  // namespace mainwndtest
