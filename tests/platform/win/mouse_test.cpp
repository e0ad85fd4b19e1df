// The person's mouse on the rows of lists, trees and list views: the cursor goes to the row's
// text, the buttons go down and up on the control, and the control tells its dialog what the
// platform tells it (the selection, the click notifications with the row and column under the
// point, the owner's drawing of the rows, the context menu).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "user/actions.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/msgbox.h"
#include "win/owner_draw.h"
#include "win/queue.h"
#include "win/system.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using plat::user::DialogAction;
namespace act = plat::user::act;
using Heard = std::vector<std::string>;

// The expected texts below spell these ids out as digits, as in "command 9938 1", so a changed id
// must be changed there too.
constexpr int kList = 9938, kRows = 9939, kTree = 9940;

// Turns a notification code into the word the expected lists use. A code without a word comes out
// as a signed number, since the common controls' codes are negative values held in an unsigned
// type; an unexpected notification thus shows up in a failed comparison instead of vanishing.
std::string name(UINT code) {
    switch (code) {
        case NM_CLICK:
            return "click";
        case NM_DBLCLK:
            return "dblclk";
        case NM_RCLICK:
            return "rclick";
        case LVN_ITEMCHANGED:
            return "changed";
        case LVN_ITEMACTIVATE:
            return "activate";
        case TVN_SELCHANGING:
            return "selchanging";
        case TVN_SELCHANGED:
            return "selchanged";
        case TVN_ITEMEXPANDING:
            return "expanding";
        case TVN_ITEMEXPANDED:
            return "expanded";
        default:
            return std::to_string(static_cast<int>(code));
    }
}

// A dialog of one list, one list view and one tree that notes, one line each and in order,
// what its controls tell it; focus notifications apart. A notification handler may answer.
struct Hearing : Dialog {
    using Dialog::Dialog;
    // Holds the lines of the whole life of the dialog, those from its creation included; play()
    // cuts these off, while the measuring test reads them here.
    Heard heard;
    // Its result becomes the answer to WM_NOTIFY, by which the dialog takes a click or refuses an
    // opening when it is not 0. Left empty, the answer is 0. Focus notifications do not reach it.
    std::function<LRESULT(const NMHDR&)> answer;
    unsigned measuredHeight = 0;  // the owner's answer to WM_MEASUREITEM (0: as proposed)
    // Called last in setupWindow(), so a test can note how many lines were heard before the
    // person's first step.
    std::function<void(Hearing&)> setUp;

    void setupWindow() override {
        Dialog::setupWindow();
        Control* list = controlOf(item(kList));
        for (const char* t : {"Реле", "Контакт", "Лампа"}) list->items.add(plat::text::cp(t));
        // Row 0 is current from the start: a click on another row has a row to leave, and a right
        // click that changes nothing is seen to leave 0.
        list->items.setCurrent(0);
        Control* rows = controlOf(item(kRows));
        rows->rows.columns = {"№", "A", "B"};
        // The hit tests count on these widths: column 1 runs from 30 to 90, and a row is 30 + 60 +
        // 60 = 150 wide.
        rows->rows.widths = {30, 60, 60};
        for (int r = 0; r < 3; ++r) {
            // Inserting at -1 appends, so row 0 reads "1", "a0", "b0" and row 2 reads "3", "a2",
            // "b2".
            rows->rows.insert(-1, std::to_string(r + 1));
            rows->rows.setText(r, 1, "a" + std::to_string(r));
            rows->rows.setText(r, 2, "b" + std::to_string(r));
        }
        Control* tree = controlOf(item(kTree));
        // Steps name tree rows by their place among the rows shown. Closed, the tree shows
        // "Корпуса" as 0 and "Реле" as 1; with "Корпуса" open, 1 is DIP, 2 is SOIC and "Реле"
        // becomes 3.
        const HTREEITEM cases = tree->tree.insert(TVI_ROOT, TVI_LAST, plat::text::cp("Корпуса"));
        tree->tree.insert(cases, TVI_LAST, "DIP");
        tree->tree.insert(cases, TVI_LAST, "SOIC");
        tree->tree.insert(TVI_ROOT, TVI_LAST, plat::text::cp("Реле"));
        if (setUp) setUp(*this);
    }

    LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override {
        switch (msg) {
            case WM_COMMAND: {
                const UINT code = HIWORD(wp);
                // The press of OK that ends the run is a command too, and is kept out of the notes
                // by the test for the list's id. Noted or not, a command goes on to the base
                // class, which needs it to close the dialog.
                if (LOWORD(wp) == kList && code != LBN_SETFOCUS && code != LBN_KILLFOCUS)
                    heard.push_back("command " + std::to_string(LOWORD(wp)) + " " +
                                    std::to_string(code));
                break;
            }
            case WM_NOTIFY: {
                const auto& hdr = *reinterpret_cast<const NMHDR*>(lp);
                // Focus notifications are left to the base class; the others are answered here and
                // do not reach it.
                if (hdr.code == NM_SETFOCUS || hdr.code == NM_KILLFOCUS) break;
                std::string line = name(hdr.code);
                // The code decides which structure lp points to: LVN_ITEMCHANGED brings an
                // NMLISTVIEW, and what else the list view sends in these tests is read as
                // NMITEMACTIVATE. A notification with another structure would need a branch of its
                // own before its fields are read.
                if (hdr.idFrom == kRows && hdr.code == LVN_ITEMCHANGED) {
                    const auto& nm = *reinterpret_cast<const NMLISTVIEW*>(lp);
                    line += " " + std::to_string(nm.iItem) +
                            ((nm.uNewState & ListViewItems::LVIS_SELECTED) ? " on" : " off");
                } else if (hdr.idFrom == kRows) {
                    const auto& nm = *reinterpret_cast<const NMITEMACTIVATE*>(lp);
                    line += " " + std::to_string(nm.iItem) + " " + std::to_string(nm.iSubItem);
                }
                // Noted before the handler answers, so a click taken or an opening refused is
                // still among the lines.
                heard.push_back(line);
                if (answer) return answer(hdr);
                return 0;
            }
            case WM_CONTEXTMENU:
                // For WM_CONTEXTMENU wp is the window clicked, not an id, so the id is looked up
                // from it.
                heard.push_back("context " + std::to_string(GetDlgCtrlID(static_cast<HWND>(wp))));
                return 0;
            case WM_MEASUREITEM: {
                auto& m = *reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
                // The height is noted before it is replaced, so the line shows what the control
                // proposed, not what the owner answered.
                heard.push_back("measure " + std::to_string(m.CtlID) + " " +
                                std::to_string(m.itemHeight));
                if (measuredHeight) m.itemHeight = measuredHeight;
                return 1;
            }
            case WM_DRAWITEM: {
                const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
                // For example "draw 9938 2 selected focus at 60": control, row, state, and the top
                // of the row's rectangle. The top proves that the measured height was used.
                heard.push_back("draw " + std::to_string(d.CtlID) + " " + std::to_string(d.itemID) +
                                ((d.itemState & ODS_SELECTED) ? " selected" : "") +
                                ((d.itemState & ODS_FOCUS) ? " focus" : "") + " at " +
                                std::to_string(d.rcItem.top));
                return 1;
            }
            default:
                break;
        }
        return Dialog::windowProc(hwnd, msg, wp, lp);
    }
};

// The places matter as well as the styles: the scrolling test needs the tree so low that one row
// alone fits whole. OK has id 1, which the tests press to end a run.
plat::res::DialogTemplate mouseDialog(std::vector<std::string> listStyles,
                                      std::vector<std::string> rowStyles = {"report"}) {
    using wintest::control;
    using wintest::placed;
    return wintest::dialogTemplate(
        701, "Мышь",
        {placed(control(kList, ControlKind::List, "", std::move(listStyles)), 4, 4, 80, 60),
         placed(control(kRows, ControlKind::ListView, "", std::move(rowStyles)), 90, 4, 120, 60),
         placed(control(kTree, ControlKind::Tree, "", {"linesatroot"}), 4, 70, 80, 20),
         control(1, ControlKind::Button, "OK")});
}

// Runs a dialog with the person's steps, then OK, before which `look` sees the dialog as the
// person left it; answers what the dialog heard after its set-up.
class Mouse : public wintest::WinTest {
  protected:
    // The steps are queued before the run starts and are used up first; after that onDialog is
    // asked, which calls `look` and presses OK. `look` must do its reading there, while the
    // dialog's windows still exist, because execute() returns after they are gone.
    Heard play(Hearing& d, const std::vector<DialogAction>& steps,
               const std::function<void()>& look = {}) {
        for (const DialogAction& a : steps) person().dialog(a);
        person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
            if (look) look();
            return act::press(1);
        };
        std::size_t from = 0;
        // Marks where the set-up ends, so the lines heard while the controls were made and filled
        // are left out of the answer. Lines heard as the dialog closes are kept.
        d.setUp = [&from](Hearing& h) { from = h.heard.size(); };
        d.execute();
        // The handler refers to this call's parameters and must not outlive it.
        person().onDialog = nullptr;
        return Heard(d.heard.begin() + static_cast<std::ptrdiff_t>(from), d.heard.end());
    }
};

TEST_F(Mouse, AListBoxSelectsTheRowClickedAndTellsItWhenTheButtonComesUp) {
    // The second number of a "command" line is the notification code from the high word of wp: a
    // double click sends 1 for its first click and then 2. A click on the row already selected is
    // told as well. Without the "notify" style nothing is told, yet the selection still moves.
    const struct {
        const char* what;
        std::vector<std::string> styles;
        DialogAction step;
        Heard heard;
        int current;
    } cases[] = {
        {"a click", {"notify"}, act::clickRow(kList, 1), {"command 9938 1"}, 1},
        {"a click on the selected row", {"notify"}, act::clickRow(kList, 0), {"command 9938 1"}, 0},
        {"a double click",
         {"notify"},
         act::doubleClickRow(kList, 2),
         {"command 9938 1", "command 9938 2"},
         2},
        // A right click leaves the selection and asks the dialog for its context menu.
        {"a right click", {"notify"}, act::rightClickRow(kList, 2), {"context 9938"}, 0},
        {"a right click below the rows",
         {"notify"},
         act::rightClickRow(kList),
         {"context 9938"},
         0},
        {"a list that does not notify", {}, act::doubleClickRow(kList, 1), {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hearing d(mouseDialog(c.styles), 0);
        // Neither a row nor the -1 of no selection, so a `look` that was not called cannot pass
        // for a result.
        int current = -2;
        EXPECT_EQ(play(d, {c.step}, [&] { current = controlOf(d.item(kList))->items.current(); }),
                  c.heard);
        EXPECT_EQ(current, c.current);
    }
}

TEST_F(Mouse, AnOwnerDrawnListMeasuresItsRowsOnceAndHasTheRowsThatChangeDrawnAfresh) {
    // The tops follow from the measured 30 pixels: row 2 of the list box is at 2 * 30 = 60, and
    // row 1 of the list view at 18 + 1 * 30 = 48. The last drawing in each list lacks "focus"
    // because it comes as the control gives the focus up.
    const struct {
        ControlKind kind;
        int id;
        DialogAction click;
        Heard heard;
    } cases[] = {
        // The third row of 30 pixels is clicked; the row left and the row clicked are drawn,
        // and the current row as the list takes the focus and as it gives it up when the
        // dialog ends.
        {ControlKind::List,
         kList,
         act::clickRow(kList, 2),
         {"draw 9938 0 selected focus at 0", "draw 9938 0 at 0", "draw 9938 2 selected focus at 60",
          "command 9938 1", "draw 9938 2 selected at 60"}},
        // Below the header of 18 pixels; no row is current as it takes the focus.
        {ControlKind::ListView,
         kRows,
         act::clickRow(kRows, 1),
         {"changed 1 on", "draw 9939 1 selected focus at 48", "click 1 0",
          "draw 9939 1 selected at 48"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // One of the two controls is owner-drawn in each case and the other stays plain, which is
        // why a single measuring is expected.
        const bool list = c.kind == ControlKind::List;
        Hearing d(
            list ? mouseDialog({"notify", "ownerdraw"}) : mouseDialog({}, {"report", "ownerdraw"}),
            0);
        d.measuredHeight = 30;
        LRESULT height = 0;
        // Asks the list box in both cases, even where the list view is the control under test.
        const Heard heard =
            play(d, {c.click}, [&] { height = SendMessage(d.item(kList), LB_GETITEMHEIGHT); });
        // Measured once, when the list was made, with the proposed height of a line.
        ASSERT_FALSE(d.heard.empty());
        // Looks at the dialog's full notes, not at the answer of play(): the measuring comes
        // before the set-up mark and is cut from that.
        EXPECT_EQ(d.heard.front(), "measure " + std::to_string(c.id) + " 16");
        // rfind with position 0 matches at the start of the line alone, so this counts the lines
        // that begin with "measure".
        EXPECT_EQ(std::count_if(d.heard.begin(), d.heard.end(),
                                [](const std::string& l) { return l.rfind("measure", 0) == 0; }),
                  1);
        EXPECT_EQ(heard, c.heard);
        // The owner-drawn list box's rows as measured; beside the list view, the plain list
        // box's a line of the dialog font.
        EXPECT_EQ(height, list ? 30 : 13);
    }
}

TEST_F(Mouse, AListViewTellsTheRowAndColumnUnderEachClick) {
    // A step without a column means column 0. "changed" is told just when the selection changes,
    // so a second click on the same row brings "click" alone. Below the rows the item is -1, and
    // the row selected before is told "off". A right click is told first, and its answer decides
    // whether WM_CONTEXTMENU follows.
    const struct {
        const char* what;
        std::vector<DialogAction> steps;
        Heard heard;
        LRESULT rightClickAnswer = 0;
    } cases[] = {
        {"a click in a cell", {act::clickRow(kRows, 1, 2)}, {"changed 1 on", "click 1 2"}},
        {"a click on the selected row",
         {act::clickRow(kRows, 1), act::clickRow(kRows, 1, 1)},
         {"changed 1 on", "click 1 0", "click 1 1"}},
        {"a double click",
         {act::doubleClickRow(kRows, 0, 1)},
         {"changed 0 on", "click 0 1", "dblclk 0 1", "activate 0 1"}},
        {"a right click selects the row and asks for the context menu",
         {act::rightClickRow(kRows, 2)},
         {"changed 2 on", "rclick 2 0", "context 9939"}},
        {"a right click below the rows lets the selection go",
         {act::clickRow(kRows, 0), act::rightClickRow(kRows)},
         {"changed 0 on", "click 0 0", "changed 0 off", "rclick -1 0", "context 9939"}},
        {"a right click the dialog takes shows no context menu",
         {act::rightClickRow(kRows, 1)},
         {"changed 1 on", "rclick 1 0"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hearing d(mouseDialog({}), 0);
        // The other notifications are answered 0, so the case's answer affects nothing but the
        // right click.
        d.answer = [&](const NMHDR& h) { return h.code == NM_RCLICK ? c.rightClickAnswer : 0; };
        EXPECT_EQ(play(d, c.steps), c.heard);
    }
}

TEST_F(Mouse, AListViewAnswersItsHitTestsAndCellsForThePointsThePersonClicks) {
    Hearing d(mouseDialog({}), 0);
    std::vector<std::string> seen;
    person().dialog(act::clickRow(kRows, 2, 1));
    person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        const HWND rows = d.item(kRows);
        // The cursor stands in the cell clicked, and the list finds that cell under it.
        Point cursor;
        // The cursor's position is in screen coordinates, while the list's messages take points in
        // its client area.
        GetCursorPos(&cursor);
        const Point at = ScreenToClient(rows, cursor);
        LVHITTESTINFO hit;
        hit.pt = at;
        SendMessage(rows, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        seen.push_back("hit " + std::to_string(hit.iItem) + " " + std::to_string(hit.iSubItem));
        Rect cell;
        // The rectangle carries the question in and the answer out: before the call top is the
        // column and left the part wanted, with the row in wParam. Both fields are overwritten by
        // the result, so they must be set anew for another question.
        cell.top = 1;
        cell.left = LVIR_LABEL;
        SendMessage(rows, LVM_GETSUBITEMRECT, 2, reinterpret_cast<LPARAM>(&cell));
        seen.push_back(cell.contains(at) ? "in the cell" : "beside the cell");
        // Header 18 pixels, rows 16: row 2 starts at 50; column 1 from 30 to 90.
        seen.push_back(std::to_string(cell.left) + " " + std::to_string(cell.top) + " " +
                       std::to_string(cell.right) + " " + std::to_string(cell.bottom));
        Rect row;
        // Here left alone is read as the part wanted; the row is again in wParam.
        row.left = LVIR_BOUNDS;
        SendMessage(rows, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
        seen.push_back("row " + std::to_string(row.left) + " " + std::to_string(row.right));
        // Beside every row there is no item.
        hit.pt = {10, 200};
        // The last row ends at 18 + 3 * 16 = 66, far above y = 200, so no item is found and the
        // answer is -1.
        const LRESULT none = SendMessage(rows, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        seen.push_back("below " + std::to_string(none));
        return act::press(1);
    };
    d.execute();
    EXPECT_EQ(seen, (std::vector<std::string>{"hit 2 1", "in the cell", "30 50 90 66", "row 0 150",
                                              "below -1"}));
}

TEST_F(Mouse, ATreeHearsOfTheClickBeforeItsSelectionMovesAndOpensItemsOnADoubleClick) {
    // The click is told before the selection moves, so an answer of 1 to it leaves nothing
    // selected and no further lines. In the long case the tree is open after the first double
    // click, which makes row 1 DIP; the selection therefore moves to DIP and back before the
    // second double click closes the item.
    const struct {
        const char* what;
        std::vector<DialogAction> steps;
        Heard heard;
        std::string selected;
        bool open;
        // Given by position after `open`: the refused opening must write 0 for the click to reach
        // expandAnswer with its 1.
        LRESULT clickAnswer = 0, expandAnswer = 0;
    } cases[] = {
        {"a click",
         {act::clickRow(kTree, 1)},
         {"click", "selchanging", "selchanged"},
         "Реле",
         false},
        {"a click the dialog takes", {act::clickRow(kTree, 1)}, {"click"}, "", false, 1},
        {"a double click opens an item",
         {act::doubleClickRow(kTree, 0)},
         {"click", "selchanging", "selchanged", "dblclk", "expanding", "expanded"},
         "Корпуса",
         true},
        {"a double click, then the item's first child, then a double click closes it",
         {act::doubleClickRow(kTree, 0), act::clickRow(kTree, 1), act::doubleClickRow(kTree, 0)},
         {"click", "selchanging", "selchanged", "dblclk", "expanding", "expanded", "click",
          "selchanging", "selchanged", "click", "selchanging", "selchanged", "dblclk", "expanding",
          "expanded"},
         "Корпуса",
         false},
        {"an opening the dialog refuses",
         {act::doubleClickRow(kTree, 0)},
         {"click", "selchanging", "selchanged", "dblclk", "expanding"},
         "Корпуса",
         false,
         0,
         1},
        {"a right click leaves the selection",
         {act::rightClickRow(kTree, 1)},
         {"rclick", "context 9940"},
         "",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hearing d(mouseDialog({}), 0);
        // Answers the click and the opening separately, so one can be refused while the other goes
        // through.
        d.answer = [&](const NMHDR& h) {
            return h.code == NM_CLICK            ? c.clickAnswer
                   : h.code == TVN_ITEMEXPANDING ? c.expandAnswer
                                                 : 0;
        };
        std::string selected;
        bool open = false;
        const Heard heard = play(d, c.steps, [&] {
            const Control* tree = controlOf(d.item(kTree));
            const TreeItems::Item* it = tree->tree.find(tree->tree.selected);
            // With nothing selected, find gives null and the text stays empty, as the taken click
            // and the right click expect.
            selected = it ? plat::text::u8(it->text) : "";
            // The first item below the root is "Корпуса", the one the double clicks open and
            // close.
            open = tree->tree.find(tree->tree.children(TVI_ROOT).front())->expanded;
        });
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(open, c.open);
    }
}

TEST_F(Mouse, ATreeRowOutOfViewIsScrolledIntoViewBeforeItIsClicked) {
    // The tree is 32 pixels high, its client area inside its edge 28: one whole row of 16 and a
    // part of the next. Opened, it holds four rows.
    Hearing d(mouseDialog({}), 0);
    // Row 3 exists only once the double click has opened "Корпуса", so the order of the two steps
    // matters.
    person().dialog({act::doubleClickRow(kTree, 0), act::clickRow(kTree, 3)});
    std::string selected;
    int top = -1;
    std::vector<std::string> hits;
    person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        const HWND h = d.item(kTree);
        const Control* tree = controlOf(h);
        selected = plat::text::u8(tree->tree.find(tree->tree.selected)->text);
        top = tree->tree.topIndex;
        // The tree finds the item clicked under the cursor, on its text.
        Point cursor;
        GetCursorPos(&cursor);
        TVHITTESTINFO hit;
        hit.pt = ScreenToClient(h, cursor);
        SendMessage(h, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        // The item must be the selected one and the point must lie on its label: the cursor is put
        // on the row's text, not just somewhere in the row.
        hits.push_back(hit.hItem == tree->tree.selected && hit.flags == TVHT_ONITEMLABEL
                           ? "on the item's text"
                           : "elsewhere");
        // The height stays that of the clicked row; x = 2 is left of its text, in the indent.
        hit.pt = {2, hit.pt.y};
        SendMessage(h, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        hits.push_back(hit.flags == TVHT_ONITEMINDENT ? "in the indent" : "elsewhere");
        // y = 40 lies below the client area, which ends at 28, so no item is given.
        hit.pt = {2, 40};
        SendMessage(h, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        hits.push_back(!hit.hItem && hit.flags == TVHT_BELOW ? "below" : "elsewhere");
        return act::press(1);
    };
    d.execute();
    EXPECT_EQ(selected, "Реле");
    // With room for one whole row, the view has to start at row 3 itself to show it whole.
    EXPECT_EQ(top, 3);
    EXPECT_EQ(hits, (std::vector<std::string>{"on the item's text", "in the indent", "below"}));
}

TEST_F(Mouse, ARowOrCellThatIsNotThereOrAControlWithoutRowsIsRefused) {
    // Each step misses by one or picks the wrong kind of control: the list has rows 0 to 2, the
    // list view columns 0 to 2, the closed tree rows 0 and 1, and control 1 is the OK button. A
    // list box has no columns, so naming one is refused even for a row that exists.
    const struct {
        DialogAction step;
        const char* why;
    } cases[] = {
        {act::clickRow(kList, 3), "click 9938 3 refused: no such row"},
        {act::clickRow(kList, 0, 1), "click 9938 0 1 refused: no columns"},
        {act::doubleClickRow(kRows, 0, 3), "dclick 9939 0 3 refused: no such cell"},
        {act::clickRow(kTree, 2), "click 9940 2 refused: no such row"},
        {act::clickRow(1, 0), "click 1 0 refused: not a list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Emptied for each case, so a refusal from an earlier case cannot satisfy the check.
        plat::user::journal().clear();
        Hearing d(mouseDialog({"notify"}), 0);
        // A refused step does not end the dialog; the press of OK after it does.
        person().dialog({c.step, act::press(1)});
        d.execute();
        EXPECT_TRUE(journalHas(c.why));
    }
}

TEST_F(Mouse, WhatTheFirstClickOpensTakesTheRestOfADoubleClick) {
    // The dialog answers a click on a row with a question, posted as a library would.
    Hearing d(mouseDialog({}), 0);
    d.answer = [&](const NMHDR& h) -> LRESULT {
        // Posted, not sent: the notification returns first, and the question opens when the queue
        // is next read, between the two clicks.
        if (h.code == NM_CLICK) PostMessage(d.hwnd(), WM_USER + 7);
        return 0;
    };
    // Answers the message box; the press of OK queued after the double click then ends the dialog
    // itself.
    person().answer(plat::user::Button::Ok);
    person().dialog(act::doubleClickRow(kRows, 0));
    person().dialog(act::press(1));
    std::size_t from = 0;
    d.setUp = [&from](Hearing& h) { from = h.heard.size(); };
    // The message is not among those windowProc handles itself, so it goes to the base class and
    // from there to this handler.
    d.responses().onMessage(WM_USER + 7, [&](WPARAM, LPARAM) -> LRESULT {
        d.heard.push_back("asks");
        MessageBox(d.hwnd(), "?", "", MB_OK);
        return 0;
    });
    d.execute();
    // An undisturbed double click would go on with "dblclk 0 0" and "activate 0 0"; their absence
    // shows that the second click did not reach the list view.
    EXPECT_EQ(Heard(d.heard.begin() + static_cast<std::ptrdiff_t>(from), d.heard.end()),
              (Heard{"changed 0 on", "click 0 0", "asks"}))
        << "the second click went to the question";
}

}  // namespace
