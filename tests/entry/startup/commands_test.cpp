// The host's commands: closing, window commands with the host's loop, element commands, and
// the object interface of a placed symbol.
#include <string>

#include "app/idle_timer_wnd.h"
#include "app/messages.h"
#include "fake_modules.h"
#include "host/calllog.h"
#include "host/lapi2d5.h"
#include "host_entry.h"
#include "orvw_services.h"
#include "settings/settings_store.h"
#include "startup_fixture.h"
#include "win/queue.h"
#include "win/timer.h"

namespace startuptest {
namespace {

using namespace plat::win;

// Runs the host's commands against fakes: the drawing and editing entries are replaced by
// recorders, and the host's message loop by a hook that returns at once. Each test sets
// loopAnswer_ first, as it decides what becomes of the main window after the loop: 0 has it
// deleted, -2 leaves it open for the next command.
class CommandsTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        registerFakes(overrides_, log_);
        auto& p = orvw::appModules();
        // The library window is hidden only while a symbol is drawn, so its state has to be noted
        // from inside the call.
        overrides_.put(p.createAndDrawSymbol, [this](std::int32_t id) {
            drawn_.push_back(id);
            libraryVisibleMeanwhile_ = visibleLibrary();
        });
        overrides_.put(p.editPlacedSymbol, [this](std::uint32_t ref) {
            edited_.push_back(ref);
            // Edit mode is likewise over when the command returns and can be seen only from here.
            editModeMeanwhile_ = ORV_EditMacroMode();
        });
        plat::host::setLibraryLoopHook([this](const std::string& caption) {
            captions_.push_back(caption);
            return loopAnswer_;
        });
    }

    bool visibleLibrary() const {
        return orvw::theApp.m_pOrvwWnd && IsWindowVisible(orvw::theApp.m_pOrvwWnd->GetSafeHwnd());
    }

    // The parOgl value in the registry, or -1 when none is there.
    static std::int32_t storedXPos() {
        orvw::ParOgl ogl{};
        // Set before the read, because a failing readValue leaves the buffer as it was.
        ogl.xPos = -1;
        orvw::Settings().readValue(orvw::kSectionParOrvw, &ogl, sizeof ogl, "parOgl");
        return ogl.xPos;
    }

    PieceLog log_;
    std::vector<std::int32_t> drawn_;
    std::vector<std::uint32_t> edited_;
    std::vector<std::string> captions_;
    // Starts with the value the tests do not want, so a draw that never ran cannot pass for one
    // with the window hidden. editModeMeanwhile_ starts as false for the same reason.
    bool libraryVisibleMeanwhile_ = true;
    bool editModeMeanwhile_ = false;
    std::int32_t loopAnswer_ = 0;
};

// Command 2 closes. The call log is on just for this command, and its being empty shows that the
// host was not asked anything, as a start-up would do.
TEST_F(CommandsTest, CloseWithoutAMainWindowDoesNothingNotEvenTheStartUp) {
    plat::host::callLog().enable(true);
    LIBRARYENTRY(2);
    plat::host::callLog().enable(false);
    EXPECT_TRUE(plat::host::callLog().lines().empty());
    EXPECT_EQ(orvw::theApp.m_bStarted, 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(queueLength(), 0u);
}

TEST_F(CommandsTest, CloseWithAMainWindowPostsItWmClose) {
    loopAnswer_ = -2;
    LIBRARYENTRY(1);
    ASSERT_TRUE(orvw::theApp.m_pOrvwWnd);
    // Making the window may leave messages behind; they must go, as the test counts exactly one
    // message afterwards.
    clearQueue();
    LIBRARYENTRY(2);
    Msg m;
    // Looks without removing, so the message still counts in the queue length below.
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.hwnd, orvw::theApp.m_pOrvwWnd->GetSafeHwnd());
    EXPECT_EQ(m.message, WM_CLOSE);
    EXPECT_EQ(queueLength(), 1u);
}

TEST_F(CommandsTest, ASecondCommandAfterAStartUpAsksTheHostForNoStartUpAgain) {
    LIBRARYENTRY(1101);
    ASSERT_EQ(orvw::theApp.m_bStarted, 1);
    // Cleared between the two commands, so that the lines compared below come from the second one
    // alone.
    plat::host::callLog().clear();
    plat::host::callLog().enable(true);
    LIBRARYENTRY(1101);
    plat::host::callLog().enable(false);
    // The element command itself asks only for the symbol to edit.
    EXPECT_EQ(plat::host::callLog().lines(), std::vector<std::string>{"lbGetEditObject"});
    EXPECT_EQ(drawn_, (std::vector<std::int32_t>{1101, 1101}));
}

TEST_F(CommandsTest, AFailedStartUpDropsTheCommand) {
    // With this host version the start-up fails. The failure is not remembered: the second command
    // tries again and shows its own box.
    plat::host::session().settings.versionMajor = 6;
    LIBRARYENTRY(1);
    LIBRARYENTRY(1101);
    EXPECT_EQ(log_.mainWindowsMade, 0);
    EXPECT_TRUE(drawn_.empty());
    EXPECT_EQ(boxes().size(), 2u);  // 20173 for each command
}

TEST_F(CommandsTest, AWindowCommandMakesTheWindowRunsTheLoopDeletesItAndSavesTheSettings) {
    // Commands 0 and 1 create the main window open, the others closed. The catalogue id 1100 and
    // 5050, just past the last symbol, count as window commands and not as symbols.
    struct Case {
        std::uint32_t command;
        bool open;
    } cases[] = {{0, true}, {1, true}, {3, false}, {32771, false}, {1100, false}, {5050, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Each case sets the fixture up and tears it down by hand, because a start-up done by one
        // case would still hold for the next.
        SetUp();
        LIBRARYENTRY(0);  // start and close once, so the settings exist
        // Changed in memory only; finding 321 in the registry afterwards proves that the command
        // saved the settings.
        orvw::theApp.m_parData.parOgl.xPos = 321;
        // Drops what the first command recorded, so the counts below belong to the command under
        // test.
        log_ = {};
        captions_.clear();
        LIBRARYENTRY(c.command);
        EXPECT_EQ(log_.mainWindowsMade, 1);
        EXPECT_EQ(log_.createOpenFlags, std::vector<bool>{c.open});
        // A command that had to make the window is posted with bit 0x10000 added: 3 arrives as
        // 0x10003.
        EXPECT_EQ(log_.posted, std::vector<std::uint32_t>{c.command | 0x10000});
        EXPECT_EQ(captions_, std::vector<std::string>{cp("Закрыть библиотеку ORV")});
        EXPECT_EQ(log_.mainWindowsDeleted, 1);
        EXPECT_FALSE(orvw::theApp.m_pOrvwWnd);
        EXPECT_EQ(GetActiveWindow(), hostWindow_);
        EXPECT_EQ(storedXPos(), 321);
        EXPECT_TRUE(drawn_.empty());
        TearDown();
    }
}

TEST_F(CommandsTest, AWindowTheHostKeepsIsReusedAndOnlyGetsTheCommand) {
    loopAnswer_ = -2;
    LIBRARYENTRY(1);
    LIBRARYENTRY(3);
    EXPECT_EQ(log_.mainWindowsMade, 1);
    EXPECT_EQ(log_.mainWindowsDeleted, 0);
    // The first command made the window and carries the extra bit; the second found it there and
    // is posted plain. The host's loop still runs for both.
    EXPECT_EQ(log_.posted, (std::vector<std::uint32_t>{0x10001, 3}));
    EXPECT_EQ(captions_.size(), 2u);
    EXPECT_TRUE(orvw::theApp.m_pOrvwWnd);

    // The answer of the latest loop counts, so a window kept by earlier commands is deleted now.
    loopAnswer_ = 0;
    LIBRARYENTRY(3);
    EXPECT_EQ(log_.mainWindowsDeleted, 1);
    EXPECT_FALSE(orvw::theApp.m_pOrvwWnd);
}

TEST_F(CommandsTest, AMainWindowThatCannotBeMadeGives20004) {
    struct Case {
        const char* name;
        // registered tells whether a window factory exists at all, fail lets the creation report
        // failure, and throws lets it end in an exception, which has a message of its own.
        bool registered, fail, throws;
        const char* message;
    } cases[] = {
        {"no window module", false, false, false, "ОШИБКА СОЗДАНИЯ ОКНА ORV!"},
        {"creation fails", true, true, false, "ОШИБКА СОЗДАНИЯ ОКНА ORV!"},
        {"creation throws", true, false, true, "ОШИБКА ПРОГРАММЫ ORV!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (!c.registered) overrides_.put(orvw::appModules().newMainWindow, nullptr);
        log_.failCreate = c.fail;
        log_.throwOnCreate = c.throws;
        // The start-up is done beforehand so that the hidden idle window exists and can be made
        // active. Only then does the later check show that the command gave the activation back to
        // the host.
        ASSERT_TRUE(orvw::theApp.StartUp(true, true));
        SetActiveWindow(orvw::theApp.IdleWindow()->GetSafeHwnd());
        LIBRARYENTRY(1);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, cp(c.message));
        EXPECT_EQ(boxes()[0].caption, cp("Сообщение библиотеки ORV об ошибке"));
        EXPECT_FALSE(orvw::theApp.m_pOrvwWnd);
        // Holds for all three cases: without a factory both counts are 0, otherwise the half-made
        // window must be deleted again.
        EXPECT_EQ(log_.mainWindowsDeleted, log_.mainWindowsMade);
        EXPECT_TRUE(log_.posted.empty());
        EXPECT_TRUE(captions_.empty());  // no loop for a window that is not there
        EXPECT_EQ(GetActiveWindow(), hostWindow_);
        EXPECT_EQ(storedXPos(), -1);  // returned before the settings were written
        TearDown();
    }
}

TEST_F(CommandsTest, AnElementCommandDrawsWithTheLibraryHiddenAndWritesNoSettings) {
    loopAnswer_ = -2;
    LIBRARYENTRY(1);
    ASSERT_TRUE(visibleLibrary());
    const std::int32_t stored = storedXPos();
    // Makes memory and registry differ by 7, so any write of the settings during the element
    // commands would show.
    orvw::theApp.m_parData.parOgl.xPos = stored + 7;
    const std::size_t posted = log_.posted.size();

    LIBRARYENTRY(1101);
    LIBRARYENTRY(5049);
    EXPECT_EQ(drawn_, (std::vector<std::int32_t>{1101, 5049}));
    EXPECT_FALSE(libraryVisibleMeanwhile_);
    EXPECT_TRUE(visibleLibrary());
    EXPECT_EQ(log_.posted.size(), posted);  // not handed to the window
    EXPECT_EQ(storedXPos(), stored);

    // A hidden library window stays hidden.
    ShowWindow(orvw::theApp.m_pOrvwWnd->GetSafeHwnd(), SW_HIDE);
    // The window is shown again after drawing only if it was visible before.
    LIBRARYENTRY(2000);
    EXPECT_FALSE(visibleLibrary());
}

TEST_F(CommandsTest, AnElementCommandWithoutTheMainWindowNeverMakesOne) {
    LIBRARYENTRY(1101);
    EXPECT_EQ(log_.mainWindowsMade, 0);
    EXPECT_TRUE(captions_.empty());
    EXPECT_EQ(drawn_, std::vector<std::int32_t>{1101});
}

TEST_F(CommandsTest, AnElementCommandEditsThePlacedSymbolTheHostNames) {
    // Builds a placed symbol with a single line in the host's drawing; its reference is what the
    // host then names as the object to edit.
    Macro(1);
    LineSeg(0, 0, 1, 1, 1);
    const std::uint32_t macro = EndObj();
    ASSERT_NE(macro, 0u);
    plat::host::session().settings.editObject = macro;
    LIBRARYENTRY(1101);
    EXPECT_EQ(edited_, std::vector<std::uint32_t>{macro});
    EXPECT_TRUE(editModeMeanwhile_);
    // Both the mode and the reference must be reset, or the next element command would still count
    // as an edit.
    EXPECT_FALSE(ORV_EditMacroMode());
    EXPECT_EQ(orvw::theApp.m_refMacroEdit, 0u);
    EXPECT_TRUE(drawn_.empty());
}

TEST_F(CommandsTest, AnElementCommandWhileASymbolObjectIsAtWorkIsDropped) {
    ASSERT_TRUE(orvw::theApp.StartUp(false, true));
    int busy = 0;
    // Only a pointer that is not null is needed. There is no symbol object behind it, so it is set
    // back right after the command.
    orvw::theApp.m_pObjGR = reinterpret_cast<orvw::COrvwObjGR*>(&busy);
    LIBRARYENTRY(1101);
    orvw::theApp.m_pObjGR = nullptr;
    EXPECT_TRUE(drawn_.empty());
}

TEST_F(CommandsTest, TheObjectInterfaceIsHandedOutOnlyForPlacedSymbolsOfType1) {
    struct Case {
        std::int32_t type;
        std::uint32_t id;
    } refused[] = {{2, 1101}, {0, 1101}, {1, 1100}, {1, 0}, {1, 5}};
    // Its address marks an output that was not written: a refused request must leave the caller's
    // pointer as it was.
    int sentinel = 0;
    for (const auto& c : refused) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.id));
        void* out = &sentinel;
        LibObjInterfaceEntry(c.type, c.id, &out);
        EXPECT_EQ(out, &sentinel);
    }
    LibObjInterfaceEntry(1, 1101, nullptr);
    EXPECT_EQ(log_.addRefs, 0);
    // The refusals come before any start-up, so a wrong request costs the host nothing.
    EXPECT_EQ(orvw::theApp.m_bStarted, 0);

    void* out = &sentinel;
    LibObjInterfaceEntry(1, 1101, &out);
    ASSERT_NE(out, &sentinel);
    // The void pointer holds the address of the base class, so it is cast to that first and only
    // then to the fake.
    auto* object = static_cast<orvw::LibObjInterfaceBase*>(out);
    EXPECT_EQ(static_cast<FakeObjInterface*>(object)->symbolId, 1101u);
    EXPECT_EQ(static_cast<FakeObjInterface*>(object)->refs, 1u);
    // The object is handed out with one reference that belongs to the caller, and this release
    // gives it up.
    EXPECT_EQ(object->Release(), 0u);
}

TEST_F(CommandsTest, TheObjectInterfaceStartsQuietlyAndNeedsTheAttributeTypes) {
    // Without the help file the object is still handed out, and no box appears.
    remove("orvw/orvw.hlp");
    int sentinel = 0;
    void* out = &sentinel;
    LibObjInterfaceEntry(1, 2000, &out);
    EXPECT_TRUE(boxes().empty());
    ASSERT_NE(out, &sentinel);
    static_cast<orvw::LibObjInterfaceBase*>(out)->Release();

    // Starts over with an unloaded library, since the first half has already run the start-up; the
    // fakes are registered anew for it.
    unload();
    registerFakes(overrides_, log_);
    remove("orvw/sys/orvw.mqa");
    out = &sentinel;
    LibObjInterfaceEntry(1, 2000, &out);
    EXPECT_EQ(out, &sentinel);
    // The start-up itself succeeds without the attribute types. Only the object is refused,
    // silently and with the output left alone.
    EXPECT_EQ(orvw::theApp.m_bStarted, 1);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CommandsTest, DialogsAreOwnedByTheHiddenWindowOrTheLibrarysActiveWindow) {
    ASSERT_TRUE(orvw::theApp.StartUp(false, true));
    const HWND idle = orvw::theApp.IdleWindow()->GetSafeHwnd();
    SetActiveWindow(hostWindow_);
    EXPECT_EQ(orvw::DialogOwner(), idle);  // no main library window

    loopAnswer_ = -2;
    LIBRARYENTRY(1);
    const HWND library = orvw::theApp.m_pOrvwWnd->GetSafeHwnd();
    SetActiveWindow(hostWindow_);
    // Once a main window exists, the active window becomes the owner, here even the host's own.
    // The library window serves only when nothing is active.
    EXPECT_EQ(orvw::DialogOwner(), hostWindow_);
    SetActiveWindow(0);
    ASSERT_EQ(GetActiveWindow(), 0u);
    EXPECT_EQ(orvw::DialogOwner(), library);
}

TEST_F(CommandsTest, TheIdleTimerHandsTheMainWindowATickWhileNothingWaits) {
    loopAnswer_ = -2;
    LIBRARYENTRY(1);
    clearQueue();
    log_.timersSeen = 0;
    // The period is 400 ms: nothing at 399, the first tick at 400, and two more within the next
    // 800.
    advance(399);
    EXPECT_EQ(log_.timersSeen, 0);
    advance(1);
    EXPECT_EQ(log_.timersSeen, 1);
    advance(800);
    EXPECT_EQ(log_.timersSeen, 3);

    // No tick while the host's main window is minimised.
    ShowWindow(hostWindow_, SW_MINIMIZE);
    // The tick that falls into the minimised time is lost and not made up for: after the restore,
    // 400 ms bring the count from 3 to 4.
    advance(400);
    EXPECT_EQ(log_.timersSeen, 3);
    ShowWindow(hostWindow_, SW_RESTORE);
    advance(400);
    EXPECT_EQ(log_.timersSeen, 4);
}

TEST_F(CommandsTest, TheIdleTimerYieldsWhileAMessageWaits) {
    loopAnswer_ = -2;
    LIBRARYENTRY(1);
    clearQueue();
    log_.timersSeen = 0;
    const HWND idle = orvw::theApp.IdleWindow()->GetSafeHwnd();
    // A message that waits when the tick comes keeps the idle work back.
    PostMessage(hostWindow_, WM_NULL);
    // Delivers the tick straight to the idle window's procedure, so the test does not depend on
    // the clock and the waiting message stays in the queue.
    callWindowProc(idle, WM_TIMER, 1, 0);
    // Still only the message posted above; a second one would be a tick handed on too early.
    EXPECT_EQ(queueLength(), 1u);
    pumpMessages();
    EXPECT_EQ(log_.timersSeen, 0);
    // With the queue empty the same tick reaches the library window.
    callWindowProc(idle, WM_TIMER, 1, 0);
    Msg m;
    // The tick is posted to the library window, not called directly, so it is found in the queue
    // with its timer number 1.
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.hwnd, orvw::theApp.m_pOrvwWnd->GetSafeHwnd());
    EXPECT_EQ(m.message, WM_TIMER);
    EXPECT_EQ(m.wParam, 1u);
}

}  // namespace
}  // namespace startuptest
