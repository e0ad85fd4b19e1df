// A catalogue window: its creation (window id, owner, title, system menu, status bar, button
// bar, size), its commands, its window menu and its closing.
#include "windows/kat_wnd.h"

#include <cstring>

#include "host/lapi2d5.h"
#include "kat_wnd_fixture.h"
#include "placement/obj_gr.h"
#include "text/text.h"
#include "win/help.h"
#include "win/menu.h"

namespace katwndtest {
namespace {

using orvw::CKatWnd;

// The elements of a catalogue are numbered straight after it, so catalogue 2100 with a count of 12
// covers 2101 to 2112.
constexpr int kCatalogue = 2100, kCount = 12;
// Slots 4 and 9 (elements 2104 and 2109) have no picture.
const std::vector<int> kButtons = {2101, 2102, 2103, 2105, 2106, 2107, 2108, 2110, 2111, 2112};

// Replaces the twelve elements' pictures and texts in the fixture's copy of the resources, so that
// the expected button rows do not depend on the library's real pictures. Each test opens windows
// through open() and reaches them again through window().
class KatWindow : public KatWndTest {
  protected:
    void SetUp() override {
        KatWndTest::SetUp();
        // All twelve pictures go first, because the copy starts with the library's own; one left
        // at 2104 or 2109 would add a button to every expected row.
        for (int id = 2101; id <= 2112; ++id) removeBitmap(id);
        for (int id : kButtons) {
            addBitmap(id);
            // The part after the line break is the one the button shows as its tip; the long part
            // before it must not turn up there.
            resources().strings[id] =
                "Element " + std::to_string(id) + " long\nShort " + std::to_string(id);
        }
        resources().strings[kCatalogue] = "Catalogue long name\nSHORT TITLE";
    }
    // Opens the catalogue window with buttonsInRow and statusBar as given (stored for it).
    CKatWnd& open(std::int32_t buttonsInRow, bool statusBar, int catalogue = kCatalogue,
                  int count = kCount) {
        // These settings shape the window only while the registry holds no record for the
        // catalogue. A stored layout wins over them, so a test that reopens a catalogue with other
        // values wipes the registry first.
        auto& k = theApp.m_parData.parKat;
        k.buttonsInRow = buttonsInRow;
        k.statusBar = statusBar ? 1 : 0;
        // An ASSERT cannot stand here, since it returns without a value and this method returns a
        // reference. If the opening fails, window() throws and ends the test instead.
        EXPECT_TRUE(orvw::OpenKatWnd(catalogue, count));
        return window(catalogue);
    }
    // Finds the open window by its control id, which is the catalogue's number. The cast passes
    // over windows that count as catalogue windows but are not a CKatWnd, and a failed search
    // throws, so callers get a usable reference or none at all.
    static CKatWnd& window(int catalogue = kCatalogue) {
        for (HWND w : orvw::KatWindows())
            if (GetDlgCtrlID(w) == catalogue)
                if (auto* k = dynamic_cast<CKatWnd*>(FacadeWindow::fromHandle(w))) return *k;
        throw std::runtime_error("no catalogue window " + std::to_string(catalogue));
    }
    // Sent, not posted: the window has handled the command when this returns, including any dialog
    // or menu it runs. What the handler itself posts still waits for pumpMessages().
    static LRESULT command(HWND w, int id) {
        return SendMessage(w, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
};

// The bar as text: "command" with w for a row's end.
std::string dump(const ToolBar& bar) {
    // The mark follows the last button of a row: with three to a row the text begins "2101 2102
    // 2103w 2105", as 2104 has no picture and takes no place.
    std::string out;
    for (const auto& b : bar.buttons) {
        if (!out.empty()) out += ' ';
        out += std::to_string(b.command);
        if (b.state & TBSTATE_WRAP) out += 'w';
    }
    return out;
}

TEST_F(KatWindow, CreationTitleSystemMenuStatusBarAndSize) {
    // Ten picture buttons are followed by the setup button 6068, and the row also ends after the
    // last picture when it is full. Five to a row gives 5 + 5 + the setup button, so three rows;
    // four gives 4 + 4 + 2 with 6068 in the third. The cases with 4 and 5 lie on either side of
    // the limit from which the system menu and the status bar appear, and only the width of one
    // shows "ORV".
    struct Case {
        std::int32_t buttonsInRow;
        bool statusBar;
        const char* title;
        bool systemMenu, hasStatusBar;
        const char* bar;
        int barHeight;  // 3 + rows x 23 + 3
    } cases[] = {
        {1, true, "ORV", false, false,
         "2101w 2102w 2103w 2105w 2106w 2107w 2108w 2110w 2111w 2112w 6068", 3 + 11 * 23 + 3},
        {2, true, "SHORT TITLE", false, false,
         "2101 2102w 2103 2105w 2106 2107w 2108 2110w 2111 2112w 6068", 3 + 6 * 23 + 3},
        {4, true, "SHORT TITLE", false, false,
         "2101 2102 2103 2105w 2106 2107 2108 2110w 2111 2112 6068", 3 + 3 * 23 + 3},
        {5, true, "SHORT TITLE", true, true,
         "2101 2102 2103 2105 2106w 2107 2108 2110 2111 2112w 6068", 3 + 3 * 23 + 3},
        {5, false, "SHORT TITLE", true, false,
         "2101 2102 2103 2105 2106w 2107 2108 2110 2111 2112w 6068", 3 + 3 * 23 + 3},
        {12, true, "SHORT TITLE", true, true,
         "2101 2102 2103 2105 2106 2107 2108 2110 2111 2112 6068", 3 + 23 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonsInRow);
        wipeRegistry();  // the window of the case before left its layout there
        CKatWnd& w = open(c.buttonsInRow, c.statusBar);
        const HWND h = w.GetSafeHwnd();
        EXPECT_EQ(GetDlgCtrlID(h), kCatalogue);
        EXPECT_EQ(GetOwner(h), idle->GetSafeHwnd());
        EXPECT_TRUE(IsWindowVisible(h));
        EXPECT_TRUE(w.GetStyle() & WS_MINIMIZEBOX);
        EXPECT_EQ(w.GetWindowText(), c.title);
        EXPECT_EQ((w.GetStyle() & WS_SYSMENU) != 0, c.systemMenu);
        EXPECT_EQ(w.statusBarWnd != nullptr, c.hasStatusBar);
        // Stops the test here on failure, as the next line reads through the pointer.
        ASSERT_TRUE(w.buttonBar);
        EXPECT_EQ(dump(w.buttonBar->bar), c.bar);
        const Rect r = GetWindowRect(h);
        EXPECT_EQ(r.left, 40);
        EXPECT_EQ(r.top, 60);
        // For five to a row this is 5 x 24 + 8 + 6 = 134. The different frame values for x and y
        // show up a mix-up of the two.
        EXPECT_EQ(r.width(), c.buttonsInRow * 24 + 2 * kFrameX + 3 + 3);
        // For five to a row with the status bar this is 20 + 75 + 10 + 17 = 122. The small caption
        // metric is 11, so a window measured with that one would come out 6 too low.
        EXPECT_EQ(r.height(), (c.hasStatusBar ? 20 : 0) + c.barHeight + 2 * kFrameY + kCaption);
        if (w.statusBarWnd) {
            // The status bar lies at the bottom of the fitted window's client area, inside its
            // frame.
            const Rect s = GetWindowRect(w.statusBarWnd->GetSafeHwnd());
            EXPECT_EQ(s.bottom, ClientToScreen(h, {0, GetClientRect(h).bottom}).y);
            EXPECT_EQ(s.bottom, r.bottom - kFrameY);
            EXPECT_EQ(s.height(), 20);
        }
        // Destroying the window stores its layout, which the wipe at the head of the loop removes
        // again. The window must be gone before the next case, because window() returns the first
        // one it finds with this id.
        DestroyWindow(h);
        ASSERT_TRUE(orvw::KatWindows().empty());
    }
}

TEST_F(KatWindow, TitleWithoutLineBreakIsTheWholeString) {
    resources().strings[kCatalogue] = "ONE LINE";
    EXPECT_EQ(open(6, true).GetWindowText(), "ONE LINE");
}

TEST_F(KatWindow, ButtonsArePicturesAtSizeWithShortTextsAsTips) {
    // Set before the opening, as the bar takes its button size then. A size of 31 gives buttons 31
    // wide and 30 high, and a setup picture of 31 - 7 = 24.
    theApp.m_parData.parKat.sizeButton = 31;
    CKatWnd& w = open(6, true);
    const ToolBar& bar = w.buttonBar->bar;
    ASSERT_EQ(bar.buttons.size(), kButtons.size() + 1);
    EXPECT_EQ(bar.buttonCx, 31);
    EXPECT_EQ(bar.buttonCy, 30);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        EXPECT_EQ(bar.buttons[i].command, kButtons[i]);
        EXPECT_EQ(bar.buttons[i].tip, "Short " + std::to_string(kButtons[i]));
    }
    EXPECT_EQ(bar.buttons.back().command, orvw::kCmdWindowSetup);
    ASSERT_TRUE(w.setupPicture);
    EXPECT_EQ(w.setupPicture->width, 24);  // the button size less 7
    // The record this window stores has tips on, and the registry is left as it is: the second
    // window must follow the setting against its own record.
    DestroyWindow(w.GetSafeHwnd());

    theApp.m_parData.parKat.tips = 0;  // tips always come from the settings
    CKatWnd& quiet = open(6, true);
    for (const auto& b : quiet.buttonBar->bar.buttons) EXPECT_TRUE(b.tip.empty()) << b.command;
}

TEST_F(KatWindow, SymbolCommandsGoUnchangedToTheMainWindow) {
    CKatWnd& w = open(6, true);
    const HWND h = w.GetSafeHwnd();
    // 1100 and 5050 are the ends of the range that is passed on; 1099 and 5051 lie just outside it
    // and must not arrive.
    for (int id : {1100, 2105, 4701, 5050, 1099, 5051}) command(h, id);
    EXPECT_TRUE(mainWindow().commands.empty());  // posted, not sent
    pumpMessages();
    EXPECT_EQ(mainWindow().commands, (std::vector<int>{1100, 2105, 4701, 5050}));
    // The symbols arrive as WM_COMMAND messages, not through PostLibraryCommand.
    EXPECT_TRUE(mainWindow().posted.empty());
}

TEST_F(KatWindow, StatusBarSwitchKeepsThePlaceAndIsOffForNarrowWindows) {
    CKatWnd& w = open(6, true);
    const HWND h = w.GetSafeHwnd();
    const int withBar = GetWindowRect(h).height();
    // Moves the window without resizing it. The place still holds the opening position 40, 60, so
    // the switch has to read the window's current position or it would jump back.
    MoveWindow(h, Rect{123, 145, 123 + GetWindowRect(h).width(), 145 + withBar});
    command(h, orvw::kCmdKatStatusBar);
    EXPECT_EQ(plain(w.place).statusBar, 0);
    EXPECT_EQ(w.statusBarWnd, nullptr);
    EXPECT_EQ(plain(w.place).x, 123);
    EXPECT_EQ(plain(w.place).y, 145);
    EXPECT_EQ(GetWindowRect(h).left, 123);
    EXPECT_EQ(GetWindowRect(h).height(), withBar - 20);
    command(h, orvw::kCmdKatStatusBar);
    EXPECT_EQ(plain(w.place).statusBar, 1);
    EXPECT_NE(w.statusBarWnd, nullptr);
    EXPECT_EQ(GetWindowRect(h).height(), withBar);
    DestroyWindow(h);
    // Without the wipe the stored six buttons a row would override the four asked for next.
    wipeRegistry();

    // Four buttons a row: the command is disabled and changes nothing.
    CKatWnd& narrow = open(4, true);
    command(narrow.GetSafeHwnd(), orvw::kCmdKatStatusBar);
    // The flag keeps the wish for a status bar even though a window this narrow shows none.
    EXPECT_EQ(plain(narrow.place).statusBar, 1);
}

TEST_F(KatWindow, WindowSizeRebuildsTheBarAndTheFrame) {
    CKatWnd& w = open(6, true);
    const HWND h = w.GetSafeHwnd();
    // The person's steps are laid down before the command, which does not return until the dialog
    // is closed: 6004 takes the number of buttons in a row and 1 is OK.
    person_->dialog({typeText(6004, "3"), press(1)});
    command(h, orvw::kCmdWindowSize);
    EXPECT_EQ(plain(w.place).buttonsInRow, 3);
    EXPECT_EQ(dump(w.buttonBar->bar), "2101 2102 2103w 2105 2106 2107w 2108 2110 2111w 2112 6068");
    EXPECT_FALSE(w.GetStyle() & WS_SYSMENU);
    EXPECT_EQ(w.statusBarWnd, nullptr);
    EXPECT_EQ(GetWindowRect(h).width(), 3 * 24 + 2 * kFrameX + 6);
    // Ten pictures at three to a row need four rows, and 6068 shares the last with 2112: 3 + 92 +
    // 3 + 10 + 17 = 125.
    EXPECT_EQ(GetWindowRect(h).height(), 3 + 4 * 23 + 3 + 2 * kFrameY + kCaption);

    // Cancel changes nothing.
    person_->dialog({typeText(6004, "9"), escape()});
    command(h, orvw::kCmdWindowSize);
    EXPECT_EQ(plain(w.place).buttonsInRow, 3);
}

TEST_F(KatWindow, WindowMenuItemsChecksAndEnabling) {
    // In the last case the item is checked but disabled: the check follows the stored flag, the
    // enabling follows the width. The help item 32833 is there only when a help file is set.
    struct Case {
        std::int32_t buttonsInRow;
        bool statusBar, helpFile;
        bool statusEnabled;
    } cases[] = {{6, true, true, true}, {6, false, false, true}, {4, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonsInRow);
        wipeRegistry();
        theApp.m_pszHelpFilePath = c.helpFile ? "C:\\ORVW\\orvw.hlp" : "";
        CKatWnd& w = open(c.buttonsInRow, c.statusBar);
        std::vector<plat::user::PopupQuestion::Item> items;
        // The handler stands in for the person at the menu and copies its items while it is up. It
        // holds a reference to this round's list, so it is taken off again before the list goes
        // out of scope.
        person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
            items = q.items;
            return 0;
        };
        command(w.GetSafeHwnd(), orvw::kCmdWindowSetup);
        person_->onPopup = nullptr;
        std::vector<int> ids;
        for (const auto& i : items) ids.push_back(i.command);
        if (c.helpFile)
            EXPECT_EQ(ids, (std::vector<int>{32814, 32813, 0, 32830, 32833}));
        else
            EXPECT_EQ(ids, (std::vector<int>{32814, 32813, 0, 32830}));
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ(items[0].text, plat::text::cp("Размер окна ..."));
        EXPECT_EQ(items[1].checked, c.statusBar);
        EXPECT_EQ(items[1].enabled, c.statusEnabled);
        DestroyWindow(w.GetSafeHwnd());
    }
}

TEST_F(KatWindow, WindowMenuPicturesAndItsCommandRuns) {
    CKatWnd& w = open(6, true);
    HMENU shown = 0;
    // The pop-up exists only while it is tracked, so its pictures have to be checked from inside
    // the handler; afterwards popupMenu is null.
    person_->onPopup = [&](const plat::user::PopupQuestion&) -> std::optional<int> {
        // The menu being tracked is the window's pop-up.
        shown = w.popupMenu ? w.popupMenu->GetSubMenu(0)->GetSafeHmenu() : 0;
        if (shown) {
            const plat::win::MenuItem* settings = menuItem(shown, 32830, MF_BYCOMMAND);
            const plat::win::MenuItem* size = menuItem(shown, 32814, MF_BYCOMMAND);
            const plat::win::MenuItem* status = menuItem(shown, 32813, MF_BYCOMMAND);
            EXPECT_TRUE(settings && settings->bitmapChecked == 6019);
            EXPECT_TRUE(size && size->bitmapChecked == 6088);
            EXPECT_TRUE(status && status->bitmapChecked == 6087);
        }
        return 32813;
    };
    command(w.GetSafeHwnd(), orvw::kCmdWindowSetup);
    person_->onPopup = nullptr;
    // Shows that the handler ran and found the menu; otherwise the picture checks above would be
    // skipped unnoticed.
    EXPECT_NE(shown, 0u);
    pumpMessages();
    EXPECT_EQ(plain(w.place).statusBar, 0);  // the chosen command ran
    EXPECT_EQ(w.popupMenu, nullptr);
}

TEST_F(KatWindow, ClosingEndsThePlacementOfItsOwnCatalogueOnly) {
    // For catalogue 2100 the symbols 2105 and 2199 count as its own, while 2100 itself and 2200 do
    // not. Closing 2500 leaves a symbol of 2100 alone.
    struct Case {
        int catalogue;
        std::uint32_t symbol;
        bool ended;
    } cases[] = {
        {2100, 2105, true},  {2100, 2199, true},  {2100, 2100, false},
        {2100, 2200, false}, {2100, 1305, false}, {2500, 2105, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.catalogue) + " / " + std::to_string(c.symbol));
        CKatWnd& w = open(6, true, c.catalogue, 12);
        const HWND h = w.GetSafeHwnd();
        orvw::COrvwObjGR symbol;
        symbol.m_id = c.symbol;
        // The application now points at a local object, so the pointer is cleared before this
        // round ends.
        theApp.m_pObjGR = &symbol;
        // While the symbol's cursor process runs, the person closes the catalogue window and
        // then fixes a point.
        int asked = 0;
        person_->onCursor =
            [&](const plat::user::CursorQuestion&) -> std::optional<plat::user::CursorAction> {
            plat::user::CursorAction a;
            // The first answer closes the window and only moves the cursor, which gives the
            // process a chance to end by itself. If it goes on, the second answer fixes the point,
            // so a result of 0 means that the closing ended it.
            if (asked++ == 0) {
                SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, 0);
                a.kind = plat::user::CursorAction::Kind::Move;
            } else {
                a.kind = plat::user::CursorAction::Kind::Fix;
            }
            a.x = 10;
            a.y = 20;
            return a;
        };
        lbRequestRecord request{};
        request.prompt = "";
        double x = 0, y = 0;
        const std::int32_t fixed = lbCursorProcess(&request, &x, &y, nullptr);
        person_->onCursor = nullptr;
        theApp.m_pObjGR = nullptr;
        EXPECT_EQ(fixed == 0, c.ended);
        EXPECT_FALSE(IsWindow(h));  // the window closed either way
    }
}

TEST_F(KatWindow, SettingsOpenAtTheCatalogueWindowPageAndHelpAtItsCatalogue) {
    theApp.m_pszHelpFilePath = "C:\\ORVW\\orvw.hlp";
    std::vector<int> pages;
    // A recorder takes the place of the settings sheet, so no dialog opens and only the page asked
    // for is kept.
    overrides_.put(orvw::CBazeOrvwWnd::settingsSheet(),
                   [&](CWnd*, int page) { pages.push_back(page); });
    CKatWnd& w = open(6, true);
    command(w.GetSafeHwnd(), orvw::kCmdSettings);
    command(w.GetSafeHwnd(), orvw::kCmdLibraryHelp);
    EXPECT_EQ(pages, (std::vector<int>{1}));
    ASSERT_FALSE(helpRequests().empty());
    EXPECT_EQ(helpRequests().back().data, static_cast<std::uintptr_t>(kCatalogue));
}

TEST_F(KatWindow, DestructionSavesThePlace) {
    theApp.m_parData.parKat.firstPlace = 4;
    CKatWnd& w = open(7, false);
    const HWND h = w.GetSafeHwnd();
    MoveWindow(h, Rect{210, 220, 400, 400});
    SendMessage(h, WM_CLOSE, 0, 0);
    ASSERT_FALSE(IsWindow(h));
    orvw::KatWndPlace back{};
    ASSERT_TRUE(storedPlace(kCatalogue, back));
    // Copied out first because the record is packed and the comparison macros bind references to
    // their arguments.
    const std::int32_t x = back.x, y = back.y, inRow = back.buttonsInRow;
    EXPECT_EQ(x, 210);
    EXPECT_EQ(y, 220);
    EXPECT_EQ(inRow, 7);
    EXPECT_EQ(plain(back).statusBar, 0);
    EXPECT_EQ(plain(back).toolTips, 1);
    // The only window with "at the given place": the given place follows it.
    const std::int32_t gx = theApp.m_parData.parKat.xPos;
    EXPECT_EQ(gx, 210);

    // Minimised, the place it had before stays.
    CKatWnd& again = open(7, false);
    const HWND h2 = again.GetSafeHwnd();
    ASSERT_EQ(GetWindowRect(h2).left, 210);  // mode 4 opens at the given place
    // From here only the stored record is looked at: closing a minimised window must leave 210 in
    // it, not the position of the minimised window.
    theApp.m_parData.parKat.firstPlace = 5;
    ShowWindow(h2, SW_MINIMIZE);
    SendMessage(h2, WM_CLOSE, 0, 0);
    ASSERT_TRUE(storedPlace(kCatalogue, back));
    const std::int32_t x2 = back.x;
    EXPECT_EQ(x2, 210);
}

// When the library lets its windows go (as it is unloaded), the catalogue windows left open go
// before the idle window that owns them, while it is whole: each finds it and the other catalogue
// windows as it goes, and saves its place.
TEST_F(KatWindow, WindowsLeftOpenAtTheEndGoBeforeTheIdleWindowAndSaveTheirPlaces) {
    theApp.m_parData.parKat.firstPlace = 4;
    CKatWnd& w = open(7, false);
    const HWND h = w.GetSafeHwnd();
    MoveWindow(h, Rect{210, 220, 400, 400});
    // Another catalogue's window, opened after it, which tells what it finds as it goes.
    struct Watcher : WindowProc {
        // Looks around at WM_DESTROY, while its own window still counts, and so records the order
        // in which the windows go.
        LRESULT windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override {
            if (msg == WM_DESTROY) {
                idleFound = theApp.IdleWindow();
                catalogueWindows = orvw::KatWindows().size();
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        }
        const orvw::CIdleTimerWnd* idleFound = nullptr;
        std::size_t catalogueWindows = 0;
    } watcher;
    CreateParams p;
    p.className = "WatchingCatalogue";
    p.style = WS_POPUP | WS_VISIBLE;
    // Being owned by the idle window and carrying a catalogue's number as id makes this plain
    // window count among the catalogue windows.
    p.owner = idle->GetSafeHwnd();
    p.id = 2200;
    p.proc = &watcher;
    const HWND other = CreateWindow(p);
    ASSERT_TRUE(IsWindow(other));
    theApp.m_pOrvwWnd.reset();
    // Kept for comparing addresses only; the idle window is gone after the next call and must not
    // be reached through it.
    const orvw::CIdleTimerWnd* const whole = idle;
    theApp.ReleaseWindows();
    // TearDown calls ReleaseWindows() again, so that call has to bear having nothing left to
    // release.
    idle = nullptr;

    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(IsWindow(other));
    EXPECT_EQ(watcher.idleFound, whole);
    EXPECT_EQ(watcher.catalogueWindows, 1u);  // itself: the first one went before it
    orvw::KatWndPlace back{};
    ASSERT_TRUE(storedPlace(kCatalogue, back));
    EXPECT_EQ(plain(back).x, 210);
    EXPECT_EQ(plain(back).y, 220);
    EXPECT_EQ(plain(back).buttonsInRow, 7);
    // It went while another catalogue's window was open: the given place stays.
    EXPECT_EQ(static_cast<int>(theApp.m_parData.parKat.xPos), 40);
}

TEST_F(KatWindow, TheNextWindowOpensWhereTheLastOneWasLeft) {
    // With mode 5 the window returns to its own stored place, 333, 144, and not to the given place
    // 40, 60.
    theApp.m_parData.parKat.firstPlace = 5;
    CKatWnd& w = open(8, true);
    MoveWindow(w.GetSafeHwnd(), Rect{333, 144, 500, 300});
    // Turns the status bar off, so that the record differs from the settings of the second opening
    // in both the row length and the bar.
    command(w.GetSafeHwnd(), orvw::kCmdKatStatusBar);
    DestroyWindow(w.GetSafeHwnd());
    CKatWnd& next = open(5, true);  // the settings' layout does not count for a stored window
    EXPECT_EQ(GetWindowRect(next.GetSafeHwnd()).left, 333);
    EXPECT_EQ(GetWindowRect(next.GetSafeHwnd()).top, 144);
    EXPECT_EQ(plain(next.place).buttonsInRow, 8);
    EXPECT_EQ(next.statusBarWnd, nullptr);
}

}  // namespace
}  // namespace katwndtest
