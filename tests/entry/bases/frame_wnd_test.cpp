// The frame-window base: its class, styles and system menu, the status bar and its text, the
// set-up button, keeping the position, and its commands and messages.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "bases/baze_orvw_wnd.h"
#include "host/lapi2d5.h"
#include "res/resources.h"
#include "tests/entry/library_test.h"
#include "user/programmable_person.h"
#include "win/help.h"
#include "win/idle.h"
#include "win/menu.h"
#include "win/owner_draw.h"
#include "win/queue.h"
#include "win/reset.h"
#include "win/resource_module.h"
#include "win/system.h"
#include "win/window_class.h"

namespace {

using namespace plat::win;
using orvw::CBazeOrvwWnd;

// A frame that keeps where its window menu was asked for.
struct TestFrame : CBazeOrvwWnd {
    // Points are appended, so a test can check how often the menu was asked for as well as where.
    // The override does not call the base, so no window menu opens.
    std::vector<Point> menuAt;
    void ShowWindowMenu(std::int32_t x, std::int32_t y) override { menuAt.push_back({x, y}); }
};

// A menu that keeps the owner-draw requests it gets.
struct RecordingMenu : orvw::CBazeOrvwMenu {
    // Both overrides only count and never call the base, so the struct pointer behind the LPARAM
    // is not read and the tests may send half-filled structs.
    int drawn = 0, measured = 0;
    void DrawItem(LPARAM) override { ++drawn; }
    void MeasureItem(LPARAM) override { ++measured; }
};

// Expected texts are read from the same resource module the library uses, so the tests hold the
// rule for picking a text and not its wording.
std::string res(int id) {
    return plat::res::stringOr("orvw", id);
}
// Packs a point the way WM_CONTEXTMENU carries it, x in the low word and y in the high word:
// at(150, 160) gives 0x00A00096.
LPARAM at(int x, int y) {
    return static_cast<LPARAM>(MAKEWPARAM(static_cast<unsigned>(x), static_cast<unsigned>(y)));
}

// Gives each test a live frame at a known place. The frame belongs to its window, so the fixture
// keeps the raw pointer only for access and decides by the handle whether there is still something
// to destroy.
class FrameWndTest : public librarytest::LibraryTest {
  protected:
    void SetUp() override {
        LibraryTest::SetUp();
        frame = new TestFrame;  // deletes itself when its window goes
        ASSERT_TRUE(frame->CreateWnd("Frame", WS_VISIBLE, nullptr));
        hwnd = frame->GetSafeHwnd();
        // The fixed rectangle is what later tests count on: SavePosition must give (100, 100), and
        // the cursor position (450, 250) must lie inside the frame but to the right of a 200 pixel
        // wide bar.
        MoveWindow(hwnd, Rect{100, 100, 500, 400});
    }
    void TearDown() override {
        // A test may have closed the window already, and a failed CreateWnd leaves hwnd at 0. The
        // frame pointer cannot be asked, because the object is deleted together with its window.
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        LibraryTest::TearDown();
    }
    // A tool bar child of `parent` at (x, y) with buttons `ids` (0 a separator).
    std::unique_ptr<CToolBar> makeBar(CWnd* parent, std::vector<int> ids, int x, int y) {
        auto bar = std::make_unique<CToolBar>();
        // EXPECT and not ASSERT, since the fatal form returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(bar->CreateEx(parent, 0, WS_CHILD | WS_VISIBLE));
        bar->SetButtons(ids);
        bar->MoveWindow(Rect{x, y, x + 200, y + 30});
        return bar;
    }
    // Sent and not posted, so the handler has finished when this returns. Whatever the handler
    // itself posts still needs pumpMessages().
    LRESULT command(int id) { return SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    TestFrame* frame = nullptr;
    HWND hwnd = 0;
};

TEST_F(FrameWndTest, CreationGivesTheLibraryClassStylesAndSystemMenu) {
    auto wc = GetClassInfo(orvw::kFrameClassName);
    ASSERT_TRUE(wc.has_value());
    EXPECT_EQ(wc->style, 0u);
    EXPECT_EQ(wc->cursor, 0);
    // A system colour is given as a class background with 1 added, so that colour number 0 is not
    // taken for "no brush".
    EXPECT_EQ(wc->background, COLOR_WINDOW + 1);
    EXPECT_EQ(wc->icon, 6000);
    EXPECT_EQ(GetClassName(hwnd), orvw::kFrameClassName);

    // SetUp passed only WS_VISIBLE to CreateWnd, so the other style bits and the extended style
    // must come from the frame itself.
    const UINT style = frame->GetStyle();
    for (UINT bit :
         {WS_VISIBLE, WS_POPUP, WS_CAPTION, WS_SYSMENU, WS_CLIPCHILDREN, WS_CLIPSIBLINGS})
        EXPECT_TRUE(style & bit) << std::hex << bit;
    EXPECT_TRUE(frame->GetExStyle() & WS_EX_CLIENTEDGE);

    // With false the call gives the menu as the window has changed it; true would put the default
    // menu back and bring SC_SIZE and SC_MAXIMIZE with it.
    HMENU sys = GetSystemMenu(hwnd, false);
    for (UINT gone : {SC_SIZE, SC_MAXIMIZE})
        EXPECT_EQ(menuItem(sys, gone, MF_BYCOMMAND), nullptr) << gone;
    for (UINT kept : {SC_RESTORE, SC_MOVE, SC_MINIMIZE, SC_CLOSE})
        EXPECT_NE(menuItem(sys, kept, MF_BYCOMMAND), nullptr) << kept;

    // A second window finds the class registered and is made all the same, owned by the first.
    auto* second = new TestFrame;
    ASSERT_TRUE(second->CreateWnd("Second", 0, frame));
    EXPECT_EQ(GetOwner(second->GetSafeHwnd()), hwnd);
    // Destroying the window also frees the object, so `second` must not be used or deleted after
    // this.
    second->DestroyWindow();
}

TEST_F(FrameWndTest, StatusBarHasTheMessagePaneAndTheIndicator) {
    frame->SetStatusBar(true);
    frame->SetStatusBar(true);  // the earlier bar is replaced, not doubled
    // Counted among the real child windows, because a bar that was replaced in the frame's pointer
    // but never destroyed would show up only here.
    int bars = 0;
    for (HWND child : GetChildren(hwnd))
        if (GetDlgCtrlID(child) == AFX_IDW_STATUS_BAR) ++bars;
    EXPECT_EQ(bars, 1);
    ASSERT_TRUE(frame->statusBarWnd);
    // A reference into the live bar: it ends with SetStatusBar(false) further down and must not be
    // read after that.
    const auto& panes = frame->statusBarWnd->bar.panes;
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes[0].id, ID_SEPARATOR);
    EXPECT_TRUE(panes[0].style & SBPS_STRETCH);
    EXPECT_FALSE(panes[0].style & SBPS_NOBORDERS);
    EXPECT_EQ(panes[1].id, orvw::kIndicatorStatus);
    EXPECT_TRUE(panes[1].style & SBPS_DISABLED);
    EXPECT_TRUE(panes[1].style & SBPS_NOBORDERS);
    // Along the bottom of the client area, inside the window's frame.
    const Rect bar = GetWindowRect(frame->statusBarWnd->GetSafeHwnd());
    // GetWindowRect answers in screen coordinates, so the bottom of the client area is converted
    // before the two are compared.
    EXPECT_EQ(bar.bottom, ClientToScreen(hwnd, {0, GetClientRect(hwnd).bottom}).y);

    // Switching off has to drop both the object and its child window, hence the two checks that
    // follow.
    frame->SetStatusBar(false);
    EXPECT_FALSE(frame->statusBarWnd);
    for (HWND child : GetChildren(hwnd)) EXPECT_NE(GetDlgCtrlID(child), AFX_IDW_STATUS_BAR);
}

TEST_F(FrameWndTest, SetupButtonIsAppendedAfterTheExistingImages) {
    // The 0 makes a separator that counts as a button, so the bar starts with three entries and
    // the set-up button becomes the fourth.
    auto bar = makeBar(frame, {501, 0, 502}, 0, 0);
    ASSERT_EQ(bar->bar.addImage(7001), 0);
    ASSERT_EQ(bar->bar.addImage(7002), 1);
    // Taken before the call, as the new image goes behind the existing ones: with two images
    // present the button must use index 2 and the list must grow to 3.
    const int imagesBefore = static_cast<int>(bar->bar.images.size());

    ASSERT_TRUE(frame->AddSetupButton(bar.get(), 24));
    ASSERT_EQ(bar->bar.buttons.size(), 4u);
    const auto& b = bar->bar.buttons.back();
    EXPECT_EQ(b.command, orvw::kCmdWindowSetup);
    EXPECT_EQ(b.image, imagesBefore);
    EXPECT_TRUE(b.state & TBSTATE_ENABLED);
    EXPECT_EQ(bar->bar.images.size(), static_cast<std::size_t>(imagesBefore + 1));
    EXPECT_EQ(bar->bar.images.back(), orvw::kCmdWindowSetup);
    ASSERT_TRUE(frame->setupPicture);
    // The second argument of AddSetupButton comes back as the width of the loaded picture.
    EXPECT_EQ(frame->setupPicture->width, 24);
    EXPECT_EQ(frame->setupPicture->colourMap, orvw::greyTo(COLOR_BTNFACE));
}

TEST_F(FrameWndTest, SetupPictureThatDoesNotLoadAddsNoButton) {
    // A module with the library's texts but without its pictures.
    static plat::res::Module bare = [] {
        // The module is copied before its bitmaps are cleared, so the registered "orvw" keeps its
        // pictures. The copy is static because registerModule is given its address, which then
        // stays valid after the test ends.
        plat::res::Module m = *plat::res::findModule("orvw");
        // Modules are chosen by name, so the copy needs one of its own before it is registered and
        // selected.
        m.name = "orvw_without_pictures";
        m.bitmaps.clear();
        return m;
    }();
    plat::res::registerModule(&bare);
    setResourceModule(bare.name);
    auto bar = makeBar(frame, {501}, 0, 0);
    EXPECT_FALSE(frame->AddSetupButton(bar.get(), 16));
    // A failed load must leave the bar as it was: still the one button 501, and no image added
    // without a button to use it.
    EXPECT_EQ(bar->bar.buttons.size(), 1u);
    EXPECT_TRUE(bar->bar.images.empty());
}

TEST_F(FrameWndTest, SavePositionKeepsTheCornerUnlessMinimised) {
    // -1 differs from the real corner, so a value that was never written can be told from one that
    // was.
    std::int32_t x = -1, y = -1;
    frame->SavePosition(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 100);
    ShowWindow(hwnd, SW_MINIMIZE);
    ASSERT_TRUE(frame->IsIconic());
    // Fresh variables at -1 show that a minimised frame writes nothing at all. A caller therefore
    // keeps the last real corner it stored.
    std::int32_t mx = -1, my = -1;
    frame->SavePosition(&mx, &my);
    EXPECT_EQ(mx, -1);
    EXPECT_EQ(my, -1);
}

TEST_F(FrameWndTest, SetupCommandShowsTheWindowMenuUnderItsButton) {
    command(orvw::kCmdWindowSetup);  // no button bar yet: nothing
    EXPECT_TRUE(frame->menuAt.empty());

    // The frame takes ownership of the bar here, so later steps reach it through frame->buttonBar.
    frame->buttonBar = makeBar(frame, {501, 0, 502}, 10, 20);
    command(orvw::kCmdWindowSetup);  // the bar has no set-up button: nothing
    EXPECT_TRUE(frame->menuAt.empty());

    ASSERT_TRUE(frame->AddSetupButton(frame->buttonBar.get(), 16));
    command(orvw::kCmdWindowSetup);
    ASSERT_EQ(frame->menuAt.size(), 1u);
    // Index 3 is the set-up button, appended after 501, the separator and 502. Its rectangle is
    // relative to the bar, so the lower left corner is converted to the screen before comparing.
    const Rect item = frame->buttonBar->bar.itemRect(3);
    const Point expected =
        ClientToScreen(frame->buttonBar->GetSafeHwnd(), {item.left, item.bottom});
    EXPECT_EQ(frame->menuAt[0], expected);
}

TEST_F(FrameWndTest, ContextMenuOverTheFrameOffersTheSystemMenu) {
    auto person = std::make_shared<plat::user::ProgrammablePerson>();
    std::vector<plat::user::PopupQuestion> asked;
    // Stands in for the user: each popup is recorded with its items and answered with SC_MINIMIZE,
    // so no menu waits for input.
    person->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
        asked.push_back(q);
        return static_cast<int>(SC_MINIMIZE);
    };
    plat::user::setCurrent(person);
    auto enabled = [](const plat::user::PopupQuestion& q, int command) {
        for (const auto& item : q.items)
            if (item.command == command) return item.enabled;
        // A missing item is reported as a failure of its own; a plain false would look like an
        // item that is there but greyed.
        ADD_FAILURE() << "no item " << command;
        return false;
    };

    // The WPARAM names the window that was clicked. Here it is the frame itself, which selects the
    // system menu.
    SendMessage(hwnd, WM_CONTEXTMENU, hwnd, at(150, 160));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(enabled(asked[0], SC_MINIMIZE));
    EXPECT_FALSE(enabled(asked[0], SC_RESTORE));
    pumpMessages();  // the chosen system command
    ASSERT_TRUE(frame->IsIconic());

    // The frame is minimised now, so the enabled states must have swapped: Restore can be chosen
    // and Minimise cannot.
    SendMessage(hwnd, WM_CONTEXTMENU, hwnd, at(150, 160));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(enabled(asked[1], SC_MINIMIZE));
    EXPECT_TRUE(enabled(asked[1], SC_RESTORE));
    EXPECT_TRUE(frame->menuAt.empty());

    // Over a child the window menu opens instead.
    auto bar = makeBar(frame, {501}, 0, 0);
    SendMessage(hwnd, WM_CONTEXTMENU, bar->GetSafeHwnd(), at(120, 130));
    // The count stays at 2 because the click over the bar goes to ShowWindowMenu, which TestFrame
    // only records. The point is passed on in screen coordinates, unchanged.
    EXPECT_EQ(asked.size(), 2u);
    ASSERT_EQ(frame->menuAt.size(), 1u);
    EXPECT_EQ(frame->menuAt[0], (Point{120, 130}));
}

TEST_F(FrameWndTest, SystemMenuCommandsArePostedAsSystemCommands) {
    for (UINT id : {SC_CLOSE, SC_MOVE, SC_MINIMIZE, SC_RESTORE}) {
        // Emptied for each command so that the message peeked below is the one this command
        // posted.
        clearQueue();
        command(static_cast<int>(id));
        Msg m;
        // PM_REMOVE takes the message off without dispatching it. That is why SC_CLOSE can come
        // first in the list and the window still exists for the other three.
        ASSERT_TRUE(PeekMessage(&m, hwnd, 0, 0, PM_REMOVE)) << id;
        EXPECT_EQ(m.message, WM_SYSCOMMAND) << id;
        EXPECT_EQ(m.wParam, id);
    }
    clearQueue();
    // This time the posted message is dispatched, which closes the window for good; TearDown then
    // finds no window to destroy.
    command(static_cast<int>(SC_CLOSE));
    pumpMessages();
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(FrameWndTest, SettingsAndHelpFollowTheWindowId) {
    std::vector<std::pair<HWND, int>> opened;
    // The settings sheet is replaced by a recorder, so the command can be checked for its owner
    // and first page without a sheet opening.
    overrides_.put(CBazeOrvwWnd::settingsSheet(), [&](CWnd* owner, int page) {
        opened.emplace_back(owner ? owner->GetSafeHwnd() : 0, page);
    });
    // The main window opens the settings at page 0 and every other id tried here at page 1, while
    // the help request carries the window id itself as its context.
    struct Case {
        int windowId, firstPage;
    } cases[] = {{orvw::kMainWindowId, 0}, {2, 1}, {4501, 1}};
    for (const Case& c : cases) {
        SetWindowId(hwnd, c.windowId);
        EXPECT_EQ(frame->GetWindowId(), c.windowId);
        // Both records are emptied for each case, so that entry 0 below belongs to the window id
        // just set.
        opened.clear();
        clearHelpRequests();
        command(orvw::kCmdSettings);
        ASSERT_EQ(opened.size(), 1u) << c.windowId;
        EXPECT_EQ(opened[0], std::make_pair(hwnd, c.firstPage));
        command(orvw::kCmdLibraryHelp);
        ASSERT_EQ(helpRequests().size(), 1u);
        EXPECT_EQ(helpRequests()[0].command, HELP_CONTEXT);
        EXPECT_EQ(helpRequests()[0].data, static_cast<std::uintptr_t>(c.windowId));
    }
}

TEST_F(FrameWndTest, OwnerDrawnMenuItemsGoToTheOpenMenuFirst) {
    RecordingMenu bar, popup;
    ASSERT_TRUE(bar.CreateMenu());
    frame->SetFrameMenu(&bar);
    DRAWITEMSTRUCT d;
    d.CtlType = ODT_MENU;
    MEASUREITEMSTRUCT m;
    m.CtlType = ODT_MENU;
    // The lambda holds d and m by reference, so changing their CtlType later changes what the next
    // call sends.
    auto send = [&] {
        SendMessage(hwnd, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&d));
        SendMessage(hwnd, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&m));
    };
    send();
    EXPECT_EQ(bar.drawn, 1);
    EXPECT_EQ(bar.measured, 1);
    // While a popup is set it receives both requests and the bar's count stays at 1; without one
    // they go to the frame menu.
    frame->popupMenu = &popup;
    send();
    EXPECT_EQ(popup.drawn, 1);
    EXPECT_EQ(popup.measured, 1);
    EXPECT_EQ(bar.drawn, 1);
    // Other owner-drawn items are not the menus' business.
    d.CtlType = ODT_BUTTON;
    m.CtlType = ODT_BUTTON;
    send();
    // One call each from the two earlier rounds gives 1 + 1 = 2, so the round with ODT_BUTTON
    // reached neither menu.
    EXPECT_EQ(popup.drawn + bar.drawn, 2);
    EXPECT_EQ(popup.measured + bar.measured, 2);
    // Both menus are locals that die before TearDown destroys the window, so the frame must let go
    // of them first.
    frame->popupMenu = nullptr;
    frame->SetFrameMenu(nullptr);
}

TEST(FrameStatusTextTest, StringPartsForStatusAndPrompt) {
    struct Case {
        std::string string, status, prompt;
    } cases[] = {
        {"Prompt\nTip", "Tip", "Prompt"},
        {"No break", "No break", "No break"},
        {"\nTip only", "Tip only", ""},
        {"Two\nbreaks\nhere", "breaks\nhere", "Two"},
        {"", "", ""},
    };
    // The first line break alone divides a string: the prompt is what stands before it, the status
    // text all that follows, later breaks included. Without a break both are the whole string, and
    // a leading break gives an empty prompt.
    for (const Case& c : cases) {
        EXPECT_EQ(orvw::statusTextOf(c.string), c.status) << c.string;
        EXPECT_EQ(orvw::menuPromptOf(c.string), c.prompt) << c.string;
    }
}

TEST_F(FrameWndTest, StatusTextNamesTheButtonUnderTheCursor) {
    frame->SetStatusBar(true);
    // Button 0 is the set-up button, 1 the separator and 2 the help button; the indexes below
    // refer to this order.
    frame->buttonBar = makeBar(frame, {orvw::kCmdWindowSetup, 0, orvw::kCmdLibraryHelp}, 0, 0);
    auto pane = [&] { return frame->statusBarWnd->GetPaneText(0); };
    auto overButton = [&](CToolBar& bar, int index) {
        // Two pixels in from the corner, so that the cursor is inside the button and not on its
        // edge.
        const Rect r = bar.bar.itemRect(index);
        const Point p = ClientToScreen(bar.GetSafeHwnd(), {r.left + 2, r.top + 2});
        SetCursorPos(p.x, p.y);
    };

    overButton(*frame->buttonBar, 2);
    runIdle();  // the idle update of the indicator
    EXPECT_EQ(pane(), orvw::statusTextOf(res(orvw::kCmdLibraryHelp)));
    // Guards the comparison above, which would also hold if the string were missing and both sides
    // were empty.
    EXPECT_FALSE(pane().empty());
    overButton(*frame->buttonBar, 0);
    frame->UpdateStatusText();
    EXPECT_EQ(pane(), orvw::statusTextOf(res(orvw::kCmdWindowSetup)));

    // Over the separator, and over the frame beside the bar, the pane is emptied.
    const Rect sep = frame->buttonBar->bar.itemRect(1);
    const Point s = ClientToScreen(frame->buttonBar->GetSafeHwnd(), {sep.left + 1, sep.top + 2});
    SetCursorPos(s.x, s.y);
    frame->UpdateStatusText();
    EXPECT_EQ(pane(), "");
    // The button's text is put back first. Otherwise the pane would still be empty from the
    // separator, and the check beside the bar would prove nothing.
    overButton(*frame->buttonBar, 0);
    frame->UpdateStatusText();
    SetCursorPos(450, 250);
    frame->UpdateStatusText();
    EXPECT_EQ(pane(), "");

    // A bar inside another child is found one level deeper.
    auto holder = std::make_unique<CWnd>();
    ASSERT_TRUE(holder->CreateEx(0, "Static", "", WS_CHILD | WS_VISIBLE, Rect{0, 100, 300, 160},
                                 frame, 300));
    // Declared after the holder, so it is destroyed before the window it lives in.
    auto inner = makeBar(holder.get(), {orvw::kCmdSettings}, 0, 0);
    overButton(*inner, 0);
    frame->UpdateStatusText();
    EXPECT_EQ(pane(), orvw::statusTextOf(res(orvw::kCmdSettings)));
}

TEST_F(FrameWndTest, StatusTextWaitsWhileAMenuIsOpenOrTaskAccessIsOff) {
    frame->SetStatusBar(true);
    frame->buttonBar = makeBar(frame, {orvw::kCmdWindowSetup}, 0, 0);
    // The cursor rests on the set-up button for the whole test, so any update that is not held
    // back would put that button's text into the pane.
    const Point p = ClientToScreen(frame->buttonBar->GetSafeHwnd(), {3, 3});
    SetCursorPos(p.x, p.y);

    SendMessage(hwnd, WM_ENTERMENULOOP, 0, 0);
    EXPECT_EQ(frame->inMenuLoop, 1);
    // The menu's prompt: the text before the line break of the highlighted command's string.
    SendMessage(hwnd, WM_MENUSELECT, MAKEWPARAM(orvw::kCmdSettings, 0), 1);
    EXPECT_EQ(frame->statusBarWnd->GetPaneText(0), orvw::menuPromptOf(res(orvw::kCmdSettings)));
    // The update must do nothing inside the menu loop; if it ran, the button under the cursor
    // would replace the menu's prompt.
    frame->UpdateStatusText();
    EXPECT_EQ(frame->statusBarWnd->GetPaneText(0), orvw::menuPromptOf(res(orvw::kCmdSettings)));
    // With MF_POPUP the low word is the position of a submenu and not a command id, so there is no
    // string to look up and the pane is emptied.
    SendMessage(hwnd, WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP), 1);
    EXPECT_EQ(frame->statusBarWnd->GetPaneText(0), "");
    SendMessage(hwnd, WM_EXITMENULOOP, 0, 0);
    EXPECT_EQ(frame->inMenuLoop, 0);

    // A text that no resource lookup would give here, so finding it again shows that the pane was
    // not written.
    frame->statusBarWnd->SetPaneText(0, "kept");
    SetEnableTaskAccess(0);
    frame->UpdateStatusText();
    EXPECT_EQ(frame->statusBarWnd->GetPaneText(0), "kept");
    // The switch is not part of the frame, so it is turned on again, which also shows that the
    // same call now writes the pane.
    SetEnableTaskAccess(1);
    frame->UpdateStatusText();
    EXPECT_EQ(frame->statusBarWnd->GetPaneText(0), orvw::statusTextOf(res(orvw::kCmdWindowSetup)));
}

}  // namespace
