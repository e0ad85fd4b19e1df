// The menu 6001 as the window builds it, the drawing options in field, menu and tool bar, the
// enabling rules, the window menu and the chevron of a band too narrow for its tool bar.
#include <algorithm>
#include <cstring>

#include "main_wnd_fixture.h"

namespace mainwndtest {
namespace {

using Items = std::vector<std::string>;

// These lists are compared as whole vectors with what commandsOf returns, so the order of the ids
// and the place of the separators matter as much as the ids themselves.
const Items kParameters = {"[", "32771", "32772", "32773", "-", "32777", "32779", "32780", "]"};
const Items kStyles = {"[", "32793", "32794", "32795", "32796", "]"};
const Items kSettings = {"[", "32803", "-", "32804", "32806", "32807", "]"};
// clang-format off
const Items kWindow = {"[",     "[",     "32836", "32838", "32839", "32840", "32841", "]",
                       "32854", "-",     "32842", "32843", "-",     "32844", "-",     "32845",
                       "32846", "32847", "]"};
// clang-format on

Items join(std::initializer_list<Items> parts) {
    // Appends the lists one after another. Each brings its own brackets, so the result has the
    // same flat form as commandsOf gives for the whole bar.
    Items out;
    for (const Items& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct MenuCase {
    const char* name;
    const char* helpFile;
    Items help;
};

// The two cases differ only in the last pop-up: with an empty help path five commands go, and the
// separator before 32853 goes with them, so that the pop-up does not begin with a line.
TEST_F(MainWndTest, LibraryMenuAfterItsDeletions) {
    // clang-format off
    const MenuCase cases[] = {
        {"with help file", "L:\\orvw\\orvw.hlp",
         {"[", "32848", "32849", "32850", "32851", "32852", "-", "32853", "]"}},
        {"without help file", "", {"[", "32853", "]"}},
    };
    // clang-format on
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window is opened, because the menu is read straight after opening and
        // nothing here asks for it to be rebuilt.
        theApp.m_pszHelpFilePath = c.helpFile;
        COrvwWnd* w = openWindow();
        // Each pop-up stands on its own, so the bar's pop-ups come out in order.
        Items all;
        const HMENU bar = w->libraryMenu();
        // Fatal on purpose: the loop over the titles and the flattened comparison below both rest
        // on exactly five pop-ups in the bar.
        ASSERT_EQ(GetMenuItemCount(bar), 5);
        const char* titles[] = {"Параметры", "Стиль", "Настройка", "Окно", "Справка"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(GetMenuString(bar, static_cast<UINT>(i), MF_BYPOSITION),
                      plat::text::cp(titles[i]));
        EXPECT_EQ(commandsOf(bar), join({kParameters, kStyles, kSettings, kWindow, c.help}));
        // Destroys the window before the next case. openWindow creates the new window before it
        // replaces the kept one, so without this two main windows would exist for a moment.
        theApp.m_pOrvwWnd.reset();
    }
}

// fixed and separable are the state before the command, the last two members the state after it.
// Starting from 0 and 1, command 32779 must leave 1 and 0.
struct TerminalCase {
    const char* name;
    std::uint32_t fixed, separable;
    int command;
    bool fixedAfter, separableAfter;
};

TEST_F(MainWndTest, TerminalOptionsExcludeEachOther) {
    // Switching one option on clears the other, but switching one off does not set the other: from
    // 1 and 0, command 32779 ends in 0 and 0. So both may be off, and no case ends with both on.
    const TerminalCase cases[] = {
        {"fixed on while separable on", 0, 1, 32779, true, false},
        {"separable on while fixed on", 1, 0, 32780, false, true},
        {"fixed off leaves separable", 1, 0, 32779, false, false},
        {"separable on, fixed off", 0, 0, 32780, false, true},
    };
    for (const TerminalCase& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_parData.parDrawObozn.terminalFixed = c.fixed;
        theApp.m_parData.parDrawObozn.terminalSeparable = c.separable;
        COrvwWnd* w = openWindow();
        command(w, c.command);
        const orvw::ParDrawObozn o = theApp.m_parData.parDrawObozn;
        EXPECT_EQ(o.terminalFixed, c.fixedAfter ? 1u : 0u);
        EXPECT_EQ(o.terminalSeparable, c.separableAfter ? 1u : 0u);
        // Reads the check mark from the bar's handle; MF_BYCOMMAND finds the id inside the
        // pop-ups. The menu is fetched anew on each call, so no handle from before the command is
        // held.
        auto checked = [&](UINT id) {
            return (GetMenuState(w->libraryMenu(), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
        };
        EXPECT_EQ(checked(32779), c.fixedAfter);
        EXPECT_EQ(checked(32780), c.separableAfter);
        // Stops the case here if there is no parameter bar, since the next lines dereference it.
        ASSERT_NE(w->parameterBar(), nullptr);
        EXPECT_EQ(w->parameterBar()->bar.isChecked(32779), c.fixedAfter);
        EXPECT_EQ(w->parameterBar()->bar.isChecked(32780), c.separableAfter);
        theApp.m_pOrvwWnd.reset();
    }
}

// Every option toggles its own field and shows the new state in the menu and on its button.
TEST_F(MainWndTest, OptionsToggleFieldMenuAndButton) {
    using F = std::uint32_t orvw::ParDrawObozn::*;
    // clang-format off
    const std::pair<int, F> options[] = {
        {32771, &orvw::ParDrawObozn::cycle},      {32772, &orvw::ParDrawObozn::angleEntry},
        {32773, &orvw::ParDrawObozn::snap},       {32777, &orvw::ParDrawObozn::nodeAuto},
        {32845, &orvw::ParDrawObozn::hideWhileRunning},
        {32846, &orvw::ParDrawObozn::minimiseWhileRunning},
        {32847, &orvw::ParDrawObozn::closeAfter},
    };
    // clang-format on
    orvw::ParDrawObozn off = theApp.m_parData.parDrawObozn;
    // With the listed fields at 0, the first command for an option has to switch it on. 32779 and
    // 32780 are not in the table: each may clear the other's field, which the comparison of the
    // whole record below would report.
    for (const auto& option : options) off.*option.second = 0;
    theApp.m_parData.parDrawObozn = off;
    COrvwWnd* w = openWindow();
    for (const auto& [id, field] : options) {
        SCOPED_TRACE(id);
        // The same command is sent twice, taking the field from 0 to 1 and back to 0, so the next
        // option again starts with the listed fields off.
        for (bool expected : {true, false}) {
            orvw::ParDrawObozn before = theApp.m_parData.parDrawObozn;
            command(w, id);
            orvw::ParDrawObozn after = theApp.m_parData.parDrawObozn;
            EXPECT_EQ(after.*field, expected ? 1u : 0u);
            // Must come after the check of the new value, which it overwrites. Once the toggled
            // field is put back, the two copies have to agree byte for byte, which also covers
            // fields not named in this test.
            after.*field = before.*field;  // nothing else changed
            EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
            EXPECT_EQ((GetMenuState(w->libraryMenu(), static_cast<UINT>(id), MF_BYCOMMAND) &
                       MF_CHECKED) != 0,
                      expected);
            EXPECT_EQ(w->parameterBar()->bar.isChecked(id), expected);
        }
    }
}

// The two counts say how many catalogue windows are open normally and minimised. An id in neither
// list is simply not checked in that case.
struct EnableCase {
    const char* name;
    std::int32_t buttonsInRow;
    int normalKat, minimisedKat;
    std::vector<int> enabled, disabled;
};

TEST_F(MainWndTest, EnablingRules) {
    // These need at least one catalogue window, whether minimised or not. 32842 and 32843 are kept
    // apart because the first needs a window that is not minimised and the second one that is.
    const std::vector<int> catalogueCommands = {32836, 32838, 32839, 32840, 32841, 32844, 32854};
    // Takes the list by value, so the shared list of commands stays unchanged from case to case.
    auto with = [](std::vector<int> a, std::initializer_list<int> b) {
        a.insert(a.end(), b);
        return a;
    };
    // clang-format off
    const EnableCase cases[] = {
        {"no catalogue window", 8, 0, 0, {32813, 32834, 32835},
         with(catalogueCommands, {32842, 32843})},
        {"one open", 8, 1, 0, with(catalogueCommands, {32842, 32813}), {32843}},
        {"one minimised", 8, 0, 1, with(catalogueCommands, {32843}), {32842}},
        {"both kinds", 8, 1, 1, with(catalogueCommands, {32842, 32843}), {}},
        {"four a row", 4, 0, 0, {32814, 32830}, {32813, 32834, 32835}},
    };
    // clang-format on
    for (const EnableCase& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_parData.parOgl.buttonsInRow = c.buttonsInRow;
        COrvwWnd* w = openWindow();
        std::vector<HWND> kats;
        for (int i = 0; i < c.normalKat; ++i) kats.push_back(katWindow(1300, Rect{0, 0, 50, 50}));
        for (int i = 0; i < c.minimisedKat; ++i) {
            kats.push_back(katWindow(2500, Rect{0, 0, 50, 50}));
            // katWindow creates a normal window, so the minimised state has to be set afterwards.
            ShowWindow(kats.back(), SW_MINIMIZE);
        }
        for (int id : c.enabled) EXPECT_TRUE(w->IsCommandEnabled(id)) << id;
        for (int id : c.disabled) EXPECT_FALSE(w->IsCommandEnabled(id)) << id;
        // The menu shows the same when its pop-up opens.
        SendMessage(w->GetSafeHwnd(), WM_INITMENUPOPUP, w->libraryMenu());
        // Reads the grey flags only after WM_INITMENUPOPUP has been handled. Ids without an item
        // in the library menu, such as 32813, are skipped; for them the IsCommandEnabled check
        // above is the whole test.
        for (int id : c.disabled)
            if (menuItem(w->libraryMenu(), static_cast<UINT>(id), MF_BYCOMMAND)) {
                EXPECT_NE(
                    GetMenuState(w->libraryMenu(), static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED,
                    0u)
                    << id;
            }
        for (int id : c.enabled)
            if (menuItem(w->libraryMenu(), static_cast<UINT>(id), MF_BYCOMMAND)) {
                EXPECT_EQ(
                    GetMenuState(w->libraryMenu(), static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED,
                    0u)
                    << id;
            }
        for (HWND k : kats) DestroyWindow(k);
        theApp.m_pOrvwWnd.reset();
    }
}

// A disabled command does nothing even when it is sent.
TEST_F(MainWndTest, DisabledCommandIsNotRun) {
    // Four buttons a row disables 32813, as the last case of EnablingRules shows.
    theApp.m_parData.parOgl.buttonsInRow = 4;
    COrvwWnd* w = openWindow();
    command(w, 32813);
    // The fixture starts with the status bar setting at 1, so a command that ran would have
    // switched it to 0. The setting stays on although no status bar window exists at this width.
    EXPECT_EQ(w->statusBarOn, 1);
    EXPECT_EQ(w->statusBarWnd, nullptr);
}

// Both values are the opposite of the fixture's, while its band bar setting stays 1. So 32835 and
// 32834 must be checked and 32813 not.
TEST_F(MainWndTest, WindowMenuShowsTheSwitches) {
    theApp.m_parData.parOgl.statusBar = 0;
    theApp.m_parData.parOgl.menuCollapsed = 1;
    struct Case {
        const char* name;
        const char* helpFile;
        std::vector<int> commands;
    };
    const Case cases[] = {
        {"help", "L:\\orvw\\orvw.hlp", {32814, 32835, 32834, 32813, 0, 32830, 32833}},
        {"no help", "", {32814, 32835, 32834, 32813, 0, 32830}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_pszHelpFilePath = c.helpFile;
        COrvwWnd* w = openWindow();
        std::vector<plat::user::PopupQuestion> asked;
        // Stands in for the person at the pop-up: it records the question and answers 0, which is
        // none of the command ids. It refers to this pass's list, so it is set again in each pass
        // before a menu is opened.
        person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
            asked.push_back(q);
            return 0;
        };
        w->ShowWindowMenu(10, 10);
        ASSERT_EQ(asked.size(), 1u);
        std::vector<int> commands;
        for (const auto& item : asked[0].items) {
            commands.push_back(item.command);
            const bool on = item.command == 32835 || item.command == 32834;
            EXPECT_EQ(item.checked, on) << item.command;
        }
        EXPECT_EQ(commands, c.commands);
        theApp.m_pOrvwWnd.reset();
    }
}

// The band is narrowed to cut off the buttons from a given one on; the chevron offers exactly
// those, checked as their options are.
TEST_F(MainWndTest, ChevronListsTheCutOffButtons) {
    // Only closeAfter is on, so 32847 is the one entry that may be checked. In the case cut from
    // 32803 it is not offered, and no entry is checked.
    orvw::ParDrawObozn options = theApp.m_parData.parDrawObozn;
    options.cycle = options.angleEntry = options.snap = options.nodeAuto = 0;
    options.terminalFixed = options.terminalSeparable = 0;
    options.hideWhileRunning = options.minimiseWhileRunning = 0;
    options.closeAfter = 1;
    theApp.m_parData.parDrawObozn = options;
    struct Case {
        const char* name;
        int firstCut;  // the first command cut off; 0: the band is wide enough
        std::vector<int> offered;
    };
    // clang-format off
    const Case cases[] = {
        {"cut from 32846", 32846, {32846, 32847, 0, 32803, 0, 32848}},
        {"cut from 32803", 32803, {32803, 0, 32848}},
        {"cut from 32777", 32777, {32777, 32779, 32780, 0, 32845, 32846, 32847, 0, 32803, 0,
                                   32848}},
        {"nothing cut", 0, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COrvwWnd* w = openWindow();
        const ToolBar& bar = w->parameterBar()->bar;
        if (c.firstCut) {
            const int index = bar.commandToIndex(c.firstCut);
            // Rules out a negative index as well as the first button, so at least one button
            // remains to the left of the cut.
            ASSERT_GT(index, 0);
            // One pixel short of the button's right edge: if that edge were at 200, the band would
            // be 199 wide. A button that is partly visible must therefore be offered too.
            w->bandBar()->band.width = bar.itemRect(index).right - 1;
        } else {
            w->bandBar()->band.width = 5000;
        }
        std::vector<plat::user::PopupQuestion> asked;
        person_->onPopup = [&](const plat::user::PopupQuestion& q) -> std::optional<int> {
            asked.push_back(q);
            return 0;
        };
        // The width was written straight into the band, so the notification is sent by hand as
        // well. SendMessage returns only after it has been handled, which is why the header can
        // live on the stack.
        NMHDR hdr{w->bandBar()->GetSafeHwnd(), AFX_IDW_REBAR, RBN_CHEVRONPUSHED};
        SendMessage(w->GetSafeHwnd(), WM_NOTIFY, AFX_IDW_REBAR, reinterpret_cast<LPARAM>(&hdr));
        // The notification is sent in this case too; with nothing cut off it must not open an
        // empty menu.
        if (c.offered.empty()) {
            EXPECT_TRUE(asked.empty());
        } else {
            ASSERT_EQ(asked.size(), 1u);
            std::vector<int> commands;
            for (const auto& item : asked[0].items) {
                commands.push_back(item.command);
                EXPECT_EQ(item.checked, item.command == 32847) << item.command;
            }
            EXPECT_EQ(commands, c.offered);
        }
        theApp.m_pOrvwWnd.reset();
    }
}

// Switching the status bar, the band bar and the collapsed menu rebuilds and lays out anew.
TEST_F(MainWndTest, BarSwitchesRebuild) {
    COrvwWnd* w = openWindow();
    // Height and band are measured before the first switch and serve as the reference for both the
    // shrunken and the restored window.
    const int height = GetWindowRect(w->GetSafeHwnd()).height();
    const int band = w->ShownBandBarHeight();
    ASSERT_GT(band, 0);
    command(w, 32834);
    EXPECT_EQ(w->ShownBandBarHeight(), 0);
    // The window gives up exactly the band's height: 300 with a band of 28 would become 272.
    EXPECT_EQ(GetWindowRect(w->GetSafeHwnd()).height(), height - band);
    command(w, 32835);
    EXPECT_TRUE(w->menuIsCollapsed());
    EXPECT_EQ(GetMenuString(GetMenu(w->GetSafeHwnd()), 0, MF_BYPOSITION), str(20028));
    // The menu is expanded again before the band returns, so the final height is compared in the
    // same state as the first measurement.
    command(w, 32835);
    EXPECT_FALSE(w->menuIsCollapsed());
    command(w, 32834);
    EXPECT_EQ(w->ShownBandBarHeight(), band);
    EXPECT_EQ(GetWindowRect(w->GetSafeHwnd()).height(), height);
}

}  // namespace
}  // namespace mainwndtest
