// The fixture of the catalogue window tests: a clean window model, host and registry, the
// library's resources (a copy a test may add pictures and strings to), a programmable person,
// distinctive metrics, the application's idle window and a stand-in main library window that
// records the commands it receives.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "app/idle_timer_wnd.h"
#include "app/orvw_app.h"
#include "host/lapi2d5.h"
#include "host/session.h"
#include "registry/registry.h"
#include "res/resources.h"
#include "settings/settings_store.h"
#include "tests/entry/library_test.h"
#include "user/programmable_person.h"
#include "win/control.h"
#include "win/queue.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/system.h"
#include "win/window.h"
#include "windows/kat_windows.h"

namespace katwndtest {

using namespace plat::win;
using orvw::theApp;

inline constexpr int kCaption = 17, kFrameX = 4, kFrameY = 5;
inline constexpr int kScreenX = 1024, kScreenY = 768;

// A stand-in for the main library window: a plain top-level window whose messages are
// recorded.
struct FakeMainWindow : orvw::MainLibraryWindow, WindowProc {
    explicit FakeMainWindow(Rect rect) {
        CreateParams p;
        p.className = "FakeLibraryWindow";
        p.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        p.rect = rect;
        p.id = 1;
        p.proc = this;
        hwnd = CreateWindow(p);
    }
    ~FakeMainWindow() override {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    bool CreateLibraryWindow(bool) override { return true; }
    void PostLibraryCommand(std::uint32_t command) override { posted.push_back(command); }
    HWND GetSafeHwnd() const override { return hwnd; }
    std::int32_t ShownBandBarHeight() const override { return bandBar; }
    LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_COMMAND) commands.push_back(static_cast<int>(LOWORD(wp)));
        if (msg == WM_CLOSE) ++closeRequests;
        if (msg == WM_CLOSE) return 0;  // the main window's own closing is not under test
        return DefWindowProc(h, msg, wp, lp);
    }
    HWND hwnd = 0;
    std::int32_t bandBar = 0;
    std::vector<int> commands;          // WM_COMMAND ids received
    std::vector<std::uint32_t> posted;  // PostLibraryCommand calls
    int closeRequests = 0;
};

class KatWndTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        original_ = plat::res::findModule("orvw");
        ASSERT_NE(original_, nullptr);
        merged_ = std::make_unique<plat::res::Module>(*original_);
        plat::res::registerModule(merged_.get());
        wipeRegistry();

        setSystemMetric(SM_CXSCREEN, kScreenX);
        setSystemMetric(SM_CYSCREEN, kScreenY);
        setSystemMetric(SM_CYCAPTION, kCaption);
        setSystemMetric(SM_CXDLGFRAME, kFrameX);
        setSystemMetric(SM_CYDLGFRAME, kFrameY);
        setSystemMetric(SM_CYSMCAPTION, 11);  // a caption the catalogue windows do not have

        theApp.m_pszHelpFilePath.clear();
        auto& k = theApp.m_parData.parKat;
        k.xPos = 40;
        k.yPos = 60;
        k.sizeButton = 24;
        k.firstPlace = 4;
        k.nextPlace = 0;
        k.tips = 1;
        k.applyAll = 0;
        k.buttonsInRow = 6;
        k.statusBar = 1;
        theApp.m_parData.parParamWnd.placeMode = 0;

        idle = new orvw::CIdleTimerWnd;
        ASSERT_TRUE(idle->Create(0));
        theApp.m_pMainWnd = idle;
        setMainWindow(Rect{300, 200, 500, 500});
    }
    void TearDown() override {
        for (HWND w : orvw::KatWindows())
            if (IsWindow(w)) DestroyWindow(w);
        theApp.m_pOrvwWnd.reset();
        theApp.ReleaseWindows();
        theApp.m_parData = {};
        theApp.m_pszHelpFilePath.clear();
        wipeRegistry();
        if (original_) plat::res::registerModule(original_);
        LibraryTest::TearDown();
    }

    static void wipeRegistry() {
        plat::registry::registry().deleteKey(plat::registry::HiveId::CurrentUser,
                                             "Software\\TARNEL");
    }

    FakeMainWindow& setMainWindow(Rect rect) {
        auto main = std::make_unique<FakeMainWindow>(rect);
        FakeMainWindow& m = *main;
        theApp.m_pOrvwWnd = std::move(main);
        return m;
    }
    FakeMainWindow& mainWindow() { return static_cast<FakeMainWindow&>(*theApp.m_pOrvwWnd); }

    // A plain window that counts as the catalogue window of `id`.
    HWND plainCatalogueWindow(int id) {
        CreateParams p;
        p.className = "PlainCatalogue";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = {0, 0, 50, 50};
        p.owner = idle->GetSafeHwnd();
        p.id = id;
        return CreateWindow(p);
    }

    // The catalogue's record in the registry, when there is one of the right size.
    static bool storedPlace(int catalogueId, orvw::KatWndPlace& place) {
        return orvw::Settings().readValue(catalogueId, &place, sizeof place, nullptr);
    }

    plat::res::Module& resources() { return *merged_; }
    void addBitmap(int id) { merged_->bitmaps[id] = "test_" + std::to_string(id) + ".bmp"; }
    void removeBitmap(int id) { merged_->bitmaps.erase(id); }

    // The open modal dialog with template `id` (its window), 0 when none.
    static HWND openDialog(int controlId) {
        for (HWND w : allWindows())
            if (GetClassName(w) == "#32770" && IsWindowVisible(w) && GetDlgItem(w, controlId))
                return w;
        return 0;
    }
    static Control& control(HWND dialog, int id) {
        Control* c = controlOf(GetDlgItem(dialog, id));
        if (!c) throw std::runtime_error("no control " + std::to_string(id));
        return *c;
    }
    orvw::CIdleTimerWnd* idle = nullptr;

  private:
    const plat::res::Module* original_ = nullptr;
    std::unique_ptr<plat::res::Module> merged_;
};

inline std::string res(int id) {
    return plat::res::stringOr("orvw", id);
}

// The fields of a place record as plain values: the record is packed, so a test must not bind
// references to its fields (as the comparison macros do).
struct PlainPlace {
    int x, y, buttonSize, toolTips, buttonsInRow, statusBar;
};
inline PlainPlace plain(const orvw::KatWndPlace& p) {
    return {p.x, p.y, p.buttonSize, p.toolTips, p.buttonsInRow, p.statusBar};
}

// A person's dialog step.
inline plat::user::DialogAction press(int id) {
    plat::user::DialogAction a;
    a.kind = plat::user::DialogAction::Kind::Press;
    a.control = id;
    return a;
}
inline plat::user::DialogAction typeText(int id, std::string text) {
    plat::user::DialogAction a;
    a.kind = plat::user::DialogAction::Kind::SetText;
    a.control = id;
    a.text = std::move(text);
    return a;
}
inline plat::user::DialogAction setCheck(int id, int value) {
    plat::user::DialogAction a;
    a.kind = plat::user::DialogAction::Kind::SetCheck;
    a.control = id;
    a.value = value;
    return a;
}
inline plat::user::DialogAction escape() {
    return plat::user::DialogAction{};
}

}  // namespace katwndtest
