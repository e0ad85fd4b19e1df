/*
 * Checks what message boxes return and journal, and that beeps are recorded in order. Each box
 * test sets who answers before calling MessageBox, since the answer is taken during that call; the
 * result and the journal are then checked.
 */
#include "win/msgbox.h"

#include "text/cp1251.h"
#include "win/messages.h"
#include "win/window.h"
#include "win_fixture.h"

namespace {

using namespace plat::win;
using plat::user::Button;
using wintest::WinTest;

using MessageBoxes = WinTest;

TEST_F(MessageBoxes, ABoxThatNothingAnswersIsJournaledAndAnsweredWithCancel) {
    plat::user::setCurrent(nullptr);  // the default person: answers nothing
    int r = MessageBox(0, plat::text::cp("Файл не найден"), "ORV", MB_OKCANCEL | MB_ICONSTOP);
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_TRUE(journalHas("msgbox: [stop] \"ORV\": Файл не найден (ok,cancel)"));
    EXPECT_TRUE(journalHas("unanswered"));
}

// The expected result depends on the box's button set: Cancel given to a MB_YESNO box comes back
// as IDNO, while Yes given to a MB_OKCANCEL box comes back as IDCANCEL. A lone OK button yields
// IDOK.
TEST_F(MessageBoxes, AnAnswerThatIsNotABoxButtonTakesTheWayOut) {
    struct Case {
        UINT type;
        Button answer;
        int result;
    };
    for (const Case& c :
         {Case{MB_OK, Button::Cancel, IDOK}, Case{MB_OKCANCEL, Button::Yes, IDCANCEL},
          Case{MB_YESNO, Button::Cancel, IDNO}, Case{MB_YESNOCANCEL, Button::Ok, IDCANCEL},
          Case{MB_ABORTRETRYIGNORE, Button::Cancel, IDABORT},
          Case{MB_RETRYCANCEL, Button::Ignore, IDCANCEL}}) {
        // Without this, a line journaled by an earlier case could satisfy the check below.
        plat::user::journal().clear();
        person().answer(c.answer);
        EXPECT_EQ(MessageBox(0, "q", "c", c.type), c.result) << c.type;
        EXPECT_TRUE(journalHas("msgbox: unanswered, taken as")) << c.type;
    }
}

TEST_F(MessageBoxes, AValidAnswerIsReturnedAndTheOwnerIsDisabledMeanwhile) {
    CreateParams p;
    HWND owner = CreateWindow(p);
    // Starts true so that the test fails if the callback never runs.
    bool enabledDuring = true;
    person().onMessageBox = [&](const plat::user::MessageBoxQuestion& q) -> std::optional<Button> {
        enabledDuring = IsWindowEnabled(owner);
        // The flags also carry the icon, so the mask keeps only the button set: 0x24 becomes 0x04,
        // MB_YESNO.
        EXPECT_EQ(q.flags & MB_TYPEMASK, MB_YESNO);
        return Button::Yes;
    };
    EXPECT_EQ(MessageBox(owner, "q", "c", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_TRUE(journalHas("msgbox: answer yes"));
}

TEST_F(MessageBoxes, BeepsAreRecorded) {
    MessageBeep(MB_SIMPLEBEEP);
    MessageBeep(MB_ICONEXCLAMATION);
    EXPECT_EQ(beeps(), (std::vector<UINT>{MB_SIMPLEBEEP, MB_ICONEXCLAMATION}));
    EXPECT_TRUE(journalHas("beep: simple"));
}

}  // namespace
