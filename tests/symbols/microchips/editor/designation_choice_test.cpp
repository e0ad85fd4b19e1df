// The designation combo box and its menu (package prefixes, add and delete, line breaks), and
// the choice of parts and designation before a stored microchip is drawn.
#include "microchips/designation_choice.h"

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "microchips/mikros_lists.h"
#include "support/orvw2_strings.h"
#include "user/actions.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/queue.h"
#include "win/window.h"

namespace miked {
namespace {

namespace act = plat::user::act;
namespace pw = plat::win;
using orvw2::TCheckListItem;

// Runs the designation dialog non-modally on a list the fixture owns. A test calls open() first,
// because menuCommand(), text() and caret() all work through the handles it sets.
class TipMikTest : public MikrosTest {
  protected:
    void TearDown() override {
        // The dialog goes before the base class takes down what it was created on. A test that
        // stopped before open() still has a null pointer here.
        if (dlg_) orvw::DestroyModalDlg(dlg_);
        MikrosTest::TearDown();
    }
    void open() {
        // The dialog gets the address of list_, a member, so the list is still there when TearDown
        // destroys the dialog.
        dlg_ = new orvw2::TObozMikros(&list_);
        ASSERT_TRUE(dlg_->Create());
        combo_ = dlg_->GetDlgItem(9960);
    }
    // The person types `text` and leaves the caret at `caret` (-1: at the end), then chooses
    // `command` in the combo box's menu.
    void menuCommand(const std::string& text, int caret, int command) {
        pw::controlOf(combo_)->setText(combo_, text, true);
        // CB_SETEDITSEL takes the start in the low word and the end in the high word. The same
        // number in both makes an empty selection, which is a caret: 2 becomes 0x00020002.
        if (caret >= 0)
            pw::SendMessage(combo_, pw::CB_SETEDITSEL, 0,
                            static_cast<pw::LPARAM>((caret << 16) | caret));
        // The answer has to be set up before the menu opens, since SendMessage returns only after
        // the dialog has handled the message.
        person_->popup(command);
        pw::SendMessage(dlg_->GetHandle(), pw::WM_CONTEXTMENU, combo_, 0);
        // Emptying the queue lets anything the chosen item posted take effect before the caller
        // checks the text.
        pw::Msg m;
        while (pw::PeekMessage(&m, 0, 0, 0, pw::PM_REMOVE)) pw::DispatchMessage(m);
    }
    std::string text() const { return pw::GetWindowText(combo_); }
    int caret() const {
        // CB_GETEDITSEL writes both ends of the selection through the pointers. The end is
        // returned, which equals the start when nothing is selected.
        std::uint32_t from = 0, to = 0;
        pw::SendMessage(combo_, pw::CB_GETEDITSEL, reinterpret_cast<pw::WPARAM>(&from),
                        reinterpret_cast<pw::LPARAM>(&to));
        return static_cast<int>(to);
    }

    orvw2::TComboBoxData list_;
    orvw2::TObozMikros* dlg_ = nullptr;
    pw::HWND combo_ = 0;
};

TEST_F(TipMikTest, PrefixesAndLineBreaks) {
    open();
    // A line break in a designation is two ordinary characters, a backslash and an n, and the
    // caret counts both. After "К155" the break ends at 4 + 2 = 6, and after the package "К" at 1
    // + 2 = 3. A new prefix leaves the caret directly behind itself, so "КМ" gives 2 even when a
    // break follows.
    const struct Case {
        const char* what;
        const char* text;
        int caret;
        int command;
        const char* result;
        int caretAfter;
    } cases[] = {
        {"package КР for К", "К155ЛА3", -1, 1553, "КР155ЛА3", 2},
        {"a break after the prefix stays behind the new one", "К\\n155ЛА3", -1, 1552, "КМ\\n155ЛА3",
         2},
        {"no package", "КР155ЛА3", -1, 1550, "155ЛА3", 0},
        {"break after the series", "К155ЛА3", -1, 1561, "К155\\nЛА3", 6},
        {"break after the package", "К155ЛА3", -1, 1562, "К\\n155ЛА3", 3},
        {"series without digits: at the end", "ЛА", -1, 1561, "ЛА\\n", 4},
        {"break at the caret", "К155ЛА3", 2, 1563, "К1\\n55ЛА3", 4},
    };
    // One dialog serves all the cases, as menuCommand replaces the whole text each time.
    for (const Case& c : cases) {
        menuCommand(cp(c.text), c.caret, c.command);
        EXPECT_EQ(text(), cp(c.result)) << c.what;
        EXPECT_EQ(caret(), c.caretAfter) << c.what;
    }
}

TEST_F(TipMikTest, TheMenuAddsDeletesAndEnablesItsItems) {
    open();
    menuCommand(cp("К155ЛА3"), -1, 1559);
    // The same designation in small letters counts as a duplicate: the list keeps one line and a
    // message is shown instead.
    menuCommand(cp("к155ла3"), -1, 1559);
    EXPECT_EQ(pw::SendMessage(combo_, pw::CB_GETCOUNT), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], orvw::orvw2String(20314));

    // With no text and no selection: add, delete and the series and package breaks are grey.
    std::vector<plat::user::PopupQuestion> asked;
    // The handler keeps the question so that the state of the items can be read, and answers 0 so
    // that no command is carried out.
    person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        asked.push_back(q);
        return 0;
    };
    pw::controlOf(combo_)->setText(combo_, "", true);
    pw::SendMessage(dlg_->GetHandle(), pw::WM_CONTEXTMENU, combo_, 0);
    ASSERT_EQ(asked.size(), 1u);
    std::vector<int> grey;
    // Items with command 0, such as separators, are passed over. The rest are collected in menu
    // order, which the comparison below relies on.
    const std::function<void(const std::vector<plat::user::PopupQuestion::Item>&)> look =
        [&](const auto& items) {
            for (const auto& i : items)
                if (i.command && !i.enabled) grey.push_back(i.command);
        };
    look(asked[0].items);
    // The package prefixes and the break at the caret (1563) are missing here, so they stay
    // enabled even for an empty text.
    EXPECT_EQ(grey, (std::vector<int>{1559, 1560, 1561, 1562}));

    // Delete: the line before is selected.
    person_->onPopup = nullptr;
    menuCommand("B", -1, 1559);
    menuCommand("C", -1, 1559);
    // The list now has three lines, the first one added above and these two. Deleting index 1 must
    // leave two lines with index 0 selected.
    pw::SendMessage(combo_, pw::CB_SETCURSEL, 1);
    // The steps of menuCommand are written out because it would first type a text over the line
    // just selected.
    person_->popup(1560);
    pw::SendMessage(dlg_->GetHandle(), pw::WM_CONTEXTMENU, combo_, 0);
    pw::Msg m;
    while (pw::PeekMessage(&m, 0, 0, 0, pw::PM_REMOVE)) pw::DispatchMessage(m);
    EXPECT_EQ(pw::SendMessage(combo_, pw::CB_GETCOUNT), 2);
    EXPECT_EQ(pw::SendMessage(combo_, pw::CB_GETCURSEL), 0);
}

TEST_F(MikrosTest, WithoutAddAndDeleteTheMenuHasThePackagesOneSeparatorAndTheBreaks) {
    // The head holds only pointers to the parts and designations. All three are declared before
    // the dialog, so they are destroyed after it.
    orvw2::TDataKatMikros head;
    std::vector<TCheckListItem> parts{TCheckListItem("1", true)};
    orvw2::TComboBoxData designations;
    head.partCount = 1;
    head.parts = &parts;
    head.designations = &designations;
    // Disposed of as the library disposes of its dialogs (with the parent alias it made).
    orvw::ModalDlgPtr<orvw2::TViborObozMikOtrisov> dlg(new orvw2::TViborObozMikOtrisov(&head));
    ASSERT_TRUE(dlg->Create());
    // The combo box's menu, found through the dialog's context menu.
    std::vector<plat::user::PopupQuestion> asked;
    person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        asked.push_back(q);
        return 0;
    };
    // WM_CONTEXTMENU names the window that was clicked in its first parameter, which is how the
    // dialog is told that the combo box is meant.
    pw::SendMessage(dlg->GetHandle(), pw::WM_CONTEXTMENU, dlg->GetDlgItem(9960), 0);
    ASSERT_EQ(asked.size(), 1u);
    std::vector<int> commands;
    // Every item is taken whether enabled or grey, so this checks the make-up and order of the
    // menu, not its state.
    for (const auto& i : asked[0].items) commands.push_back(i.command);
    // The packages of the pop-up, one separator (0), the three breaks.
    EXPECT_EQ(commands, (std::vector<int>{1550, 1551, 1552, 1553, 1554, 1555, 1556, 1557, 1558, 0,
                                          1561, 1562, 1563}));
}

// The parts and designations are members because the head refers to them by pointer, and the tests
// read the outcome from them after the dialog has closed.
class ChoiceTest : public MikrosTest {
  protected:
    // Gives parts named "1" to the given count, all marked. The parts are rebuilt on each call,
    // while the designations carry over from one call to the next within a test.
    orvw2::TDataKatMikros headOf(int parts) {
        parts_.clear();
        for (int i = 0; i < parts; ++i) parts_.emplace_back(std::to_string(i + 1), true);
        orvw2::TDataKatMikros head;
        head.partCount = parts;
        head.parts = &parts_;
        head.designations = &designations_;
        return head;
    }
    std::vector<TCheckListItem> parts_;
    orvw2::TComboBoxData designations_;
};

TEST_F(ChoiceTest, WhatThePersonChoosesAndWhatIsPlaced) {
    // Selecting a line in list 9938 flips its mark. In the case with one designation the marks go
    // from all set to only part 3, and the choice of a single designation then marks part 1 as
    // well, giving {true, false, true}. With every part unmarked the answer is false although OK
    // was pressed.
    const struct Case {
        const char* what;
        int parts;
        std::vector<plat::user::DialogAction> steps;
        bool answer;
        std::int32_t partCount;
        std::uint8_t several;
        std::vector<bool> marks;
    } cases[] = {
        {"one part: one designation", 1, {act::ok()}, true, 1, 0, {true}},
        {"every part unmarked",
         3,
         {act::select(9938, 0), act::select(9938, 1), act::select(9938, 2), act::ok()},
         false,
         3,
         1,
         {false, false, false}},
        {"several designations, parts 1 and 3",
         3,
         {act::select(9938, 1), act::ok()},
         true,
         3,
         1,
         {true, false, true}},
        {"one designation although only the last part was marked",
         3,
         {act::select(9938, 0), act::select(9938, 1), act::check(9951, 0), act::ok()},
         true,
         1,
         0,
         {true, false, true}},
        // The head's own choice (one designation) stands when the dialog is cancelled.
        {"cancelled", 3, {act::cancel()}, false, 1, 0, {true, true, true}},
    };
    for (const Case& c : cases) {
        orvw2::TDataKatMikros head = headOf(c.parts);
        // All the steps are queued beforehand, because the call below does not return until the
        // dialog is closed.
        for (const auto& s : c.steps) person_->dialog(s);
        EXPECT_EQ(orvw2::ExecViborObozMikOtrisov(&head), c.answer) << c.what;
        // The braces make a temporary copy, so EXPECT_EQ does not bind a reference to the field of
        // the record itself.
        EXPECT_EQ(std::int32_t{head.partCount}, c.partCount) << c.what;
        EXPECT_EQ(std::int32_t{head.severalDesignations}, c.several) << c.what;
        std::vector<bool> marks;
        for (const auto& p : parts_) marks.push_back(p.IsChecked());
        EXPECT_EQ(marks, c.marks) << c.what;
    }
}

TEST_F(ChoiceTest, TheSeveralDesignationsCheckAndTheTextDesignation) {
    std::vector<plat::user::DialogView> seen;
    person_->onDialog =
        [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
        seen.push_back(v);
        // The first question of a run is answered by typing, the next by OK. Clearing the record
        // further down starts this count again, so the second dialog gets the same two answers.
        if (seen.size() == 1) return act::edit(9960, cp("КР155ЛА3"));
        return act::ok();
    };
    designations_.AddString(cp("К155ЛА3"), true);
    orvw2::TDataKatMikros one = headOf(1);
    ASSERT_TRUE(orvw2::ExecViborObozMikOtrisov(&one));
    // Gives the enabled and checked state of box 9951. If the box is not found, the result {true,
    // -1} matches neither expectation, so its absence fails the test.
    const auto several = [](const plat::user::DialogView& v) {
        for (const auto& c : v.controls)
            if (c.id == 9951) return std::pair{c.enabled, c.checked};
        return std::pair{true, -1};
    };
    ASSERT_FALSE(seen.empty());
    // The first view is the dialog as it opened, before any answer: with a single part the box is
    // grey and unchecked.
    EXPECT_EQ(several(seen[0]), std::pair(false, 0));
    EXPECT_EQ(designations_.GetSelString(), cp("КР155ЛА3"));
    // The typed designation becomes the selected text without adding a second line to the list.
    EXPECT_EQ(designations_.GetCount(), 1);
    seen.clear();
    orvw2::TDataKatMikros three = headOf(3);
    ASSERT_TRUE(orvw2::ExecViborObozMikOtrisov(&three));
    EXPECT_EQ(several(seen[0]), std::pair(true, 1));
}

}  // namespace
}  // namespace miked
