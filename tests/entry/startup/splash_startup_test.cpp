// The splash at start-up: shown over the hidden window when the setting asks for it and the
// library's picture file is there, and ended by the symbol library at its time-out.
#include <fstream>
#include <string>
#include <vector>

#include "app/idle_timer_wnd.h"
#include "startup_fixture.h"
#include "win/queue.h"
#include "win/timer.h"

namespace startuptest {
namespace {

using namespace plat::win;

// The smallest Windows bitmap: one 24-bit pixel.
std::string onePixelBitmap() {
    // clang-format off
    const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
                                   40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,
                                   0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x20, 0x30, 0};
    // clang-format on
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::vector<HWND> splashWindows() {
    std::vector<HWND> v;
    for (HWND h : allWindows())
        if (IsWindow(h) && GetClassName(h) == "OWL_Splash") v.push_back(h);
    return v;
}

using SplashStartUpTest = StartupTest;

TEST_F(SplashStartUpTest, TheSplashShowsOnlyWhenAskedForAndThePictureIsThere) {
    const struct {
        const char* name;
        bool splashOn, picture, open;
        bool shown;
    } cases[] = {
        {"on, with picture", true, true, true, true},
        {"on, no picture file", true, false, true, false},
        {"off", false, true, true, false},
        {"on, start-up without opening", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The library ships its splash picture; the case without one takes it away.
        if (c.picture)
            std::ofstream(data("orvw/orv.bmp"), std::ios::binary) << onePixelBitmap();
        else
            stdfs::remove(data("orvw/orv.bmp"));
        orvw::theApp.m_parData.parParamWnd.splash = c.splashOn ? 1 : 0;
        orvw::theApp.SaveSettings();

        ASSERT_TRUE(orvw::theApp.StartUp(c.open, false));
        const std::vector<HWND> shown = splashWindows();
        if (!c.shown) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        const HWND idle = orvw::theApp.IdleWindow()->GetSafeHwnd();
        EXPECT_EQ(GetOwner(shown[0]), idle);
        EXPECT_TRUE(IsWindowVisible(shown[0]));
        EXPECT_EQ(GetWindowText(shown[0]), "");
        // Start-up went on without waiting; the splash ends at its time-out.
        EXPECT_EQ(orvw::theApp.m_bStarted, 1);
        advance(1500);
        pumpMessages();
        EXPECT_TRUE(splashWindows().empty());
        EXPECT_TRUE(IsWindow(idle));
    }
}

}  // namespace
}  // namespace startuptest
