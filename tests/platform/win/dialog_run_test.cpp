/*
 * Runs dialogs built from in-memory templates against a scripted person and checks the result, the
 * notifications, the controls and the journal. Most tests take one shared template and drive it in
 * one of two ways: execute() runs the modal loop, with answers queued beforehand or given by a
 * callback, while create() only opens the dialog, so that apply(), the enablers or the dump can be
 * called directly. Whatever is to answer must be in place before execute(), which returns once the
 * dialog has ended. The final test needs no window and checks the arithmetic of dialog units.
 */
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "user/default_person.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/idle.h"
#include "win/queue.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using plat::user::DialogAction;
using wintest::WinTest;

// The tests lean on these details: the view must show seven controls, the dump prints the first
// edit's limit of 10, the combo sorts what is added to it, and the list needs "notify" to report
// its selection. A control added here changes the count that the viewing test expects.
plat::res::DialogTemplate listsDialog() {
    using wintest::control;
    return wintest::dialogTemplate(
        700, "Списки",
        {control(9920, ControlKind::Edit, "", {}, 10),
         control(9960, ControlKind::Combo, "", {"dropdown", "sorted"}, 45),
         control(9938, ControlKind::List, "", {"notify"}), control(9940, ControlKind::Tree),
         control(9901, ControlKind::Button, "Выбор"), control(1, ControlKind::Button, "OK"),
         control(2, ControlKind::Button, "Отмена")});
}

// A dialog that notes the notifications it receives as "id:code".
struct Noting : Dialog {
    using Dialog::Dialog;
    std::vector<std::string> seen;
    bool onCommand(int id, UINT code, HWND ctl) override {
        // Noted before anything is handled, so a command that ends the dialog is recorded too.
        // 9901 ends it with its own id as the result; other commands, OK and Cancel among them, go
        // on to the base class.
        seen.push_back(std::to_string(id) + ":" + std::to_string(code));
        if (id == 9901) {
            endDialog(9901);
            return true;
        }
        return Dialog::onCommand(id, code, ctl);
    }
};

using DialogRun = WinTest;

// The press is queued before execute(). The result 9901 is neither IDOK nor IDCANCEL, so it can
// come only from the endDialog() call in Noting, and the counts of 1 also rule out a second
// journal line for opening or closing.
TEST_F(DialogRun, ExecuteAnswersThePressedButtonAndJournalsOpenAndClose) {
    Noting d(listsDialog(), 0);
    person().dialog(wintest::press(9901));
    EXPECT_EQ(d.execute(), 9901);
    EXPECT_FALSE(IsWindow(d.hwnd()));
    EXPECT_EQ(journalWith("dialog: open 700 \"Списки\"").size(), 1u);
    EXPECT_EQ(journalWith("dialog: closed 700 result 9901").size(), 1u);
}

// The dialog asks with its template and caption; the view of its controls is built only when
// the person looks at it, and then shows them as they stand.
TEST_F(DialogRun, ThePersonIsAskedBeforeTheControlsAreViewedAndSeesThemWhenLooking) {
    struct Looking : plat::user::DefaultPerson {
        std::vector<bool> builtWhenAsked;
        std::vector<std::size_t> controls;
        plat::user::DialogAction answerDialog(const plat::user::DialogQuestion& q) override {
            // Must be read before q.view(), because looking is what builds the view. The second
            // asking still notes false, as the first was answered without a look.
            builtWhenAsked.push_back(q.viewBuilt());
            // The first time it answers without a look; then it looks and presses OK.
            if (builtWhenAsked.size() == 1) return wintest::typeText(9920, "abc");
            controls.push_back(q.view().controls.size());
            EXPECT_EQ(q.view().templateId, 700);
            EXPECT_EQ(q.view().controls.at(0).text, "abc");
            return wintest::press(IDOK);
        }
    };
    // Held here as well as by the platform, so that what it noted can still be read after the
    // previous person is put back.
    auto looking = std::make_shared<Looking>();
    const auto previous = plat::user::setCurrent(looking);
    Dialog d(listsDialog(), 0);
    EXPECT_EQ(d.execute(), IDOK);
    plat::user::setCurrent(previous);
    EXPECT_EQ(looking->builtWhenAsked, (std::vector<bool>{false, false}));
    EXPECT_EQ(looking->controls, (std::vector<std::size_t>{7}));
}

// No answer is queued, so the run is journaled as unanswered and ends by itself. IDCANCEL is 2,
// hence "result 2" in the journal.
TEST_F(DialogRun, ADialogThatNobodyAnswersEndsAsCancel) {
    Dialog d(listsDialog(), 0);
    EXPECT_EQ(d.execute(), IDCANCEL);
    EXPECT_TRUE(journalHas("unanswered"));
    EXPECT_TRUE(journalHas("dialog: closed 700 result 2"));
}

TEST_F(DialogRun, ADialogThatRefusesCancelIsStillEndedByTheLoopBound) {
    struct Stubborn : Dialog {
        using Dialog::Dialog;
        // Swallows the cancel, so nothing in the dialog ever ends it. Without a bound on the loop
        // execute() would not return; with it the result is still IDCANCEL.
        void onCancel() override {}
    } d(listsDialog(), 0);
    EXPECT_EQ(d.execute(), IDCANCEL);
    EXPECT_TRUE(journalHas("modal: loop forced to end"));
}

// The close request is posted, not sent: it waits in the queue until the dialog's own loop runs,
// whereas a sent one would destroy the owner before the dialog opened. The dialog then goes down
// with its owner, and the run has to notice that by itself, neither asking the person nor reaching
// the loop bound.
TEST_F(DialogRun, ADialogDestroyedWithItsOwnerEndsWithoutAskingThePerson) {
    CreateParams p;
    p.className = "Owner";
    p.style = WS_POPUP | WS_VISIBLE;
    const HWND owner = CreateWindow(p);
    Dialog d(listsDialog(), owner);
    // The owner closes as soon as the dialog's loop delivers the posted request.
    PostMessage(owner, WM_CLOSE);
    EXPECT_EQ(d.execute(), IDCANCEL);
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_FALSE(journalHas("unanswered"));
    EXPECT_TRUE(journalHas("dialog: 700 destroyed"));
    EXPECT_FALSE(journalHas("modal: loop forced to end"));
}

TEST_F(DialogRun, ThePersonsActionsNotifyTheDialogAsThePlatformDoes) {
    Noting d(listsDialog(), 0);
    d.create();
    Control* combo = controlOf(d.item(9960));
    for (const char* s : {"Гамма", "альфа", "Бета"}) combo->items.add(plat::text::cp(s));
    Control* list = controlOf(d.item(9938));
    list->items.add("one", 11);
    list->items.add("two", 22);
    // Drops whatever was noted while the dialog was created and filled, leaving the notifications
    // of the three actions below.
    d.seen.clear();

    d.apply(wintest::typeText(9920, "abc"));
    // Selects by text instead of by index, and case does not matter: "бета" finds the item "Бета",
    // whose own spelling then shows in the combo.
    d.apply({DialogAction::Kind::Select, 9960, 0, plat::text::cp("бета")});
    d.apply(wintest::selectItem(9938, 1));
    // The edit had the focus first: leaving it notified kill-focus before the combo's change.
    std::vector<std::string> want = {"9920:768", "9920:512", "9960:3", "9960:1",
                                     "9960:9",   "9960:4",   "9938:4", "9938:1"};
    // In order: EN_CHANGE (768) and EN_KILLFOCUS (512) from the edit; CBN_SETFOCUS (3),
    // CBN_SELCHANGE (1), CBN_SELENDOK (9) and CBN_KILLFOCUS (4) from the combo; LBN_SETFOCUS (4)
    // and LBN_SELCHANGE (1) from the list. Code 4 means focus lost for a combo but focus gained
    // for a list.
    EXPECT_EQ(d.seen, want);
    EXPECT_EQ(plat::text::u8(GetWindowText(d.item(9960))), "Бета");
    // A sorted combo keeps Windows-1251 order ignoring case.
    EXPECT_EQ(plat::text::u8(combo->items.at(0).text), "альфа");
    // Index 1 is "two", so the value stored with it, 22, must come back.
    EXPECT_EQ(SendMessage(d.item(9938), LB_GETITEMDATA,
                          static_cast<WPARAM>(SendMessage(d.item(9938), LB_GETCURSEL)), 0),
              22);
    // An item that is not there is refused.
    EXPECT_FALSE(d.apply(wintest::selectItem(9938, 5)));
}

// An action no control can take is refused and told to the person: a control missing, hidden
// or disabled, one of another kind, a read-only edit or a drop-down list typed into, typing of
// which the edit's filter takes nothing, an item, a row or a state the control lacks.
TEST_F(DialogRun, WhatNoControlCanTakeIsToldToThePerson) {
    using wintest::control;
    auto t = listsDialog();
    for (auto c : {control(9921, ControlKind::Edit, "", {"readonly"}),
                   control(9961, ControlKind::Combo, "", {"dropdownlist"}),
                   control(9951, ControlKind::Check, "Печать"),
                   control(9902, ControlKind::Button, "Скрыта", {"hidden"}),
                   control(9903, ControlKind::Button, "Серая", {"disabled"}),
                   control(9922, ControlKind::Edit, "5", {"number"})})
        t.controls.push_back(c);
    Dialog d(t, 0);
    d.create();
    const struct {
        DialogAction action;
        const char* journal;
    } told[] = {
        {wintest::press(4711), "press 4711 refused: no such control"},
        {wintest::press(9902), "press 9902 refused: control hidden"},
        {wintest::press(9903), "press 9903 refused: control disabled"},
        {wintest::typeText(9901, "x"), "edit 9901 \"x\" refused: not an edit"},
        {wintest::setRadio(9920), "radio 9920 refused: not a radio button"},
        {wintest::setCheck(9920, 1), "check 9920 1 refused: not a check box"},
        {wintest::press(9920), "press 9920 refused: not a button"},
        {wintest::typeText(9921, "x"), "edit 9921 \"x\" refused: a read-only edit"},
        {wintest::typeText(9961, "x"),
         "edit 9961 \"x\" refused: a drop-down list, which takes no typing"},
        {wintest::selectItem(9938, 5), "select 9938 5 refused: no such item"},
        {{DialogAction::Kind::Select, 9960, 0, "нет"}, "refused: no such item"},
        {{DialogAction::Kind::Click, 9938, 5, {}}, "click 9938 5 refused: no such row"},
        {wintest::setCheck(9951, 2), "check 9951 2 refused: not a three-state check box"},
        // The digits-only edit drops both letters with a beep.
        {wintest::typeText(9922, "ab"), "edit 9922 \"ab\" refused: input not accepted"},
    };
    std::size_t refusals = 0;
    for (const auto& c : told) {
        SCOPED_TRACE(c.journal);
        EXPECT_FALSE(d.apply(c.action));
        EXPECT_TRUE(journalHas(c.journal));
        // Each row must add exactly one refusal. This is an ASSERT because a count that is off
        // once would make the later rows fail as well.
        ASSERT_EQ(person().refusals().size(), ++refusals);
    }
    EXPECT_EQ(controlOf(d.item(9951))->check(), 0) << "a state refused clicks nothing";
    // These two follow the first and the last row of the table, so a row added at either end
    // changes them.
    EXPECT_EQ(person().refusals().front(), "no such control");
    EXPECT_EQ(person().refusals().back(), "input not accepted");
    EXPECT_EQ(GetWindowText(d.item(9922)), "5") << "the refused typing leaves the text";
}

TEST_F(DialogRun, TreeSelectionCanBeRefusedByTheDialog) {
    struct TreeDialog : Dialog {
        using Dialog::Dialog;
        HTREEITEM forbidden = 0;
        LRESULT windowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
            if (msg == WM_NOTIFY) {
                auto& nm = *reinterpret_cast<NMTREEVIEW*>(lp);
                // A nonzero answer to TVN_SELCHANGING keeps the old selection. Other notifications
                // fall through to the base class.
                if (nm.hdr.code == TVN_SELCHANGING) return nm.itemNew == forbidden ? 1 : 0;
            }
            return Dialog::windowProc(h, msg, wp, lp);
        }
    } d(listsDialog(), 0);
    d.create();
    Control* tree = controlOf(d.item(9940));
    HTREEITEM top = tree->tree.insert(TVI_ROOT, TVI_LAST, "top");
    HTREEITEM b = tree->tree.insert(top, TVI_SORT, "b");
    HTREEITEM a = tree->tree.insert(top, TVI_SORT, "a");
    d.forbidden = b;
    // walk(true) leaves out the children of a collapsed item. Once the top is expanded they appear
    // sorted, a before b, although b was inserted first.
    EXPECT_EQ(tree->tree.walk(true), (std::vector<HTREEITEM>{top}));  // collapsed
    tree->tree.find(top)->expanded = true;
    EXPECT_EQ(tree->tree.walk(true), (std::vector<HTREEITEM>{top, a, b}));
    // The index counts visible rows: top is 0, a is 1 and b is 2. Row 1 exists only because the
    // top was expanded above.
    EXPECT_TRUE(d.apply(wintest::selectItem(9940, 1)));
    EXPECT_EQ(tree->tree.selected, a);
    EXPECT_FALSE(d.apply({DialogAction::Kind::Select, 9940, 0, "b"}));
    EXPECT_EQ(tree->tree.selected, a);
    // The dialog's own answer: journaled, not told to the person as a refusal.
    EXPECT_TRUE(journalHas("select 9940 \"b\" refused: the dialog kept its selection"));
    EXPECT_TRUE(person().refusals().empty());
}

// There is no modal loop here: the enablers run when the host goes idle. After endDialog() a
// further idle must not reach them, so the count stays at 1.
TEST_F(DialogRun, ModelessDialogRunsEnablersOnHostIdleAndJournalsItsEnd) {
    Dialog d(listsDialog(), 0);
    int runs = 0;
    d.responses().onEnable(9901, [&](CommandEnabler& e) {
        ++runs;
        e.Enable(false);
    });
    HWND h = d.create();
    ASSERT_TRUE(h);
    EXPECT_TRUE(IsWindowVisible(h));
    runIdle();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(IsWindowEnabled(d.item(9901)));
    d.endDialog(IDOK);
    EXPECT_FALSE(IsWindow(h));
    runIdle();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(journalHas("dialog: closed modeless 700"));
}

// The enablers run in the order of their ids on the controls that have them, as the table stood
// when the run began: one that sets an enabler sets it for the next run.
TEST_F(DialogRun, EnablersRunInTheOrderOfTheirIdsAndChangesWaitForTheNextRun) {
    Dialog d(listsDialog(), 0);
    std::vector<std::string> ran;
    ResponseTable& table = d.responses();
    table.onEnable(9938,
                   [&](CommandEnabler& e) { ran.push_back("list " + std::to_string(e.GetId())); });
    table.onEnable(12345, [&](CommandEnabler&) { ran.push_back("no such control"); });
    table.onEnable(9901, [&](CommandEnabler& e) {
        ran.push_back("button");
        e.Enable(false);
        // A new enabler, and the list's replaced.
        table.onEnable(9920, [&](CommandEnabler&) { ran.push_back("edit"); });
        table.onEnable(9938, [&](CommandEnabler&) { ran.push_back("list again"); });
    });
    ASSERT_TRUE(d.create());
    d.runEnablers();
    // Ids 9901 and 9938 run in ascending order, although the list's enabler was set first. 12345
    // has no control and is passed over. The list still runs its old enabler, even though the
    // button's had replaced it by then.
    EXPECT_EQ(ran, (std::vector<std::string>{"button", "list 9938"}));
    EXPECT_FALSE(IsWindowEnabled(d.item(9901)));
    ran.clear();
    d.runEnablers();
    // Now the changes made during the first run count, and 9920 takes its place between 9901 and
    // 9938.
    EXPECT_EQ(ran, (std::vector<std::string>{"button", "edit", "list again"}));
    EXPECT_TRUE(table.hasEnabler(9920));
    EXPECT_FALSE(table.hasEnabler(9939));
    // The same walk with enablers made by the caller: none for an id it answers null for.
    ran.clear();
    // No control is looked up here, so 12345 runs this time, while 9920 is left out because the
    // callback answers null for it.
    table.runEnablers(
        [](int id) -> CommandEnabler* { return id == 9920 ? nullptr : new ControlEnabler(0, id); });
    EXPECT_EQ(ran, (std::vector<std::string>{"button", "list again", "no such control"}));
    d.endDialog(IDOK);
}

TEST_F(DialogRun, StateDumpNamesEveryControl) {
    Dialog d(listsDialog(), 0);
    d.create();
    SetWindowText(d.item(9920), "12");
    controlOf(d.item(9938))->items.add("x");
    EnableWindow(d.item(9901), false);
    std::string dump = d.dump();
    EXPECT_NE(dump.find("dialog 700 \"Списки\""), std::string::npos);
    EXPECT_NE(dump.find("9920 edit \"12\" limit=10"), std::string::npos);
    // Adding an item selects nothing, hence sel=-1.
    EXPECT_NE(dump.find("9938 list \"\" sel=-1 items=[\"x\"]"), std::string::npos);
    EXPECT_NE(dump.find("9901 button \"Выбор\" disabled"), std::string::npos);
}

TEST_F(DialogRun, TheOwnerIsDisabledDuringTheRunAndActiveAgainAfter) {
    CreateParams p;
    p.style = WS_VISIBLE;
    HWND owner = CreateWindow(p);
    SetActiveWindow(owner);
    Dialog d(listsDialog(), owner);
    // Starts as true, so the test also fails if the person is never asked and the callback does
    // not run.
    bool ownerEnabledDuring = true;
    person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        ownerEnabledDuring = IsWindowEnabled(owner);
        return wintest::press(IDOK);
    };
    d.execute();
    EXPECT_FALSE(ownerEnabledDuring);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
}

// The outer dialog opens the inner one from its own command handler, so one execute() runs inside
// the other. The person is asked three times: 700 gets 9901, which opens 701; 701 gets 9901, which
// ends it with IDOK; then 700 is asked again and gets OK.
TEST_F(DialogRun, ANestedDialogIsOwnedByTheOuterOneWhichIsActiveAgainAfterIt) {
    struct Outer : Dialog {
        using Dialog::Dialog;
        int inner = 0;
        bool outerEnabledDuringInner = true;
        bool onCommand(int id, UINT code, HWND ctl) override {
            if (id != 9901) return Dialog::onCommand(id, code, ctl);
            auto t = listsDialog();
            // A different id lets the journal and the list of askings tell the two dialogs apart.
            t.id = 701;
            Dialog in(t, hwnd());
            // The handler refers to the local dialog, which lives until its execute() has
            // returned.
            in.responses().onCommand(9901, [&] {
                outerEnabledDuringInner = IsWindowEnabled(hwnd());
                in.endDialog(IDOK);
            });
            inner = in.execute();
            return true;
        }
    } outer(listsDialog(), 0);
    outer.setWindowClass("TOrvDialog");
    std::vector<int> asked;
    person().onDialog = [&](const plat::user::DialogView& v) -> std::optional<DialogAction> {
        asked.push_back(v.templateId);
        if (asked.size() <= 2) return wintest::press(9901);
        EXPECT_EQ(GetActiveWindow(), outer.hwnd());
        EXPECT_EQ(GetClassName(outer.hwnd()), "TOrvDialog");
        return wintest::press(IDOK);
    };
    EXPECT_EQ(outer.execute(), IDOK);
    EXPECT_EQ(asked, (std::vector<int>{700, 701, 700}));
    EXPECT_EQ(outer.inner, IDOK);
    EXPECT_FALSE(outer.outerEnabledDuringInner);
    EXPECT_EQ(journalWith("dialog: closed 701 result 1").size(), 1u);
}

TEST_F(DialogRun, UpDownKeepsItsPositionInRangeAndShowsItInItsBuddy) {
    using wintest::control;
    auto t = wintest::dialogTemplate(
        9, "u",
        {control(9920, ControlKind::Edit, "2.5", {}, 8), control(9965, ControlKind::UpDown)});
    Dialog d(t, 0);
    d.create();
    HWND ud = d.item(9965);
    SendMessage(ud, UDM_SETRANGE32, 1, 10);
    // The template names no buddy; the up-down takes the edit listed just before it.
    EXPECT_EQ(controlOf(ud)->updown.buddy, d.item(9920));
    // 40 lies outside 1 to 10, so the position stops at 10, and the buddy's "2.5" is overwritten
    // with "10".
    d.apply(wintest::selectItem(9965, 40));
    EXPECT_EQ(SendMessage(ud, UDM_GETPOS32), 10);
    EXPECT_EQ(GetWindowText(d.item(9920)), "10");
}

}  // namespace

namespace {

// Dialog units map onto pixels edge by edge, rounded, as the platform maps a dialog rectangle:
// controls whose edges meet in dialog units meet in pixels, and a group box that holds a control
// holds it in pixels too. The dialog font's base units, as its face measures them: letters 7
// pixels wide on average and a cell of 13.
TEST(DialogUnits, EdgesThatMeetOrHoldInDialogUnitsDoSoInPixels) {
    EXPECT_EQ(dialogUnitsToPixels(0, 0, 260, 200), (Rect{0, 0, 455, 325}));
    // Across, a unit is 7/4 pixels; down, 13/8. The left edge 1.75 becomes 2, the top 1.625
    // becomes 2, the right edge 3.5 becomes 4 and the bottom 3.25 becomes 3. The height is thus 1
    // pixel, though 1.625 rounded by itself would give 2.
    EXPECT_EQ(dialogUnitsToPixels(1, 1, 1, 1), (Rect{2, 2, 4, 3}));
    const struct {
        int x, y, cx, cy;
    } boxes[] = {{6, 38, 248, 30}, {12, 58, 120, 10}, {12, 47, 120, 10}, {132, 47, 116, 10},
                 {5, 5, 105, 10},  {5, 15, 105, 1},   {7, 13, 3, 7},     {10, 20, 3, 5}};
    for (const auto& a : boxes)
        for (const auto& b : boxes) {
            const Rect pa = dialogUnitsToPixels(a.x, a.y, a.cx, a.cy),
                       pb = dialogUnitsToPixels(b.x, b.y, b.cx, b.cy);
            // For example, the box at x 7 with width 3 meets the one at x 10. Both edges map from
            // 10 units, 17.5 pixels, to 18. Rounding position and width separately would give 12 +
            // 5 = 17 and leave a gap of one pixel.
            if (a.x + a.cx == b.x) {
                EXPECT_EQ(pa.right, pb.left);
            }
            if (a.y + a.cy == b.y) {
                EXPECT_EQ(pa.bottom, pb.top);
            }
            if (a.y + a.cy == b.y + b.cy) {
                EXPECT_EQ(pa.bottom, pb.bottom);
            }
            if (a.x <= b.x && a.y <= b.y && b.x + b.cx <= a.x + a.cx && b.y + b.cy <= a.y + a.cy) {
                EXPECT_TRUE(pa.left <= pb.left && pa.top <= pb.top && pb.right <= pa.right &&
                            pb.bottom <= pa.bottom)
                    << a.x << "," << a.y << " holds " << b.x << "," << b.y;
            }
        }
}

}  // namespace
