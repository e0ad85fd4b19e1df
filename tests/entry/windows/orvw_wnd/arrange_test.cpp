// Arranging three catalogue windows from the main window's rectangle: each arrangement's start
// point and steps, minimised windows restored, sizes kept.
#include "main_wnd_fixture.h"
#include "windows/kat_windows.h"

namespace mainwndtest {
namespace {

constexpr int kXStep = kCaption / 2 + kDlgFrameX;  // 13
constexpr int kYStep = kDlgFrameY + kCaption;      // 24

struct ArrangeCase {
    const char* name;
    int command;
    // The top-left corners expected, in enumeration order; computed from the main rectangle m,
    // the band height b and the first window's own corner f.
    std::function<std::vector<Point>(Rect m, int b, Point f)> expected;
};

TEST_F(MainWndTest, ArrangesCatalogueWindows) {
    const int widths[] = {120, 90, 150}, heights[] = {80, 70, 60};
    // clang-format off
    const ArrangeCase cases[] = {
        {"cascade from the first", 32836,
         [](Rect, int, Point f) {
             return std::vector<Point>{f, {f.x + kXStep, f.y + kYStep},
                                       {f.x + 2 * kXStep, f.y + 2 * kYStep}};
         }},
        {"on the ORV window", 32838,
         [](Rect m, int b, Point) {
             // Below the bars: the bottom less the client area inside frame, caption and menu.
             const int client = m.height() - 2 * kDlgFrameY - kCaption - kMenuBar;
             const int y = m.bottom - client + b;
             return std::vector<Point>{{m.left + kXStep, y},
                                       {m.left + 2 * kXStep, y + kYStep},
                                       {m.left + 3 * kXStep, y + 2 * kYStep}};
         }},
        {"right of the ORV window", 32839,
         [](Rect m, int, Point) {
             return std::vector<Point>{{m.right, m.top},
                                       {m.right + kXStep, m.top + kYStep},
                                       {m.right + 2 * kXStep, m.top + 2 * kYStep}};
         }},
        // Right edges at the main window's left edge, stepping leftwards.
        {"left of the ORV window", 32840,
         [&widths](Rect m, int, Point) {
             return std::vector<Point>{{m.left - widths[0], m.top},
                                       {m.left - kXStep - widths[1], m.top + kYStep},
                                       {m.left - 2 * kXStep - widths[2], m.top + 2 * kYStep}};
         }},
        {"below the ORV window", 32841,
         [](Rect m, int, Point) {
             return std::vector<Point>{{m.left, m.bottom},
                                       {m.left + kXStep, m.bottom + kYStep},
                                       {m.left + 2 * kXStep, m.bottom + 2 * kYStep}};
         }},
    };
    // clang-format on
    theApp.m_parData.parOgl.xPos = 400;
    theApp.m_parData.parOgl.yPos = 300;
    for (const ArrangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        COrvwWnd* w = openWindow();
        std::vector<HWND> kats;
        const int ids[] = {1300, 2500, 1100};
        for (int i = 0; i < 3; ++i)
            kats.push_back(katWindow(
                ids[i],
                Rect{700 + 10 * i, 50 + 5 * i, 700 + 10 * i + widths[i], 50 + 5 * i + heights[i]}));
        ShowWindow(kats[1], SW_MINIMIZE);
        ASSERT_EQ(orvw::KatWindows(), kats);
        const Rect main = GetWindowRect(w->GetSafeHwnd());
        const Point first{700, 50};
        command(w, c.command);
        const std::vector<Point> expected = c.expected(main, w->ShownBandBarHeight(), first);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const Rect r = GetWindowRect(kats[static_cast<std::size_t>(i)]);
            EXPECT_EQ((Point{r.left, r.top}), expected[static_cast<std::size_t>(i)]);
            EXPECT_EQ(r.width(), widths[i]);
            EXPECT_EQ(r.height(), heights[i]);
            EXPECT_FALSE(IsIconic(kats[static_cast<std::size_t>(i)]));
        }
        EXPECT_EQ(GetActiveWindow(), kats.back());
        for (HWND k : kats) DestroyWindow(k);
        theApp.m_pOrvwWnd.reset();
    }
}

// The whole-catalogue commands reach every catalogue window and only those.
TEST_F(MainWndTest, MinimiseRestoreAndCloseAllCatalogueWindows) {
    COrvwWnd* w = openWindow();
    const HWND a = katWindow(1300, Rect{0, 0, 50, 50});
    const HWND b = katWindow(2500, Rect{0, 0, 50, 50});
    const HWND other = katWindow(5000, Rect{0, 0, 50, 50});  // no catalogue window id
    command(w, 32842);
    EXPECT_TRUE(IsIconic(a));
    EXPECT_TRUE(IsIconic(b));
    EXPECT_FALSE(IsIconic(other));
    EXPECT_FALSE(IsIconic(w->GetSafeHwnd()));
    command(w, 32843);
    EXPECT_FALSE(IsIconic(a));
    EXPECT_FALSE(IsIconic(b));
    command(w, 32844);
    pumpMessages();
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_TRUE(IsWindow(other));
}

}  // namespace
}  // namespace mainwndtest
