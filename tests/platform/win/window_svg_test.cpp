#include "win/window_svg.h"

#include <string>

#include "text/cp1251.h"
#include "win/mfc/cbars.h"
#include "win/mfc/cwnd.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;

// A Windows bitmap file of 24 bits a pixel; `rows` from the top, one 0xRRGGBB a pixel.
std::string bitmapFile(const std::vector<std::vector<std::uint32_t>>& rows, bool bottomUp = true) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    const int stride = (w * 3 + 3) / 4 * 4;
    std::string s(54 + static_cast<std::size_t>(stride * h), '\0');
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    s[0] = 'B';
    s[1] = 'M';
    put(2, static_cast<std::uint32_t>(s.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(w), 4);
    put(22, static_cast<std::uint32_t>(bottomUp ? h : -h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < h; ++y) {
        const int fileRow = bottomUp ? h - 1 - y : y;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const std::size_t at = 54 + static_cast<std::size_t>(fileRow * stride + x * 3);
            s[at] = static_cast<char>(c & 0xFF);
            s[at + 1] = static_cast<char>((c >> 8) & 0xFF);
            s[at + 2] = static_cast<char>((c >> 16) & 0xFF);
        }
    }
    return s;
}

class WindowSvgTest : public wintest::WinTest {};

TEST_F(WindowSvgTest, BitmapsDecodeInBothRowOrdersAndDamagedFilesAreRefused) {
    const std::vector<std::vector<std::uint32_t>> rows = {{0xFF0000, 0x00FF00, 0x0000FF},
                                                          {0x102030, 0xC0C0C0, 0xFFFFFF}};
    for (bool bottomUp : {true, false}) {
        const auto p = decodeBitmap(bitmapFile(rows, bottomUp));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, 3);
        EXPECT_EQ(p->height, 2);
        EXPECT_EQ(p->at(0, 0), 0xFF0000u);
        EXPECT_EQ(p->at(2, 0), 0x0000FFu);
        EXPECT_EQ(p->at(0, 1), 0x102030u);
    }
    std::string cut = bitmapFile(rows);
    cut.resize(cut.size() - 4);
    std::string eightBits = bitmapFile(rows);
    eightBits[28] = 8;
    for (const std::string& bad : {std::string("BM"), std::string(60, 'x'), cut, eightBits})
        EXPECT_FALSE(decodeBitmap(bad));
}

TEST_F(WindowSvgTest, ToolBarButtonsShowTheirPicturesStatesAndTips) {
    plat::res::Module pictures;
    pictures.name = "svgtest";
    // A 2 x 2 picture: red, surface, surface, black.
    pictures.bitmapFiles[700] = bitmapFile({{0xFF0000, 0xC0C0C0}, {0xC0C0C0, 0x000000}});
    plat::res::registerModule(&pictures);

    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "SvgTestFrame", plat::text::cp("Каталог"),
                               WS_POPUP | WS_CAPTION | WS_VISIBLE, Rect{100, 100, 300, 200},
                               nullptr, 0));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame, 0, WS_CHILD | WS_VISIBLE));
    bar.SetSizes({24, 22}, {16, 16});
    ASSERT_TRUE(bar.SetButtons({701, ID_SEPARATOR, 702}));
    bar.bar.addImage(700);
    bar.bar.addImage(999);  // no file: the button shows its command
    bar.bar.buttons[0].tip = plat::text::cp("Контакт");
    bar.bar.buttons[0].state |= TBSTATE_CHECKED;
    bar.bar.buttons[2].state &= ~TBSTATE_ENABLED;
    MoveWindow(bar.GetSafeHwnd(), Rect{0, 0, 200, 30});

    const std::string svg = windowSvg(frame.GetSafeHwnd(), "svgtest");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find(">Каталог</text>"), std::string::npos);
    // The checked button lies inset: its light pane and its dark top-left edge.
    EXPECT_NE(svg.find("fill=\"#eceae6\""), std::string::npos);
    // The red and black pixels stretched 8 x 8 over the 16 x 16 image; the surface stays clear.
    EXPECT_NE(svg.find("width=\"8\" height=\"8\" fill=\"#ff0000\""), std::string::npos);
    EXPECT_NE(svg.find("width=\"8\" height=\"8\" fill=\"#000000\""), std::string::npos);
    EXPECT_EQ(svg.find("fill=\"#c0c0c0\""), std::string::npos);
    EXPECT_NE(svg.find("<title>Контакт</title>"), std::string::npos);
    // The button without a picture file names its command, greyed as it is disabled.
    EXPECT_NE(svg.find("fill=\"#808080\">702</text>"), std::string::npos);
    frame.DestroyWindow();
}

}  // namespace
