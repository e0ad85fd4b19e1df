// The smaller parts of what the window pictures show as the platform draws them: a tree's bold
// items, lines and buttons as its styles ask and its horizontal scroll bar, a check list's boxes
// apart in their rows, a status pane's icon, and what the host drew into a window.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "picture_files.h"
#include "res/resources.h"
#include "svg_controls.h"
#include "text/cp1251.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/gdi.h"
#include "win/mfc/cbars.h"
#include "win/mfc/cwnd.h"
#include "win/picture_texts.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/tree_layout.h"
#include "win/window.h"
#include "win/window_svg.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using testsupport::svgControl;

constexpr int kTree = 401, kList = 402, kPreview = 403;

// The elements of one kind in a piece of a picture, each its tag up to its end.
std::vector<std::string> tags(const std::string& svg, const std::string& kind) {
    std::vector<std::string> out;
    for (std::size_t at = svg.find("<" + kind + " "); at != std::string::npos;
         at = svg.find("<" + kind + " ", at + 1))
        out.push_back(svg.substr(at, svg.find('>', at) - at));
    return out;
}

int attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::atoi(tag.c_str() + at + name.size() + 3);
}

// A dialog with one tree of the template styles `styles`, `width` x `height` pixels inside its
// edge.
struct TreeDialog {
    TreeDialog(std::vector<std::string> styles, int width, int height)
        : d(wintest::dialogTemplate(
                6120, "Каталог",
                {wintest::control(kTree, ControlKind::Tree, "", std::move(styles))}),
            0) {
        EXPECT_TRUE(d.create());
        const int edge = GetSystemMetrics(SM_CXEDGE);
        MoveWindow(d.item(kTree), Rect{4, 4, 4 + width + 2 * edge, 4 + height + 2 * edge});
    }
    ~TreeDialog() { d.endDialog(IDCANCEL); }
    TreeItems& tree() { return controlOf(d.item(kTree))->tree; }
    HTREEITEM add(HTREEITEM parent, const char* utf8) {
        return tree().insert(parent, TVI_LAST, plat::text::cp(utf8));
    }
    std::string picture() { return svgControl(windowSvg(d.hwnd(), "svgtest"), kTree); }
    Dialog d;
};

class ControlPictures : public wintest::WinTest {};

TEST_F(ControlPictures, ATreeShowsItsBoldItemsAndTheLinesAndButtonsItsStylesAskFor) {
    const struct {
        std::vector<std::string> styles;
        bool lines;
        int buttons;      // the boxes that open or close an item
        int firstColumn;  // dotted lines in the first column of lines
    } cases[] = {
        {{}, false, 0, 0},
        // Without lines at the root the top-level items have no indent to hold a button.
        {{"hasbuttons"}, false, 0, 0},
        // The first column is the items' of the open catalogue: the line down from under it,
        // each item's stub to its text, the first one's line on to the second, the second's
        // from its top to its middle.
        {{"haslines"}, true, 0, 5},
        // With lines at the root the catalogues': the first one's stub and its line from its
        // middle on down, that line through the rows of its items, the second one's stub and
        // its line from its top to its middle.
        {{"haslines", "linesatroot"}, true, 0, 6},
        {{"hasbuttons", "haslines", "linesatroot"}, true, 2, 6},
        {{"hasbuttons", "linesatroot"}, false, 2, 0},
    };
    for (const auto& c : cases) {
        std::string words;
        for (const std::string& w : c.styles) words += w + " ";
        SCOPED_TRACE(words);
        TreeDialog t(c.styles, 200, 120);
        const HTREEITEM devices = t.add(TVI_ROOT, "УСТРОЙСТВА"), lamps = t.add(TVI_ROOT, "ЛАМПЫ");
        t.add(devices, "Генератор");
        t.add(devices, "Усилитель");
        t.add(lamps, "Лампа");
        for (const HTREEITEM top : {devices, lamps}) t.tree().find(top)->bold = true;
        t.tree().find(devices)->expanded = true;
        const std::string svg = t.picture();
        // The catalogues in the bold font, their items in the plain one.
        for (const char* bold : {">УСТРОЙСТВА</text>", ">ЛАМПЫ</text>"}) {
            const std::size_t at = svg.find(plat::text::u8(plat::text::cp(bold)));
            ASSERT_NE(at, std::string::npos) << bold;
            EXPECT_NE(svg.substr(svg.rfind("<text", at), at - svg.rfind("<text", at))
                          .find("font-weight=\"bold\""),
                      std::string::npos)
                << bold;
        }
        const std::size_t item = svg.find(">Генератор</text>");
        ASSERT_NE(item, std::string::npos);
        EXPECT_EQ(svg.substr(svg.rfind("<text", item), item - svg.rfind("<text", item))
                      .find("font-weight"),
                  std::string::npos);
        // The lines, dotted, in the shadow's grey.
        std::vector<std::string> dotted;
        for (const std::string& l : tags(svg, "line"))
            if (l.find("stroke-dasharray=\"1 1\"") != std::string::npos) dotted.push_back(l);
        EXPECT_EQ(!dotted.empty(), c.lines);
        for (const std::string& l : dotted) EXPECT_NE(l.find("#808080"), std::string::npos);
        const int column = 2 + treeLineX(1);
        int first = 0;
        for (const std::string& l : dotted)
            if (attribute(l, "x1") == column) ++first;
        EXPECT_EQ(first, c.firstColumn) << svg;
        // The boxes, 9 pixels square on the window colour, centred on the column of their item.
        int boxes = 0;
        for (const std::string& r : tags(svg, "rect"))
            if (attribute(r, "width") == 9 && attribute(r, "height") == 9) {
                ++boxes;
                EXPECT_EQ(attribute(r, "x"), column - 4) << r;
            }
        EXPECT_EQ(boxes, c.buttons);
        // The texts after the indent the styles give the top level.
        const UINT style = controlOf(t.d.item(kTree))->style();
        const std::size_t top = svg.find(plat::text::u8(plat::text::cp(">ЛАМПЫ</text>")));
        const std::string tag = svg.substr(svg.rfind("<text", top), top - svg.rfind("<text", top));
        EXPECT_EQ(attribute(tag, "x"), 2 + treeTextLeft(t.tree(), style, lamps));
        EXPECT_EQ(treeTextLeft(t.tree(), style, lamps), (style & TVS_LINESATROOT) ? 18 : 2);
    }
}

TEST_F(ControlPictures, ATreeWhoseWidestRowRunsPastItShowsAHorizontalScrollBarUnlessItAsksNot) {
    // A row as wide as the tree: its text in the plain font fits, in the bold one it does not.
    const std::string text = plat::text::cp("Усилитель мощности");
    LOGFONT font = dialogLogFont();
    const int plain = textExtent(font, text);
    font.lfWeight = FW_BOLD;
    const int bold = textExtent(font, text);
    ASSERT_LT(plain, bold);
    const int width = 2 + plain + 2;
    const struct {
        const char* what;
        std::vector<std::string> styles;
        bool bold;
        int rows;
        bool across, down;
    } cases[] = {
        {"a row that fits", {}, false, 3, false, false},
        {"a bold row one pixel too wide", {}, true, 3, true, false},
        {"a bold row, no horizontal bar asked for", {"nohscroll"}, true, 3, false, false},
        // Four rows fit the height; with the horizontal bar only three, so both bars show, and
        // the vertical one's room narrows the rows so that a plain row needs the other too.
        {"rows that fit only without the bar", {}, true, 4, true, true},
        {"more rows than fit", {}, false, 6, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TreeDialog t(c.styles, width, 4 * 16);
        for (int i = 0; i < c.rows; ++i) {
            const HTREEITEM item = t.tree().insert(TVI_ROOT, TVI_LAST, text);
            t.tree().find(item)->bold = c.bold;
        }
        Control& tree = *controlOf(t.d.item(kTree));
        const Control::Bars bars = tree.scrollBars(t.d.item(kTree));
        EXPECT_EQ(bars.horizontal, c.across);
        EXPECT_EQ(bars.vertical, c.down);
        EXPECT_EQ(bars.rows.width(), width - (c.down ? 16 : 0));
        EXPECT_EQ(bars.rows.height(), 4 * 16 - (c.across ? 16 : 0));
        const std::string svg = t.picture();
        // The horizontal bar along the bottom of the client area, inside the edge, as long as
        // the rows are wide.
        // The vertical one down the right, above the horizontal one.
        int along = 0, down = 0;
        for (const std::string& r : tags(svg, "rect")) {
            if (attribute(r, "x") == 2 && attribute(r, "y") == 2 + 4 * 16 - 16 &&
                attribute(r, "width") == bars.rows.width() && attribute(r, "height") == 16)
                ++along;
            if (attribute(r, "x") == 2 + width - 16 && attribute(r, "y") == 2 &&
                attribute(r, "width") == 16 && attribute(r, "height") == bars.rows.height() &&
                r.find("#e8e8e8") != std::string::npos)
                ++down;
        }
        EXPECT_EQ(along, c.across ? 1 : 0) << svg;
        EXPECT_EQ(down, c.down ? 1 : 0) << svg;
        // The rows shown only in the part of the client area the bars leave them.
        const std::vector<std::string> viewports = tags(svg, "svg");
        ASSERT_GE(viewports.size(), 2u);
        const std::string& rows = viewports[1];
        EXPECT_NE(rows.find(c.across ? "class=\"rows across\"" : "class=\"rows\""),
                  std::string::npos)
            << rows;
        EXPECT_EQ(attribute(rows, "width"), bars.rows.width());
        EXPECT_EQ(attribute(rows, "height"), bars.rows.height());
        // The person's click on the last row lands above the bar, the row scrolled into view.
        const std::optional<Point> at = tree.rowPoint(t.d.item(kTree), c.rows - 1, 0);
        ASSERT_TRUE(at);
        EXPECT_LT(at->y, bars.rows.bottom);
        EXPECT_EQ(tree.treeItemAt(t.d.item(kTree), {at->x, bars.rows.bottom + 2}), 0)
            << "the bar holds no row";
    }
}

TEST_F(ControlPictures, ACheckListsRowsHoldTheirBoxesApartAndInsideTheFrame) {
    Dialog d(wintest::dialogTemplate(
                 11307, "Обозначения",
                 {wintest::placed(wintest::control(kList, ControlKind::List), 8, 8, 100, 60)}),
             0);
    ASSERT_TRUE(d.create());
    Control& list = *controlOf(d.item(kList));
    EXPECT_EQ(list.itemHeight, 13) << "a plain list box's rows: a line of the dialog font";
    list.showCheckBoxes();
    for (const char* name : {"Обозначение -1", "Обозначение -2", "Обозначение -3"})
        list.items.at(list.items.add(plat::text::cp(name))).check = BST_CHECKED;
    // The box with a pixel above and below it.
    const int row = Control::kCheckBoxSize + 2;
    EXPECT_EQ(list.itemHeight, row);
    EXPECT_EQ(SendMessage(d.item(kList), LB_GETITEMHEIGHT), row);
    const std::string svg = svgControl(windowSvg(d.hwnd(), "svgtest"), kList);
    std::vector<int> tops;
    for (const std::string& r : tags(svg, "rect"))
        if (attribute(r, "width") == Control::kCheckBoxSize &&
            attribute(r, "height") == Control::kCheckBoxSize) {
            // Two pixels in from the row's left edge, which lies inside the field's edge.
            EXPECT_EQ(attribute(r, "x"), 2 + Control::kCheckBoxInset) << r;
            tops.push_back(attribute(r, "y"));
        }
    ASSERT_EQ(tops.size(), 3u) << svg;
    for (std::size_t i = 0; i < tops.size(); ++i)
        EXPECT_EQ(tops[i], 2 + static_cast<int>(i) * row + 1) << "a pixel below the row's top";
    // Where the picture shows a row, the person's click finds it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.listItemAt(d.item(kList), {30, i * row + 7}), i);
    d.endDialog(IDCANCEL);
}

TEST_F(ControlPictures, AStatusPaneShowsTheIconItWasGiven) {
    plat::res::Module pictures;
    pictures.name = "svgpanes";
    pictures.icons[6677] = "node_on.ico";
    pictures.iconFiles[6677] = wintest::iconFile({{0xC00000, 0xC00000}, {0xC00000, 0xC00000}},
                                                 {{false, false}, {false, false}});
    plat::res::registerModule(&pictures);
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "SvgPaneFrame", plat::text::cp("Параметры отрисовки"),
                               WS_POPUP | WS_CAPTION | WS_VISIBLE, Rect{100, 100, 300, 160},
                               nullptr, 0));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    bar.SetIndicators({ID_SEPARATOR, 1, 2});
    bar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
    bar.SetPaneInfo(1, 1, SBPS_NORMAL, 20);
    bar.SetPaneInfo(2, 2, SBPS_NORMAL, 20);
    bar.bar.panes[1].tip = plat::text::cp("Узел соединений");
    MoveWindow(bar.GetSafeHwnd(), Rect{0, 20, 200, 40});
    bar.bar.totalWidth = 200;
    const HICON icon = LoadIcon("svgpanes", 6677);
    ASSERT_TRUE(icon);
    EXPECT_EQ(bar.SendMessage(SB_SETICON, 1, static_cast<LPARAM>(icon.value)), 1);
    EXPECT_EQ(bar.SendMessage(SB_SETICON, 7, static_cast<LPARAM>(icon.value)), 0) << "no pane";
    EXPECT_EQ(bar.SendMessage(SB_GETICON, 1), static_cast<LRESULT>(icon.value));
    EXPECT_EQ(bar.bar.panes[1].iconSize, 20 - 2 * bar.bar.borders[1]);
    const std::string svg = windowSvg(frame.GetSafeHwnd(), "");
    // The icon in its pane, its pixels in their colour, the pane's tip on it; the other panes
    // without one.
    const std::size_t at = svg.find("class=\"pane-icon\" data-icon=\"6677\"");
    ASSERT_NE(at, std::string::npos) << svg;
    const std::string pane = svg.substr(at, svg.find("</svg>", at) - at);
    EXPECT_NE(pane.find("fill=\"#c00000\""), std::string::npos);
    EXPECT_NE(pane.find("<title>Узел соединений</title>"), std::string::npos);
    EXPECT_EQ(svg.find("class=\"pane-icon\"", at + 1), std::string::npos);
    // Taken away again, the pane shows none.
    bar.SendMessage(SB_SETICON, 1, 0);
    EXPECT_EQ(bar.bar.panes[1].icon, 0);
    EXPECT_EQ(windowSvg(frame.GetSafeHwnd(), "").find("pane-icon"), std::string::npos);
    frame.DestroyWindow();
    plat::res::unregisterModule(&pictures);
}

std::string fromBase64(const std::string& text) {
    static const std::string digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::uint32_t bits = 0;
    int held = 0;
    for (char ch : text) {
        const std::size_t v = digits.find(ch);
        if (v == std::string::npos) break;
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        if ((held += 6) >= 8) {
            held -= 8;
            out += static_cast<char>((bits >> held) & 0xFF);
        }
    }
    return out;
}

TEST_F(ControlPictures, WhatTheHostDrewIntoAWindowShowsOverItsClientArea) {
    Dialog d(
        wintest::dialogTemplate(
            11801, "Ввод надстроки и подстроки",
            {wintest::placed(wintest::control(kPreview, ControlKind::Static, ""), 116, 8, 76, 70),
             wintest::placed(wintest::control(kTree, ControlKind::Tree), 8, 8, 100, 70)}),
        0);
    ASSERT_TRUE(d.create());
    const std::string drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 30 10\"><text>$dB;5$</text></svg>";
    std::optional<std::string> preview = drawing;
    SetHostDrawings([&](HWND window) -> std::optional<std::string> {
        if (window == d.item(kPreview)) return preview;
        return std::nullopt;
    });
    const auto hostDrawn = [&](const std::string& svg) {
        const std::size_t at = svg.find("class=\"host-drawn\"");
        return at == std::string::npos ? std::string()
                                       : svg.substr(svg.rfind("<svg", at),
                                                    svg.find("</svg>", at) - svg.rfind("<svg", at));
    };
    std::string shown = hostDrawn(windowSvg(d.hwnd(), "svgtest"));
    ASSERT_FALSE(shown.empty());
    // Over the static's client area, its picture fitted into it and centred.
    const Rect client = GetClientRect(d.item(kPreview));
    const Rect frame = GetWindowRect(d.hwnd());
    const Point inPicture = ClientToScreen(d.item(kPreview), {0, 0});
    EXPECT_EQ(attribute(shown, "x"), inPicture.x - frame.left);
    EXPECT_EQ(attribute(shown, "y"), inPicture.y - frame.top);
    EXPECT_EQ(attribute(shown, "width"), client.width());
    EXPECT_EQ(attribute(shown, "height"), client.height());
    EXPECT_NE(shown.find("preserveAspectRatio=\"xMidYMid meet\""), std::string::npos);
    const std::string prefix = "href=\"data:image/svg+xml;base64,";
    const std::size_t image = shown.find(prefix);
    ASSERT_NE(image, std::string::npos) << shown;
    EXPECT_EQ(fromBase64(shown.substr(image + prefix.size())), drawing);
    // Cleared by the host: the client area in the window colour and nothing in it.
    preview = "";
    shown = hostDrawn(windowSvg(d.hwnd(), "svgtest"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.find("<image"), std::string::npos);
    EXPECT_NE(shown.find("fill=\"#ffffff\""), std::string::npos);
    // Where the host drew nothing, nothing of it shows.
    preview = std::nullopt;
    EXPECT_TRUE(hostDrawn(windowSvg(d.hwnd(), "svgtest")).empty());
    // Drawn into a window itself (a preview window that is its own pane): over its client
    // area, inside its frame and below its caption.
    SetHostDrawings([&](HWND window) -> std::optional<std::string> {
        if (window == d.hwnd()) return drawing;
        return std::nullopt;
    });
    shown = hostDrawn(windowSvg(d.hwnd(), "svgtest"));
    const Point inside = ClientToScreen(d.hwnd(), {0, 0});
    EXPECT_EQ(attribute(shown, "x"), inside.x - frame.left);
    EXPECT_EQ(attribute(shown, "y"), inside.y - frame.top);
    EXPECT_GT(attribute(shown, "y"), 0);
    EXPECT_EQ(attribute(shown, "width"), GetClientRect(d.hwnd()).width());
    SetHostDrawings(nullptr);
    d.endDialog(IDCANCEL);
}

}  // namespace
