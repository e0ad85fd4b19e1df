// The window-size dialog (6080) and the all-catalogue-windows dialog (6706).
#include <cstring>
#include <functional>

#include "bases/orvw_menu.h"
#include "kat_wnd_fixture.h"
#include "orvw_ids.h"
#include "text/text.h"
#include "win/help.h"
#include "win/menu.h"
#include "win/mfc/cwnd.h"
#include "windows/kat_wnd.h"
#include "windows/orvw_wnd_size.h"
#include "windows/wnd_all_kat.h"

namespace katwndtest {
namespace {

using plat::text::cp;
using plat::user::DialogAction;
using plat::user::DialogView;
using plat::user::MessageBoxQuestion;

// Returns the first control with this id, or null when the dialog has none. The pointer leads into
// v, so it is good only as long as that view is neither changed nor destroyed.
const plat::user::ControlView* viewOf(const DialogView& v, int id) {
    for (const auto& c : v.controls)
        if (c.id == id) return &c;
    return nullptr;
}

using WndSize = KatWndTest;

TEST_F(WndSize, OpensWithTheCurrentValueOr13AndTheStaticShowsIt) {
    // The edit opens with the larger of the current value and 13: 5 gives 13, 14 gives 14. The
    // static always tells the real value, so for 5 the two differ.
    struct Case {
        std::int32_t current;
        const char* edit;
    } cases[] = {{5, "13"}, {1, "13"}, {13, "13"}, {14, "14"}, {40, "40"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        DialogView seen;
        HWND dialog = 0;
        // The dialog runs inside RunOrvwWndSize and can be looked at only from this hook. It
        // therefore copies the view out and then gives up, and the checks follow after the call.
        person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
            seen = v;
            dialog = openDialog(orvw::kWndSizeUpDown);
            return escape();
        };
        std::int32_t value = c.current;
        EXPECT_FALSE(orvw::RunOrvwWndSize(mainWindow().hwnd, &value));
        // The hook refers to locals of this round of the loop, so it must be gone before they are.
        person_->onDialog = nullptr;
        EXPECT_EQ(value, c.current);  // Cancel leaves it
        EXPECT_EQ(seen.templateId, orvw::kDlgWndSize);
        ASSERT_NE(viewOf(seen, 6004), nullptr);
        EXPECT_EQ(viewOf(seen, 6004)->text, c.edit);
        ASSERT_NE(viewOf(seen, 6051), nullptr);
        EXPECT_EQ(viewOf(seen, 6051)->text,
                  cp("Кнопок в строке сейчас:  ") + std::to_string(c.current));
        ASSERT_NE(dialog, 0u);
    }
}

TEST_F(WndSize, EditLimitUpDownRangeAndCursorPlace) {
    // The stored place (5, 5) and the cursor (500, 400) lie far apart, so the position tells which
    // of the two the dialog followed.
    theApp.m_parData.parParamWnd.placeMode = 1;  // stored place: not for this dialog
    theApp.m_parData.parParamWnd.xPos = 5;
    theApp.m_parData.parParamWnd.yPos = 5;
    SetCursorPos(500, 400);
    int limit = 0, lo = 0, hi = 0;
    Rect r;
    person_->onDialog = [&](const DialogView&) -> std::optional<DialogAction> {
        const HWND d = openDialog(orvw::kWndSizeUpDown);
        // The controls go with the dialog, so their limits are read while it is still open.
        limit = control(d, 6004).limit();
        lo = control(d, 6005).updown.lo;
        hi = control(d, 6005).updown.hi;
        r = GetWindowRect(d);
        return escape();
    };
    std::int32_t value = 20;
    orvw::RunOrvwWndSize(mainWindow().hwnd, &value);
    // Two characters are enough for the highest value, 40, but they also let 0 and 41 to 99 be
    // typed, which is why the value is checked as well.
    EXPECT_EQ(limit, 2);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 40);
    // The dialog is centred on the cursor, with half the size rounded down by the integer
    // division.
    EXPECT_EQ(r.left, 500 - r.width() / 2);
    EXPECT_EQ(r.top, 400 - r.height() / 2);
}

TEST_F(WndSize, OkStoresAValidValueAndRefusesOthersWithMessage20022) {
    // The value starts at 9, so a 9 afterwards means that it was left alone. The cases take both
    // limits, 1 and 40, their neighbours 0 and 41, a negative number, and texts that are no number
    // at all.
    struct Case {
        const char* typed;
        bool accepted;
        std::int32_t after;
    } cases[] = {
        {"1", true, 1},  {"40", true, 40}, {"7", true, 7},  {"0", false, 9},  {"41", false, 9},
        {"-", false, 9}, {"", false, 9},   {"a", false, 9}, {"-1", false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<MessageBoxQuestion> boxes;
        person_->onMessageBox =
            [&](const MessageBoxQuestion& q) -> std::optional<plat::user::Button> {
            boxes.push_back(q);
            return plat::user::Button::Ok;
        };
        std::string focusAfter;
        // The first step types, the second presses OK, the third sees what stayed.
        int step = 0;
        person_->onDialog = [&](const DialogView&) -> std::optional<DialogAction> {
            // An accepted value ends the dialog at the second step, so the third is reached only
            // after a refusal, when the dialog is still open and has to be given up.
            switch (step++) {
                case 0:
                    return typeText(6004, c.typed);
                case 1:
                    return press(1);
                default: {
                    const HWND d = openDialog(orvw::kWndSizeUpDown);
                    // This is read after the message box has been answered, so it shows where the
                    // refusal put the focus.
                    focusAfter = GetFocus() == GetDlgItem(d, 6004) ? "edit" : "elsewhere";
                    return escape();
                }
            }
        };
        std::int32_t value = 9;
        // For a refused value the false comes from giving up in the third step, since the refusal
        // itself does not end the dialog.
        EXPECT_EQ(orvw::RunOrvwWndSize(mainWindow().hwnd, &value), c.accepted);
        person_->onDialog = nullptr;
        person_->onMessageBox = nullptr;
        EXPECT_EQ(value, c.after);
        if (c.accepted) {
            EXPECT_TRUE(boxes.empty());
        } else {
            // OK takes the focus out of the edit, and both leaving it and pressing OK check the
            // value; one refusal must still give one box.
            ASSERT_EQ(boxes.size(), 1u);  // once, not again for leaving the edit
            EXPECT_EQ(boxes[0].text, cp("Количество кнопок в строке от 1 до 40."));
            EXPECT_EQ(boxes[0].caption, res(20002));  // a notice
            EXPECT_EQ(focusAfter, "edit");
        }
    }
}

TEST_F(WndSize, LeavingTheEditChecksIt) {
    std::vector<MessageBoxQuestion> boxes;
    person_->onMessageBox = [&](const MessageBoxQuestion& q) -> std::optional<plat::user::Button> {
        boxes.push_back(q);
        return plat::user::Button::Ok;
    };
    // This action addresses the up-down control, so the edit is left while it still holds 77. That
    // brings the box before OK is pressed.
    DialogAction toUpDown;
    toUpDown.kind = DialogAction::Kind::SetText;
    toUpDown.control = 6005;
    toUpDown.text = "5";
    person_->dialog({typeText(6004, "77"), toUpDown, press(1)});
    std::int32_t value = 9;
    EXPECT_TRUE(orvw::RunOrvwWndSize(mainWindow().hwnd, &value));
    person_->onMessageBox = nullptr;
    // The one box belongs to 77. By the time OK is pressed the value is 5, which passes without
    // another.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(value, 5);
}

TEST_F(WndSize, NumberButtonsChooseTheirNumberAtOnce) {
    for (int id = orvw::kWndSizeFirstButton; id <= orvw::kWndSizeLastButton; ++id) {
        SCOPED_TRACE(id);
        // One press is all that is queued: the button both chooses its number and ends the dialog,
        // with no OK after it.
        person_->dialog(press(id));
        std::int32_t value = 30;
        EXPECT_TRUE(orvw::RunOrvwWndSize(mainWindow().hwnd, &value));
        // The numbers run along with the ids, so the buttons must keep consecutive ids from 6013
        // on: 6013 gives 1, 6014 gives 2.
        EXPECT_EQ(value, id - 6012);
        EXPECT_EQ(person_->pending(), 0u);
    }
    // The main library window is the active one afterwards.
    EXPECT_EQ(GetActiveWindow(), mainWindow().hwnd);
}

TEST_F(WndSize, AMissingTemplateIsReportedAndTheValueStays) {
    // Without its template the dialog cannot be created, so no answer for it is prepared; only the
    // message box needs one.
    resources().dialogs.erase(orvw::kDlgWndSize);
    std::vector<MessageBoxQuestion> boxes;
    person_->onMessageBox = [&](const MessageBoxQuestion& q) -> std::optional<plat::user::Button> {
        boxes.push_back(q);
        return plat::user::Button::Ok;
    };
    std::int32_t value = 6;
    EXPECT_FALSE(orvw::RunOrvwWndSize(mainWindow().hwnd, &value));
    person_->onMessageBox = nullptr;
    EXPECT_EQ(value, 6);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, cp("ОШИБКА СОЗДАНИЯ ОКНА НАСТРОЙКИ!"));
    EXPECT_EQ(boxes[0].caption, res(20001));  // an error
}

// The all-catalogue-windows dialog over four catalogue windows.
class WndAllKat : public KatWndTest {
  protected:
    // Opens the four windows in the order 1100, 1300, 2100, 2500, whose names are DELTA, ALPHA,
    // CHARLIE, BRAVO. Order of opening, order of ids and alphabetical order thus do not agree, and
    // a list that was not sorted would show. The base fixture has to be set up first, as the
    // settings and strings are changed on top of it.
    void SetUp() override {
        KatWndTest::SetUp();
        theApp.m_parData.parKat.firstPlace = 5;
        // The list shows the part after the line break; the part before it does not appear there.
        resources().strings[1100] = "Catalogue  D\nDELTA";
        resources().strings[1300] = "Catalogue  A\nALPHA";
        resources().strings[2100] = "Catalogue  C\nCHARLIE";
        resources().strings[2500] = "Catalogue  B\nBRAVO";
        for (int id : {1100, 1300, 2100, 2500}) {
            ASSERT_TRUE(orvw::OpenKatWnd(id, 3));
            // The handle is kept because a test may ask about a window after it has closed, when
            // KatWindows() can no longer find it.
            windows[id] = GetKatHwnd(id);
        }
    }
    // A catalogue window carries its catalogue's number as its control id, which is what is
    // matched here; 0 means that no such window is open.
    static HWND GetKatHwnd(int id) {
        for (HWND w : orvw::KatWindows())
            if (GetDlgCtrlID(w) == id) return w;
        return 0;
    }
    // Writes the record the dialog reads when it opens, so it must be called before RunWndAllKat.
    // The order of the values is that of the check boxes 6032, 6033 and 6034.
    static void storeOptions(std::uint32_t apply, std::uint32_t all, std::uint32_t exit) {
        const orvw::WndAllKatOptions o{apply, all, exit};
        ASSERT_TRUE(orvw::Settings().writeValue(orvw::kSectionWndAllKat, &o, sizeof o, "0"));
    }
    // Answers false when there is no usable record, which is how the tests see that the dialog
    // stored nothing.
    static bool storedOptions(orvw::WndAllKatOptions& o) {
        return orvw::Settings().readValue(orvw::kSectionWndAllKat, &o, sizeof o, "0");
    }
    // The lines of the list as "TEXT/id" with * for a selected one.
    static std::string lines(HWND dialog) {
        const Control& l = control(dialog, orvw::kWndAllKatList);
        std::string out;
        for (int i = 0; i < l.items.count(); ++i) {
            if (!out.empty()) out += ' ';
            // The data of a line is the id of its window, so the text shows both what is listed
            // and which window it stands for.
            out += l.items.at(i).text + "/" + std::to_string(l.items.at(i).data);
            if (l.items.at(i).selected) out += '*';
        }
        return out;
    }
    // LB_SETSEL with line -1 and 0 clears the whole selection first, so afterwards exactly the
    // given lines are selected, counted from 0 in the sorted list.
    static void selectLines(HWND dialog, std::initializer_list<int> which) {
        const HWND l = GetDlgItem(dialog, orvw::kWndAllKatList);
        SendMessage(l, LB_SETSEL, 0, -1);
        for (int i : which) SendMessage(l, LB_SETSEL, 1, i);
    }
    std::map<int, HWND> windows;
};

TEST_F(WndAllKat, ListsTheOpenWindowsSortedWithTheStoredOptions) {
    // The stored "all" selects every line at opening; "apply" and "exit" leave the list alone and
    // only set their check boxes.
    struct Case {
        std::uint32_t apply, all, exit;
        const char* lines;
    } cases[] = {
        {0, 0, 0, "ALPHA/1300 BRAVO/2500 CHARLIE/2100 DELTA/1100"},
        {1, 1, 0, "ALPHA/1300* BRAVO/2500* CHARLIE/2100* DELTA/1100*"},
        {0, 0, 1, "ALPHA/1300 BRAVO/2500 CHARLIE/2100 DELTA/1100"},
    };
    for (const Case& c : cases) {
        storeOptions(c.apply, c.all, c.exit);
        DialogView seen;
        std::string shown;
        person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
            seen = v;
            shown = lines(openDialog(orvw::kWndAllKatList));
            return escape();
        };
        orvw::RunWndAllKat(mainWindow().hwnd);
        person_->onDialog = nullptr;
        EXPECT_EQ(seen.templateId, orvw::kDlgAllKatWindows);
        EXPECT_EQ(seen.caption, cp("Все окна каталогов библиотеки ORV"));
        EXPECT_EQ(shown, c.lines);
        EXPECT_EQ(viewOf(seen, 6032)->checked, static_cast<int>(c.apply));
        EXPECT_EQ(viewOf(seen, 6033)->checked, static_cast<int>(c.all));
        EXPECT_EQ(viewOf(seen, 6034)->checked, static_cast<int>(c.exit));
    }
}

TEST_F(WndAllKat, ButtonsAreEnabledByListSelectionAndTheLibraryOption) {
    // Three rules make up the table. Select-all needs at least one line in the list. The buttons
    // 6014 to 6016 need a selected line or the library option, so with that option they work even
    // when no catalogue window is open. Arranging needs a selected line, whatever the option says.
    struct Case {
        const char* what;
        std::uint32_t apply;
        std::vector<int> selected;
        bool closeAll;  // all catalogue windows closed before the dialog opens
        bool selectAll, minimise, arrange;
    } cases[] = {
        {"nothing selected", 0, {}, false, true, false, false},
        {"one line selected", 0, {2}, false, true, true, true},
        {"library option, nothing selected", 1, {}, false, true, true, false},
        {"no windows", 0, {}, true, false, false, false},
        {"no windows, library option", 1, {}, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The windows are not opened again for the next case, so the cases that close them have to
        // stay at the end of the table.
        if (c.closeAll)
            for (HWND w : orvw::KatWindows()) DestroyWindow(w);
        storeOptions(c.apply, 0, 0);
        int step = 0;
        DialogView seen;
        person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
            if (step++ == 0) {
                const HWND d = openDialog(orvw::kWndAllKatList);
                const HWND l = GetDlgItem(d, orvw::kWndAllKatList);
                for (int i : c.selected) SendMessage(l, LB_SETSEL, 1, i);
                // A step that changes nothing, so that the idle update runs.
                return setCheck(6033, 0);
            }
            // Only the view of the second call counts; the one of the first was taken before the
            // lines were selected.
            seen = v;
            return escape();
        };
        orvw::RunWndAllKat(mainWindow().hwnd);
        person_->onDialog = nullptr;
        EXPECT_EQ(viewOf(seen, 6013)->enabled, c.selectAll);
        for (int id : {6014, 6015, 6016}) EXPECT_EQ(viewOf(seen, id)->enabled, c.minimise) << id;
        EXPECT_EQ(viewOf(seen, 6017)->enabled, c.arrange);
    }
}

TEST_F(WndAllKat, CloseWithTwoOfFourLinesSelectedRemovesExactlyThose) {
    std::string before, after;
    int step = 0;
    person_->onDialog = [&](const DialogView&) -> std::optional<DialogAction> {
        const HWND d = openDialog(orvw::kWndAllKatList);
        switch (step++) {
            case 0:
                selectLines(d, {1, 3});  // BRAVO and DELTA
                before = lines(d);
                return setCheck(6033, 0);  // changes nothing: the buttons' idle update runs
            case 1:
                return press(orvw::kWndAllKatClose);
            default:
                after = lines(d);
                return press(1);
        }
    };
    orvw::RunWndAllKat(mainWindow().hwnd);
    person_->onDialog = nullptr;
    EXPECT_EQ(before, "ALPHA/1300 BRAVO/2500* CHARLIE/2100 DELTA/1100*");
    EXPECT_EQ(after, "ALPHA/1300 CHARLIE/2100");
    // The list is already shorter at this point; the windows are checked only after the waiting
    // messages have been handled.
    pumpMessages();
    EXPECT_FALSE(IsWindow(windows[2500]));
    EXPECT_FALSE(IsWindow(windows[1100]));
    EXPECT_TRUE(IsWindow(windows[1300]));
    EXPECT_TRUE(IsWindow(windows[2100]));
    // The library option is off here, so the main window must not be asked to close.
    EXPECT_EQ(mainWindow().closeRequests, 0);
}

TEST_F(WndAllKat, CloseWithTheLibraryOptionClosesTheMainWindowAndEnds) {
    // No line gets selected in this test: the library option alone enables the button and directs
    // it at the main window.
    storeOptions(1, 0, 0);
    int steps = 0;
    person_->onDialog = [&](const DialogView&) -> std::optional<DialogAction> {
        // The escape is there only so that a dialog that stayed open would still end; it would
        // then show as a second step.
        return ++steps == 1 ? press(orvw::kWndAllKatClose) : escape();
    };
    orvw::RunWndAllKat(mainWindow().hwnd);
    person_->onDialog = nullptr;
    EXPECT_EQ(steps, 1);  // the dialog ended with the button
    pumpMessages();
    EXPECT_EQ(mainWindow().closeRequests, 1);
    EXPECT_EQ(orvw::KatWindows().size(), 4u);  // the main window closes them when it goes
}

TEST_F(WndAllKat, MinimiseAndRestoreTheSelectedAndWithTheOptionTheMainWindow) {
    // The option "apply" adds the main window to the selected ones, and "exit" ends the dialog
    // with the button. In the last case nothing is left open to press Restore, so the windows stay
    // minimised.
    struct Case {
        const char* what;
        std::uint32_t apply, exit;
        bool mainMinimised, ended;
    } cases[] = {
        {"selected only, dialog stays", 0, 0, false, false},
        {"with the library window", 1, 0, true, false},
        {"automatic exit", 0, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowWindow(mainWindow().hwnd, SW_RESTORE);
        // Each case starts with everything restored, so a minimised window can only come from its
        // own button press.
        for (auto& [id, w] : windows) ShowWindow(w, SW_RESTORE);
        storeOptions(c.apply, 0, c.exit);
        int step = 0;
        bool mainIconic = false, activeMain = false;
        std::vector<bool> iconic;
        person_->onDialog = [&](const DialogView&) -> std::optional<DialogAction> {
            const HWND d = openDialog(orvw::kWndAllKatList);
            switch (step++) {
                case 0:
                    selectLines(d, {0, 2});    // ALPHA 1300 and CHARLIE 2100
                    return setCheck(6033, 0);  // the buttons' idle update runs
                case 1:
                    return press(orvw::kWndAllKatMinimise);
                case 2:
                    break;
                default:
                    return escape();
            }
            // Taken after Minimise and before Restore, in the order of the ids: DELTA, ALPHA,
            // CHARLIE, BRAVO. With ALPHA and CHARLIE selected this gives false, true, true, false.
            for (int id : {1100, 1300, 2100, 2500}) iconic.push_back(IsIconic(windows[id]));
            mainIconic = IsIconic(mainWindow().hwnd);
            activeMain = GetActiveWindow() == mainWindow().hwnd;
            return press(orvw::kWndAllKatRestore);
        };
        orvw::RunWndAllKat(mainWindow().hwnd);
        person_->onDialog = nullptr;
        if (c.ended) {
            // Two steps, the selection and the button: the dialog ended before the hook was asked
            // a third time.
            EXPECT_EQ(step, 2);
            EXPECT_TRUE(IsIconic(windows[1300]));
            EXPECT_TRUE(IsIconic(windows[2100]));
            EXPECT_FALSE(IsIconic(windows[1100]));
            orvw::WndAllKatOptions o{};
            EXPECT_TRUE(storedOptions(o));  // an automatic end stores the options
            continue;
        }
        EXPECT_EQ(iconic, (std::vector<bool>{false, true, true, false}));
        EXPECT_EQ(mainIconic, c.mainMinimised);
        EXPECT_TRUE(activeMain);
        // Restore brought them back; the dialog ended only by giving up.
        EXPECT_FALSE(IsIconic(windows[1300]));
        EXPECT_FALSE(IsIconic(windows[2100]));
        EXPECT_FALSE(IsIconic(mainWindow().hwnd));
    }
}

TEST_F(WndAllKat, OptionsAreStoredOnExitAutoExitAndArrangeButNotOnEscape) {
    // In "automatic exit" 6033 and 6034 are set, so the press of 6015 ends the dialog and stores
    // {0, 1, 1}. In "arrangement" 6034 is off, yet choosing a command from the popup ends the
    // dialog and stores the options just the same.
    struct Case {
        const char* what;
        std::vector<DialogAction> steps;
        int popupCommand;  // chosen from the arrangement menu, 0 none
        bool stored;
        orvw::WndAllKatOptions options;
    } cases[] = {
        {"exit", {setCheck(6032, 1), setCheck(6034, 0), press(1)}, 0, true, {1, 0, 0}},
        {"escape", {setCheck(6032, 1), setCheck(6033, 1), escape()}, 0, false, {}},
        {"automatic exit",
         {setCheck(6033, 1), setCheck(6034, 1), press(6013), press(6015)},
         0,
         true,
         {0, 1, 1}},
        {"arrangement", {setCheck(6034, 0), press(6013), press(6017)}, 32839, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a record left by the case before would make the escape case look as if it
        // had stored something.
        wipeRegistry();
        for (const DialogAction& a : c.steps) person_->dialog(a);
        std::vector<int> menu;
        person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
            for (const auto& i : q.items) menu.push_back(i.command);
            return c.popupCommand;
        };
        orvw::RunWndAllKat(mainWindow().hwnd);
        person_->onPopup = nullptr;
        // A dialog that ended too early would leave steps in the queue.
        EXPECT_EQ(person_->pending(), 0u);
        // The nines match none of the expected records, so a read that claims success without
        // filling the record fails the comparison.
        orvw::WndAllKatOptions o{9, 9, 9};
        EXPECT_EQ(storedOptions(o), c.stored);
        if (c.stored) {
            EXPECT_EQ(std::memcmp(&o, &c.options, sizeof o), 0);
        }
        if (c.popupCommand) {
            // The order counts too, and 32837 is not among the popup's commands.
            EXPECT_EQ(menu, (std::vector<int>{32836, 32838, 32839, 32840, 32841}));
        }
    }
}

// Each arrangement of the popup, as the main window's command of the same id arranges, on the
// selected windows only, from the last selected line: from the main window (300, 200, 500, 500)
// with its band bar 7 high, stepping by (17 / 2 + 4, 5 + 17). Every item of the popup carries
// the picture that the main window's menu gives its twin.
TEST_F(WndAllKat, ArrangementPlacesTheSelectedWindowsOnly) {
    // The integer division makes kX 8 + 4 = 12; kY is 22. Each further window is placed that much
    // to the right and down.
    constexpr int kX = 17 / 2 + 4, kY = 5 + 17;
    struct Case {
        const char* what;
        int command;
        // The top-left corners of CHARLIE (the last selected line) and ALPHA, from the windows'
        // own width w.
        std::function<std::pair<Point, Point>(int w)> corners;
    } cases[] = {
        {"cascade from the first", 32836,
         [](int) {
             // All windows are put at (10, 10) before each case, so CHARLIE keeps its own corner
             // and ALPHA goes to (22, 32).
             return std::pair{Point{10, 10}, Point{10 + kX, 10 + kY}};
         }},
        {"on the ORV window", 32838,
         [this](int) {
             // Below the bars: the bottom less the client height (inside the window's frame,
             // caption and menu bar), plus the band bar.
             const int top = 500 - GetClientRect(mainWindow().hwnd).height() + 7;
             // The first window is already one step in from the left edge: 312, then 324. With a
             // client height of 250, for example, top would be 500 - 250 + 7 = 257.
             return std::pair{Point{300 + kX, top}, Point{300 + 2 * kX, top + kY}};
         }},
        {"right of the ORV window", 32839,
         [](int) {
             // Starts at the main window's right edge and top: (500, 200), then (512, 222).
             return std::pair{Point{500, 200}, Point{500 + kX, 200 + kY}};
         }},
        {"left of the ORV window", 32840,
         [](int w) {
             // The steps go to the left here, and a window's own width is taken off so that its
             // right edge meets the main window: with w = 150 the corners are (150, 200) and (138,
             // 222).
             return std::pair{Point{300 - w, 200}, Point{300 - kX - w, 200 + kY}};
         }},
        {"below the ORV window", 32841,
         [](int) {
             // Starts at the main window's left edge and bottom: (300, 500), then (312, 522).
             return std::pair{Point{300, 500}, Point{300 + kX, 500 + kY}};
         }},
    };
    // The pictures the main window's menu gives the five commands.
    orvw::COrvwMenu mainMenu;
    ASSERT_TRUE(mainMenu.LoadMenu(orvw::kMenuMain));
    std::map<int, int> twin;
    for (int command : {32836, 32838, 32839, 32840, 32841}) {
        const MenuItem* it = menuItem(mainMenu.GetSafeHmenu(), command, MF_BYCOMMAND);
        ASSERT_NE(it, nullptr) << command;
        // A picture has to be there at all; otherwise two menus without pictures would compare as
        // equal below.
        ASSERT_NE(it->bitmapUnchecked, 0) << command;
        twin[command] = it->bitmapUnchecked;
    }
    mainWindow().bandBar = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has moved some windows. They are restored first, so that the size read
        // here is the normal one and not that of a minimised window.
        for (auto& [id, w] : windows) {
            ShowWindow(w, SW_RESTORE);
            const Rect r = GetWindowRect(w);
            MoveWindow(w, Rect{10, 10, 10 + r.width(), 10 + r.height()});
        }
        // CHARLIE starts minimised, so its arrangement has to restore it before placing it.
        ShowWindow(windows[2100], SW_MINIMIZE);
        wipeRegistry();
        int step = 0;
        person_->onDialog = [&](const DialogView&) -> std::optional<DialogAction> {
            const HWND d = openDialog(orvw::kWndAllKatList);
            switch (step++) {
                case 0:
                    selectLines(d, {0, 2});  // ALPHA 1300 and CHARLIE 2100
                    return setCheck(6033, 0);
                case 1:
                    return press(orvw::kWndAllKatArrange);
                default:
                    return escape();
            }
        };
        // The popup's items as the menu being shown holds them (it is freed when it closes).
        std::map<int, int> shown;
        person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
            // If the dialog has no window object of this class or no popup at the moment, the cast
            // or the pointer is null and "shown" stays empty, which the comparison with "twin"
            // then reports.
            const auto* dialog = dynamic_cast<orvw::CBazeOrvwDialog*>(
                CWnd::FromHandlePermanent(openDialog(orvw::kWndAllKatList)));
            if (dialog && dialog->popupMenu)
                for (const auto& item : q.items)
                    if (const MenuItem* it =
                            menuItem(dialog->popupMenu->GetSafeHmenu(),
                                     static_cast<UINT>(item.command), MF_BYCOMMAND))
                        shown[item.command] = it->bitmapUnchecked;
            return c.command;
        };
        orvw::RunWndAllKat(mainWindow().hwnd);
        person_->onDialog = nullptr;
        person_->onPopup = nullptr;
        EXPECT_EQ(shown, twin);
        EXPECT_EQ(step, 2);  // the arrangement ended the dialog
        // Read after the run, when CHARLIE is restored and has its normal width again; only the
        // "left" case uses it.
        const int width = GetWindowRect(windows[2100]).width();
        const auto [charlie, alpha] = c.corners(width);
        // CHARLIE first, restored; sizes kept.
        EXPECT_FALSE(IsIconic(windows[2100]));
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((Point{GetWindowRect(windows[2100]).left, GetWindowRect(windows[2100]).top}),
                  charlie);
        EXPECT_EQ((Point{GetWindowRect(windows[1300]).left, GetWindowRect(windows[1300]).top}),
                  alpha);
        EXPECT_EQ(GetWindowRect(windows[1300]).width(), width);
        // DELTA and BRAVO were not selected, so they must still stand where the loop above put
        // them.
        for (int id : {1100, 2500}) {
            EXPECT_EQ(GetWindowRect(windows[id]).left, 10) << id;
            EXPECT_EQ(GetWindowRect(windows[id]).top, 10) << id;
        }
        orvw::WndAllKatOptions o{};
        EXPECT_TRUE(storedOptions(o));
    }
}

TEST_F(WndAllKat, HelpOpensAtTheDialogsContext) {
    theApp.m_pszHelpFilePath = "C:\\ORVW\\orvw.hlp";
    // Button 9 is the standard help button. It leaves the dialog open, so a second step is needed
    // to end it, and ending by escape stores nothing.
    person_->dialog({press(9), escape()});
    orvw::RunWndAllKat(mainWindow().hwnd);
    ASSERT_FALSE(helpRequests().empty());
    EXPECT_EQ(helpRequests().back().data, static_cast<std::uintptr_t>(orvw::kDlgAllKatWindows));
    orvw::WndAllKatOptions o{};
    EXPECT_FALSE(storedOptions(o));
}

TEST_F(WndAllKat, ARecordOfAnotherSizeGivesNoOptions) {
    // Two values of 1 where the record has three. If the dialog took over the part that is there,
    // the first two check boxes would come up set, so the zeros below show that it drops the
    // record as a whole.
    const std::uint32_t shortRecord[2] = {1, 1};
    ASSERT_TRUE(
        orvw::Settings().writeValue(orvw::kSectionWndAllKat, shortRecord, sizeof shortRecord, "0"));
    DialogView seen;
    person_->onDialog = [&](const DialogView& v) -> std::optional<DialogAction> {
        seen = v;
        return escape();
    };
    orvw::RunWndAllKat(mainWindow().hwnd);
    person_->onDialog = nullptr;
    for (int id : {6032, 6033, 6034}) EXPECT_EQ(viewOf(seen, id)->checked, 0) << id;
}

}  // namespace
}  // namespace katwndtest
