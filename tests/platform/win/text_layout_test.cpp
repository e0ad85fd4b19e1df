// Texts as the platform lays them out: measured with the font they are drawn in, through the
// device contexts and in the window pictures, drawn whole where they fit, cut at their
// control's edge or shortened with dots where they do not, and never squeezed; the dialog units
// taken from the dialog font.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "svg_controls.h"
#include "text/cp1251.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/gdi.h"
#include "win/window_svg.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using plat::text::cp;
using testsupport::svgControl;

LOGFONT fontOf(int height, int weight = FW_NORMAL, const char* face = "MS Sans Serif") {
    LOGFONT f = dialogLogFont();
    f.lfHeight = height;
    f.lfWeight = weight;
    const std::string name = cp(face);
    std::fill(std::begin(f.lfFaceName), std::end(f.lfFaceName), '\0');
    name.copy(f.lfFaceName, LF_FACESIZE - 1);
    return f;
}

// The width of a text (UTF-8) in the dialog font.
int wide(const std::string& utf8) {
    return textExtent(dialogLogFont(), cp(utf8));
}

// A text of a control's picture: where it starts, its baseline, what it says (UTF-8), and the
// viewport that cuts it, when one does (in the control's coordinates).
struct ShownText {
    int x = 0, y = 0;
    std::string text;
    bool cut = false;
    Rect viewport;
};

int numberAfter(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(name);
    return at == std::string::npos ? -1 : std::atoi(tag.c_str() + at + name.size());
}

std::vector<ShownText> textsOf(const std::string& control) {
    std::vector<ShownText> out;
    for (std::size_t at = control.find("<text "); at != std::string::npos;
         at = control.find("<text ", at + 1)) {
        const std::size_t close = control.find('>', at);
        const std::string tag = control.substr(at, close - at);
        ShownText t;
        t.x = numberAfter(tag, " x=\"");
        t.y = numberAfter(tag, " y=\"");
        t.text = control.substr(close + 1, control.find("</text>", at) - close - 1);
        // Inside a viewport of its own when the last one opened before it is still open.
        const std::size_t view = control.rfind("<svg ", at);
        if (view != 0 && view != std::string::npos &&
            control.find("</svg>", view) > control.find("</text>", at)) {
            const std::string v = control.substr(view, control.find('>', view) - view);
            t.cut = true;
            const int x = numberAfter(v, " x=\""), y = numberAfter(v, " y=\"");
            t.viewport = {x, y, x + numberAfter(v, " width=\""), y + numberAfter(v, " height=\"")};
        }
        out.push_back(t);
    }
    return out;
}

class TextLayout : public wintest::WinTest {
  protected:
    // The picture of a dialog of the controls, each placed where its template puts it.
    std::string pictureOf(std::vector<plat::res::ControlTemplate> controls, int cx = 300,
                          int cy = 200) {
        plat::res::DialogTemplate t = wintest::dialogTemplate(9000, "Тексты", std::move(controls));
        t.cx = cx;
        t.cy = cy;
        Dialog d(t, 0);
        EXPECT_TRUE(d.create());
        const std::string svg = windowSvg(d.hwnd(), "");
        d.endDialog(IDCANCEL);
        EXPECT_EQ(svg.find("scale("), std::string::npos) << "no text is squeezed:\n" << svg;
        return svg;
    }
};

TEST(TextMeasures, ATextMeasuresByTheFontSelectedWhenItIsMeasured) {
    const std::string text = cp("Диаметр обозначения, мм.");
    DrawingContext dc;
    Size regular;
    ASSERT_TRUE(GetTextExtentPoint32(dc.handle(), text, &regular));
    EXPECT_EQ(regular, (Size{wide("Диаметр обозначения, мм."), 13}));
    const struct {
        const char* what;
        LOGFONT font;
        int cell;
    } fonts[] = {
        {"bold", fontOf(-11, FW_BOLD), 13},
        {"twice the size", fontOf(-22), 25},
        {"a cell of 24 pixels", fontOf(24), 24},
        {"a monospaced family", fontOf(-11, FW_NORMAL, "Courier New"), 13},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.what);
        const HFONT font = CreateFontIndirect(f.font);
        const HFONT old = SelectObject(dc.handle(), font);
        Size size;
        ASSERT_TRUE(GetTextExtentPoint32(dc.handle(), text, &size));
        TEXTMETRIC tm;
        ASSERT_TRUE(GetTextMetrics(dc.handle(), &tm));
        EXPECT_EQ(size.cy, f.cell);
        EXPECT_EQ(tm.tmHeight, f.cell);
        EXPECT_EQ(size.cx, textExtent(f.font, text));
        // Each wider than the dialog font's regular face draws it.
        EXPECT_GT(size.cx, regular.cx);
        SelectObject(dc.handle(), old);
        DeleteObject(font);
    }
    // The size scales the text; a monospaced face gives every character one advance, the
    // sans-serif face each its own.
    EXPECT_NEAR(textAdvance(fontOf(-22), text), 2 * textAdvance(dialogLogFont(), text), 1e-6);
    const LOGFONT mono = fontOf(-11, FW_NORMAL, "Courier New");
    EXPECT_DOUBLE_EQ(textAdvance(mono, "iiii"), textAdvance(mono, "WWWW"));
    EXPECT_LT(textAdvance(dialogLogFont(), "iiii"), textAdvance(dialogLogFont(), "WWWW"));
}

TEST(TextMeasures, DrawTextShortensALineWithDotsToFitItsRectangle) {
    const std::string text = cp("Диаметр обозначения");
    for (const int width : {12, 30, 60, 100, 200}) {
        SCOPED_TRACE(width);
        DrawingContext dc;
        Rect r{0, 0, width, 13};
        DrawText(dc.handle(), text, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
        const std::vector<std::string> drawn = dc.surface().texts();
        ASSERT_EQ(drawn.size(), 1u);
        const std::string& shown = drawn[0];
        EXPECT_LE(textExtent(dialogLogFont(), shown), width) << plat::text::u8(shown);
        if (shown == text) {
            EXPECT_LE(wide("Диаметр обозначения"), width);
            continue;
        }
        // As many letters as fit before the dots: one more would not.
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        const std::size_t kept = shown.size() - 3;
        EXPECT_EQ(shown.substr(0, kept), text.substr(0, kept));
        EXPECT_GT(textExtent(dialogLogFont(), text.substr(0, kept + 1) + "..."), width);
    }
    // Where not even the dots fit, as many of them as do.
    EXPECT_EQ(endEllipsis(dialogLogFont(), text, 8), "..");
    EXPECT_EQ(endEllipsis(dialogLogFont(), text, 2), "");
}

TEST(TextMeasures, DrawTextBreaksLinesBetweenWordsAndReportsThemWhenItMeasures) {
    const struct {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Диаметр обозначения, мм.", 300, {"Диаметр обозначения, мм."}},
        {"Диаметр обозначения, мм.", 120, {"Диаметр", "обозначения, мм."}},
        {"Диаметр обозначения, мм.", 90, {"Диаметр", "обозначения,", "мм."}},
        // Line breaks kept; the blank at a break dropped, the others kept.
        {"Один\r\nдва  три", 300, {"Один", "два  три"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        std::vector<std::string> expected;
        for (const std::string& line : c.lines) expected.push_back(cp(line));
        EXPECT_EQ(brokenLines(dialogLogFont(), cp(c.text), c.width, true), expected);
        DrawingContext dc;
        Rect r{5, 5, 5 + c.width, 5};
        const int height = DrawText(dc.handle(), cp(c.text), &r, DT_CALCRECT | DT_WORDBREAK);
        EXPECT_EQ(height, 13 * static_cast<int>(c.lines.size()));
        EXPECT_EQ(r.bottom, 5 + height);
        int widest = 0;
        for (const std::string& line : expected)
            widest = std::max(widest, textExtent(dialogLogFont(), line));
        EXPECT_EQ(r.right, 5 + widest);
        EXPECT_TRUE(dc.surface().empty()) << "measuring draws nothing";
    }
    // A word wider than the box broken where it reaches the edge: as many letters on a line as
    // fit.
    const std::string word = cp("Массштабировать");
    const std::vector<std::string> pieces = brokenLines(dialogLogFont(), word, 40, true);
    ASSERT_GE(pieces.size(), 3u);
    std::string whole;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LE(textExtent(dialogLogFont(), pieces[i]), 40);
        if (i + 1 < pieces.size()) {
            EXPECT_GT(textExtent(dialogLogFont(), pieces[i] + pieces[i + 1][0]), 40);
        }
        whole += pieces[i];
    }
    EXPECT_EQ(whole, word);
}

TEST_F(TextLayout, AButtonsCaptionIsCentredAndOneTooLongIsCutAtItsFace) {
    const std::string svg = pictureOf(
        {wintest::placed(wintest::control(1, ControlKind::Button, "Отмена"), 10, 10, 80, 14),
         wintest::placed(wintest::control(2, ControlKind::Button, "Переключающий. Правый"), 10, 30,
                         60, 14),
         wintest::placed(
             wintest::control(3, ControlKind::Button, "Две строки текста", {"multiline"}), 10, 50,
             50, 24)});
    const auto widthOf = [](const std::string& control) {
        return numberAfter(control, " width=\"");
    };
    // Centred on the face, a line of the font centred on the button's height.
    const std::string fits = svgControl(svg, 1);
    const std::vector<ShownText> a = textsOf(fits);
    ASSERT_EQ(a.size(), 1u) << fits;
    EXPECT_EQ(a[0].x, (widthOf(fits) - wide("Отмена")) / 2);
    EXPECT_EQ(a[0].y, (numberAfter(fits, " height=\"") - 13) / 2 + 10);
    EXPECT_FALSE(a[0].cut);
    // Too long: drawn whole, centred, and cut at the face inside the button's edges.
    const std::string narrow = svgControl(svg, 2);
    const std::vector<ShownText> b = textsOf(narrow);
    ASSERT_EQ(b.size(), 1u) << narrow;
    EXPECT_EQ(b[0].x, (widthOf(narrow) - wide("Переключающий. Правый")) / 2);
    EXPECT_LT(b[0].x, 2);
    EXPECT_TRUE(b[0].cut);
    EXPECT_EQ(b[0].viewport,
              (Rect{2, 2, widthOf(narrow) - 2, numberAfter(narrow, " height=\"") - 2}));
    // A multi-line button breaks its caption between words, each line centred.
    const std::vector<ShownText> c = textsOf(svgControl(svg, 3));
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].y - c[0].y, 13);
    EXPECT_EQ(c[0].text + " " + c[1].text, "Две строки текста");
}

TEST_F(TextLayout, AGroupBoxsFrameIsBrokenUnderItsWholeCaption) {
    const char* captions[] = {"Тип", "Параметры обозначения контакта", "Базовая точка функции"};
    std::vector<plat::res::ControlTemplate> groups;
    int id = 10;
    for (const char* caption : captions) {
        groups.push_back(wintest::placed(wintest::control(id, ControlKind::Group, caption), 5,
                                         5 + 40 * (id - 10), 200, 35));
        ++id;
    }
    const std::string svg = pictureOf(groups, 300, 200);
    id = 10;
    for (const char* caption : captions) {
        SCOPED_TRACE(caption);
        const std::string group = svgControl(svg, id++);
        // The frame's top lines, half the font's cell down: the one before the caption and the
        // one after it; between them the caption's whole width and a pixel or two either side.
        std::vector<std::pair<int, int>> top;
        for (std::size_t at = group.find("<line "); at != std::string::npos;
             at = group.find("<line ", at + 1)) {
            const std::string l = group.substr(at, group.find('>', at) - at);
            if (numberAfter(l, " y1=\"") == 6 && numberAfter(l, " y2=\"") == 6)
                top.push_back({numberAfter(l, " x1=\""), numberAfter(l, " x2=\"")});
        }
        ASSERT_EQ(top.size(), 2u) << group;
        const std::vector<ShownText> t = textsOf(group);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].x, 9);
        EXPECT_LT(top[0].second, t[0].x);
        EXPECT_GE(top[1].first, t[0].x + wide(caption));
        EXPECT_LE(top[1].first, t[0].x + wide(caption) + 2);
        EXPECT_FALSE(t[0].cut);
    }
}

TEST_F(TextLayout, AStaticBreaksItsTextBetweenWordsUnlessItKeepsItsLinesWhole) {
    const char* text = "Минимальное расстояние до вывода";
    const struct {
        const char* style;
        std::vector<std::string> lines;
        int align;  // 0 left, 1 centred, 2 right
        bool cut;
    } cases[] = {
        {"", {"Минимальное", "расстояние до", "вывода"}, 0, false},
        {"center", {"Минимальное", "расстояние до", "вывода"}, 1, false},
        {"right", {"Минимальное", "расстояние до", "вывода"}, 2, false},
        {"leftnowordwrap", {"Минимальное расстояние до вывода"}, 0, true},
        {"simple", {"Минимальное расстояние до вывода"}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        std::vector<std::string> styles;
        if (*c.style) styles.push_back(c.style);
        const std::string svg = pictureOf({wintest::placed(
            wintest::control(20, ControlKind::Static, text, styles), 5, 5, 50, 30)});
        const std::string label = svgControl(svg, 20);
        const int w = numberAfter(label, " width=\"");
        const std::vector<ShownText> shown = textsOf(label);
        ASSERT_EQ(shown.size(), c.lines.size()) << label;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].text, c.lines[i]);
            EXPECT_EQ(shown[i].y, 10 + 13 * static_cast<int>(i));
            const int lw = wide(c.lines[i]);
            EXPECT_EQ(shown[i].x, c.align == 0 ? 0 : c.align == 1 ? (w - lw) / 2 : w - lw);
            EXPECT_EQ(shown[i].cut, c.cut);
        }
    }
}

TEST_F(TextLayout, AMultiLineCheckBoxBreaksItsLabelBesideItsBox) {
    const char* text = "Массштабировать обозначения контактов при изменении массштаба";
    for (const bool multiline : {false, true}) {
        SCOPED_TRACE(multiline);
        std::vector<std::string> styles;
        if (multiline) styles.push_back("multiline");
        const std::string svg = pictureOf({wintest::placed(
            wintest::control(30, ControlKind::Check, text, styles), 5, 5, 150, 36)});
        const std::string check = svgControl(svg, 30);
        const std::vector<ShownText> shown = textsOf(check);
        const int w = numberAfter(check, " width=\""), h = numberAfter(check, " height=\"");
        if (!multiline) {
            // One line, centred on the height, cut at the control's edge.
            ASSERT_EQ(shown.size(), 1u) << check;
            EXPECT_EQ(shown[0].x, 18);
            EXPECT_EQ(shown[0].y, (h - 13) / 2 + 10);
            EXPECT_TRUE(shown[0].cut);
            continue;
        }
        // Its lines centred together on the height, each beside the box and within the control.
        ASSERT_GE(shown.size(), 2u) << check;
        const int lines = static_cast<int>(shown.size());
        EXPECT_EQ(shown[0].y, (h - 13 * lines) / 2 + 10);
        for (const ShownText& line : shown) {
            EXPECT_EQ(line.x, 18);
            EXPECT_LE(18 + wide(line.text), w) << line.text;
            EXPECT_FALSE(line.cut);
        }
    }
}

TEST_F(TextLayout, AListViewShortensItsTitlesAndCellsWithDotsToTheirColumns) {
    plat::res::DialogTemplate t = wintest::dialogTemplate(
        9000, "Таблица",
        {wintest::placed(wintest::control(40, ControlKind::ListView, "", {"report"}), 5, 5, 150,
                         60)});
    Dialog d(t, 0);
    ASSERT_TRUE(d.create());
    ListViewItems& rows = controlOf(d.item(40))->rows;
    rows.columns = {cp("№"), cp("Конт. (18)"), cp("Адрес")};
    rows.widths = {20, 40, 100};
    const int row = rows.insert(-1, "1");
    rows.setText(row, 1, cp("Шина питания"));
    rows.setText(row, 2, cp("A1"));
    const std::string svg = svgControl(windowSvg(d.hwnd(), ""), 40);
    d.endDialog(IDCANCEL);
    EXPECT_EQ(svg.find("scale("), std::string::npos) << svg;
    // Each title and cell within its column's room (4 pixels in from either side), as many of
    // its letters as fit before the dots; those that fit whole, whole.
    const struct {
        const char* whole;
        int room;
    } cells[] = {{"Конт. (18)", 32}, {"Адрес", 92}, {"Шина питания", 32}, {"A1", 92}};
    const std::vector<ShownText> shown = textsOf(svg);
    for (const auto& c : cells) {
        SCOPED_TRACE(c.whole);
        const std::string expected =
            plat::text::u8(endEllipsis(dialogLogFont(), cp(c.whole), c.room));
        const auto it = std::find_if(shown.begin(), shown.end(),
                                     [&](const ShownText& s) { return s.text == expected; });
        ASSERT_NE(it, shown.end()) << expected << "\n" << svg;
        EXPECT_LE(wide(expected), c.room);
        EXPECT_EQ(expected == c.whole, wide(c.whole) <= c.room);
        EXPECT_FALSE(it->cut);
    }
}

TEST_F(TextLayout, TabsAreAsWideAsTheirCaptionsMeasure) {
    plat::res::DialogTemplate t = wintest::dialogTemplate(
        9000, "Вкладки", {wintest::placed(wintest::control(50, ControlKind::Tab), 0, 0, 250, 60)});
    Dialog d(t, 0);
    ASSERT_TRUE(d.create());
    Control& tabs = *controlOf(d.item(50));
    for (const char* tab : {"Стиль", "Графика", "Шрифт заголовка"}) tabs.items.add(cp(tab));
    tabs.items.setCurrent(1);
    const std::string svg = svgControl(windowSvg(d.hwnd(), ""), 50);
    d.endDialog(IDCANCEL);
    // The faces of the tabs side by side from the left, each its caption and 12 pixels wide,
    // the caption 6 pixels in.
    int x = 2;
    for (const char* tab : {"Стиль", "Графика", "Шрифт заголовка"}) {
        SCOPED_TRACE(tab);
        const std::string face = "<rect x=\"" + std::to_string(x) + "\"";
        const std::size_t at = svg.find(face);
        ASSERT_NE(at, std::string::npos) << svg;
        EXPECT_EQ(numberAfter(svg.substr(at), " width=\""), wide(tab) + 12);
        EXPECT_NE(svg.find("<text x=\"" + std::to_string(x + 6) + "\"", at), std::string::npos);
        EXPECT_NE(svg.find(">" + std::string(tab) + "</text>", at), std::string::npos);
        x += wide(tab) + 12;
    }
}

TEST(DialogBaseUnits, TheyAreTheDialogFontsAsItsFaceMeasuresIt) {
    // The dialog font: letters of "A" to "z" 354 pixels together, so 7 pixels a letter by the
    // platform's rounding, and a cell of 13.
    EXPECT_EQ(dialogBaseUnits(dialogLogFont()), (Size{7, 13}));
    // Another font, other units: wider for a bold one, larger for a larger one.
    EXPECT_GT(dialogBaseUnits(fontOf(-11, FW_BOLD)).cx, 7);
    EXPECT_EQ(dialogBaseUnits(fontOf(-22)), (Size{14, 25}));
    EXPECT_EQ(dialogUnitsToPixels(4, 8, 100, 50, {8, 16}), (Rect{8, 16, 208, 116}));
}

TEST_F(TextLayout, ADialogIsAsLargeAsItsTemplateInTheDialogFontsUnits) {
    plat::res::DialogTemplate t = wintest::dialogTemplate(
        9000, "Размер", {wintest::placed(wintest::control(60, ControlKind::Edit), 8, 8, 40, 12)});
    t.cx = 100;
    t.cy = 50;
    Dialog d(t, 0);
    ASSERT_TRUE(d.create());
    // 100 x 50 dialog units of 7/4 and 13/8 pixels; the edit at 14, 13, 70 x 20.
    EXPECT_EQ(GetClientRect(d.hwnd()), (Rect{0, 0, 175, 81}));
    const Rect edit = GetWindowRect(d.item(60));
    EXPECT_EQ(edit.width(), 70);
    EXPECT_EQ(edit.height(), 20);
    // Its template's rectangle is where the picture says it put it.
    EXPECT_NE(svgControl(windowSvg(d.hwnd(), ""), 60).find(" data-units=\"8 8 40 12\""),
              std::string::npos);
    d.endDialog(IDCANCEL);
}

}  // namespace
