// How a modal run ends when the person or the dialog will not end it: a person who keeps being
// refused is given up on after a few rounds, a person whose actions change the dialog is not,
// and an exception of a handler leaves no window, loop or disabled owner behind on its way out.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "text/cp1251.h"
#include "win/control.h"
#include "win/dialog.h"
#include "win/property_sheet.h"
#include "win/queue.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::res::ControlKind;
using plat::user::DialogAction;
using wintest::WinTest;

constexpr int kAdd = 9001;
constexpr int kList = 9938;

// A list with a button that adds an item, OK (disabled until told otherwise) and Cancel.
plat::res::DialogTemplate listDialog(bool okDisabled) {
    using wintest::control;
    return wintest::dialogTemplate(
        710, "Группы",
        {control(kList, ControlKind::List), control(kAdd, ControlKind::Button, "Добавить"),
         control(1, ControlKind::Button, "OK",
                 okDisabled ? std::vector<std::string>{"disabled"} : std::vector<std::string>{}),
         control(2, ControlKind::Button, "Отмена")});
}

// The dialog above, whose Add button adds an item to the list each time.
struct Adding : Dialog {
    explicit Adding(bool okDisabled, HWND owner = 0) : Dialog(listDialog(okDisabled), owner) {
        responses().onCommand(kAdd, [this] {
            SendMessage(item(kList), LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(std::to_string(++added).c_str()));
        });
    }
    int added = 0;
};

HWND makeOwner() {
    CreateParams p;
    p.className = "Owner";
    p.style = WS_POPUP | WS_VISIBLE;
    return CreateWindow(p);
}

using ModalRunEnd = WinTest;

TEST_F(ModalRunEnd, APersonWhoKeepsBeingRefusedIsGivenUpOnAfterAFewRounds) {
    struct Stubborn : Dialog {
        using Dialog::Dialog;
        void onCancel() override {}
    };
    const struct Case {
        const char* name;
        DialogAction action;
        bool refusesCancel;
        const char* refusal;  // what the journal says of each refused press
    } cases[] = {
        {"presses the disabled OK", wintest::press(1), false, "press 1 refused: control disabled"},
        {"presses a control that is not there", wintest::press(4711), false,
         "press 4711 refused: no such control"},
        {"cancels a dialog that will not close", wintest::giveUp(), true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        int asked = 0;
        person().onDialog = [&](const plat::user::DialogView&) {
            ++asked;
            return std::optional<DialogAction>(c.action);
        };
        std::unique_ptr<Dialog> d = c.refusesCancel
                                        ? std::make_unique<Stubborn>(listDialog(true), 0)
                                        : std::make_unique<Dialog>(listDialog(true), 0);
        EXPECT_EQ(d->execute(), IDCANCEL);
        EXPECT_FALSE(IsWindow(d->hwnd()));
        const auto gaveUp =
            journalWith("modal: loop forced to end: gave up on the person, refused " +
                        std::to_string(ModalLoop::kRefusedRoundLimit) + " times in a row");
        EXPECT_EQ(gaveUp.size(), 1u);
        // The action was tried once and then as often as the limit allows, no more: the person
        // is asked once more and given up on.
        EXPECT_EQ(asked, ModalLoop::kRefusedRoundLimit + 1);
        if (c.refusal) {
            EXPECT_EQ(journalWith(c.refusal).size(),
                      static_cast<std::size_t>(ModalLoop::kRefusedRoundLimit));
        }
        TearDown();
    }
}

TEST_F(ModalRunEnd, TheSameActionOnADialogThatChangesEachTimeIsNoRefusal) {
    // The list grows with each press while the selection and every text stay as they were.
    constexpr int kPresses = 4 * ModalLoop::kRefusedRoundLimit;
    Adding d(false);
    int presses = 0;
    person().onDialog = [&](const plat::user::DialogView&) {
        return std::optional<DialogAction>(wintest::press(++presses <= kPresses ? kAdd : 1));
    };
    EXPECT_EQ(d.execute(), IDOK);
    EXPECT_EQ(d.added, kPresses);
    EXPECT_FALSE(journalHas("loop forced to end"));
}

TEST_F(ModalRunEnd, AnExceptionOfAHandlerLeavesNoWindowLoopOrDisabledOwnerBehind) {
    struct Failing : Adding {
        using Adding::Adding;
        void setupWindow() override {
            Adding::setupWindow();
            if (failOpening) throw std::runtime_error("set-up failed");
        }
        bool failOpening = false;
    };
    const struct Case {
        const char* name;
        bool failOpening;
    } cases[] = {{"as the dialog opens", true}, {"when the person presses a button", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const HWND owner = makeOwner();
        Failing d(false, owner);
        d.failOpening = c.failOpening;
        d.responses().onCommand(kAdd, [] { throw std::runtime_error("handler failed"); });
        if (!c.failOpening) person().dialog({wintest::press(kAdd)});
        EXPECT_THROW(d.execute(), std::runtime_error);
        EXPECT_FALSE(d.isModal());
        EXPECT_EQ(d.hwnd(), 0u);
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_TRUE(journalHas("dialog: 710 ended by an exception"));
        // The same dialog runs again as any dialog does.
        d.failOpening = false;
        person().dialog({wintest::press(2)});
        EXPECT_EQ(d.execute(), IDCANCEL);
        EXPECT_TRUE(IsWindowEnabled(owner));
        TearDown();
    }
}

TEST_F(ModalRunEnd, AnExceptionOfAPageEndsTheSheetRunTheSameWay) {
    struct Throwing : PropertyPage {
        Throwing()
            : PropertyPage(
                  wintest::dialogTemplate(2101, "Страница",
                                          {wintest::control(100, ControlKind::Edit, "", {}, 10)}),
                  0) {}
        bool onApply() override { throw std::runtime_error("page failed"); }
    };
    const HWND owner = makeOwner();
    PropertySheet sheet(plat::text::cp("Настройка"), owner);
    sheet.addPage(new Throwing);
    person().dialog({wintest::press(IDOK)});
    EXPECT_THROW(sheet.execute(), std::runtime_error);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(journalHas("sheet: \"Настройка\" ended by an exception"));
    for (HWND w : allWindows()) EXPECT_EQ(w, owner) << "a window of the sheet is left";
}

}  // namespace
