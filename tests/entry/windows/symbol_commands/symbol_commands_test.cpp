// Symbol commands of the main window: a symbol drawn by a stand-in pass that runs a real host
// process while a person presses further buttons of the library.
#include "app/messages.h"
#include "host/process.h"
#include "host/process_hooks.h"
#include "placement/obj_gr.h"
#include "tests/entry/windows/orvw_wnd/main_wnd_fixture.h"
#include "user/actions.h"

namespace mainwndtest {
namespace {

namespace act = plat::user::act;
using plat::user::CursorAction;

CursorAction press(int command) {
    CursorAction a;
    a.kind = CursorAction::Kind::Command;
    a.window = orvw::kMainWindowId;
    a.command = command;
    return a;
}

void makeCurrent(std::uint32_t document) {
    const std::uint32_t zero = 0;
    ASSERT_NE(SetObjParam(document, &zero, 4, 1), 0u);
}

class SymbolCommandsTest : public MainWndTest {
  protected:
    void SetUp() override {
        MainWndTest::SetUp();
        sheet = lbNewDocument(1, "");
        window = openWindow();
        // The pass: a current symbol object for the command and a host process in which the
        // person may press library buttons; each press reaches the main window.
        onDraw = [this](std::int32_t) {
            orvw::COrvwObjGR symbol;
            lbRequestRecord request{};
            request.prompt = "";
            double x = 0, y = 0;
            processAnswers.push_back(lbCursorProcess(&request, &x, &y, nullptr));
            objectSeenAfter = theApp.m_pObjGR == &symbol;
        };
        plat::host::setProcessCommandHook([this](int, int id) {
            if (beforePress) beforePress(id);
            command(window, id);
        });
    }
    void TearDown() override {
        plat::host::setProcessCommandHook(nullptr);
        MainWndTest::TearDown();
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& b : boxes()) out.push_back(b.text);
        return out;
    }

    std::uint32_t sheet = 0;
    COrvwWnd* window = nullptr;
    std::vector<std::int32_t> processAnswers;
    bool objectSeenAfter = false;
    std::function<void(int)> beforePress;
};

// The second command ends the running process and waits; a third one while it waits is
// dropped, and the timer leaves the waiting one alone while a symbol object exists.
TEST_F(SymbolCommandsTest, SecondCommandIsQueuedThirdIsNot) {
    person_->cursor(press(2501));
    command(window, 1301);
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1301}));
    EXPECT_EQ(window->commandQueued, 1);
    EXPECT_EQ(window->command, 2501u);
    orvw::COrvwObjGR running;  // another operation runs now
    command(window, 1302);
    EXPECT_EQ(window->command, 2501u);
    SendMessage(window->GetSafeHwnd(), WM_TIMER, 1);
    EXPECT_EQ(window->commandQueued, 1);
    Msg m;
    EXPECT_FALSE(PeekMessage(&m, window->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1301}));
}

TEST_F(SymbolCommandsTest, QueuedCommandRunsWhenTheTimerFindsNoSymbol) {
    person_->cursor(press(2501));
    person_->cursor(CursorAction{});
    command(window, 1301);
    ASSERT_EQ(window->commandQueued, 1);
    EXPECT_EQ(processAnswers, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(theApp.m_pObjGR, nullptr);
    SendMessage(window->GetSafeHwnd(), WM_TIMER, 1);
    EXPECT_EQ(window->commandQueued, 0);
    EXPECT_EQ(window->command, 0u);
    pumpMessages();
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1301, 2501}));
}

// Two presses during one draw: the first waits, the second finds the queue taken.
TEST_F(SymbolCommandsTest, ThirdCommandWhileOneWaitsIsDropped) {
    beforePress = [&](int id) {
        if (id == 2501) command(window, 1302);
    };
    person_->cursor(press(2501));
    person_->cursor(CursorAction{});
    command(window, 1301);
    EXPECT_EQ(window->command, 1302u);
    SendMessage(window->GetSafeHwnd(), WM_TIMER, 1);
    pumpMessages();
    SendMessage(window->GetSafeHwnd(), WM_TIMER, 1);
    pumpMessages();
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1301, 1302}));
}

struct RefusalCase {
    const char* name;
    int documentType;  // 0: none
    bool hostCommand, hotPoints;
    int message;
    std::uint32_t icon;
};

TEST_F(SymbolCommandsTest, RefusedCommandsSayWhy) {
    const RefusalCase cases[] = {
        {"no document", 0, false, false, 20087, 0x30},
        {"text document", 4, false, false, 20087, 0x30},
        {"table document", 5, false, false, 20087, 0x30},
        {"host command runs", 1, true, false, 20088, 0x30},
        {"hot points busy", 3, false, true, 20088, 0x30},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.documentType == 0) {
            CloseDocument(sheet);
            ResultNULL();
        } else {
            lbNewDocument(c.documentType, "");
        }
        plat::host::session().settings.hostCommand = c.hostCommand;
        theApp.m_bHotPointBusy = c.hotPoints ? 1 : 0;
        const std::size_t before = boxes().size();
        command(window, 1301);
        EXPECT_TRUE(drawn.empty());
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(boxes().back().text, str(c.message));
        EXPECT_EQ(boxes().back().caption, str(20002));
        EXPECT_EQ(boxes().back().flags & 0xF0u, c.icon);
        theApp.m_bHotPointBusy = 0;
        plat::host::session().settings.hostCommand = false;
    }
    // A fragment is a graphic document.
    lbNewDocument(3, "");
    person_->cursor(CursorAction{});
    command(window, 1301);
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1301}));
}

struct QuestionCase {
    const char* name;
    int runningType;
    const char* path;
    bool yes;
    const char* shownName;
};

// The process runs in another document than the active one: the question names that document,
// and only a yes ends it there and queues the command.
TEST_F(SymbolCommandsTest, QuestionNamesTheDocumentOfTheRunningOperation) {
    const QuestionCase cases[] = {
        {"unnamed fragment, yes", 3, "", true, "Фрагмент: БЕЗ ИМЕНИ ..."},
        {"unnamed sheet, no", 1, "", false, "Лист: БЕЗ ИМЕНИ ..."},
        {"named sheet, yes", 1, "C:\\схемы\\пульт.grs", true, "C:\\схемы\\пульт.grs"},
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t running = lbNewDocument(c.runningType, plat::text::cp(c.path).c_str());
        const std::uint32_t other = lbNewDocument(1, "C:\\other.grs");
        makeCurrent(running);
        std::vector<std::string> questions;
        person_->onDialog =
            [&](const plat::user::DialogView& v) -> std::optional<plat::user::DialogAction> {
            for (const auto& control : v.controls)
                if (control.kind == "static" && !control.text.empty())
                    questions.push_back(control.text);
            return c.yes ? act::ok() : act::cancel();
        };
        std::uint32_t currentAfter = 0;
        beforePress = [&](int) { makeCurrent(other); };
        plat::host::setProcessCommandHook([&](int, int id) {
            beforePress(id);
            command(window, id);
            currentAfter = lbGetCurrentDocument(0);
        });
        processAnswers.clear();
        person_->cursor(press(2501));
        if (!c.yes) person_->cursor(CursorAction{});  // the running process goes on: Escape
        command(window, 1301);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], str(20093) + plat::text::cp(c.shownName) + str(20094));
        EXPECT_EQ(currentAfter, other);  // the walk gives the current document back
        EXPECT_EQ(window->commandQueued, c.yes ? 1 : 0);
        EXPECT_EQ(processAnswers, (std::vector<std::int32_t>{0}));
        window->commandQueued = 0;
        window->command = 0;
        drawn.clear();
    }
}

// The process that a symbol object waits in has already gone: nothing to end, 20089.
TEST_F(SymbolCommandsTest, NoDocumentRunsTheProcess) {
    lbNewDocument(3, "");
    orvw::COrvwObjGR running;
    ASSERT_EQ(theApp.m_pObjGR, &running);
    command(window, 2501);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, str(20089));
    EXPECT_EQ(boxes()[0].caption, str(20001));
    EXPECT_EQ(window->commandQueued, 0);
    EXPECT_TRUE(drawn.empty());
}

struct CloseAfterCase {
    const char* name;
    std::uint32_t closeAfter;
    bool queue;
    bool closePosted;
};

TEST_F(SymbolCommandsTest, CloseAfterTheDrawUnlessACommandWaits) {
    const CloseAfterCase cases[] = {
        {"close after", 1, false, true},
        {"close after, command waits", 1, true, false},
        {"no close", 0, false, false},
    };
    for (const CloseAfterCase& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_parData.parDrawObozn.closeAfter = c.closeAfter;
        clearQueue();
        person_->cursor(c.queue ? press(2501) : CursorAction{});
        command(window, 1301);
        Msg m;
        EXPECT_EQ(PeekMessage(&m, window->GetSafeHwnd(), WM_CLOSE, WM_CLOSE, PM_NOREMOVE),
                  c.closePosted);
        window->commandQueued = 0;
        window->command = 0;
    }
}

// Hiding while the symbol is drawn: hidden at the first timer tick of the draw, back after.
// Minimising: the window and the catalogue windows are minimised meanwhile and restored.
TEST_F(SymbolCommandsTest, HideOrMinimiseWhileRunning) {
    const HWND kat = katWindow(1300, Rect{0, 0, 50, 50});
    struct Seen {
        bool mainVisible, mainIconic, katIconic;
    };
    std::vector<Seen> seen;
    onDraw = [&](std::int32_t) {
        orvw::COrvwObjGR symbol;
        SendMessage(window->GetSafeHwnd(), WM_TIMER, 1);
        seen.push_back({IsWindowVisible(window->GetSafeHwnd()), IsIconic(window->GetSafeHwnd()),
                        IsIconic(kat)});
    };
    theApp.m_parData.parDrawObozn.hideWhileRunning = 1;
    command(window, 1301);
    EXPECT_TRUE(IsWindowVisible(window->GetSafeHwnd()));
    EXPECT_EQ(window->keptHidden, 0);
    theApp.m_parData.parDrawObozn.hideWhileRunning = 0;
    theApp.m_parData.parDrawObozn.minimiseWhileRunning = 1;
    command(window, 1301);
    EXPECT_FALSE(IsIconic(window->GetSafeHwnd()));
    EXPECT_FALSE(IsIconic(kat));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].mainVisible);
    EXPECT_TRUE(seen[1].mainIconic);
    EXPECT_TRUE(seen[1].katIconic);
}

}  // namespace
}  // namespace mainwndtest
