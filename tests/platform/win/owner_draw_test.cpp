// Owner-drawn controls: the platform asks the owner of every one (a combo box's field and its
// dropped items, a button, a static, a list's items) to draw it when it is pictured and when
// its state changes, into a device context of the control's surface, and the picture shows
// exactly what was drawn; a list view's header shows its columns as wide as the list has them.
#include "win/owner_draw.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "svg_controls.h"
#include "text/cp1251.h"
#include "user/actions.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/gdi.h"
#include "win/menu.h"
#include "win/menu_draw.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window_svg.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using testsupport::svgControl;
namespace act = plat::user::act;

constexpr int kCombo = 101, kButton = 102, kStatic = 103, kList = 104, kRows = 105;

// A dialog that draws its owner-drawn controls itself: each item's rectangle filled, and a
// text naming what it draws; it notes every request.
struct Owner : Dialog {
    using Dialog::Dialog;
    // A notification of the combo box, and whether its list was dropped as it came.
    struct Heard {
        UINT code;
        bool dropped;
        bool operator==(const Heard&) const = default;
        friend void PrintTo(const Heard& h, std::ostream* os) {
            *os << h.code << (h.dropped ? " dropped" : " closed");
        }
    };
    std::vector<DRAWITEMSTRUCT> asked;
    std::vector<Heard> commands;

    void setupWindow() override {
        Dialog::setupWindow();
        for (int id : {kCombo, kList}) {
            Control* c = controlOf(item(id));
            for (const char* t : {"Реле", "Лампа", "Диод"}) c->items.add(plat::text::cp(t));
            c->items.setCurrent(1);
        }
        Control* rows = controlOf(item(kRows));
        rows->rows.columns = {plat::text::cp("№"), plat::text::cp("Центр"),
                              plat::text::cp("Справа")};
        rows->rows.widths = {30, 60, 80};
        rows->rows.formats = {ListViewItems::LVCFMT_LEFT, ListViewItems::LVCFMT_CENTER,
                              ListViewItems::LVCFMT_RIGHT};
        rows->rows.insert(-1, "1");
        rows->rows.setText(0, 2, "X1");
    }

    LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_COMMAND && LOWORD(wp) == kCombo && HIWORD(wp) != CBN_SETFOCUS &&
            HIWORD(wp) != CBN_KILLFOCUS)
            commands.push_back({HIWORD(wp), controlOf(item(kCombo))->dropped});
        if (msg != WM_DRAWITEM) return Dialog::windowProc(hwnd, msg, wp, lp);
        const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        asked.push_back(d);
        const HBRUSH back =
            CreateSolidBrush((d.itemState & ODS_SELECTED) ? RGB(0, 0, 255) : RGB(255, 255, 0));
        FillRect(d.hDC, d.rcItem, back);
        DeleteObject(back);
        const std::string what = d.CtlType == ODT_BUTTON   ? "drawn button"
                                 : d.CtlType == ODT_STATIC ? "drawn static"
                                                           : "drawn " + std::to_string(d.itemID);
        TextOut(d.hDC, d.rcItem.left + 1, d.rcItem.top + 1, what);
        return 1;
    }

    // The requests of one control, in order.
    std::vector<DRAWITEMSTRUCT> of(int id) const {
        std::vector<DRAWITEMSTRUCT> out;
        for (const DRAWITEMSTRUCT& d : asked)
            if (static_cast<int>(d.CtlID) == id) out.push_back(d);
        return out;
    }
};

plat::res::DialogTemplate ownerDialog() {
    using wintest::control;
    using wintest::placed;
    return wintest::dialogTemplate(
        702, "Свои",
        {placed(
             control(kCombo, ControlKind::Combo, "", {"dropdownlist", "ownerdraw", "hasnostrings"}),
             4, 4, 80, 60),
         placed(control(kButton, ControlKind::Button, "Текст кнопки", {"ownerdraw"}), 90, 4, 60,
                14),
         placed(control(kStatic, ControlKind::Static, "Текст метки", {"ownerdraw"}), 90, 20, 60,
                10),
         placed(control(kList, ControlKind::List, "", {"ownerdraw", "notify"}), 160, 4, 60, 40),
         placed(control(kRows, ControlKind::ListView, "", {"report"}), 4, 70, 120, 40),
         control(1, ControlKind::Button, "OK")});
}

class OwnerDraw : public wintest::WinTest {};

TEST_F(OwnerDraw, ThePlatformAsksEveryOwnerDrawnControlToDrawItselfAndPicturesWhatItDrew) {
    Owner d(ownerDialog(), 0);
    ASSERT_TRUE(d.create());
    d.asked.clear();
    const std::string svg = windowSvg(d.hwnd(), "");
    // The combo box's field, with its current item.
    const auto field = d.of(kCombo);
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0].CtlType, ODT_COMBOBOX);
    EXPECT_EQ(field[0].itemID, 1u);
    EXPECT_TRUE(field[0].itemState & ODS_COMBOBOXEDIT);
    EXPECT_EQ(field[0].itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(field[0].rcItem, controlOf(d.item(kCombo))->comboFieldRect(d.item(kCombo)));
    // The button and the static whole.
    const auto button = d.of(kButton), label = d.of(kStatic);
    ASSERT_EQ(button.size(), 1u);
    EXPECT_EQ(button[0].CtlType, ODT_BUTTON);
    EXPECT_EQ(button[0].rcItem, GetClientRect(d.item(kButton)));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].CtlType, ODT_STATIC);
    // Every item of the list, though each holds a text of its own.
    const auto items = d.of(kList);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[1].itemState & ODS_SELECTED);
    // The picture shows what the owner drew, and none of the controls' own texts.
    EXPECT_NE(svgControl(svg, kCombo).find(">drawn 1</text>"), std::string::npos);
    EXPECT_NE(svgControl(svg, kButton).find(">drawn button</text>"), std::string::npos);
    EXPECT_EQ(svgControl(svg, kButton).find(plat::text::u8(plat::text::cp("Текст кнопки"))),
              std::string::npos);
    EXPECT_NE(svgControl(svg, kStatic).find(">drawn static</text>"), std::string::npos);
    EXPECT_EQ(svgControl(svg, kStatic).find("Текст метки"), std::string::npos);
    const std::string list = svgControl(svg, kList);
    for (const char* drawn : {">drawn 0</text>", ">drawn 1</text>", ">drawn 2</text>"})
        EXPECT_NE(list.find(drawn), std::string::npos) << drawn;
    EXPECT_EQ(list.find("Реле"), std::string::npos);
    EXPECT_NE(list.find("fill=\"#0000ff\""), std::string::npos) << "the selected item's fill";
    d.endDialog(IDCANCEL);
}

TEST_F(OwnerDraw, AComboBoxsFieldHandsItsOwnerTheCurrentItemOrMinusOneForNone) {
    const struct {
        const char* what;
        UINT message;
        WPARAM wp;
        UINT item;
    } cases[] = {
        {"the second item current", CB_SETCURSEL, 1, 1},
        {"no item current", CB_SETCURSEL, static_cast<WPARAM>(-1), static_cast<UINT>(-1)},
        {"no items", CB_RESETCONTENT, 0, static_cast<UINT>(-1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Owner d(ownerDialog(), 0);
        ASSERT_TRUE(d.create());
        const HWND combo = d.item(kCombo);
        SendMessage(combo, CB_SETITEMDATA, 1, 77);
        SendMessage(combo, c.message, c.wp, 0);
        d.asked.clear();
        const std::string svg = windowSvg(d.hwnd(), "");
        const auto field = d.of(kCombo);
        ASSERT_EQ(field.size(), 1u);
        EXPECT_EQ(field[0].itemID, c.item);
        EXPECT_TRUE(field[0].itemState & ODS_COMBOBOXEDIT);
        EXPECT_EQ(field[0].itemData, c.item == 1 ? 77u : 0u);
        EXPECT_NE(svgControl(svg, kCombo).find(">drawn " + std::to_string(c.item) + "</text>"),
                  std::string::npos);
        d.endDialog(IDCANCEL);
    }
}

TEST_F(OwnerDraw, AComboBoxsListDropsOnAClickAndItsOwnerDrawsTheItemsItShows) {
    Owner d(ownerDialog(), 0);
    person().dialog(act::clickRow(kCombo, -1));
    std::string dropped, chosen;
    std::vector<DRAWITEMSTRUCT> drawnDropped;
    int current = -1;
    person().onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        const HWND combo = d.item(kCombo);
        if (dropped.empty()) {
            EXPECT_TRUE(controlOf(combo)->dropped);
            d.asked.clear();
            dropped = windowSvg(d.hwnd(), "");
            drawnDropped = d.of(kCombo);
            return act::clickRow(kCombo, 2);
        }
        chosen = windowSvg(d.hwnd(), "");
        current = controlOf(combo)->items.current();
        return act::press(1);
    };
    d.execute();
    // Dropped: the field and the three items in the list's own client area, the current one
    // selected.
    ASSERT_EQ(drawnDropped.size(), 4u);
    EXPECT_TRUE(drawnDropped[0].itemState & ODS_COMBOBOXEDIT);
    for (UINT i = 0; i < 3; ++i) {
        const DRAWITEMSTRUCT& item = drawnDropped[i + 1];
        EXPECT_EQ(item.itemID, i);
        EXPECT_FALSE(item.itemState & ODS_COMBOBOXEDIT);
        EXPECT_EQ(item.rcItem.top, static_cast<int>(i) * 16);
        EXPECT_EQ((item.itemState & ODS_SELECTED) != 0, i == 1);
    }
    // The dropped list lies over the dialog, with what its owner drew.
    const std::size_t list = dropped.find("class=\"dropped\" data-control=\"101\"");
    ASSERT_NE(list, std::string::npos);
    EXPECT_NE(dropped.find(">drawn 2</text>", list), std::string::npos);
    // The click on its third item chose it and closed the list.
    EXPECT_EQ(current, 2);
    EXPECT_EQ(chosen.find("class=\"dropped\""), std::string::npos);
    EXPECT_NE(svgControl(chosen, kCombo).find(">drawn 2</text>"), std::string::npos);
    // The list drops after it tells its owner that it is about to, and tells that it closed
    // once it has.
    EXPECT_EQ(d.commands, (std::vector<Owner::Heard>{{CBN_DROPDOWN, false},
                                                     {CBN_CLOSEUP, false},
                                                     {CBN_SELCHANGE, false},
                                                     {CBN_SELENDOK, false}}));
}

TEST_F(OwnerDraw, AButtonIsDrawnPushedWhileTheMouseHoldsItAndItsFocusAsItComesAndGoes) {
    Owner d(ownerDialog(), 0);
    ASSERT_TRUE(d.create());
    d.asked.clear();
    const HWND button = d.item(kButton);
    SendMessage(button, BM_CLICK);
    SetFocus(button);
    SetFocus(d.item(1));
    const auto drawn = d.of(kButton);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_TRUE(drawn[0].itemState & ODS_SELECTED);
    EXPECT_EQ(drawn[0].itemAction, ODA_SELECT);
    EXPECT_FALSE(drawn[1].itemState & ODS_SELECTED);
    EXPECT_EQ(drawn[2].itemAction, ODA_FOCUS);
    EXPECT_TRUE(drawn[2].itemState & ODS_FOCUS);
    EXPECT_FALSE(drawn[3].itemState & ODS_FOCUS);
    // What it drew last stays on its surface.
    EXPECT_EQ(surfaceOf(button).texts(), (std::vector<std::string>{"drawn button"}));
    // Invalidated, it is drawn whole again at once.
    d.asked.clear();
    EXPECT_TRUE(InvalidateRect(button));
    const auto again = d.of(kButton);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].itemAction, ODA_DRAWENTIRE);
    d.endDialog(IDCANCEL);
}

TEST_F(OwnerDraw, AListViewsHeaderShowsItsColumnsAsWideAsTheListHasThemInTheirFormats) {
    Owner d(ownerDialog(), 0);
    ASSERT_TRUE(d.create());
    const std::string rows = svgControl(windowSvg(d.hwnd(), ""), kRows);
    // The columns 30, 60 and 80 pixels wide from the field's inside: titles left, centred and
    // right; a row's texts from the left of their cells.
    EXPECT_NE(rows.find("<rect x=\"2\" y=\"2\" width=\"30\" height=\"18\""), std::string::npos)
        << rows;
    EXPECT_NE(rows.find("<rect x=\"32\" y=\"2\" width=\"60\" height=\"18\""), std::string::npos);
    EXPECT_NE(rows.find("<rect x=\"92\" y=\"2\" width=\"80\" height=\"18\""), std::string::npos);
    // The titles' left ends where their formats put them by their widths in the dialog font, a
    // line of it centred on the header's height; the row's text on its row.
    const auto wide = [](const char* utf8) {
        return textExtent(dialogLogFont(), plat::text::cp(utf8));
    };
    const auto at = [](int x, int y, const char* text) {
        return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" font-family=\"DejaVu Sans\" font-size=\"11\" fill=\"#000000\">" + text +
               "</text>";
    };
    EXPECT_NE(rows.find(at(6, 14, "№")), std::string::npos) << rows;
    EXPECT_NE(rows.find(at(32 + (60 - wide("Центр")) / 2, 14, "Центр")), std::string::npos);
    EXPECT_NE(rows.find(at(92 + 80 - 4 - wide("Справа"), 14, "Справа")), std::string::npos);
    EXPECT_NE(rows.find(at(96, 31, "X1")), std::string::npos) << rows;
    d.endDialog(IDCANCEL);
}

// A window that measures and draws its owner-drawn menu items: 40 by 20 pixels, a text naming
// the command; it notes what it was asked.
struct MenuOwner : WindowProc {
    std::vector<std::string> heard;
    LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_MEASUREITEM) {
            auto& m = *reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            heard.push_back("measure " + std::to_string(m.itemID) + " " +
                            std::to_string(m.CtlType));
            m.itemWidth = 40;
            m.itemHeight = 20;
            return 1;
        }
        if (msg == WM_DRAWITEM) {
            const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            heard.push_back("draw " + std::to_string(d.itemID) + " at " +
                            std::to_string(d.rcItem.top) +
                            ((d.itemState & ODS_GRAYED) ? " grey" : ""));
            TextOut(d.hDC, d.rcItem.left, d.rcItem.top, "item " + std::to_string(d.itemID));
            return 1;
        }
        return DefWindowProc(h, msg, wp, lp);
    }
};

TEST_F(OwnerDraw, APopupMenuHasItsOwnerDrawTheItemsItDrawsAsItOpensAndThePlatformTheOthers) {
    MenuOwner owner;
    CreateParams p;
    p.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    p.rect = {0, 0, 200, 100};
    p.proc = &owner;
    const HWND window = CreateWindow(p);
    const HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_OWNERDRAW, 11);
    AppendMenu(menu, MF_SEPARATOR, 0);
    AppendMenu(menu, MF_STRING | MF_CHECKED, 12, plat::text::cp("Своя строка"));
    AppendMenu(menu, MF_OWNERDRAW | MF_GRAYED, 13);
    std::string picture;
    person().onPopup = [&](const plat::user::PopupQuestion&) -> std::optional<int> {
        const ShownMenu shown = shownPopupMenu();
        EXPECT_EQ(shown.menu, menu);
        EXPECT_EQ(shown.owner, window);
        picture = popupMenuSvg(shown.menu, shown.owner);
        return 0;
    };
    TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, window);
    EXPECT_EQ(shownPopupMenu().menu, 0u) << "the menu is closed";
    // Measured and drawn as it opened, and again for the picture.
    const std::vector<std::string> once = {"measure 11 1", "measure 13 1", "draw 11 at 0",
                                           "draw 13 at 48 grey"};
    ASSERT_EQ(owner.heard.size(), 2 * once.size());
    EXPECT_EQ(std::vector<std::string>(owner.heard.begin(), owner.heard.begin() + 4), once);
    // The items one below the other: the owner's, the separator, the platform's text with its
    // check mark, the owner's greyed one; the platform's text from the check mark's column.
    const Surface& drawn = surfaceOf(window, SurfacePart::PopupMenu);
    EXPECT_EQ(drawn.texts(),
              (std::vector<std::string>{"item 11", plat::text::cp("Своя строка"), "item 13"}));
    EXPECT_EQ(drawn.of(DrawnOp::Kind::Edge).size(), 1u) << "the separator";
    EXPECT_EQ(drawn.of(DrawnOp::Kind::Text)[1].rect.left, 18);
    EXPECT_NE(picture.find(">item 11</text>"), std::string::npos) << picture;
    EXPECT_NE(picture.find(">item 13</text>"), std::string::npos);
    DestroyMenu(menu);
    DestroyWindow(window);
}

TEST_F(OwnerDraw, AnItemThatOpensASubMenuShowsItsArrowWhoeverDrawsTheItem) {
    const struct {
        const char* what;
        UINT flags;
        bool opensSubMenu;
        int ink;  // the system colour of the arrow; -1 for no arrow
    } cases[] = {
        {"a command", MF_STRING, false, -1},
        {"a sub-menu", MF_STRING, true, COLOR_MENUTEXT},
        {"a greyed sub-menu", MF_STRING | MF_GRAYED, true, COLOR_GRAYTEXT},
        // The owner draws the item; the platform draws the arrow over it.
        {"an owner-drawn command", MF_OWNERDRAW, false, -1},
        {"an owner-drawn sub-menu", MF_OWNERDRAW, true, COLOR_MENUTEXT},
        {"an owner-drawn greyed sub-menu", MF_OWNERDRAW | MF_GRAYED, true, COLOR_GRAYTEXT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MenuOwner owner;
        CreateParams p;
        p.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
        p.rect = {0, 0, 200, 100};
        p.proc = &owner;
        const HWND window = CreateWindow(p);
        const HMENU menu = CreatePopupMenu(), sub = CreatePopupMenu();
        AppendMenu(sub, MF_STRING, 41, "Inner");
        if (c.opensSubMenu)
            AppendMenu(menu, c.flags | MF_POPUP, sub, "Sub");
        else
            AppendMenu(menu, c.flags, 31, "Command");
        const MenuLayout layout = paintPopupMenu(menu, window);
        ASSERT_EQ(layout.items.size(), 1u);
        const Rect r = layout.items[0].rect;
        const std::vector<DrawnOp>& ops = surfaceOf(window, SurfacePart::PopupMenu).ops();
        std::vector<DrawnOp> lines;
        for (const DrawnOp& op : ops)
            if (op.kind == DrawnOp::Kind::Line) lines.push_back(op);
        if (c.ink < 0) {
            EXPECT_TRUE(lines.empty());
        } else {
            // Two strokes 12 pixels in from the item's right, meeting at its middle: ">".
            const int x = r.right - 12, y = r.top + r.height() / 2;
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0].from, (Point{x, y - 3}));
            EXPECT_EQ(lines[0].to, (Point{x + 3, y}));
            EXPECT_EQ(lines[1].from, (Point{x + 3, y}));
            EXPECT_EQ(lines[1].to, (Point{x, y + 3}));
            for (const DrawnOp& l : lines) {
                EXPECT_EQ(l.colour, GetSysColor(c.ink));
                EXPECT_EQ(l.penWidth, 2);
            }
            // Over what was drawn of the item: its text comes first.
            EXPECT_EQ(ops.back().kind, DrawnOp::Kind::Line);
            EXPECT_EQ(surfaceOf(window, SurfacePart::PopupMenu).texts().size(), 1u);
        }
        DestroyMenu(menu);
        if (!c.opensSubMenu) DestroyMenu(sub);
        DestroyWindow(window);
    }
}

TEST_F(OwnerDraw, AWindowsMenuBarLiesBetweenItsCaptionAndItsClientArea) {
    MenuOwner owner;
    CreateParams p;
    p.style = WS_POPUP | WS_VISIBLE | WS_CAPTION;
    p.text = "W";
    p.rect = {0, 0, 200, 100};
    p.proc = &owner;
    const HWND window = CreateWindow(p);
    const HMENU bar = CreateMenu(), popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 21, "Inner");
    AppendMenu(bar, MF_POPUP, popup, plat::text::cp("&Параметры"));
    AppendMenu(bar, MF_OWNERDRAW, 22);
    SetMenu(window, bar);
    const std::string svg = windowSvg(window, "");
    // The bar's text item as the platform draws it, its shortcut mark dropped, and the owner's.
    const std::size_t strip = svg.find("class=\"menubar\"");
    ASSERT_NE(strip, std::string::npos) << svg;
    EXPECT_NE(svg.find(">Параметры</text>", strip), std::string::npos);
    EXPECT_NE(svg.find(">item 22</text>", strip), std::string::npos);
    // Inside the frame, under the caption, above the client area: the window keeps its size.
    const Rect nc = NonClientInsets(window);
    const int frame = nc.bottom;
    EXPECT_EQ(nc.top, frame + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU));
    EXPECT_NE(svg.find("<svg x=\"" + std::to_string(frame) + "\" y=\"" +
                       std::to_string(frame + GetSystemMetrics(SM_CYCAPTION)) + "\" width=\"" +
                       std::to_string(200 - 2 * frame) + "\" height=\"" +
                       std::to_string(GetSystemMetrics(SM_CYMENU)) + "\" class=\"menubar\">"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("width=\"200\" height=\"100\" viewBox=\"0 0 200 100\""), std::string::npos)
        << "the picture holds the window with its frame, caption and menu bar";
    SetMenu(window, 0);
    DestroyMenu(bar);
    DestroyWindow(window);
}

}  // namespace
