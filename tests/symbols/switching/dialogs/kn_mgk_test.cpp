// The multi-contact button's dialog (11202): adding, changing and deleting groups with the
// buttons and the context menu, the step edit and its up-down, the enablers, the owner-drawn
// items, the preview group, and the launcher's answers.
#include <algorithm>
#include <cstring>

#include "app/orvw_app.h"
#include "dialogs_fixture.h"
#include "fs/fs.h"
#include "host/lapi2d5.h"
#include "host/model.h"
#include "host/recorder.h"
#include "orvw_placement.h"
#include "placement/obj_gr.h"
#include "switching/file_kn_mgk.h"
#include "switching/kontakt_draw.h"
#include "switching/par_win_kn_mgk.h"
#include "switching/switching_dialogs.h"
#include "user/actions.h"
#include "win/control.h"
#include "win/gdi.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/system.h"
#include "win/window.h"

namespace {

using namespace swdlg;
namespace act = plat::user::act;
namespace pw = plat::win;
using orvw2::KontaktList;
using orvw2::TKontakt;

struct Group {
    std::int32_t kind;
    double step;
    bool operator==(const Group&) const = default;
};
// gtest finds this by the argument's namespace, so it must stay in the namespace of Group for
// failures to print as {3, 12.5}.
std::ostream& operator<<(std::ostream& out, const Group& g) {
    return out << "{" << g.kind << ", " << g.step << "}";
}

std::vector<Group> groupsOf(const KontaktList& list) {
    std::vector<Group> out;
    for (const TKontakt& k : list) {
        const std::int32_t kind = k.kind;
        const double step = k.step;
        out.push_back({kind, step});
    }
    return out;
}

// The inverse of groupsOf: a list made from groups gives the same groups back.
KontaktList listOf(const std::vector<Group>& groups) {
    KontaktList list;
    for (const Group& g : groups) {
        TKontakt k;
        k.kind = g.kind;
        k.step = g.step;
        list.push_back(k);
    }
    return list;
}

// Creates the dialog without running it modally and drives it with messages, so a test can look at
// the list, the items and the edit between two commands.
class KnMgkDialog : public SwitchingDialogTest {
  protected:
    void TearDown() override {
        // The dialog holds pointers to list_, transfer_ and icons_ and must go before they do. A
        // test that destroys it by itself sets dlg_ to null, which keeps it from being destroyed
        // twice.
        if (dlg_) orvw::DestroyModalDlg(dlg_);
        dlg_ = nullptr;
        SwitchingDialogTest::TearDown();
    }

    void open(std::vector<Group> groups = {}, bool preview = false, int buttonType = 1,
              int linkType = 1) {
        list_ = listOf(groups);
        transfer_ = {};
        // The types count from 1 and the transfer has one flag for each radio, so type 3 sets flag
        // 2. buttonType must lie in 1 to 7 and linkType in 1 to 3.
        transfer_.buttonType[buttonType - 1] = 1;
        transfer_.linkType[linkType - 1] = 1;
        transfer_.preview = preview ? 1 : 0;
        // The dialog works on list_ itself, so each command shows there at once without OK.
        dlg_ = new orvw2::TParWinKnMgk(&list_, &transfer_, &icons_);
        ASSERT_TRUE(dlg_->Create());
    }

    // Goes straight to the dialog and past the button, so it arrives even when the button is
    // disabled. Tests use this to check that the handler itself refuses. The ids follow the kinds:
    // 9901 to 9906 and the menu's 1530 to 1535 add kinds 1 to 6.
    void command(int id) {
        pw::SendMessage(dlg_->GetHandle(), pw::WM_COMMAND, pw::MAKEWPARAM(id, 0), 0);
    }
    // Unlike command, this goes through the control, so a radio or check box changes its own state
    // before the dialog hears of it.
    void click(int id) { pw::SendMessage(dlg_->GetDlgItem(id), pw::BM_CLICK); }
    void typeStep(const std::string& text) { pw::SetWindowText(dlg_->GetDlgItem(9920), text); }
    // An index of -1 clears the selection.
    void select(int index) {
        pw::SendMessage(dlg_->GetDlgItem(9938), pw::LB_SETCURSEL, static_cast<pw::WPARAM>(index));
    }

    std::vector<std::string> items() const {
        std::vector<std::string> out;
        // Reads the texts stored in the control, which are kept beside the groups in list_; the
        // tests compare both because each change must be made in both.
        pw::Control* c = pw::controlOf(dlg_->GetDlgItem(9938));
        for (int i = 0; c && i < c->items.count(); ++i) out.push_back(c->items.at(i).text);
        return out;
    }
    // Gives -1 when nothing is selected.
    int selection() const {
        return static_cast<int>(pw::SendMessage(dlg_->GetDlgItem(9938), pw::LB_GETCURSEL));
    }
    std::string stepText() const { return pw::GetWindowText(dlg_->GetDlgItem(9920)); }
    // Lower limit, upper limit and position. An empty list has them all at 0, a filled one has 5,
    // 100 and 10.
    UpDownState upDown() const {
        pw::Control* c = pw::controlOf(dlg_->GetDlgItem(9965));
        return c ? UpDownState{c->updown.lo, c->updown.hi, c->updown.pos} : UpDownState{};
    }
    bool enabled(int id) {
        // No message loop runs in these tests, so the enablers are run by hand to bring the
        // controls up to date before one is looked at.
        dlg_->dialog().runEnablers();
        return pw::IsWindowEnabled(dlg_->GetDlgItem(id));
    }

    KontaktList list_;
    orvw2::KnMgkTransfer transfer_{};
    orvw2::KnMgkIcons icons_ = orvw2::LoadKnMgkIcons();
    orvw2::TParWinKnMgk* dlg_ = nullptr;
};

// Builds the expected text with the program's own step format; tests with literal texts such as
// "Шаг=0 мм." check that format on its own.
std::string item(double step) {
    return cp("Шаг=") + orvw2::KnMgkStepText(step) + cp(" мм.");
}

TEST_F(KnMgkDialog, ANewButtonGetsStepZeroFirstAndTenAfter) {
    open();
    EXPECT_TRUE(items().empty());
    // The list is empty, so the group gets step 0 whatever the edit holds. After that the edit
    // offers 10, which the next groups take.
    command(9901);  // open, right
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{1, 0.0}}));
    EXPECT_EQ(items(), (std::vector<std::string>{cp("Шаг=0 мм.")}));
    EXPECT_EQ(selection(), 0);
    EXPECT_EQ(stepText(), "10");
    EXPECT_EQ(upDown(), (UpDownState{5, 100, 10}));
    // 9904 adds kind 4. The new group becomes the selected one, so the changeover contact, 1534
    // for kind 5, goes behind it and not behind the first.
    command(9904);  // closed, left: after the selected first group
    command(1534);  // changeover, right, from the context menu
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{1, 0.0}, {4, 10.0}, {5, 10.0}}));
    EXPECT_EQ(items(), (std::vector<std::string>{item(0), item(10), item(10)}));
    EXPECT_EQ(selection(), 2);
}

TEST_F(KnMgkDialog, AGroupGoesRightAfterTheSelectedOneWithTheEditsStep) {
    open({{1, 0.0}, {3, 10.0}});
    EXPECT_EQ(selection(), 1) << "the last group is selected at the start";
    EXPECT_EQ(stepText(), "10");
    select(0);
    typeStep("12.5");
    // Index 0 is selected, so kind 6 goes to index 1 with the typed 12.5 and kind 3 moves to index
    // 2. A group added at the end would break the order here.
    command(9906);
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{1, 0.0}, {6, 12.5}, {3, 10.0}}));
    EXPECT_EQ(items(), (std::vector<std::string>{item(0), item(12.5), item(10)}));
    EXPECT_EQ(selection(), 1);
    // With nothing selected the group goes on top.
    select(-1);
    command(1531);
    // The new top group takes the edit's 12.5: a group gets step 0 on being added only when the
    // list was empty.
    EXPECT_EQ(groupsOf(list_).front(), (Group{2, 12.5}));
    EXPECT_EQ(selection(), 0);
}

TEST_F(KnMgkDialog, TheStepOfTheSelectedGroupChangesButNotTheFirstOnesStep) {
    open({{1, 0.0}, {3, 10.0}, {2, 10.0}});
    // Only the group at index 1 may change; kind 2 below it keeps its 10 until it is selected and
    // changed through the menu.
    select(1);
    typeStep("25");
    command(9908);
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{1, 0.0}, {3, 25.0}, {2, 10.0}}));
    EXPECT_EQ(items(), (std::vector<std::string>{item(0), item(25), item(10)}));
    EXPECT_EQ(selection(), 1);
    select(2);
    typeStep("7.5");
    command(1536);
    EXPECT_EQ(groupsOf(list_).back(), (Group{2, 7.5}));
    select(0);
    EXPECT_FALSE(enabled(9908));
    typeStep("30");
    // Sent although the button is disabled, as the check above shows. The first group has no group
    // before it to measure a step from, so both the button's and the menu's command must leave its
    // 0 alone.
    command(9908);
    command(1536);
    EXPECT_EQ(groupsOf(list_).front(), (Group{1, 0.0})) << "the first group's step changed";
}

// The starting list, the selection and the command, then what all four places must show
// afterwards: the groups, the selected item, the step edit and its up-down. A selection of -1 is
// none.
struct DeleteCase {
    const char* name;
    std::vector<Group> before;
    int selected;
    int command;
    std::vector<Group> after;
    int selectedAfter;
    const char* stepText;
    UpDownState upDown;
};

class KnMgkDelete : public KnMgkDialog, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(KnMgkDelete, DeletingLeavesTheListTheItemsAndTheEditInStep) {
    const DeleteCase& c = GetParam();
    open(c.before);
    select(c.selected);
    command(c.command);
    EXPECT_EQ(groupsOf(list_), c.after);
    // The expected items are derived from the expected groups, so a step changed in the list but
    // not in its text is caught. Deleting the first of three must turn the second one's text from
    // 12.5 to 0.
    std::vector<std::string> expected;
    for (const Group& g : c.after) expected.push_back(item(g.step));
    EXPECT_EQ(items(), expected);
    EXPECT_EQ(selection(), c.selectedAfter);
    EXPECT_EQ(stepText(), c.stepText);
    EXPECT_EQ(upDown(), c.upDown);
}

const std::vector<Group> kThree{{1, 0.0}, {3, 12.5}, {5, 10.0}};

// Deleting moves the selection up by one, from 2 to 1 or from 1 to 0, and it stays at 0 while
// groups remain. When the first group goes, the next one becomes first and its 12.5 turns into 0.
// Deleting all does not depend on the selection. An empty list leaves nothing selected, "0" in the
// edit and an up-down range of 0 to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnMgkDelete,
    ::testing::Values(
        DeleteCase{"FirstOfThreeMakesTheSecondFirstWithStepZero",
                   kThree,
                   0,
                   9907,
                   {{3, 0.0}, {5, 10.0}},
                   0,
                   "10",
                   {5, 100, 10}},
        DeleteCase{"MiddleSelectsTheOneAbove",
                   kThree,
                   1,
                   9907,
                   {{1, 0.0}, {5, 10.0}},
                   0,
                   "10",
                   {5, 100, 10}},
        DeleteCase{
            "LastFromTheMenu", kThree, 2, 1537, {{1, 0.0}, {3, 12.5}}, 1, "10", {5, 100, 10}},
        DeleteCase{"TheOnlyGroupEmptiesTheEdit", {{2, 0.0}}, 0, 9907, {}, -1, "0", {0, 0, 0}},
        DeleteCase{
            "NothingSelectedDeletesNothing", kThree, -1, 9907, kThree, -1, "10", {5, 100, 10}},
        DeleteCase{"AllWithTheButton", kThree, 1, 9909, {}, -1, "0", {0, 0, 0}},
        DeleteCase{"AllFromTheMenu", kThree, 0, 1538, {}, -1, "0", {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KnMgkDialog, AfterDeletingAllTheFirstNewGroupGetsStepZeroAgain) {
    open(kThree);
    command(9909);
    // The list is empty again, so kind 5 gets step 0, and the edit must return from "0" to "10"
    // for the group after it.
    command(9905);
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{5, 0.0}}));
    EXPECT_EQ(stepText(), "10");
    command(9902);
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{5, 0.0}, {2, 10.0}}));
}

// The three flags depend on different things: listControls on whether there are groups,
// deleteCurrent on whether one is selected, and changeStep on whether the selected one is not the
// first.
struct EnablerCase {
    const char* name;
    std::vector<Group> groups;
    int selected;
    bool listControls;   // 9920, 9938, 9941, 9942, 9965, 9909, 9911, OK
    bool changeStep;     // 9908
    bool deleteCurrent;  // 9907
};

class KnMgkEnablers : public KnMgkDialog, public ::testing::WithParamInterface<EnablerCase> {};

TEST_P(KnMgkEnablers, TheButtonsAndTheMenuFollowTheListAndTheSelection) {
    const EnablerCase& c = GetParam();
    open(c.groups);
    select(c.selected);
    for (int id : {9920, 9938, 9941, 9942, 9965, 9909, 9911, 1})
        EXPECT_EQ(enabled(id), c.listControls) << id;
    EXPECT_EQ(enabled(9908), c.changeStep);
    EXPECT_EQ(enabled(9907), c.deleteCurrent);
    // Adding a group, reading a file, choosing the types, the preview check and Cancel do not
    // depend on the list, so these stay on in each case.
    for (int id : {9901, 9902, 9903, 9904, 9905, 9906, 9910, 9971, 9978, 9951, 2})
        EXPECT_TRUE(enabled(id)) << id;

    // The context menu offers the same.
    std::vector<plat::user::PopupQuestion> menus;
    // Records the menu and answers 0, no command, so that the list stays as it is while the menu's
    // items are checked.
    person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        menus.push_back(q);
        return 0;
    };
    pw::SendMessage(dlg_->GetHandle(), pw::WM_CONTEXTMENU, dlg_->GetDlgItem(9938), 0);
    ASSERT_EQ(menus.size(), 1u);
    std::map<int, bool> on;
    for (const auto& it : menus[0].items) on[it.command] = it.enabled;
    // An id the menu does not have would give false here, so this also checks that all six kinds
    // are offered.
    for (int id = 1530; id <= 1535; ++id) EXPECT_TRUE(on[id]) << id;
    EXPECT_EQ(on[1536], c.changeStep);
    EXPECT_EQ(on[1537], c.deleteCurrent);
    EXPECT_EQ(on[1538], c.listControls);
}

// TwoSecondSelected is the only case with changeStep on: one group is the first one by itself, and
// with nothing selected there is no step to change.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnMgkEnablers,
    ::testing::Values(EnablerCase{"Empty", {}, -1, false, false, false},
                      EnablerCase{"OneGroup", {{1, 0.0}}, 0, true, false, true},
                      EnablerCase{"TwoFirstSelected", {{1, 0.0}, {2, 10.0}}, 0, true, false, true},
                      EnablerCase{"TwoSecondSelected", {{1, 0.0}, {2, 10.0}}, 1, true, true, true},
                      EnablerCase{
                          "TwoNoneSelected", {{1, 0.0}, {2, 10.0}}, -1, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KnMgkDialog, AnEmptyButtonStartsWithTheListControlsDisabled) {
    open();
    // Asks the windows directly and not through enabled(), which would run the enablers first.
    // This checks the state the dialog gives its controls when it is created.
    for (int id : {9907, 9908, 9909, 9938, 9920, 9941, 9942, 9965})
        EXPECT_FALSE(pw::IsWindowEnabled(dlg_->GetDlgItem(id))) << id;
    // Adding the first group enables them.
    command(9901);
    for (int id : {9938, 9920, 9941, 9942, 9965, 9909, 9907}) EXPECT_TRUE(enabled(id)) << id;
}

TEST_F(KnMgkDialog, TheContextMenuAddsTheChosenContactType) {
    open({{1, 0.0}});
    person_->popup(1533);
    pw::SendMessage(dlg_->GetHandle(), pw::WM_CONTEXTMENU, dlg_->GetDlgItem(9938), 0);
    // The chosen command may still wait in the queue, so the queue is emptied before the list is
    // checked. PM_REMOVE takes each message out, without which the loop would not end.
    pw::Msg m;
    while (pw::PeekMessage(&m, 0, 0, 0, pw::PM_REMOVE)) pw::DispatchMessage(m);
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{1, 0.0}, {4, 10.0}}));
}

TEST_F(KnMgkDialog, TheStepEditTakesSixCharactersAndItsValidatorFiveToHundred) {
    open({{1, 0.0}});
    pw::Control* e = pw::controlOf(dlg_->GetDlgItem(9920));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->limit(), 6);
    ASSERT_TRUE(e->validator);
    // Both limits belong to the range: 5 and 100 pass, 4.9 and 100.5 do not.
    EXPECT_TRUE(e->validator->IsValid("5"));
    EXPECT_TRUE(e->validator->IsValid("100"));
    EXPECT_FALSE(e->validator->IsValid("4.9"));
    EXPECT_FALSE(e->validator->IsValid("100.5"));
}

// ---- the preview

// What DrawKnopkaMnogokont draws in a group of its own.
std::vector<std::string> drawnAlone(const KontaktList& list, int buttonType, int linkType) {
    // Switched off for the drawing so that the comparison adds no hot points to the symbol, and on
    // again once the group is closed.
    HP_SetYesNoAddHotPoint(false);
    NewGroup(1);
    orvw2::DrawKnopkaMnogokont(list, buttonType, linkType, static_cast<std::int32_t>(list.size()));
    const std::uint32_t g = EndGroup();
    HP_SetYesNoAddHotPoint(true);
    // The dump is taken before the group is cleared. It holds the drawing as text, so it can be
    // compared with the preview's group, which has another number.
    std::vector<std::string> lines = plat::host::dumpGroup(plat::host::model(), g);
    ClearGroup(g);
    return lines;
}

TEST_F(KnMgkDialog, ThePreviewShowsTheButtonAsItIsDrawnAfterEveryChange) {
    open({}, true, 3, 2);
    ASSERT_FALSE(preview_->calls.empty());
    EXPECT_EQ(preview_->calls.front(),
              "create " + std::to_string(dlg_->GetDlgItem(9951)) + " 11202 0");
    // Nothing to show yet.
    ASSERT_FALSE(preview_->groups.empty());
    // The window is open, but with an empty list it is given group 0.
    EXPECT_EQ(preview_->groups.back(), 0u);

    command(9901);
    command(9903);
    ASSERT_NE(dlg_->previewGroup(), 0u);
    EXPECT_EQ(preview_->groups.back(), dlg_->previewGroup());
    const auto first = plat::host::dumpGroup(plat::host::model(), dlg_->previewGroup());
    EXPECT_FALSE(first.empty());
    // The preview must match a fresh drawing of the same list and types, so this holds without
    // writing out a single line of the symbol.
    EXPECT_EQ(first, drawnAlone(list_, 3, 2));

    // A new button type: the old group goes, the new one shows the new actuator.
    const std::uint32_t old = dlg_->previewGroup();
    // Radio 9976 is button type 6 and 9980 is link type 3, the types passed to drawnAlone below.
    // Each click has to redraw, and the group shown before it is no longer the preview.
    click(9976);
    click(9980);
    EXPECT_NE(dlg_->previewGroup(), old);
    EXPECT_EQ(preview_->groups.back(), dlg_->previewGroup());
    EXPECT_EQ(plat::host::dumpGroup(plat::host::model(), dlg_->previewGroup()),
              drawnAlone(list_, 6, 3));
    // The preview collects no hot points for the symbol.
    EXPECT_TRUE(obj_->m_hp.points.empty());

    // An empty list shows nothing.
    command(9909);
    // The number must go back to 0 with the last group, since the group it named is no longer
    // shown.
    EXPECT_EQ(dlg_->previewGroup(), 0u);
    EXPECT_EQ(preview_->groups.back(), 0u);
}

TEST_F(KnMgkDialog, ThePreviewCheckOpensAndClosesThePreviewWindow) {
    open({{1, 0.0}}, false);
    EXPECT_TRUE(preview_->calls.empty()) << "no preview without the check";
    // A change to the list must not draw a group while there is no window to show it.
    command(9903);
    EXPECT_TRUE(preview_->calls.empty());
    EXPECT_EQ(dlg_->previewGroup(), 0u) << "a preview group drawn without the check";
    click(9951);
    ASSERT_EQ(preview_->calls.size(), 2u);
    EXPECT_EQ(preview_->calls[0].rfind("create ", 0), 0u);
    EXPECT_NE(dlg_->previewGroup(), 0u);
    EXPECT_EQ(preview_->groups.back(), dlg_->previewGroup());
    click(9951);
    EXPECT_EQ(preview_->calls.back(), "deleted");
    // The state after closing is kept for comparison: a further group changes the list but must
    // cause neither a call to the window nor a new preview group.
    const std::size_t calls = preview_->calls.size();
    const std::uint32_t shown = dlg_->previewGroup();
    command(9905);
    EXPECT_EQ(preview_->calls.size(), calls) << "a closed preview is not redrawn";
    EXPECT_EQ(dlg_->previewGroup(), shown) << "a closed preview is not redrawn";
}

TEST_F(KnMgkDialog, ClosingTheDialogClosesThePreviewAndDiscardsItsGroup) {
    open({{1, 0.0}}, true);
    const std::uint32_t g = dlg_->previewGroup();
    ASSERT_NE(g, 0u);
    orvw::DestroyModalDlg(dlg_);
    // Cleared at once so that TearDown does not destroy the dialog again.
    dlg_ = nullptr;
    EXPECT_EQ(preview_->calls.back(), "deleted");
    EXPECT_FALSE(orvw::theApp.m_pVievWnd);
    // The preview's group lives in the model and not in the dialog, so it would stay behind if the
    // dialog did not discard it on closing.
    EXPECT_EQ(ExistGroupObj(g), 0u);
}

// ---- the owner-drawn items

TEST_F(KnMgkDialog, AnItemIsAsHighAsAnIconWithTheTextCentred) {
    // Set before the dialog is opened, so that whatever it takes from the metrics is already in
    // force.
    pw::setSystemMetric(pw::SM_CYICON, 32);
    open({{1, 0.0}});
    pw::MEASUREITEMSTRUCT m;
    m.CtlType = pw::ODT_LISTBOX;
    m.CtlID = 9938;
    // The height offered for the text alone. The answer comes back in the same field: the item
    // grows to the icon's 32, and the text margin is half the difference, (32 - 16) / 2 = 8.
    m.itemHeight = 16;
    pw::SendMessage(dlg_->GetHandle(), pw::WM_MEASUREITEM, 9938, reinterpret_cast<pw::LPARAM>(&m));
    EXPECT_EQ(m.itemHeight, 32u);
    EXPECT_EQ(dlg_->textMargin(), 8);
}

struct ItemCase {
    const char* name;
    std::int32_t kind;
    pw::UINT state;
    pw::COLORREF window, highlight;
    int icon;
    bool dark;  // the background is below pure blue
};

class KnMgkItem : public SwitchingDialogTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(KnMgkItem, TheColoursIconAndTextFollowTheStateAndTheBackground) {
    const ItemCase& c = GetParam();
    pw::setSysColor(pw::COLOR_WINDOW, c.window);
    // The two text colours differ in their last digit only, enough to tell which of them was used.
    pw::setSysColor(pw::COLOR_WINDOWTEXT, 0x000001);
    pw::setSysColor(pw::COLOR_HIGHLIGHT, c.highlight);
    pw::setSysColor(pw::COLOR_HIGHLIGHTTEXT, 0x000002);
    pw::setSystemMetric(pw::SM_CXICON, 32);
    orvw2::KnMgkIcons icons;
    // The first six icons are for a light background and the last six for a dark one, both in the
    // order of the kinds. Numbered from 1010, kind 3 is 1012 on light and 1018 on dark.
    for (int i = 0; i < 12; ++i) icons[static_cast<std::size_t>(i)] = 1010 + i;
    pw::DRAWITEMSTRUCT d;
    d.CtlType = pw::ODT_LISTBOX;
    d.CtlID = 9938;
    d.itemAction = pw::ODA_DRAWENTIRE;
    d.itemState = c.state;
    d.rcItem = {10, 40, 200, 72};
    TKontakt k;
    k.kind = c.kind;
    k.step = 12.5;
    pw::DrawingContext dc;
    d.hDC = dc.handle();
    // The last argument is the text margin: the item's top at 40 plus 8 puts the text at 48.
    orvw2::DrawKnMgkItem(d, k, icons, 8);
    const bool selected = (c.state & pw::ODS_SELECTED) != 0;
    using Kind = pw::DrawnOp::Kind;
    const pw::Surface& drawn = dc.surface();
    // The whole item filled with the background, then the text on it, the icon at the item's
    // top left, and the focus rectangle.
    ASSERT_FALSE(drawn.empty());
    // The fill must come first, since it covers the whole item and would hide a text or an icon
    // drawn before it.
    EXPECT_EQ(drawn.ops().front().kind, Kind::Fill);
    const auto fills = drawn.of(Kind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, d.rcItem);
    EXPECT_EQ(fills[0].colour, selected ? c.highlight : c.window);
    const auto texts = drawn.of(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, cp("Шаг=12.5 мм."));
    EXPECT_EQ(texts[0].colour, selected ? 0x000002u : 0x000001u);
    // The item's left edge at 10, the icon's width of 32 and a gap of 5 put the text at 47.
    EXPECT_EQ(texts[0].rect.left, 10 + 32 + 5);
    EXPECT_EQ(texts[0].rect.top, 48);
    EXPECT_TRUE(texts[0].opaque);
    EXPECT_EQ(texts[0].background, selected ? c.highlight : c.window);
    const auto shown = drawn.of(Kind::Icon);
    // A case with icon 0 expects none, but the text and the background must be drawn all the same.
    ASSERT_EQ(shown.size(), c.icon ? 1u : 0u);
    if (c.icon) {
        EXPECT_EQ(shown[0].picture, c.icon);
        EXPECT_EQ(shown[0].rect.left, 10);
        EXPECT_EQ(shown[0].rect.top, 40);
    }
    EXPECT_EQ(drawn.of(Kind::FocusRect).size(), (c.state & pw::ODS_FOCUS) ? 1u : 0u);
}

// The colour is compared as one number, with blue in the highest byte, against 0xFF0000. 0x6A2408
// is below it, so kind 3 takes the dark icon 1018. 0xFF0000 itself is not below, so kind 6 takes
// the light 1015. 0xFEFFFF is nearly white yet below, so kind 2 takes the dark 1017. Kinds 0 and 7
// have no place in the table and must not be looked up.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnMgkItem,
    ::testing::Values(ItemCase{"WhiteWindowLightIcon", 1, 0, 0xFFFFFF, 0x800000, 1010, false},
                      ItemCase{"SelectedOnDarkHighlightDarkIcon", 3, pw::ODS_SELECTED, 0xFFFFFF,
                               0x6A2408, 1018, true},
                      ItemCase{"PureBlueCountsAsLight", 6, pw::ODS_SELECTED | pw::ODS_FOCUS,
                               0xFFFFFF, 0xFF0000, 1015, false},
                      ItemCase{"JustBelowPureBlueIsDark", 2, 0, 0xFEFFFF, 0x800000, 1017, true},
                      ItemCase{"AKindOutsideTheSixHasNoIcon", 7, 0, 0xFFFFFF, 0x800000, 0, false},
                      ItemCase{"KindZeroHasNoIcon", 0, 0, 0xFFFFFF, 0x800000, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KnMgkDialog, TheDialogPaintsTheGroupOfTheItemAndAFocusChangeOnlyItsRectangle) {
    open({{1, 0.0}, {5, 12.5}});
    using Kind = pw::DrawnOp::Kind;
    pw::DrawingContext dc;
    pw::DRAWITEMSTRUCT d;
    d.CtlType = pw::ODT_LISTBOX;
    d.CtlID = 9938;
    // Item 1 is the second group, kind 5, so its icon is number 4 of the light set or number 10 of
    // the dark one.
    d.itemID = 1;
    d.itemAction = pw::ODA_DRAWENTIRE;
    d.rcItem = {0, 32, 100, 64};
    d.hDC = dc.handle();
    pw::SendMessage(dlg_->GetHandle(), pw::WM_DRAWITEM, 9938, reinterpret_cast<pw::LPARAM>(&d));
    ASSERT_EQ(dc.surface().texts(), (std::vector<std::string>{cp("Шаг=12.5 мм.")}));
    EXPECT_EQ(dc.surface().pictures(), (std::vector<int>{icons_[4] ? icons_[4] : icons_[10]}));
    const std::size_t whole = dc.surface().ops().size();
    // A change of focus draws the focus rectangle alone, and a second one takes it away.
    d.itemAction = pw::ODA_FOCUS;
    d.itemState = pw::ODS_FOCUS;
    pw::SendMessage(dlg_->GetHandle(), pw::WM_DRAWITEM, 9938, reinterpret_cast<pw::LPARAM>(&d));
    ASSERT_EQ(dc.surface().ops().size(), whole + 1);
    EXPECT_EQ(dc.surface().ops().back().kind, Kind::FocusRect);
    EXPECT_EQ(dc.surface().ops().back().rect, d.rcItem);
    // Drawing a focus rectangle a second time in the same place removes it, so the surface is back
    // at its earlier count.
    pw::SendMessage(dlg_->GetHandle(), pw::WM_DRAWITEM, 9938, reinterpret_cast<pw::LPARAM>(&d));
    EXPECT_EQ(dc.surface().ops().size(), whole);
    // An item the list does not have is not painted.
    d.itemID = 7;
    d.itemAction = pw::ODA_DRAWENTIRE;
    pw::SendMessage(dlg_->GetHandle(), pw::WM_DRAWITEM, 9938, reinterpret_cast<pw::LPARAM>(&d));
    EXPECT_EQ(dc.surface().ops().size(), whole);
}

// The list shows each group as its dialog draws it: the platform asks for every item when it
// paints the list, the icon of the group's kind before its step.
TEST_F(KnMgkDialog, ThePlatformPaintsEveryGroupWithTheIconOfItsKind) {
    open({{1, 0.0}, {3, 10.0}, {6, 12.5}});
    const pw::HWND list = dlg_->GetDlgItem(9938);
    pw::Control* c = pw::controlOf(list);
    ASSERT_TRUE(c && c->ownerDrawn());
    // The first item is selected so that a single painting shows both icon sets.
    pw::SendMessage(list, pw::LB_SETCURSEL, 0);
    ASSERT_TRUE(c->paint(list));
    const pw::Surface& drawn = pw::surfaceOf(list);
    EXPECT_EQ(drawn.texts(),
              (std::vector<std::string>{cp("Шаг=0 мм."), cp("Шаг=10 мм."), cp("Шаг=12.5 мм.")}));
    // The first item is selected: on the dark highlight its icon is the dark one.
    EXPECT_EQ(drawn.pictures(), (std::vector<int>{1016, 1012, 1015}));
    const auto icons = drawn.of(pw::DrawnOp::Kind::Icon);
    ASSERT_EQ(icons.size(), 3u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i].rect.left, 0);
        // Items are as high as an icon, so the three icons stand at 0, 32 and 64.
        EXPECT_EQ(icons[i].rect.top, static_cast<int>(i) * 32);
    }
    // The listing names each group by its text.
    EXPECT_EQ(c->drawnText(list, 2), cp("Шаг=12.5 мм."));
}

// ---- the launcher

TEST_F(SwitchingDialogTest, TheLauncherWritesTheTypesBackOnOkAndTheListIsEditedInPlace) {
    KontaktList list;
    std::uint32_t buttonType = 1, linkType = 1, preview = 0;
    // Radio 9974 is button type 4 and 9979 is link type 2. The two presses add kinds 1 and 4, the
    // second with the edit's step of 10.
    person_->dialog({act::press(9901), act::press(9904), act::radio(9974), act::radio(9979),
                     act::check(9951, 1), act::ok()});
    ASSERT_TRUE(orvw2::ExecParWinKnMgk(&buttonType, &linkType, &list, &preview));
    EXPECT_EQ(buttonType, 4u);
    EXPECT_EQ(linkType, 2u);
    EXPECT_EQ(preview, 1u);
    EXPECT_EQ(groupsOf(list), (std::vector<Group>{{1, 0.0}, {4, 10.0}}));
}

TEST_F(SwitchingDialogTest, CancellingTheLauncherKeepsTheTypesButNotTheListsEdits) {
    KontaktList list = listOf({{1, 0.0}});
    std::uint32_t buttonType = 2, linkType = 3, preview = 1;
    // Both radios differ from the stored types, so a launcher that wrote them back on Cancel would
    // be caught. The group added by 9902 stays, because the dialog edits the caller's list itself.
    person_->dialog({act::radio(9977), act::radio(9978), act::press(9902), act::press(2)});
    EXPECT_FALSE(orvw2::ExecParWinKnMgk(&buttonType, &linkType, &list, &preview));
    EXPECT_EQ(buttonType, 2u);
    EXPECT_EQ(linkType, 3u);
    EXPECT_EQ(preview, 1u);
    EXPECT_EQ(groupsOf(list), (std::vector<Group>{{1, 0.0}, {2, 10.0}}));
}

TEST_F(SwitchingDialogTest, AStepOutsideFiveToHundredHoldsUpOk) {
    KontaktList list;
    std::uint32_t buttonType = 1, linkType = 1, preview = 0;
    // A group is added first, since OK is disabled while the list is empty and the step would not
    // be checked at all. OK with a step of 3 leaves the dialog open, so the script needs a Cancel
    // to end it.
    person_->dialog({act::press(9901), act::edit(9920, "3"), act::ok(), act::press(2)});
    EXPECT_FALSE(orvw2::ExecParWinKnMgk(&buttonType, &linkType, &list, &preview));
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(cp("шага до предыдущей группы")), std::string::npos);
    EXPECT_NE(shown[0].find(cp("от 5.000 до 100.000")), std::string::npos);
}

TEST_F(SwitchingDialogTest, AnEmptyButtonCannotBeConfirmed) {
    KontaktList list;
    std::uint32_t buttonType = 1, linkType = 1, preview = 0;
    std::vector<plat::user::DialogView> seen;
    lookThenCancel(*person_, 11202, &seen);
    EXPECT_FALSE(orvw2::ExecParWinKnMgk(&buttonType, &linkType, &list, &preview));
    ASSERT_FALSE(seen.empty());
    // Id 1 is OK. The empty list must switch it off, so there is no way to return a button without
    // contacts.
    EXPECT_FALSE(enabledOf(seen.back())[1]);
}

// The launcher shows the stored types; a type that no radio shows opens with none of its radios
// on.
TEST_F(SwitchingDialogTest, TheLauncherShowsTheStoredTypes) {
    // Button type 5 is radio 9970 + 5 and link type 2 is radio 9977 + 2. The types 9 and 0 are
    // outside both sets, so the second case shows no radio on, and the third only the link's.
    const struct {
        std::uint32_t buttonType, linkType;
        std::vector<int> on;
    } cases[] = {{5, 2, {9975, 9979}}, {9, 0, {}}, {0, 3, {9980}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buttonType << " " << c.linkType);
        KontaktList list = listOf({{1, 0.0}});
        // Copies, so that the case's own values can be compared with what the launcher leaves
        // after Cancel.
        std::uint32_t buttonType = c.buttonType, linkType = c.linkType, preview = 0;
        std::vector<plat::user::DialogView> seen;
        lookThenCancel(*person_, 11202, &seen);
        EXPECT_FALSE(orvw2::ExecParWinKnMgk(&buttonType, &linkType, &list, &preview));
        ASSERT_FALSE(seen.empty());
        for (int id = 9971; id <= 9980; ++id) {
            ASSERT_NE(controlIn(seen.back(), id), nullptr);
            const bool on = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(controlIn(seen.back(), id)->checked, on ? 1 : 0) << id;
        }
        EXPECT_EQ(buttonType, c.buttonType) << "Cancel keeps the stored types";
        EXPECT_EQ(linkType, c.linkType);
    }
}

// Stored types that no radio shows are replaced by the radios the person presses.
TEST_F(SwitchingDialogTest, ThePersonsChoiceReplacesStoredTypesThatNoRadioShows) {
    KontaktList list = listOf({{1, 0.0}});
    std::uint32_t buttonType = 9, linkType = 0, preview = 0;
    // Radio 9973 is button type 3 and 9980 is link type 3. Both must replace the stored 9 and 0 on
    // OK.
    person_->dialog({act::radio(9973), act::radio(9980), act::ok()});
    ASSERT_TRUE(orvw2::ExecParWinKnMgk(&buttonType, &linkType, &list, &preview));
    EXPECT_EQ(buttonType, 3u);
    EXPECT_EQ(linkType, 3u);
}

// ---- reading and writing through the dialog

TEST_F(KnMgkDialog, ReadingWithoutTheFileSaysWhereToLook) {
    open({{1, 0.0}});
    ASSERT_FALSE(plat::fs::exists(knmPath()));
    command(9910);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              cp("Чтение невозможно, нет файла\nобозначений многоконтактных кнопок!\nОбратитесь "
                 "к разделу помощи:\nОкно \"Переключатель многоконтактный\"."));
    // The missing file must be noticed before the dialog of names is opened, so the person sees
    // the message and nothing else.
    EXPECT_TRUE(person_->askedOf<plat::user::DialogView>().empty());
}

TEST_F(KnMgkDialog, WritingTheButtonAppendsItsRecordUnderTheTypedName) {
    open({{1, 0.0}, {3, 12.5}}, false, 4, 2);
    // The answers are set before the command, because the command shows the dialog of names and
    // comes back only when it has closed.
    person_->dialog({act::edit(9960, cp("К1")), act::press(9901)});
    command(9911);
    // The dialog's button type 4 and link type 2 are stored as the indexes 3 and 1.
    EXPECT_EQ(plat::fs::readFile(knmPath()), cp("#К1\r\n3\r\n1\r\n1\r\n0\r\n3\r\n12.5"));
}

TEST_F(KnMgkDialog, ReadingPutsTheRadiosAndTheGroupsOfTheStoredDesignation) {
    ASSERT_TRUE(plat::fs::writeFileAtomic(
        knmPath(), cp("#A\r\n0\r\n0\r\n1\r\n0\r\n#К2\r\n5\r\n2\r\n6\r\n0\r\n2\r\n15\r\n4\r\n7.5")));
    // Opened with other types and one other group, so that everything checked below has to come
    // from the file. The preview is on so that its redrawing can be checked too.
    open({{1, 0.0}}, true);
    person_->dialog({act::selectText(9960, cp("К2")), act::press(9902)});
    command(9910);
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{6, 0.0}, {2, 15.0}, {4, 7.5}}));
    EXPECT_EQ(items(), (std::vector<std::string>{item(0), item(15), item(7.5)}));
    // As on opening, the last group is selected, and the edit offers 10 and not that group's own
    // 7.5.
    EXPECT_EQ(selection(), 2);
    EXPECT_EQ(stepText(), "10");
    EXPECT_EQ(upDown(), (UpDownState{5, 100, 10}));
    // The stored indexes 5 and 2 are the radios 9971 + 5 = 9976 and 9978 + 2 = 9980. The other
    // eight must be off, among them those the dialog was opened with.
    for (int id = 9971; id <= 9980; ++id)
        EXPECT_EQ(pw::SendMessage(dlg_->GetDlgItem(id), pw::BM_GETCHECK),
                  id == 9976 || id == 9980 ? 1 : 0)
            << id;
    EXPECT_EQ(plat::host::dumpGroup(plat::host::model(), dlg_->previewGroup()),
              drawnAlone(list_, 6, 3));
}

TEST_F(KnMgkDialog, ReadingADamagedDesignationChangesNothing) {
    // A group kind of 9 would pick an icon beyond the twelve.
    ASSERT_TRUE(plat::fs::writeFileAtomic(knmPath(), cp("#Б\r\n1\r\n1\r\n9\r\n0")));
    open({{1, 0.0}, {2, 10.0}}, false, 2, 1);
    // The refused read leaves the dialog of names open, so the script closes it with Cancel.
    person_->dialog({act::selectText(9960, cp("Б")), act::press(9902), act::press(2)});
    command(9910);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], cp("ОШИБКА ОТКРЫТИЯ ФАЙЛ ОБОЗНАЧЕНИЙ\nМНОГОКОНТАКТНОЙ КНОПКИ!"));
    EXPECT_EQ(groupsOf(list_), (std::vector<Group>{{1, 0.0}, {2, 10.0}}));
    EXPECT_EQ(items().size(), 2u);
    // 9972 is button type 2, the one the dialog was opened with. The record's button index 1 means
    // the same radio, so the groups and their items above are what tell the two apart.
    EXPECT_EQ(pw::SendMessage(dlg_->GetDlgItem(9972), pw::BM_GETCHECK), 1);
}

}  // namespace
