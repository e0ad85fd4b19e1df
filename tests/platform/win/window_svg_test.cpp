#include "win/window_svg.h"

#include <string>

#include "svg_controls.h"
#include "text/cp1251.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/mfc/cbars.h"
#include "win/mfc/cwnd.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using testsupport::svgControl;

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

// A Windows icon file of one 24-bit image; `rows` from the top, `clear` the pixels its mask
// leaves out.
std::string iconFile(const std::vector<std::vector<std::uint32_t>>& rows,
                     const std::vector<std::vector<bool>>& clear) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    const int stride = (w * 3 + 3) / 4 * 4, maskStride = (w + 31) / 32 * 4;
    const std::size_t image = 40 + static_cast<std::size_t>((stride + maskStride) * h);
    std::string s(22 + image, '\0');
    auto put = [&](std::size_t at, std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(2, 1, 2);  // an icon
    put(4, 1, 2);  // of one image
    s[6] = static_cast<char>(w);
    s[7] = static_cast<char>(h);
    put(10, 1, 2);
    put(12, 24, 2);
    put(14, static_cast<std::uint32_t>(image), 4);
    put(18, 22, 4);
    put(22, 40, 4);
    put(26, static_cast<std::uint32_t>(w), 4);
    put(30, static_cast<std::uint32_t>(2 * h), 4);
    put(34, 1, 2);
    put(36, 24, 2);
    for (int y = 0; y < h; ++y) {
        const std::size_t row = static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const std::size_t at =
                62 + row * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x) * 3;
            put(at, c & 0xFF, 1);
            put(at + 1, (c >> 8) & 0xFF, 1);
            put(at + 2, (c >> 16) & 0xFF, 1);
            if (clear[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                const std::size_t m = 62 + static_cast<std::size_t>(stride * h) +
                                      row * static_cast<std::size_t>(maskStride) +
                                      static_cast<std::size_t>(x) / 8;
                s[m] = static_cast<char>(s[m] | (0x80 >> (x % 8)));
            }
        }
    }
    return s;
}

TEST_F(WindowSvgTest, IconsDecodeWithTheirMaskAndDamagedOnesAreRefused) {
    const std::string file =
        iconFile({{0xFF0000, 0x00FF00}, {0x0000FF, 0x123456}}, {{false, true}, {false, false}});
    const auto p = decodeIcon(file);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, 2);
    EXPECT_EQ(p->height, 2);
    EXPECT_EQ(p->at(0, 0), 0xFF0000u);
    EXPECT_EQ(p->at(1, 0), 0xC0C0C0u) << "the mask leaves the pixel to the surface";
    EXPECT_EQ(p->at(0, 1), 0x0000FFu);
    EXPECT_EQ(p->at(1, 1), 0x123456u);
    std::string cut = file;
    cut.resize(cut.size() - 4);
    std::string cursor = file;
    cursor[2] = 2;
    std::string eightBits = file;
    eightBits[22 + 14] = 8;
    for (const std::string& bad : {std::string("\0\0\1\0", 4), cut, cursor, eightBits})
        EXPECT_FALSE(decodeIcon(bad));
}

TEST_F(WindowSvgTest, ADialogShowsEveryControlWithItsTextStateAndPictureAndGreysTheDisabled) {
    using plat::res::ControlKind;
    plat::res::Module pictures;
    pictures.name = "svgdialog";
    pictures.bitmapFiles[9998] = bitmapFile({{0x00AA00, 0xC0C0C0}, {0xC0C0C0, 0x00AA00}});
    pictures.iconFiles[10517] =
        iconFile({{0xAA0000, 0xAA0000}, {0xAA0000, 0xAA0000}}, {{false, false}, {true, true}});
    plat::res::registerModule(&pictures);
    plat::res::DialogTemplate t =
        wintest::dialogTemplate(10504, "Резистор",
                                {wintest::control(-1, ControlKind::Static, "", {"icon"}),
                                 wintest::control(9941, ControlKind::Static, "Функция:"),
                                 wintest::control(9920, ControlKind::Edit, "Л1", {}, 6),
                                 wintest::control(9951, ControlKind::Check, "С отводом"),
                                 wintest::control(9971, ControlKind::Radio, "Слева", {"group"}),
                                 wintest::control(9972, ControlKind::Radio, "Справа"),
                                 wintest::control(9938, ControlKind::List),
                                 wintest::control(9915, ControlKind::Button, "...", {"disabled"}),
                                 wintest::control(9973, ControlKind::Radio, "Скрытый", {"hidden"}),
                                 wintest::control(1, ControlKind::Button, "О&К", {"default"})});
    t.controls[0].picture = 10517;
    t.controls.back().picture = 9998;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        t.controls[i].x = 10;
        t.controls[i].y = 5 + 14 * static_cast<int>(i);
        t.controls[i].cx = 120;
        t.controls[i].cy = i == 6 ? 40 : 12;
    }
    Dialog d(t, 0);
    d.setModule("svgdialog");
    ASSERT_TRUE(d.create());
    controlOf(d.item(9951))->setCheck(BST_CHECKED);
    controlOf(d.item(9972))->setCheck(BST_CHECKED);
    for (const char* row : {"Реле", "Лампа"})
        controlOf(d.item(9938))->items.add(plat::text::cp(row));
    controlOf(d.item(9938))->items.setCurrent(1);

    const std::string svg = windowSvg(d.hwnd(), "svgtest");
    EXPECT_NE(svg.find(">Резистор</text>"), std::string::npos) << "the caption";
    EXPECT_NE(svgControl(svg, 9941).find(">Функция:</text>"), std::string::npos);
    EXPECT_NE(svgControl(svg, 9920).find(">Л1</text>"), std::string::npos);
    EXPECT_NE(svgControl(svg, 9951).find("class=\"control check checked\""), std::string::npos);
    EXPECT_NE(svgControl(svg, 9951).find("<polyline"), std::string::npos) << "the tick";
    EXPECT_NE(svgControl(svg, 9971).find("class=\"control radio unchecked\""), std::string::npos);
    EXPECT_NE(svgControl(svg, 9972).find("class=\"control radio checked\""), std::string::npos);
    // The list's rows, the selected one highlighted behind its white text.
    const std::string list = svgControl(svg, 9938);
    EXPECT_NE(list.find(">Реле</text>"), std::string::npos);
    EXPECT_NE(list.find("fill=\"#0a246a\""), std::string::npos);
    EXPECT_NE(list.find("fill=\"#ffffff\">Лампа</text>"), std::string::npos);
    // Disabled: greyed text; hidden: not drawn.
    const std::string disabled = svgControl(svg, 9915);
    EXPECT_NE(disabled.find("disabled"), std::string::npos);
    EXPECT_NE(disabled.find("fill=\"#808080\">...</text>"), std::string::npos);
    EXPECT_TRUE(svgControl(svg, 9973).empty());
    // The picture on OK from the dialog's own module, its mnemonic mark dropped; the icon's
    // painted half and not its masked one.
    const std::string ok = svgControl(svg, 1);
    EXPECT_NE(ok.find("fill=\"#00aa00\""), std::string::npos);
    EXPECT_NE(ok.find(">ОК</text>"), std::string::npos);
    const std::string icon = svgControl(svg, -1);
    EXPECT_NE(icon.find("fill=\"#aa0000\""), std::string::npos);
    EXPECT_EQ(icon.find("fill=\"#c0c0c0\""), std::string::npos);
    d.endDialog(IDCANCEL);
    plat::res::unregisterModule(&pictures);
}

// The highlight of a control's selected row: its left edge and width; and the left edge of the
// text it stands behind.
struct Highlight {
    int x = 0, width = 0, textX = 0;
};
Highlight highlightIn(const std::string& control, const std::string& text) {
    Highlight h;
    const std::size_t fill = control.find("fill=\"#0a246a\"");
    const std::size_t rect = control.rfind("<rect", fill);
    const std::size_t shown = control.find("fill=\"#ffffff\">" + text + "</text>");
    if (fill == std::string::npos || shown == std::string::npos) return h;
    h.x = std::atoi(control.c_str() + control.find("x=\"", rect) + 3);
    h.width = std::atoi(control.c_str() + control.find("width=\"", rect) + 7);
    // A text narrowed to its room is moved there.
    const std::size_t start = control.rfind("<text ", shown);
    const std::size_t moved = control.find("translate(", start);
    h.textX = moved < shown ? std::atoi(control.c_str() + moved + 10)
                            : std::atoi(control.c_str() + start + 9);
    return h;
}

TEST_F(WindowSvgTest, ASelectedRowIsHighlightedAcrossItsWholeTextWithinItsField) {
    using plat::res::ControlKind;
    plat::res::DialogTemplate t = wintest::dialogTemplate(
        11310, "Каталог",
        {wintest::control(9938, ControlKind::Tree), wintest::control(9937, ControlKind::List)});
    for (plat::res::ControlTemplate& c : t.controls) c.cy = 60;
    t.controls[0].x = 5;
    t.controls[1].x = 100;
    const struct {
        const char* text;
        int width;  // of the control, dialog units
    } cases[] = {{"ЛА3", 90}, {"Микросхемы [logic.zqj]", 90}, {"Микросхемы [logic.zqj]", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        for (plat::res::ControlTemplate& k : t.controls) k.cx = c.width;
        Dialog d(t, 0);
        ASSERT_TRUE(d.create());
        TreeItems& tree = controlOf(d.item(9938))->tree;
        tree.insert(0, TVI_LAST, plat::text::cp("Каталоги"));
        tree.selected = tree.insert(0, TVI_LAST, plat::text::cp(c.text));
        controlOf(d.item(9937))->items.add(plat::text::cp(c.text));
        controlOf(d.item(9937))->items.setCurrent(0);
        const std::string svg = windowSvg(d.hwnd(), "svgtest");
        for (const int id : {9938, 9937}) {
            SCOPED_TRACE(id);
            const std::string control = svgControl(svg, id);
            const int field = std::atoi(control.c_str() + control.find("width=\"") + 7);
            const Highlight h = highlightIn(control, c.text);
            ASSERT_GT(h.width, 0) << control;
            const double text = textWidth(plat::text::cp(c.text), 11);
            EXPECT_LE(h.x, h.textX - 2);
            // Across the whole text, or to the field's edge where the text is narrowed to it.
            EXPECT_GE(h.x + h.width, std::min<double>(h.textX + text + 2, field - 3));
            EXPECT_LE(h.x + h.width, field - 2);
        }
        d.endDialog(IDCANCEL);
    }
}

}  // namespace
