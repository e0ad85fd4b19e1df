// Lists with more rows than they show: a list box and a list view keep their first shown row
// (the scroll place), scroll the row chosen into view, take the room of their scroll bar from
// their rows, and ask their owner to draw only the rows in view, each with its own item number
// and its rectangle in the client area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "user/actions.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/owl/tcontrols.h"
#include "win/owner_draw.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
namespace act = plat::user::act;

constexpr int kOwnerList = 301, kPlainList = 302, kRows = 303;
// Rows of 20 pixels; each list's client area holds four whole rows and half of a fifth; the list
// view's below its header of 18.
constexpr int kRowHeight = 20, kClientHeight = 4 * kRowHeight + 10, kClientWidth = 120;

// A dialog of an owner-drawn list box, a plain one and an owner-drawn list view, each holding
// `count` rows; it notes what its owner is asked to draw.
struct Lists : Dialog {
    Lists(int count) : Dialog(lists(), 0), count_(count) {}
    std::vector<DRAWITEMSTRUCT> drawn;

    static plat::res::DialogTemplate lists() {
        using wintest::control;
        return wintest::dialogTemplate(
            703, "Строки",
            {control(kOwnerList, ControlKind::List, "", {"ownerdraw", "notify"}),
             control(kPlainList, ControlKind::List, "", {"notify"}),
             control(kRows, ControlKind::ListView, "", {"report", "ownerdraw"}),
             control(1, ControlKind::Button, "OK")});
    }

    void setupWindow() override {
        Dialog::setupWindow();
        // Each list as large as its client area and its edge.
        const int edge = GetSystemMetrics(SM_CXEDGE);
        int x = 0;
        for (const int id : {kOwnerList, kPlainList, kRows}) {
            const int header = id == kRows ? controlOf(item(kRows))->rows.headerHeight : 0;
            MoveWindow(item(id),
                       Rect{x, 0, x + kClientWidth + 2 * edge, header + kClientHeight + 2 * edge});
            x += kClientWidth + 10;
        }
        SendMessage(item(kPlainList), LB_SETITEMHEIGHT, 0, kRowHeight);
        Control& rows = *controlOf(item(kRows));
        rows.rows.columns = {"N", "A"};
        for (int i = 0; i < count_; ++i) {
            const std::string text = "row " + std::to_string(i);
            SendMessage(item(kOwnerList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            SendMessage(item(kPlainList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            rows.rows.insert(-1, std::to_string(i));
        }
    }

    LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_MEASUREITEM) {
            reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = kRowHeight;
            return 1;
        }
        if (msg == WM_DRAWITEM) {
            drawn.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
            return 1;
        }
        return Dialog::windowProc(hwnd, msg, wp, lp);
    }

    // What the owner of control `id` was asked to draw since `from`, as "item@top" in order.
    std::vector<std::string> drawnOf(int id, std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < drawn.size(); ++i)
            if (static_cast<int>(drawn[i].CtlID) == id)
                out.push_back(std::to_string(drawn[i].itemID) + "@" +
                              std::to_string(drawn[i].rcItem.top));
        return out;
    }

  private:
    int count_;
};

class ListScroll : public wintest::WinTest {};

TEST_F(ListScroll, AListBoxScrollsTheChosenItemIntoViewAndItsOwnerDrawsTheRowsNowShown) {
    Lists d(7);
    ASSERT_TRUE(d.create());
    const HWND list = d.item(kOwnerList);
    const struct {
        const char* what;
        UINT msg;
        WPARAM wp;
        int top;
        std::vector<std::string> drawn;
    } steps[] = {
        // Rows 3 to 6 fill the view; the last one drawn at the bottom.
        {"the last item chosen", LB_SETCURSEL, 6, 3, {"3@0", "4@20", "5@40", "6@60"}},
        // In view already: the list stays, the two rows whose state changed are drawn.
        {"an item in view chosen", LB_SETCURSEL, 4, 3, {"6@60", "4@20"}},
        // The fifth row shows in part, and is drawn as well.
        {"the first item chosen", LB_SETCURSEL, 0, 0, {"0@0", "1@20", "2@40", "3@60", "4@80"}},
        // A place that would leave blank rows below the last is taken as far as the rows fill.
        {"an item put first", LB_SETTOPINDEX, 2, 2, {"2@0", "3@20", "4@40", "5@60", "6@80"}},
        {"the last item put first", LB_SETTOPINDEX, 6, 3, {"3@0", "4@20", "5@40", "6@60"}},
        // Six items left from row 2: the list moves up to fill its view.
        {"the last item deleted", LB_DELETESTRING, 6, 2, {"2@0", "3@20", "4@40", "5@60"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        const std::size_t from = d.drawn.size();
        SendMessage(list, s.msg, s.wp, 0);
        EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), s.top);
        EXPECT_EQ(d.drawnOf(kOwnerList, from), s.drawn);
    }
    // Every row drawn is as wide as the rows' part of the client area, left of the scroll bar.
    for (const DRAWITEMSTRUCT& r : d.drawn) {
        if (static_cast<int>(r.CtlID) == kOwnerList) {
            EXPECT_EQ(r.rcItem.width(), kClientWidth - GetSystemMetrics(SM_CXVSCROLL));
        }
    }
    EXPECT_EQ(SendMessage(list, LB_SETTOPINDEX, 9, 0), LB_ERR) << "no such item";
    d.endDialog(IDCANCEL);
}

TEST_F(ListScroll, APersonsChoiceComesIntoViewAndRowsOutOfViewAreNotDrawn) {
    Lists d(7);
    ASSERT_TRUE(d.create());
    for (const int id : {kOwnerList, kPlainList, kRows}) {
        SCOPED_TRACE(id);
        Control& c = *controlOf(d.item(id));
        const auto top = [&] { return id == kRows ? c.rows.topIndex : c.topIndex; };
        ASSERT_TRUE(c.select(d.item(id), 5));
        EXPECT_EQ(top(), 2);
        // Back to the first row: the row left, out of view then, is not drawn.
        const std::size_t from = d.drawn.size();
        ASSERT_TRUE(c.select(d.item(id), 0));
        EXPECT_EQ(top(), 0);
        if (id != kPlainList) {
            EXPECT_EQ(d.drawnOf(id, from).size(), 5u) << "the rows now shown";
            ASSERT_TRUE(c.select(d.item(id), 1));
            EXPECT_EQ(
                d.drawnOf(id, from + 5),
                (std::vector<std::string>{
                    "0@" + std::to_string(id == kRows ? c.rows.headerHeight : 0),
                    "1@" + std::to_string((id == kRows ? c.rows.headerHeight : 0) + kRowHeight)}));
        }
        // Where a person clicks row 6, it is scrolled into view first, shown whole.
        const std::optional<Point> at = c.rowPoint(d.item(id), 6, 0);
        ASSERT_TRUE(at);
        EXPECT_EQ(top(), 3);
        EXPECT_LT(at->y, (id == kRows ? c.rows.headerHeight : 0) + 4 * kRowHeight);
    }
    d.endDialog(IDCANCEL);
}

TEST_F(ListScroll, ListsTakeTheRoomOfTheirScrollBarFromTheirRowsOnlyWhenTheRowsDoNotFit) {
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    // Four rows fit whole: no bar; five fit only in part: the bar.
    for (const int count : {4, 5}) {
        SCOPED_TRACE(count);
        Lists d(count);
        ASSERT_TRUE(d.create());
        const int rows = count > 4 ? kClientWidth - bar : kClientWidth;
        for (const int id : {kOwnerList, kPlainList, kRows}) {
            SCOPED_TRACE(id);
            const HWND h = d.item(id);
            Control& c = *controlOf(h);
            const Control::Bars bars = c.scrollBars(h);
            EXPECT_EQ(bars.vertical, count > 4);
            EXPECT_FALSE(bars.horizontal);
            EXPECT_EQ(bars.rows.width(), rows);
            EXPECT_EQ(GetClientRect(h).width(), kClientWidth) << "inside its edge";
            if (id == kRows) continue;
            Rect r;
            ASSERT_EQ(SendMessage(h, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r)), 1);
            EXPECT_EQ(r.right, rows);
            // A point on the bar is on no row.
            EXPECT_EQ(c.listItemAt(h, {kClientWidth - 2, 5}), count > 4 ? -1 : 0);
        }
        d.endDialog(IDCANCEL);
    }
}

// The class library's list box over a list of the dialog.
struct ListOf : TWindow {
    explicit ListOf(HWND dialog) : dialog_(dialog) {}
    HWND GetHandle() const override { return dialog_; }
    HWND dialog_;
};

TEST_F(ListScroll, TheClassLibrarysListBoxScrollsToItsChoiceAndStartsAtTheTopWhenEmptied) {
    Lists d(7);
    ASSERT_TRUE(d.create());
    ListOf dialog(d.hwnd());
    TListBox list(&dialog, kOwnerList);
    Control& c = *controlOf(d.item(kOwnerList));
    // Chosen through the class library as through the platform's message: into view, drawn.
    const std::size_t from = d.drawn.size();
    ASSERT_TRUE(list.SetSelIndex(6));
    EXPECT_EQ(c.topIndex, 3);
    EXPECT_EQ(d.drawnOf(kOwnerList, from),
              (std::vector<std::string>{"3@0", "4@20", "5@40", "6@60"}));
    EXPECT_EQ(list.GetSelIndex(), 6);
    EXPECT_TRUE(list.SetSelIndex(-1)) << "no choice at all";
    EXPECT_FALSE(list.SetSelIndex(9));
    // Emptied and filled again, it shows its rows from the first.
    list.ClearList();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(c.topIndex, 0);
    for (const char* text : {"a", "b"})
        SendMessage(d.item(kOwnerList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(c.listItemRect(d.item(kOwnerList), 0).top, 0);
    d.endDialog(IDCANCEL);
}

TEST_F(ListScroll, AListViewScrollsARowIntoViewWholeWhenAskedAndTellsItsPlace) {
    Lists d(25);
    ASSERT_TRUE(d.create());
    const HWND h = d.item(kRows);
    Control& c = *controlOf(h);
    EXPECT_EQ(SendMessage(h, LVM_GETCOUNTPERPAGE, 0, 0), 4);
    const struct { int row, top; } cases[] = {{24, 21}, {23, 21}, {20, 20}, {2, 2}, {5, 2}, {6, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.row);
        const std::size_t from = d.drawn.size();
        const int before = c.rows.topIndex;
        EXPECT_EQ(SendMessage(h, LVM_ENSUREVISIBLE, static_cast<WPARAM>(k.row), 0), 1);
        EXPECT_EQ(SendMessage(h, LVM_GETTOPINDEX, 0, 0), k.top);
        // The row shown whole, below the header and above the client area's bottom.
        Rect r;
        r.left = LVIR_BOUNDS;
        ASSERT_EQ(SendMessage(h, LVM_GETITEMRECT, static_cast<WPARAM>(k.row),
                              reinterpret_cast<LPARAM>(&r)),
                  1);
        EXPECT_GE(r.top, c.rows.headerHeight);
        EXPECT_LE(r.bottom, GetClientRect(h).bottom);
        // Scrolled: the owner draws the rows now shown, from the first, with their numbers.
        const std::vector<std::string> drawn = d.drawnOf(kRows, from);
        if (before == k.top) {
            EXPECT_TRUE(drawn.empty());
        } else {
            ASSERT_FALSE(drawn.empty());
            EXPECT_EQ(drawn.front(),
                      std::to_string(k.top) + "@" + std::to_string(c.rows.headerHeight));
        }
    }
    EXPECT_EQ(SendMessage(h, LVM_ENSUREVISIBLE, 25, 0), 0) << "no such row";
    d.endDialog(IDCANCEL);
}

}  // namespace
