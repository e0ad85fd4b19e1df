// The start commands handed over by the host entry, the catalogue commands and the check that
// hides and shows the library's windows.
#include "host_entry.h"
#include "placement/obj_gr.h"
#include "tests/entry/windows/orvw_wnd/main_wnd_fixture.h"
#include "user/actions.h"
#include "windows/kat_windows.h"

namespace mainwndtest {
namespace {

namespace act = plat::user::act;

class StartTest : public MainWndTest {
  protected:
    // The dialogs the person saw (their static texts joined), answering each with Cancel.
    std::vector<std::string> questions;
    void SetUp() override {
        MainWndTest::SetUp();
        person_->onDialog =
            [this](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
            std::string text;
            for (const auto& control : v.controls)
                if (control.kind == "static") text += control.text;
            questions.push_back(text);
            return act::cancel();
        };
    }
};

struct StartCase {
    const char* name;
    std::uint32_t command;
    bool open;
    std::uint32_t openAtStart;
    bool visibleAfter;
    bool userCatalogueAsked;
    bool topic;
};

TEST_F(StartTest, StartCommands) {
    const StartCase cases[] = {
        {"0 open", 0, true, 0, true, false, false},
        {"1 open", 1, true, 0, true, false, false},
        {"1 open, user catalogue at start", 1, true, 1, true, true, false},
        {"1 in a hidden window shows it", 1, false, 0, true, false, false},
        {"3 user catalogue", 3, false, 0, false, true, false},
        {"6 communication lines", 6, false, 0, false, false, true},
        {"4 nothing", 4, false, 1, false, false, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        plat::host::session().settings.topics.clear();
        theApp.m_parData.parKatPolz.openAtStart = c.openAtStart;
        COrvwWnd* w = openWindow(c.open);
        w->PostLibraryCommand(c.command | orvw::kNewWindowBit);
        EXPECT_EQ(w->command, c.command | orvw::kNewWindowBit);
        pumpMessages();
        EXPECT_EQ(w->command, 0u);
        EXPECT_EQ(IsWindowVisible(w->GetSafeHwnd()), c.visibleAfter);
        // The user catalogue is empty: its command asks whether to set it up.
        EXPECT_EQ(questions.size(), c.userCatalogueAsked ? 1u : 0u);
        if (c.userCatalogueAsked && !questions.empty()) {
            EXPECT_EQ(questions[0], str(20096));
        }
        EXPECT_EQ(plat::host::session().settings.topics,
                  c.topic ? std::vector<std::string>{"Lin_svz"} : std::vector<std::string>{});
        theApp.m_pOrvwWnd.reset();
    }
}

TEST_F(StartTest, UserCatalogueCountsLeadingEntries) {
    struct Case {
        std::vector<std::uint32_t> ids;
        std::int32_t count;
    };
    const Case cases[] = {{{}, 0}, {{2601, 0, 2602}, 1}, {{1301, 2501, 1302}, 3}};
    for (const Case& c : cases) {
        orvw::ParKatPolz k{};
        for (std::size_t i = 0; i < c.ids.size(); ++i) k.ids[i] = c.ids[i];
        theApp.m_parData.parKatPolz = k;
        EXPECT_EQ(orvw::CatalogueButtonCount(4700), c.count);
    }
    orvw::ParKatPolz full{};
    for (auto& id : full.ids) id = 1301;
    theApp.m_parData.parKatPolz = full;
    EXPECT_EQ(orvw::CatalogueButtonCount(4700), 40);
    EXPECT_EQ(orvw::CatalogueButtonCount(1100), 31);
    EXPECT_EQ(orvw::CatalogueButtonCount(1400), 8);
    EXPECT_EQ(orvw::CatalogueButtonCount(4500), 14);
    for (std::int32_t notCatalogue : {1150, 3900, 4600, 4800, 5000})
        EXPECT_EQ(orvw::CatalogueButtonCount(notCatalogue), -1) << notCatalogue;
}

// An open catalogue window of the command is shown and activated, no second one; with "only
// one catalogue window" every open one is asked to close.
TEST_F(StartTest, CatalogueCommandReusesOrClosesOpenWindows) {
    COrvwWnd* w = openWindow();
    const HWND capacitors = katWindow(1300, Rect{0, 0, 60, 60});
    const HWND resistors = katWindow(2500, Rect{0, 0, 60, 60});
    ShowWindow(capacitors, SW_MINIMIZE);
    SetActiveWindow(w->GetSafeHwnd());
    command(w, 1300);
    EXPECT_FALSE(IsIconic(capacitors));
    EXPECT_EQ(GetActiveWindow(), capacitors);
    EXPECT_EQ(orvw::KatWindows().size(), 2u);

    // Only one catalogue window: the open ones are asked to close and a new one opens.
    theApp.m_parData.parKat.nextPlace = 2;
    command(w, 1300);
    pumpMessages();
    EXPECT_FALSE(IsWindow(capacitors));
    EXPECT_FALSE(IsWindow(resistors));
    const std::vector<HWND> open = orvw::KatWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(GetDlgCtrlID(open[0]), 1300);
    EXPECT_TRUE(questions.empty());
}

TEST_F(StartTest, EmptyUserCatalogueOffersItsSettingsPage) {
    std::vector<int> pages;
    overrides_.put(orvw::CBazeOrvwWnd::settingsSheet(),
                   [&](CWnd*, int page) { pages.push_back(page); });
    person_->onDialog =
        [](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        return act::ok();
    };
    COrvwWnd* w = openWindow();
    command(w, 4700);
    EXPECT_EQ(pages, (std::vector<int>{4}));
}

// With "only one catalogue window" the close requests of the open windows are still queued
// when the question about the empty user catalogue is asked: it is asked once, and the windows
// close.
TEST_F(StartTest, EmptyUserCatalogueQuestionWhileCatalogueWindowsClose) {
    int asked = 0;
    person_->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        ++asked;
        return act::cancel();
    };
    COrvwWnd* w = openWindow();
    const HWND capacitors = katWindow(1300, Rect{0, 0, 60, 60});
    const HWND resistors = katWindow(2500, Rect{0, 0, 60, 60});
    SetActiveWindow(capacitors);
    theApp.m_parData.parKat.nextPlace = 2;
    command(w, 4700);
    pumpMessages();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(IsWindow(capacitors));
    EXPECT_FALSE(IsWindow(resistors));
}

struct VisibilityCase {
    const char* name;
    int documentType;  // 0: none
    std::uint32_t activeFrame;
    std::uint32_t hideNonGraphic, hideHostCommand;
    bool hostCommand;
    bool keptHidden;
    bool symbolRuns;
    bool visible;
};

TEST_F(StartTest, VisibilityCheck) {
    const VisibilityCase cases[] = {
        {"graphic", 1, 0, 1, 1, false, false, false, true},
        {"text, hide non-graphic", 4, 0, 1, 0, false, false, false, false},
        {"text, keep", 4, 0, 0, 0, false, false, false, true},
        {"table, hide non-graphic", 5, 0, 1, 0, false, false, false, false},
        {"host command, hide", 1, 0, 0, 1, true, false, false, false},
        {"host command, keep", 1, 0, 0, 0, true, false, false, true},
        {"symbol runs, kept hidden", 1, 0, 0, 0, false, true, true, false},
        {"symbol runs, not kept hidden", 1, 0, 0, 1, true, false, true, true},
        {"no document, no frame", 0, 0, 1, 1, true, false, false, true},
        {"no document, a frame, host command", 0, 9, 0, 1, true, false, false, false},
        {"kept hidden, nothing runs", 1, 0, 0, 0, false, true, false, true},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        plat::host::resetHost();
        if (c.documentType) lbNewDocument(c.documentType, "");
        auto& host = plat::host::session().settings;
        host.activeFrame = c.activeFrame;
        host.hostCommand = c.hostCommand;
        theApp.m_parData.parOgl.hideNonGraphic = c.hideNonGraphic;
        theApp.m_parData.parOgl.hideHostCommand = c.hideHostCommand;
        COrvwWnd* w = openWindow();
        const HWND kat = katWindow(1300, Rect{0, 0, 60, 60});
        std::unique_ptr<orvw::COrvwObjGR> symbol;
        if (c.symbolRuns) symbol = std::make_unique<orvw::COrvwObjGR>();
        // The hidden state counts only once it is asked for; a window kept hidden that is
        // visible now is hidden while a symbol runs.
        w->keptHidden = c.keptHidden ? 1 : 0;
        SendMessage(w->GetSafeHwnd(), WM_TIMER, 1);
        const bool expectedVisible = c.visible;
        EXPECT_EQ(IsWindowVisible(w->GetSafeHwnd()), expectedVisible);
        EXPECT_EQ(IsWindowVisible(kat), expectedVisible);
        DestroyWindow(kat);
        theApp.m_pOrvwWnd.reset();
    }
}

// A non-graphic document hides the library at the next tick; a graphic one brings it back,
// catalogue windows included, without taking the activation.
TEST_F(StartTest, NonGraphicDocumentHidesUntilAGraphicOneIsActive) {
    theApp.m_parData.parOgl.hideNonGraphic = 1;
    const std::uint32_t sheet = lbNewDocument(1, "");
    COrvwWnd* w = openWindow();
    const HWND kat = katWindow(1300, Rect{0, 0, 60, 60});
    lbNewDocument(4, "");
    SendMessage(w->GetSafeHwnd(), WM_TIMER, 1);
    EXPECT_FALSE(IsWindowVisible(w->GetSafeHwnd()));
    EXPECT_FALSE(IsWindowVisible(kat));
    const HWND active = GetActiveWindow();
    const std::uint32_t zero = 0;
    SetObjParam(sheet, &zero, 4, 1);
    SendMessage(w->GetSafeHwnd(), WM_TIMER, 1);
    EXPECT_TRUE(IsWindowVisible(w->GetSafeHwnd()));
    EXPECT_TRUE(IsWindowVisible(kat));
    EXPECT_EQ(GetActiveWindow(), active);
}

// A window that is not visible while hot points are edited or a placed symbol is edited stays
// as it is whatever the documents say.
TEST_F(StartTest, EditingFreezesAHiddenLibrary) {
    COrvwWnd* w = openWindow();
    ShowWindow(w->GetSafeHwnd(), SW_HIDE);
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        theApp.m_bHotPointBusy = which == 0;
        theApp.m_refMacroEdit = which == 1 ? 77u : 0u;
        SendMessage(w->GetSafeHwnd(), WM_TIMER, 1);
        EXPECT_FALSE(IsWindowVisible(w->GetSafeHwnd()));
    }
    theApp.m_bHotPointBusy = 0;
    theApp.m_refMacroEdit = 0;
    SendMessage(w->GetSafeHwnd(), WM_TIMER, 1);
    EXPECT_TRUE(IsWindowVisible(w->GetSafeHwnd()));
}

// The element command through the host entry hides a visible library for the draw and shows
// it again.
TEST_F(StartTest, ElementCommandHidesTheLibraryMeanwhile) {
    lbNewDocument(1, "");
    COrvwWnd* w = openWindow();
    bool visibleMeanwhile = true;
    std::uint8_t keptMeanwhile = 0;
    onDraw = [&](std::int32_t) {
        visibleMeanwhile = IsWindowVisible(w->GetSafeHwnd());
        keptMeanwhile = w->keptHidden;
    };
    LIBRARYENTRY(1301);
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1301}));
    EXPECT_FALSE(visibleMeanwhile);
    EXPECT_EQ(keptMeanwhile, 1);
    EXPECT_TRUE(IsWindowVisible(w->GetSafeHwnd()));
    EXPECT_EQ(w->keptHidden, 0);
}

}  // namespace
}  // namespace mainwndtest
