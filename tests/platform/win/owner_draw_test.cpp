// Owner-drawn controls: the platform asks the owner of every one (a combo box's field and its
// dropped items, a button, a static, a list's items) to draw it when it is pictured and when
// its state changes, into a device context of the control's surface, and the picture shows
// exactly what was drawn; a list view's header shows its columns as wide as the list has them.
#include "win/owner_draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "svg_controls.h"
#include "text/cp1251.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/gdi.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window_svg.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using testsupport::svgControl;

constexpr int kCombo = 101, kButton = 102, kStatic = 103, kList = 104, kRows = 105;

// A dialog that draws its owner-drawn controls itself: each item's rectangle filled, and a
// text naming what it draws; it notes every request.
struct Owner : Dialog {
    using Dialog::Dialog;
    std::vector<DRAWITEMSTRUCT> asked;
    std::vector<UINT> commands;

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
            commands.push_back(HIWORD(wp));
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
    EXPECT_NE(rows.find("x=\"6\" y=\"15\" font-family=\"sans-serif\" font-size=\"11\" "
                        "text-anchor=\"start\" fill=\"#000000\">№</text>"),
              std::string::npos);
    EXPECT_NE(rows.find("x=\"62\" y=\"15\" font-family=\"sans-serif\" font-size=\"11\" "
                        "text-anchor=\"middle\""),
              std::string::npos);
    EXPECT_NE(rows.find("x=\"168\" y=\"15\" font-family=\"sans-serif\" font-size=\"11\" "
                        "text-anchor=\"end\""),
              std::string::npos);
    EXPECT_NE(rows.find("x=\"96\" y=\"32\" font-family=\"sans-serif\" font-size=\"11\" "
                        "text-anchor=\"start\" fill=\"#000000\">X1</text>"),
              std::string::npos)
        << rows;
    d.endDialog(IDCANCEL);
}

}  // namespace
