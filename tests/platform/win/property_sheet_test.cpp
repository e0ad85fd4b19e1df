/*
 * Runs property sheets against a scripted person: during `execute` the sheet calls the `onDialog`
 * handler, which looks at the state of the sheet and returns the next action, such as choosing a
 * tab or pressing a button. The pages write each request of the sheet to one shared log, so the
 * tests can check which pages were asked and in what order. What concerns windows has to be
 * recorded inside the handler, because the windows are gone once `execute` returns. The last test
 * measures the layout in the same way and compares the rectangles afterwards.
 */
#include "win/property_sheet.h"

#include <algorithm>
#include <vector>

#include "win/control.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using plat::user::DialogAction;
using wintest::WinTest;

// A page that notes what the sheet asked of it and refuses as told.
struct Page : PropertyPage {
    // The page's id is also its template id, by which the log names it. The single edit control,
    // 100, gives the tests something to type into.
    Page(int id, std::vector<std::string>* log)
        : PropertyPage(
              wintest::dialogTemplate(id, "Page " + std::to_string(id),
                                      {wintest::control(100, ControlKind::Edit, "", {}, 10)}),
              0),
          log(log) {}
    // Not owned; it must live as long as the page may still be called.
    std::vector<std::string>* log;
    bool refuseLeave = false, refuseShow = false, refuseApply = false;
    std::string name() const { return std::to_string(templateId()); }
    // The request is noted before it is answered, so a refused one is in the log too.
    bool onSetActive() override {
        log->push_back("show " + name());
        return !refuseShow;
    }
    bool onKillActive() override {
        log->push_back("leave " + name());
        return !refuseLeave;
    }
    bool onApply() override {
        log->push_back("apply " + name());
        return !refuseApply;
    }
    void onReset() override { log->push_back("reset " + name()); }
};

DialogAction tab(int index) {
    return wintest::selectItem(PropertySheet::kTabId, index);
}

struct Sheet : WinTest {
    // Declared before the sheet so that it is destroyed after it.
    std::vector<std::string> log;
    PropertySheet sheet{"Настройка", 0};
    Page* pages[3];
    void SetUp() override {
        WinTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            // Indexes 0 to 2 have the ids 2001 to 2003: the log speaks of ids, the journal and
            // `activeIndex` of indexes.
            pages[i] = new Page(2001 + i, &log);
            sheet.addPage(pages[i]);
        }
    }
};

TEST_F(Sheet, PagesNeverShownHaveNoWindowAndAreNotAskedToApply) {
    std::vector<bool> exist;
    int step = 0;
    person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        switch (step++) {
            case 0:
                // Jumping from the first tab to the third leaves the middle page without a window.
                return tab(2);
            case 1:
                // The text goes to the edit control of page 2003, which is shown by now.
                return DialogAction{DialogAction::Kind::SetText, 100, 0, "x"};
            default:
                for (int i = 0; i < 3; ++i) exist.push_back(sheet.pageWindowExists(i));
                return wintest::press(IDOK);
        }
    };
    EXPECT_EQ(sheet.execute(), IDOK);
    EXPECT_EQ(exist, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(sheet.pageWindowExists(0));  // the pages' windows go with the sheet's
    // OK first asks the shown page whether it may be left, then has the pages with windows apply
    // in the order of their tabs; 2002 does not appear at all.
    std::vector<std::string> want = {"show 2001",  "leave 2001", "show 2003",
                                     "leave 2003", "apply 2001", "apply 2003"};
    EXPECT_EQ(log, want);
}

TEST_F(Sheet, APageThatRefusesToBeLeftKeepsItsTab) {
    pages[0]->refuseLeave = true;
    // No index and not -1 either, so the check below fails if the handler never gets as far as
    // setting it.
    int stayed = -2;
    int step = 0;
    person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        if (step++ == 0) return tab(1);
        stayed = sheet.activeIndex();
        return wintest::press(IDCANCEL);
    };
    sheet.execute();
    EXPECT_EQ(stayed, 0);
    EXPECT_FALSE(sheet.pageWindowExists(1));
    EXPECT_TRUE(journalHas("sheet: page 0 refused to be left"));
}

TEST_F(Sheet, APageThatRefusesToBeShownLeavesTheOldOneShown) {
    pages[1]->refuseShow = true;
    int shown = -2;
    person().onDialog = [&](const plat::user::DialogView& v) -> std::optional<DialogAction> {
        // At the first call the log holds only "show 2001". The attempt to change tabs adds more
        // lines whatever its outcome, so the next call falls through and notes the page shown.
        if (shown == -2 && sheet.activeIndex() == 0 && log.size() == 1) return tab(1);
        shown = sheet.activeIndex();
        return wintest::press(IDCANCEL);
    };
    EXPECT_EQ(sheet.execute(), IDCANCEL);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(journalHas("sheet: page 1 refused to be shown"));
    // Cancel resets every page that has a window.
    EXPECT_EQ(std::count(log.begin(), log.end(), "reset 2001"), 1);
    // The page that refused to be shown already had its window, so it is reset too; 2003 was never
    // asked for and has none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "reset 2002"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "reset 2003"), 0);
}

TEST_F(Sheet, APageThatRefusesToApplyIsShownAndTheSheetStaysOpen) {
    pages[0]->refuseApply = true;
    int activeAfterRefusal = -2;
    int step = 0;
    person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        switch (step++) {
            case 0:
                // Leaving page 0 for page 1 first makes the refusal come from a page that is not
                // shown, so the sheet has to bring it back.
                return tab(1);
            case 1:
                return wintest::press(IDOK);
            case 2:
                activeAfterRefusal = sheet.activeIndex();
                // With the refusal lifted the second OK can close the sheet; were it kept, the
                // sheet would refuse again.
                pages[0]->refuseApply = false;
                return wintest::press(IDOK);
            default:
                return std::nullopt;
        }
    };
    EXPECT_EQ(sheet.execute(), IDOK);
    EXPECT_EQ(activeAfterRefusal, 0);
    EXPECT_TRUE(journalHas("sheet: page 0 refused to apply"));
}

TEST_F(Sheet, StartPageAndPageLookUp) {
    sheet.setStartPage(2);
    person().onDialog = [&](const plat::user::DialogView& v) -> std::optional<DialogAction> {
        EXPECT_EQ(v.templateId, 2003);
        return wintest::press(IDOK);
    };
    sheet.execute();
    // The sheet opens straight on its start page, without making the first page's window on the
    // way.
    EXPECT_FALSE(sheet.pageWindowExists(0));
    EXPECT_EQ(sheet.indexOf(pages[1]), 1);
    // A page that was never added has no index.
    Page other(9, &log);
    EXPECT_EQ(sheet.indexOf(&other), -1);
    // One past the last index gives null.
    EXPECT_EQ(sheet.page(3), nullptr);
}

}  // namespace

using SheetLayout = WinTest;

TEST_F(SheetLayout, TheTabControlHoldsTheLargestPageAndTheButtonsStandInARowBelowIt) {
    // The largest page stands in the middle, so a sheet sized by its first or its last page would
    // not pass.
    const int sizes[][2] = {{200, 120}, {260, 150}, {180, 90}};
    PropertySheet sheet("Настройка", 0, PropertySheet::PSH_NOAPPLYNOW | PropertySheet::PSH_HASHELP);
    for (int i = 0; i < 3; ++i) {
        plat::res::DialogTemplate t = wintest::dialogTemplate(3001 + i, "Page", {});
        t.cx = sizes[i][0];
        t.cy = sizes[i][1];
        sheet.addPage(new PropertyPage(t, 0));
    }
    std::vector<Rect> pages, buttons;
    Rect tabControl, window;
    int step = 0;
    person().onDialog = [&](const plat::user::DialogView&) -> std::optional<DialogAction> {
        if (step < 3) {
            // Each page is measured while it is shown, since its window is made only then. The
            // steps go through tabs 0, 1 and 2, and the last returns to tab 0, as 3 % 3 is 0.
            pages.push_back(GetWindowRect(sheet.page(step)->hwnd()));
            return tab(++step % 3);
        }
        window = GetWindowRect(sheet.hwnd());
        tabControl = GetWindowRect(GetDlgItem(sheet.hwnd(), PropertySheet::kTabId));
        // The ids are in the order the buttons should stand from left to right. A button the sheet
        // lacks gives no window and is passed over, which is how the missing Apply shows in the
        // count.
        for (int id : {IDOK, IDCANCEL, PropertySheet::kApplyId, IDHELP})
            if (HWND b = GetDlgItem(sheet.hwnd(), id)) buttons.push_back(GetWindowRect(b));
        return wintest::giveUp();
    };
    sheet.execute();
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(buttons.size(), 3u);  // OK, Cancel, Help: no Apply
    // Templates are measured in dialog units and windows in pixels, so the largest size is
    // converted before comparing.
    const Rect largest = dialogUnitsToPixels(0, 0, 260, 150);
    for (const Rect& p : pages) {
        // Each page where the others are, inside the tab control below its tabs.
        EXPECT_EQ(p.left, pages[0].left);
        EXPECT_EQ(p.top, pages[0].top);
        EXPECT_GT(p.left, tabControl.left);
        EXPECT_GT(p.top, tabControl.top + 16);
    }
    // Counted from the page's own left edge, so the margin between the tab control and the page is
    // included.
    EXPECT_GE(tabControl.right, pages[0].left + largest.width());
    EXPECT_GE(tabControl.bottom, pages[0].top + largest.height());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_GT(buttons[i].top, tabControl.bottom);
        EXPECT_LE(buttons[i].bottom, window.bottom);
        EXPECT_LE(buttons[i].right, window.right);
        EXPECT_GT(buttons[i].width(), 0);
        if (i) {
            // Strictly greater, so neighbouring buttons neither overlap nor touch; the first has
            // none to its left.
            EXPECT_GT(buttons[i].left, buttons[i - 1].right);
        }
    }
    EXPECT_LE(tabControl.right, window.right);
}
