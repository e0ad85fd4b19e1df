// No exception leaves the entry library through LIBRARYENTRY: a dialog that fails under an
// element command reaches the host as a command that returned, with the program's error shown,
// and the library goes on working.
#include <functional>
#include <stdexcept>
#include <string>

#include "app/messages.h"
#include "fake_modules.h"
#include "host/session.h"
#include "host_entry.h"
#include "journal_lines.h"
#include "orvw_services.h"
#include "startup_fixture.h"
#include "user/journal.h"
#include "win/dialog.h"

namespace startuptest {
namespace {

using plat::res::ControlKind;
using plat::user::DialogAction;

constexpr int kFailingButton = 9001;
constexpr std::uint32_t kElementCommand = 1101;

plat::res::ControlTemplate control(int id, ControlKind kind, const std::string& text, int limit) {
    plat::res::ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = cp(text);
    c.limit = limit;
    return c;
}

// A small dialog: an edit with `editLimit`, a button of its own, OK and Cancel.
plat::res::DialogTemplate testDialog(int editLimit) {
    plat::res::DialogTemplate t;
    t.id = 777;
    t.caption = cp("Проба");
    t.controls = {control(101, ControlKind::Edit, "", editLimit),
                  control(kFailingButton, ControlKind::Button, "Сделать", 0),
                  control(1, ControlKind::Button, "OK", 0),
                  control(2, ControlKind::Button, "Отмена", 0)};
    return t;
}

class HostEntryGuard : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        registerFakes(overrides_, log_);
        plat::user::journal().clear();
        commandsRun_ = 0;
        runDialog_ = nullptr;
        overrides_.put(orvw::appModules().createAndDrawSymbol, [this](std::int32_t) {
            ++commandsRun_;
            libraryVisibleMeanwhile_ = libraryVisible();
            if (runDialog_) runDialog_();
        });
        // The host keeps the main library window open after its loop.
        plat::host::setLibraryLoopHook([](const std::string&) { return -2; });
    }

    static bool libraryVisible() {
        return orvw::theApp.m_pOrvwWnd &&
               plat::win::IsWindowVisible(orvw::theApp.m_pOrvwWnd->GetSafeHwnd());
    }

    PieceLog log_;
    std::function<void()> runDialog_;
    int commandsRun_ = 0;
    bool libraryVisibleMeanwhile_ = true;
};

TEST_F(HostEntryGuard, ADialogThatFailsUnderAnElementCommandEndsWithTheProgramError) {
    struct Case {
        const char* name;
        int editLimit;
        // What the dialog's own button does when the person presses it.
        std::function<void()> handler;
    } cases[] = {
        // The transfer record cannot be laid out: an edit without a limit has no field.
        {"the transfer fails as the dialog opens", 0, [] {}},
        {"a command handler throws", 10, [] { throw std::runtime_error("handler failed"); }},
        // Not a standard exception: it passes every catch of the placement road.
        {"a command handler throws a bare value", 10, [] { throw 42; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        plat::win::HWND owner = 0;
        runDialog_ = [&] {
            owner = orvw::DialogOwner();
            plat::win::Dialog dialog(testDialog(c.editLimit), owner);
            char record[16] = {};
            dialog.setTransferBuffer(record);
            dialog.responses().onCommand(kFailingButton, c.handler);
            dialog.execute();
        };
        person_->dialog({DialogAction{DialogAction::Kind::Press, kFailingButton, 0, {}},
                         DialogAction{DialogAction::Kind::Press, 2, 0, {}}});
        LIBRARYENTRY(1);  // the main library window, open and shown
        ASSERT_TRUE(libraryVisible());

        EXPECT_NO_THROW(LIBRARYENTRY(kElementCommand));

        EXPECT_EQ(commandsRun_, 1);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, cp("ОШИБКА ПРОГРАММЫ ORV!"));
        EXPECT_EQ(boxes()[0].caption, cp("Сообщение библиотеки ORV об ошибке"));
        EXPECT_TRUE(testsupport::hasLine(plat::user::journal().lines(), "msgbox: [stop]",
                                         "ОШИБКА ПРОГРАММЫ ORV!"));
        // The dialog that failed is gone and gave its owner back.
        ASSERT_NE(owner, 0u);
        EXPECT_TRUE(plat::win::IsWindowEnabled(owner));
        for (plat::win::HWND w : plat::win::allWindows())
            EXPECT_NE(plat::win::GetClassName(w), "#32770") << "a dialog window is left";
        // The library window hidden for the command is back, and no edit is running.
        EXPECT_FALSE(libraryVisibleMeanwhile_);
        EXPECT_TRUE(libraryVisible());
        EXPECT_FALSE(ORV_EditMacroMode());
        // The library goes on: the next command runs as any command does.
        runDialog_ = nullptr;
        EXPECT_NO_THROW(LIBRARYENTRY(kElementCommand));
        EXPECT_EQ(commandsRun_, 2);
        EXPECT_EQ(boxes().size(), 1u);
        TearDown();
    }
}

}  // namespace
}  // namespace startuptest
