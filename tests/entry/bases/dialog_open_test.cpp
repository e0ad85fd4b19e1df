// A library dialog opened from a template and closed again as a whole window: the host's task
// access is switched off while it lives, and in the stored-place mode its place is kept.
#include <gtest/gtest.h>

#include <memory>

#include "app/orvw_app.h"
#include "bases/baze_orvw_dialog.h"
#include "host/lapi2d5.h"
#include "res/resources.h"
#include "win/menu.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/window.h"

namespace {

using namespace plat::win;
using orvw::CBazeOrvwDialog;

constexpr int kTemplate = 9101;

// The library's resources plus one small dialog with OK, Cancel and Help.
const plat::res::Module& dialogModule() {
    static const plat::res::Module module = [] {
        plat::res::Module m = *plat::res::findModule("orvw");
        m.name = "orvw_dialog_open_test";
        plat::res::DialogTemplate t;
        t.id = kTemplate;
        t.caption = "Test";
        t.cx = 120;
        t.cy = 60;
        for (int id : {IDOK, IDCANCEL, IDHELP}) {
            plat::res::ControlTemplate c;
            c.id = id;
            c.kind = plat::res::ControlKind::Button;
            c.text = "Button";
            t.controls.push_back(c);
        }
        m.dialogs[kTemplate] = t;
        return m;
    }();
    return module;
}

class DialogOpenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetModel();
        plat::res::registerModule(&dialogModule());
        setResourceModule(dialogModule().name);
        CreateParams p;
        p.className = "Other";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = {0, 0, 50, 50};
        other = CreateWindow(p);
        ASSERT_NE(other, 0u);
    }
    void TearDown() override {
        orvw::theApp.m_parData.parParamWnd = saved;
        SetEnableTaskAccess(1);
    }
    orvw::ParParamWnd saved = orvw::theApp.m_parData.parParamWnd;
    HWND other = 0;
};

TEST_F(DialogOpenTest, OpenSwitchesTaskAccessOffAndCloseWritesBackInStoredMode) {
    for (int mode : {orvw::kPlaceScreenCentre, orvw::kPlaceStored, orvw::kPlaceCursor}) {
        SCOPED_TRACE(mode);
        SetEnableTaskAccess(1);
        EnableWindow(other, true);
        auto& par = orvw::theApp.m_parData.parParamWnd;
        par.xPos = 30;
        par.yPos = 40;
        par.placeMode = mode;
        {
            auto dialog = std::make_unique<CBazeOrvwDialog>(kTemplate);
            EXPECT_EQ(IsEnableTaskAccess(), 0u);
            EXPECT_FALSE(IsWindowEnabled(other));
            ASSERT_TRUE(dialog->Create(nullptr));
            const HWND hwnd = dialog->GetSafeHwnd();
            ASSERT_TRUE(IsWindow(hwnd));
            EXPECT_EQ(dialog->bigIcon, orvw::kLibraryIcon);
            const MenuItem* second = menuItem(GetSystemMenu(hwnd, false), 1, MF_BYPOSITION);
            ASSERT_NE(second, nullptr);
            EXPECT_TRUE(second->flags & MF_SEPARATOR);
            Rect r = GetWindowRect(hwnd);
            if (mode == orvw::kPlaceStored) {
                EXPECT_EQ((Point{r.left, r.top}), (Point{30, 40}));
            }
            // The person moves the dialog, then it closes.
            MoveWindow(hwnd, Rect{70, 90, 70 + r.width(), 90 + r.height()});
            dialog->DestroyWindow();
            EXPECT_FALSE(IsWindow(hwnd));
            const bool stored = mode == orvw::kPlaceStored;
            EXPECT_EQ(par.xPos, stored ? 70 : 30);
            EXPECT_EQ(par.yPos, stored ? 90 : 40);
            EXPECT_EQ(IsEnableTaskAccess(), 0u);  // until the dialog object is gone
        }
        EXPECT_EQ(IsEnableTaskAccess(), 1u);
        EXPECT_TRUE(IsWindowEnabled(other));
    }
}

TEST_F(DialogOpenTest, TaskAccessAlreadyOffStaysOffAfterClosing) {
    SetEnableTaskAccess(0);
    {
        CBazeOrvwDialog dialog(kTemplate);
        EXPECT_EQ(dialog.taskAccessChanged, 0);
        ASSERT_TRUE(dialog.Create(nullptr));
        dialog.DestroyWindow();
    }
    EXPECT_EQ(IsEnableTaskAccess(), 0u);
    // Nobody switched it, so nobody switched the other window back on or off.
    EXPECT_TRUE(IsWindowEnabled(other));
}

}  // namespace
