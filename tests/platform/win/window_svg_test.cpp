/*
 * Checks the SVG text that windowSvg makes of a live window. The tests create a window or dialog,
 * set the state of its controls directly or by messages, take the SVG while the window still
 * exists and then search the string. Modules that hold pictures are registered before the window
 * is created. svgControl cuts out the part of one control by its id, and numbers are read by
 * finding an attribute and converting what follows it. Text goes to the controls as Windows-1251
 * and is looked for in the SVG as UTF-8. The last test compares a whole picture with a file.
 */
#include "win/window_svg.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "picture_files.h"
#include "resource_text.h"
#include "svg_controls.h"
#include "text/cp1251.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/mfc/cbars.h"
#include "win/mfc/cwnd.h"
#include "win/picture_texts.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using testsupport::svgControl;
using wintest::bitmapFile;
using wintest::iconFile;

// Adds nothing to the base; it gives these tests a suite name of their own and inherits the clean
// model and journal.
class WindowSvgTest : public wintest::WinTest {};

// Puts a checked button with a picture and a disabled one without a picture file on the same bar,
// so that one drawing covers both ways a button can look.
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
    // The separator takes a place in the list, so command 701 is buttons[0] and command 702 is
    // buttons[2] in the lines below.
    ASSERT_TRUE(bar.SetButtons({701, ID_SEPARATOR, 702}));
    bar.bar.addImage(700);
    bar.bar.addImage(999);  // no file: the button shows its command
    bar.bar.buttons[0].tip = plat::text::cp("Контакт");
    bar.bar.buttons[0].state |= TBSTATE_CHECKED;
    // Clears the one bit and leaves the rest of the button's state as SetButtons made it.
    bar.bar.buttons[2].state &= ~TBSTATE_ENABLED;
    MoveWindow(bar.GetSafeHwnd(), Rect{0, 0, 200, 30});

    const std::string svg = windowSvg(frame.GetSafeHwnd(), "svgtest");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find(">Каталог</text>"), std::string::npos);
    // The checked button lies inset: its light pane and its dark top-left edge.
    EXPECT_NE(svg.find("fill=\"#eceae6\""), std::string::npos);
    // The red and black pixels stretched 8 x 8 over the 16 x 16 image; the surface stays clear.
    EXPECT_NE(svg.find("width=\"8\" height=\"8\" fill=\"#ff0000\""), std::string::npos);
    // The picture has 2 pixels a side and the image 16, so one pixel becomes a square of 16 / 2 =
    // 8.
    EXPECT_NE(svg.find("width=\"8\" height=\"8\" fill=\"#000000\""), std::string::npos);
    // The search covers the whole drawing, so no other part of the frame or bar may use this fill
    // either; a new element in that colour would fail the test.
    EXPECT_EQ(svg.find("fill=\"#c0c0c0\""), std::string::npos);
    EXPECT_NE(svg.find("<title>Контакт</title>"), std::string::npos);
    // The button without a picture file names its command, greyed as it is disabled.
    EXPECT_NE(svg.find("fill=\"#808080\">702</text>"), std::string::npos);
    frame.DestroyWindow();
}

// Draws ten controls in one dialog, with differing kinds and states, and reads each back by its
// id. States that a template does not carry here, such as ticks and list rows, are set after
// create().
TEST_F(WindowSvgTest, ADialogShowsEveryControlWithItsTextStateAndPictureAndGreysTheDisabled) {
    using plat::res::ControlKind;
    plat::res::Module pictures;
    pictures.name = "svgdialog";
    pictures.bitmapFiles[9998] = bitmapFile({{0x00AA00, 0xC0C0C0}, {0xC0C0C0, 0x00AA00}});
    // The second grid is the mask: true leaves a pixel clear. The top row is painted and the
    // bottom row is not.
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
    // Pictures are assigned by position, the icon label being first and the OK button last, so a
    // control added at either end of the list would take the wrong picture.
    t.controls[0].picture = 10517;
    t.controls.back().picture = 9998;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        t.controls[i].x = 10;
        t.controls[i].y = 5 + 14 * static_cast<int>(i);
        t.controls[i].cx = 120;
        // Index 6 is the list, made taller for its rows. It runs from y 5 + 14 * 6 = 89 to 129,
        // across the two controls after it; the checks go by id, so the overlap does not matter to
        // them.
        t.controls[i].cy = i == 6 ? 40 : 12;
    }
    Dialog d(t, 0);
    // The dialog names another module than the one passed to windowSvg below, so the pictures can
    // be found only if the dialog's own module is looked in.
    d.setModule("svgdialog");
    ASSERT_TRUE(d.create());
    controlOf(d.item(9951))->setCheck(BST_CHECKED);
    // Just the second radio button is set; the first stays unchecked, and the checks below want
    // both looks.
    controlOf(d.item(9972))->setCheck(BST_CHECKED);
    for (const char* row : {"Реле", "Лампа"})
        controlOf(d.item(9938))->items.add(plat::text::cp(row));
    // Rows count from 0, so this selects the second one, whose text is expected in white.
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
    // A control that was not drawn has no part in the SVG, and svgControl then returns an empty
    // string.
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
    // The module is a local registered by its address, so it is taken out before it goes out of
    // scope.
    plat::res::unregisterModule(&pictures);
}

// Lays the template's controls out in a column at `x` from `top`, `step` dialog units apart,
// each `cx` by `cy`.
void stackControls(plat::res::DialogTemplate& t, int x, int top, int step, int cx, int cy) {
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        t.controls[i].x = x;
        // With top 5 and step 30 the third control lies at y 65. A step of 0 does for a template
        // with a single control.
        t.controls[i].y = top + step * static_cast<int>(i);
        t.controls[i].cx = cx;
        t.controls[i].cy = cy;
    }
}

// Gives an ampersand to each kind of control that shows text, and runs of blanks to some, then
// compares the drawn text. In labels and buttons a single ampersand marks the shortcut letter and
// vanishes; in fields and items it is data and must stay.
TEST_F(WindowSvgTest, OnlyLabelsAndButtonsTakeAnAmpersandForAShortcutAndBlanksAreKept) {
    using plat::res::ControlKind;
    plat::res::DialogTemplate t = wintest::dialogTemplate(
        10504, "Позиционное обозначение",
        {wintest::control(-1, ControlKind::Static, "&Обозначение:   R&&1"),
         wintest::control(9920, ControlKind::Edit, "R&1"),
         wintest::control(9921, ControlKind::Edit, "Первая  R&1\r\nвторая", {"multiline"}),
         wintest::control(9960, ControlKind::Combo, "", {"dropdown"}),
         wintest::control(9961, ControlKind::Combo, "", {"dropdownlist"}),
         wintest::control(9938, ControlKind::List),
         wintest::control(9951, ControlKind::Check, "С &отводом"),
         wintest::control(1, ControlKind::Button, "О&К", {"default"})});
    stackControls(t, 10, 5, 30, 160, 24);
    Dialog d(t, 0);
    ASSERT_TRUE(d.create());
    // The field's text is set after creation, since this combo's template text is empty.
    SetWindowText(d.item(9960), plat::text::cp("C&2"));
    for (const int id : {9961, 9938}) {
        // The message carries a bare pointer to these bytes, so the string needs a name that keeps
        // it alive until SendMessage returns.
        const std::string item = plat::text::cp("VD&3  VD4");
        const bool combo = id == 9961;
        SendMessage(d.item(id), combo ? CB_ADDSTRING : LB_ADDSTRING, 0,
                    reinterpret_cast<LPARAM>(item.c_str()));
        SendMessage(d.item(id), combo ? CB_SETCURSEL : LB_SETCURSEL, 0);
    }
    const std::string svg = windowSvg(d.hwnd(), "svgtest");
    d.endDialog(IDCANCEL);
    // Runs of blanks are kept as the platform draws them.
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" xml:space=\"preserve\""),
              std::string::npos);
    // The expected texts are SVG source, where an ampersand is written as an entity. Each begins
    // with the end of its opening tag and ends with the closing tag, so a stray character before
    // or after the text fails the match.
    const struct {
        int id;
        const char* shown;
    } cases[] = {
        {-1, ">Обозначение:   R&amp;1</text>"},  // a label: the mark dropped, "&&" one "&"
        {9920, ">R&amp;1</text>"},               // what an edit holds, as it stands
        {9921, ">Первая  R&amp;1</text>"},       // a line of a multi-line edit
        {9960, ">C&amp;2</text>"},               // what a combo's field holds
        {9961, ">VD&amp;3  VD4</text>"},         // a drop-down list's item
        {9938, ">VD&amp;3  VD4</text>"},         // a list box's item
        {9951, ">С отводом</text>"},             // a check box's label
        {1, ">ОК</text>"},                       // a button's
    };
    for (const auto& c : cases)
        EXPECT_NE(svgControl(svg, c.id).find(c.shown), std::string::npos)
            << c.id << ": " << svgControl(svg, c.id);
}

// Draws the same picture on an enabled and a disabled button, so that the disabled state alone
// accounts for the difference in colours.
TEST_F(WindowSvgTest, ADisabledButtonsPictureIsEmbossedInGreyAsThePlatformDrawsIt) {
    using plat::res::ControlKind;
    plat::res::Module pictures;
    pictures.name = "svgemboss";
    // A green plus on a white field, in the light grey surface.
    const std::uint32_t g = 0x00A000, w = 0xFFFFFF, s = 0xC0C0C0;
    // No pixel is masked, so the grey corners must drop out by their colour: the enabled button
    // may show just the green and the white.
    pictures.iconFiles[6725] =
        iconFile({{s, g, s}, {g, w, g}, {s, g, s}},
                 {{false, false, false}, {false, false, false}, {false, false, false}});
    plat::res::registerModule(&pictures);
    plat::res::DialogTemplate t = wintest::dialogTemplate(
        6120, "Каталог пользователя",
        {wintest::control(6013, ControlKind::Button, "", {"icon"}),
         wintest::control(6014, ControlKind::Button, "", {"icon", "disabled"})});
    stackControls(t, 10, 10, 24, 20, 18);
    Dialog d(t, 0);
    d.setModule("svgemboss");
    ASSERT_TRUE(d.create());
    // The picture is passed by its resource id, not as a handle; both buttons get the same one.
    for (const int id : {6013, 6014}) SendMessage(d.item(id), BM_SETIMAGE, 1, 6725);  // an icon
    const std::string svg = windowSvg(d.hwnd(), "svgemboss");
    d.endDialog(IDCANCEL);
    plat::res::unregisterModule(&pictures);
    // The colours of the picture's pixels, each a run of the picture's own group.
    const auto colours = [](const std::string& control) {
        std::set<std::string> out;
        const std::size_t from = control.find("<g>"), to = control.find("</g>");
        // The fill attribute's name, equals sign and quote take 6 characters and a colour such as
        // #00a000 takes 7. When no fill is left, find gives npos, which is not below the group's
        // end, and the loop stops.
        for (std::size_t at = control.find("fill=\"", from); at < to;
             at = control.find("fill=\"", at + 1))
            out.insert(control.substr(at + 6, 7));
        return out;
    };
    EXPECT_EQ(colours(svgControl(svg, 6013)), (std::set<std::string>{"#00a000", "#ffffff"}));
    // Disabled: the dark parts grey over their white highlight; the white field left out.
    const std::string disabled = svgControl(svg, 6014);
    EXPECT_EQ(colours(disabled), (std::set<std::string>{"#808080", "#ffffff"})) << disabled;
    // SVG paints later elements over earlier ones, so the white must come first in the text for
    // the grey to lie on top of it.
    const std::size_t highlight = disabled.find("fill=\"#ffffff\"", disabled.find("<g>"));
    EXPECT_LT(highlight, disabled.find("fill=\"#808080\"", disabled.find("<g>")));
}

// The highlight of a control's selected row: its left edge and width; and the left edge of the
// text it stands behind.
struct Highlight {
    // A width of 0 means that no highlight was found, which callers test before they use the other
    // numbers.
    int x = 0, width = 0, textX = 0;
};
// Finds the highlight by its fill and the row by its white text, then steps back to the start of
// each element to read its position. The text is searched for as it stands, so it must hold no
// character that SVG escapes.
Highlight highlightIn(const std::string& control, const std::string& text) {
    Highlight h;
    const std::size_t fill = control.find("fill=\"#0a246a\"");
    const std::size_t rect = control.rfind("<rect", fill);
    const std::size_t shown = control.find("fill=\"#ffffff\">" + text + "</text>");
    // This test can come after the backward searches, because rfind takes npos as a start from the
    // end; what they found is dropped here.
    if (fill == std::string::npos || shown == std::string::npos) return h;
    // The added numbers skip the attribute's name, equals sign and quote: 3 characters for x and 7
    // for width. atoi then stops at the closing quote or at a decimal point, so fractions are cut
    // off.
    h.x = std::atoi(control.c_str() + control.find("x=\"", rect) + 3);
    h.width = std::atoi(control.c_str() + control.find("width=\"", rect) + 7);
    // A text narrowed to its room is moved there.
    const std::size_t start = control.rfind("<text ", shown);
    const std::size_t moved = control.find("translate(", start);
    // A move counts if it stands before the text itself, that is, inside this element's opening
    // tag. Otherwise x is read 9 characters in, which relies on x being the tag's first attribute.
    h.textX = moved < shown ? std::atoi(control.c_str() + moved + 10)
                            : std::atoi(control.c_str() + start + 9);
    return h;
}

// Tries a short text, a long one in a wide control and the same long one in a narrow control, each
// in a tree and in a list box, since the highlight must follow the text in the first cases and
// stop at the field's edge in the last.
TEST_F(WindowSvgTest, ASelectedRowIsHighlightedAcrossItsWholeTextWithinItsField) {
    using plat::res::ControlKind;
    plat::res::DialogTemplate t = wintest::dialogTemplate(
        11310, "Каталог",
        {wintest::control(9938, ControlKind::Tree), wintest::control(9937, ControlKind::List)});
    for (plat::res::ControlTemplate& c : t.controls) c.cy = 60;
    t.controls[0].x = 5;
    // The widest case is 90, so the tree ends at 95 and the list starts clear of it.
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
        // An unselected row comes first, so the selected row is the tree's second; insert returns
        // the handle that marks it.
        tree.selected = tree.insert(0, TVI_LAST, plat::text::cp(c.text));
        controlOf(d.item(9937))->items.add(plat::text::cp(c.text));
        controlOf(d.item(9937))->items.setCurrent(0);
        const std::string svg = windowSvg(d.hwnd(), "svgtest");
        for (const int id : {9938, 9937}) {
            SCOPED_TRACE(id);
            const std::string control = svgControl(svg, id);
            // The first width in a control's part is that of the field itself, in the drawing's
            // units and not in dialog units.
            const int field = std::atoi(control.c_str() + control.find("width=\"") + 7);
            const Highlight h = highlightIn(control, c.text);
            ASSERT_GT(h.width, 0) << control;
            const double text = textWidth(plat::text::cp(c.text), 11);
            EXPECT_LE(h.x, h.textX - 2);
            // Across the whole text, or to the field's edge where the text is narrowed to it.
            EXPECT_GE(h.x + h.width, std::min<double>(h.textX + text + 2, field - 3));
            // Together with the check above this leaves two values for a narrowed text: in a field
            // 100 wide the highlight must end at 97 or 98, so it reaches the edge without covering
            // the frame.
            EXPECT_LE(h.x + h.width, field - 2);
        }
        d.endDialog(IDCANCEL);
    }
}

// Gives a tree and a list box of the same size the same short text, which leaves free room in the
// row; only then do the two ways of highlighting differ.
TEST_F(WindowSvgTest, AListBoxsSelectionRunsAcrossItsRowATreesBehindItsText) {
    using plat::res::ControlKind;
    plat::res::DialogTemplate t = wintest::dialogTemplate(
        1027, "Колонки",
        {wintest::control(9938, ControlKind::Tree), wintest::control(9937, ControlKind::List)});
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        t.controls[i].x = 5 + 100 * static_cast<int>(i);
        t.controls[i].y = 5;
        t.controls[i].cx = 90;
        t.controls[i].cy = 60;
    }
    Dialog d(t, 0);
    ASSERT_TRUE(d.create());
    TreeItems& tree = controlOf(d.item(9938))->tree;
    tree.selected = tree.insert(0, TVI_LAST, plat::text::cp("Конт."));
    controlOf(d.item(9937))->items.add(plat::text::cp("Конт."));
    controlOf(d.item(9937))->items.setCurrent(0);
    const std::string svg = windowSvg(d.hwnd(), "svgtest");
    d.endDialog(IDCANCEL);
    const std::string list = svgControl(svg, 9937), inTree = svgControl(svg, 9938);
    const int field = std::atoi(list.c_str() + list.find("width=\"") + 7);
    // The list's from the field's inside left edge to its inside right edge.
    const Highlight row = highlightIn(list, "Конт.");
    // The frame takes 2 pixels a side: in a field 100 wide the highlight starts at 2, is 96 wide
    // and ends at 98.
    EXPECT_EQ(row.x, 2) << list;
    EXPECT_EQ(row.x + row.width, field - 2) << list;
    // The tree's two pixels beyond its text.
    const Highlight text = highlightIn(inTree, "Конт.");
    EXPECT_EQ(text.x, text.textX - 2) << inTree;
    // The measured width can be a fraction and the highlight's is whole, so it is rounded up: a
    // text 27.3 wide starting at 20 needs a highlight that ends at 20 + 28 + 2 = 50.
    EXPECT_EQ(text.x + text.width,
              text.textX + static_cast<int>(std::ceil(textWidth(plat::text::cp("Конт."), 11))) + 2)
        << inTree;
}

// Draws a tree with few rows and then one with many rows at three scroll positions, and works out
// the scroll bar and the rows' viewport from the rectangles in the SVG.
TEST_F(WindowSvgTest, AScrolledFieldShowsItsThumbAndKeepsItsRowsLeftOfTheScrollBar) {
    using plat::res::ControlKind;
    plat::res::DialogTemplate t =
        wintest::dialogTemplate(6120, "Каталог", {wintest::control(6059, ControlKind::Tree)});
    stackControls(t, 5, 5, 0, 105, 123);
    const struct {
        int rows, top;
        bool bar;
    } cases[] = {{5, 0, false}, {40, 0, true}, {40, 10, true}, {40, 30, true}};
    // Starts below any position a thumb can have. The scrolled cases must stay in order of their
    // top row, as each thumb is compared with the one before.
    int lastThumb = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows from " + std::to_string(c.top));
        Dialog d(t, 0);
        ASSERT_TRUE(d.create());
        TreeItems& tree = controlOf(d.item(6059))->tree;
        for (int i = 0; i < c.rows; ++i)
            tree.insert(0, TVI_LAST, plat::text::cp("ИНДУКТИВНЫЕ " + std::to_string(i)));
        // Scrolls by setting the first visible row directly; no message is sent.
        tree.topIndex = c.top;
        const std::string svg = windowSvg(d.hwnd(), "svgtest");
        d.endDialog(IDCANCEL);
        const std::string field = svgControl(svg, 6059);
        const int w = std::atoi(field.c_str() + field.find("width=\"") + 7),
                  h = std::atoi(field.c_str() + field.find("height=\"") + 8);
        // The scroll bar: its track, its two arrow buttons and the thumb, all 16 wide at its
        // left edge.
        std::vector<int> faces;
        // The leading quote closes the attribute before width, so the search hits elements whose
        // width follows straight after another attribute.
        const std::string face = "\" width=\"16\" height=\"";
        for (std::size_t at = field.find(face); at != std::string::npos;
             at = field.find(face, at + 1)) {
            // The hit lies inside a tag, so the search goes back to the tag's start. The bar is 16
            // wide inside a 2 pixel frame: in a field 160 wide its parts have x 142, and other 16
            // wide shapes are passed over.
            const std::size_t rect = field.rfind("<rect", at);
            if (std::atoi(field.c_str() + field.find("x=\"", rect) + 3) == w - 18)
                faces.push_back(std::atoi(field.c_str() + field.find("y=\"", rect) + 3));
        }
        // With five rows everything fits, so not even a track may be drawn; the checks below need
        // a bar and are skipped.
        if (!c.bar) {
            EXPECT_TRUE(faces.empty()) << field;
            continue;
        }
        ASSERT_EQ(faces.size(), 4u) << field;
        // Parts are gathered in drawing order, and the thumb is drawn last, over the track. A
        // change in that order would make this index pick another part.
        const int thumb = faces[3];
        EXPECT_GE(thumb, 18);
        // The upper arrow ends at 2 + 16 = 18 and the lower one starts at h - 18. For a field 200
        // high the thumb's top may thus be 18 to 173, which leaves more than 8 pixels above the
        // lower arrow.
        EXPECT_LT(thumb, h - 18 - 8);
        EXPECT_GT(thumb, lastThumb) << "further down as more rows lie above";
        lastThumb = thumb;
        // The rows lie in a viewport that ends before the scroll bar, and their texts, which
        // fit, are drawn whole there, never narrowed.
        const std::size_t rows = field.find("class=\"rows\"");
        ASSERT_NE(rows, std::string::npos) << field;
        // Cuts from the nearest nested svg element before the rows up to the rows' class, so the x
        // and width read from it belong to the viewport and not to the field.
        const std::string view =
            field.substr(field.rfind("<svg ", rows), rows - field.rfind("<svg ", rows));
        EXPECT_LE(std::atoi(view.c_str() + view.find(" x=\"") + 4) +
                      std::atoi(view.c_str() + view.find("width=\"") + 7),
                  w - 18)
            << view;
        for (std::size_t at = field.find("<text ", rows); at != std::string::npos;
             at = field.find("<text ", at + 1)) {
            // The tag is taken without its content, so a row's own text cannot be mistaken for a
            // transform.
            const std::string tag = field.substr(at, field.find('>', at) - at);
            EXPECT_EQ(tag.find("scale("), std::string::npos) << tag;
            const std::size_t close = field.find('>', at) + 1;
            const std::string text = field.substr(close, field.find("</text>", at) - close);
            // The blank before x keeps the match off attributes whose names merely end in x, such
            // as viewBox. atof keeps the fraction, which the sum with the measured width needs.
            const double left = std::atof(tag.c_str() + tag.find(" x=\"") + 4);
            EXPECT_LE(left + textWidth(plat::text::cp(text), 11), w - 18) << tag;
        }
    }
}

// Fills a tab control with more tabs than fit and chooses three different ones. The row must run
// on up to the arrows rather than stop at the last tab that fits whole.
TEST_F(WindowSvgTest, TabsThatDoNotFitRunOnUnderTheArrowsThatScrollThem) {
    using plat::res::ControlKind;
    plat::res::DialogTemplate t =
        wintest::dialogTemplate(6122, "Параметры", {wintest::control(12320, ControlKind::Tab)});
    stackControls(t, 0, 0, 0, 250, 60);
    const char* tabs[] = {"Окно \"Библиотека\"",
                          "Окно \"Каталог\"",
                          "Окно \"Параметры\"",
                          "Окна \"Параметры ...\"",
                          "\"Каталог пользователя\"",
                          "\"Редактирование\"",
                          "\"Курсор\"",
                          "\"Масштаб\""};
    // Chosen so that more tabs follow than the row holds.
    for (const int chosen : {0, 3, 4}) {
        SCOPED_TRACE(chosen);
        Dialog d(t, 0);
        ASSERT_TRUE(d.create());
        Control& c = *controlOf(d.item(12320));
        for (const char* tab : tabs) c.items.add(plat::text::cp(tab));
        c.items.setCurrent(chosen);
        const std::string svg = svgControl(windowSvg(d.hwnd(), "svgtest"), 12320);
        d.endDialog(IDCANCEL);
        const int w = std::atoi(svg.c_str() + svg.find("width=\"") + 7);
        // The tabs' faces, each a rectangle at the top; the rightmost reaches the arrows, which
        // stand at the right end.
        int right = 0;
        for (std::size_t at = svg.find("<rect "); at != std::string::npos;
             at = svg.find("<rect ", at + 1)) {
            const std::string r = svg.substr(at, svg.find('>', at) - at);
            const int y = std::atoi(r.c_str() + r.find(" y=\"") + 4);
            // The start limit keeps the arrows' own faces out of the count. In a control 400 wide,
            // faces that start before 364 count, and the rightmost of them must reach at least
            // 362.
            if (y <= 2 && r.find("fill=\"#d4d0c8\"") != std::string::npos &&
                std::atoi(r.c_str() + r.find(" x=\"") + 4) < w - 36)
                right = std::max(right, std::atoi(r.c_str() + r.find(" x=\"") + 4) +
                                            std::atoi(r.c_str() + r.find("width=\"") + 7));
        }
        EXPECT_GE(right, w - 38) << svg;
        // The chosen tab is shown whole, its text too.
        const std::string chosenText = ">" + std::string(tabs[chosen]) + "</text>";
        std::string escapedText = chosenText;
        // The tab titles hold quotes, which the SVG writes as a six-character entity; the search
        // goes on 6 characters later, past the one just put in.
        for (std::size_t q = escapedText.find('"'); q != std::string::npos;
             q = escapedText.find('"', q + 6))
            escapedText.replace(q, 1, "&quot;");
        EXPECT_NE(svg.find(escapedText), std::string::npos) << svg;
    }
}

// Reads in binary mode, so line ends stay as they are on disk and a comparison byte for byte makes
// sense. A file that cannot be opened gives an empty string, which then fails that comparison.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The geometry of every kind of control in the picture: a dialog of every kind in the states the
// picture tells apart (every_control_kind.txt) is drawn and compared byte for byte with the
// committed picture, so that a frame moved by a pixel or an arrow drawn askew is seen.
TEST_F(WindowSvgTest, EveryControlKindIsDrawnAsTheCommittedPictureShows) {
    const std::filesystem::path here = std::filesystem::path(ORVW_SOURCE_DIR) / "tests" /
                                       "platform" / "win",
                                committed = here / "every_control_kind.svg";
    // Being static, the resources are read once per process, and the module in them outlives the
    // dialog and the registration.
    static rescomp::ResourceTexts texts = rescomp::readResources(
        "every_kind", {{"every_control_kind.txt", contentOf(here / "every_control_kind.txt")}});
    plat::res::Module& m = texts.module;
    const std::uint32_t k = 0x000000, r = 0xC00000, g = 0x00A000, b = 0x0000C0, s = 0xC0C0C0;
    m.iconFiles[200] =
        iconFile({{r, r, g}, {r, b, b}, {k, k, k}},
                 {{false, false, true}, {false, false, false}, {true, false, false}});
    m.bitmapFiles[201] = bitmapFile({{k, s, s, r}, {k, g, s, r}, {k, k, k, r}});
    m.bitmapFiles[202] = bitmapFile({{s, g, s, s}, {g, s, g, s}, {s, s, s, g}, {s, s, s, s}});
    // The tree's images, eight pixels square: a blue frame with a tab (a closed folder), and a
    // red one open at its top right.
    std::vector<std::vector<std::uint32_t>> folders(8, std::vector<std::uint32_t>(16, s));
    // The two images stand side by side in 16 columns, the blue one in columns 0 to 7 and the red
    // one in 8 to 15. Row 0 is left out here because just the blue tab reaches it.
    for (int y = 1; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool edge = y == 1 || y == 7 || x == 0 || x == 7;
            // Row 2 is filled in its left half as well, which thickens the frame under the tab.
            folders[y][x] = edge || (y == 2 && x < 4) ? b : s;
            // The red frame lacks columns 5 to 7 of row 1: at y 1 and x 6 the blue image has an
            // edge pixel and the red one has surface.
            folders[y][8 + x] = edge && !(y == 1 && x > 4) ? r : s;
        }
    folders[0][1] = folders[0][2] = b;
    m.bitmapFiles[203] = bitmapFile(folders);
    plat::res::registerModule(&m);

    // The template is looked up by module name and id, so the module has to be registered by now.
    Dialog d("every_kind", 9000, 0);
    ASSERT_TRUE(d.create());
    const auto cp = [](const char* utf8) { return plat::text::cp(utf8); };
    controlOf(d.item(101))->setCheck(BST_CHECKED);
    controlOf(d.item(103))->setCheck(BST_CHECKED);
    controlOf(d.item(104))->setCheck(BST_INDETERMINATE);
    SetWindowText(d.item(115), cp("Первая строка\r\nвторая строка"));
    // The lists filled as their owners fill them.
    const auto fill = [&](int id, std::initializer_list<const char*> items, int current) {
        const bool combo = controlOf(d.item(id))->kind() == plat::res::ControlKind::Combo;
        for (const char* item : items) {
            const std::string text = cp(item);
            SendMessage(d.item(id), combo ? CB_ADDSTRING : LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(text.c_str()));
        }
        SendMessage(d.item(id), combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(current));
    };
    fill(117, {"Реле", "Лампа", "Диод"}, 1);
    fill(118, {"Реле", "Лампа", "Диод"}, 2);
    fill(120, {"Первая", "Вторая", "Третья", "Четвёртая", "Пятая"}, 1);
    fill(121, {"Своя", "Рисует"}, 0);
    TreeItems& tree = controlOf(d.item(122))->tree;
    // Cuts bitmap 203 into images 8 wide, so image 0 is the blue folder and image 1 the red one.
    // The tree is given a pointer to this list, and as a static it outlives the tree.
    static const ImageList images{"every_kind", 203, 8, 0xC0C0C0};
    tree.normalImages = &images;
    const HTREEITEM top = tree.insert(0, TVI_LAST, cp("Каталоги"));
    const HTREEITEM logic = tree.insert(top, TVI_LAST, cp("Логика"));
    tree.selected = tree.insert(logic, TVI_LAST, cp("ЛА3"));
    tree.insert(logic, TVI_LAST, cp("ЛЕ1"));
    // The inner insert makes the parent and its handle goes straight to the outer one, so this
    // branch has a child but is not among those opened below.
    tree.insert(tree.insert(top, TVI_LAST, cp("Триггеры")), TVI_LAST, cp("ТМ2"));
    for (const HTREEITEM open : {top, logic}) {
        tree.find(open)->expanded = true;
        tree.find(open)->image = 0;
        tree.find(open)->selectedImage = 1;
    }
    // The selected leaf is set to the red image for its selected state; its ordinary image is left
    // as insert made it.
    tree.find(tree.selected)->selectedImage = 1;
    ListViewItems& rows = controlOf(d.item(123))->rows;
    rows.columns = {cp("№"), cp("Конт.")};
    for (const char* text : {"XS1", "XS2"}) {
        // The number is worked out before the row is added, so the rows are called 1 and 2. insert
        // returns the row's index, which setText needs for the second column.
        const int row = rows.insert(-1, std::to_string(rows.rows.size() + 1));
        rows.setText(row, 1, cp(text));
    }
    rows.rows[1].state = ListViewItems::LVIS_SELECTED;
    Control& pages = *controlOf(d.item(130));
    for (const char* tab : {"Общие", "Вид", "Стиль"}) pages.items.add(cp(tab));
    pages.items.setCurrent(1);
    Control& many = *controlOf(d.item(132));
    for (const char* tab : {"Первая", "Вторая", "Третья", "Четвёртая", "Пятая"})
        many.items.add(cp(tab));
    many.items.setCurrent(3);

    const std::string svg = windowSvg(d.hwnd(), "every_kind");
    d.endDialog(IDCANCEL);
    plat::res::unregisterModule(&m);
    // Every control is there, but the hidden label.
    for (const plat::res::ControlTemplate& c : m.dialogs.at(9000).controls) {
        // Labels may share the id -1, so a search by it could not tell them apart.
        if (c.id != -1) {
            // Works both ways: a hidden control must be missing from the picture and a visible one
            // must be there.
            EXPECT_EQ(svgControl(svg, c.id).empty(), c.hasStyle("hidden")) << c.id;
        }
    }
    // The fresh picture lands in the build folder, for a person to look at and, where a change
    // of the drawing is meant, to commit in place of the old one.
    const std::filesystem::path fresh =
        std::filesystem::path(ORVW_BINARY_DIR) / "pictures" / "every_control_kind.svg";
    std::filesystem::create_directories(fresh.parent_path());
    // Written before the comparison, so the file is there to look at when the check fails. The
    // stream is a temporary and closes at the end of this statement.
    std::ofstream(fresh, std::ios::binary) << svg;
    // Compares inside EXPECT_TRUE, so a failure prints the two paths and not both pictures in
    // full.
    EXPECT_TRUE(svg == contentOf(committed))
        << "the picture of every control kind differs from " << committed.string() << "; look at "
        << fresh.string() << " and, if the change is meant, copy it there";
}

}  // namespace
