// The validating controls: an invalid number cannot leave its control for another control of
// the sheet (Cancel excepted); the error is shown once per attempt; a height box drops a
// character that cannot belong to a number at once.
#include <cstdio>
#include <cstring>

#include "dialogs/dialog_baza.h"
#include "sheets/page_win_graphics.h"
#include "sheets/page_win_hrift.h"
#include "styles/stil_system.h"
#include "stylesheets_fixture.h"

namespace act = plat::user::act;

namespace {

class EditParTest : public StyleSheetsTest {
  protected:
    // The pages hold pointers into this record, so it is a member that outlives every sheet run()
    // makes.
    orvw::StilData rec;
    // A logic-element sheet: its graphics page (index 0) and a font page (index 1).
    int run(std::vector<Step> steps) {
        // Filled anew on each run, so the cases of a loop all start from the same values.
        orvw::FillSystemStil(&rec, orvw::kStilLogElem);
        auto* sheet = new orvw::TPropertySheetOrv(20178);
        // The order of creation gives the page indexes, which the steps use to choose a tab.
        new orvw::TPageWinLogElStil(sheet, rec.bytes);
        new orvw::TPageWinHriftStil(sheet, 20179, &rec.logElem.pinNumberFont,
                                    &rec.logElem.ownFontPinNumber, 0);
        // Set before Execute, which returns only once the sheet has closed; the steps run inside
        // it.
        script(std::move(steps));
        const int r = sheet->Execute();
        orvw::DestroyModalDlg(sheet);
        return r;
    }
    static std::string rangeText(int nameId, double min, double max) {
        char buf[256];
        // String 20003 serves as the format, so it has to take one string and two doubles in this
        // order. Building the expected text from the library's strings keeps the test free of
        // their wording.
        std::snprintf(buf, sizeof buf, str(20003).c_str(), str(nameId).c_str(), min, max);
        return buf;
    }
};

// The typed 45 lies outside the range of 5 to 40. OK and a change of tab report it, moving to
// another control of the same page gives the focus back silently, and Cancel closes the sheet
// without a check.
TEST_F(EditParTest, AnInvalidEditKeepsTheFocusAndReportsOnlyWhenOkTookIt) {
    const std::string fieldWidth = rangeText(20161, 5.0, 40.0);
    const struct {
        const char* what;
        Step next;                       // what the person does after typing 45
        std::vector<std::string> shown;  // messages
        bool focusBack;                  // the edit has the focus again
        bool sheetOpen;
    } cases[] = {
        {"OK", act::ok(), {fieldWidth}, true, true},
        {"another control of the page", act::check(9951, 1), {}, true, true},
        {"another tab", act::select(pw::PropertySheet::kTabId, 1), {fieldWidth}, true, true},
        {"Cancel", act::press(2), {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().clear();
        bool focus = false, open = false;
        // No valid page index, so a look at the sheet that never ran cannot pass for page 0.
        int active = -1;
        std::vector<Step> steps = {act::edit(9923, "45"), c.next};
        // After Cancel there is no sheet to look at, so open keeps its false, which is what that
        // case expects.
        if (c.sheetOpen)
            steps.push_back([&] {
                open = openSheet() != nullptr;
                focus = pw::GetFocus() == item(9923);
                active = openSheet()->activeIndex();
            });
        const int r = run(steps);
        EXPECT_EQ(messageTexts(), c.shown);
        EXPECT_EQ(open, c.sheetOpen);
        if (c.sheetOpen) {
            EXPECT_EQ(focus, c.focusBack);
            EXPECT_EQ(active, 0);
        } else {
            EXPECT_EQ(r, pw::IDCANCEL);
        }
    }
}

TEST_F(EditParTest, AValidEditLetsTheSheetClose) {
    EXPECT_EQ(run({act::edit(9923, "12.75"), act::ok()}), pw::IDOK);
    EXPECT_TRUE(messages().empty());
}

// The letter is dropped as it is typed; the digits before it are kept, and so is the text
// before when nothing typed is taken.
TEST_F(EditParTest, TheEditRefusesCharactersOutsideItsSet) {
    std::string before, after, untouched;
    // The third step types a letter alone into a box that already holds "12", so the text that has
    // to survive is the one left by the step before.
    run({[&] { before = textOf(9923); }, act::edit(9923, "12a"), [&] { after = textOf(9923); },
         act::edit(9923, "a"), [&] { untouched = textOf(9923); }});
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, "12");
    EXPECT_EQ(untouched, "12");
}

// Only characters are judged while typing: 60 stays in the box although it is above the limit of
// 50, which is checked when the focus moves. Entry 2 is selected first, so a lone "x" has "3.50"
// to fall back to.
TEST_F(EditParTest, TheHeightBoxDropsTheCharacterJustTyped) {
    const struct {
        const char* what;
        const char* typed;
        std::string shown;
    } cases[] = {
        {"a letter after digits", "5a", "5"},
        {"a number", "12.5", "12.5"},
        {"a letter alone: the entry selected before", "x", "3.50"},
        {"60 passes the character check", "60", "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string shown;
        run({act::select(pw::PropertySheet::kTabId, 1), act::select(9961, 2),
             act::edit(9961, c.typed), [&] { shown = textOf(9961); }});
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(EditParTest, AnInvalidHeightReportsWhateverTookTheFocusAndOkStaysRefused) {
    const std::string height = rangeText(20150, 0.5, 50.0);
    bool focus = false, open = false;
    // The check box takes the focus first and OK afterwards; each attempt brings one message, and
    // the focus is read between the two.
    run({act::select(pw::PropertySheet::kTabId, 1), act::edit(9961, "60"), act::check(9952, 1),
         [&] { focus = pw::GetFocus() == item(9961); }, act::ok(),
         [&] { open = openSheet() != nullptr; }});
    EXPECT_TRUE(focus);
    EXPECT_TRUE(open);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{height, height}))
        << "once when the check box took the focus, once when OK took it";
}

TEST_F(EditParTest, LeavingTheSheetOrGoingToCancelChecksNothing) {
    bool open = false;
    run({act::select(pw::PropertySheet::kTabId, 1), act::edit(9961, "60"),
         [&] {
             // No control of the sheet receives the focus here, so the 60 is not checked; nor is
             // it when Cancel takes the focus next.
             pw::SetFocus(0);
             open = openSheet() != nullptr;
         },
         act::cancel()});
    EXPECT_TRUE(open);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
