// The dialog base: start position, kept position, system menu, glyphs, help, window class
// and the host's task access.
#include "dialogs/dialog_baza.h"

#include <algorithm>

#include "dialogs_fixture.h"
#include "extra_templates.h"
#include "orvw2_ids.h"
#include "win/control.h"
#include "win/menu.h"
#include "win/messages.h"
#include "win/system.h"
#include "win/window.h"

namespace pw = plat::win;
using orvw::fake::control;
using plat::res::ControlKind;

namespace {

// The number under which noCancelTemplate builds its template and which run passes to the dialog.
// The two uses must agree, or the dialog would not find the template.
constexpr int kNoCancelTemplate = 1981;

// A template with OK and Help but no control 2.
plat::res::DialogTemplate noCancelTemplate() {
    return orvw::fake::dialogTemplate(
        kNoCancelTemplate,
        {control(ControlKind::Button, 1, "OK"), control(ControlKind::Button, 9997, "Help")});
}

// What the test saw while the dialog was open.
struct Seen {
    pw::Rect rect;
    std::vector<pw::MenuItem> systemMenu;
    // Starts at true, the opposite of what the task access test expects, so a run that recorded
    // nothing fails there instead of passing by default.
    bool taskAccess = true;
    bool helpEnabled = false;
    // 0 means a button without a picture, and -1, set by the picture lambda in run, means that the
    // control was not found.
    int okPicture = 0, cancelPicture = 0, helpPicture = 0;
    std::string className;
};

// Runs a dialog and records what it looks like while open. Execute hands control to the person's
// onDialog handler, which is the one place where the window exists and can be measured, so each
// reading is taken there and copied into Seen. The tests then compare the copy after the dialog is
// destroyed.
class DialogBazaTest : public DialogsTest {
  protected:
    // Runs a base dialog of `templateId` that the person looks at and leaves with Cancel;
    // `whileOpen` may act on it first.
    Seen run(int templateId, std::uint32_t flags = 0,
             std::function<void(pw::HWND)> whileOpen = {}) {
        Seen seen;
        bool asked = false;
        auto* d = new orvw::TDialogBaza(templateId, flags);
        // The handler captures the locals of run by reference, so it must not outlive this call;
        // that is why onDialog is set back to null before the return.
        person->onDialog =
            [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
            pw::HWND h = d->GetHandle();
            asked = true;
            seen.rect = pw::GetWindowRect(h);
            // The items are copied because the menu belongs to the open dialog. If there is no
            // menu, the list stays empty.
            if (const auto* items = pw::menuItems(pw::GetSystemMenu(h, false)))
                seen.systemMenu = *items;
            seen.taskAccess = services().taskAccess;
            seen.helpEnabled = pw::IsWindowEnabled(d->GetDlgItem(9997));
            auto picture = [&](int id) {
                // A missing control gives -1 and not 0, so it cannot pass for a button whose glyph
                // was switched off.
                const pw::Control* c = pw::controlOf(d->GetDlgItem(id));
                return c ? c->picture : -1;
            };
            seen.okPicture = picture(1);
            seen.cancelPicture = picture(2);
            seen.helpPicture = picture(9997);
            seen.className = pw::GetClassName(h);
            // Comes after the readings, so Seen holds the state at opening even when the callback
            // moves the window.
            if (whileOpen) whileOpen(h);
            return plat::user::act::cancel();
        };
        // The handler runs inside Execute and answers with Cancel, hence IDCANCEL. The dialog may
        // be destroyed only afterwards, since the handler uses d.
        EXPECT_EQ(d->Execute(), pw::IDCANCEL);
        EXPECT_TRUE(asked) << "the person never saw the dialog";
        orvw::DestroyModalDlg(d);
        person->onDialog = nullptr;
        return seen;
    }
};

// One row of the placement table: mode, xPos and yPos go into the stored window parameters, cursor
// is set before the dialog opens, and expected computes the corner from the size that was
// measured.
struct PlaceCase {
    const char* what;
    std::int32_t mode, xPos, yPos;
    pw::Point cursor;
    // The expected corner from the screen (1024 x 768), the dialog's size and the cursor.
    std::function<pw::Point(int w, int h, pw::Point cursor)> expected;
};

// The limits can be read from the rows. A left of 1019 stays, while 1020 becomes 1004, which is
// 1024 - 20; a top of 763 stays, while 764 becomes 748, which is 768 - 20. A negative left becomes
// 0. So a stored place may leave most of the dialog off the screen, as long as its corner is
// inside.
TEST_F(DialogBazaTest, StartPositionFollowsPlaceModeClampedToTheScreen) {
    // clang-format off
    const PlaceCase cases[] = {
        {"centre of the screen", 0, 300, 200, {},
         [](int w, int h, pw::Point) { return pw::Point{(1024 - w) / 2, (768 - h) / 2}; }},
        {"stored place", 1, 300, 200, {}, [](int, int, pw::Point) { return pw::Point{300, 200}; }},
        {"stored place left of and below the screen", 1, -50, 764, {},
         [](int, int, pw::Point) { return pw::Point{0, 748}; }},
        {"stored place at the right edge", 1, 1020, 763, {},
         [](int, int, pw::Point) { return pw::Point{1004, 763}; }},
        {"stored place just inside", 1, 1019, 0, {},
         [](int, int, pw::Point) { return pw::Point{1019, 0}; }},
        {"any other mode is the stored place", 7, 321, 123, {},
         [](int, int, pw::Point) { return pw::Point{321, 123}; }},
        {"centred on the cursor", 2, 0, 0, {600, 500},
         [](int w, int h, pw::Point c) { return pw::Point{c.x - w / 2, c.y - h / 2}; }},
        {"centred on a cursor near the corner", 2, 0, 0, {3, 4},
         [](int, int, pw::Point) { return pw::Point{0, 0}; }},
    };
    // clang-format on
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The parameters and the cursor must be set before run, because the dialog takes its place
        // from them when it opens.
        paramWnd().placeMode = c.mode;
        paramWnd().xPos = c.xPos;
        paramWnd().yPos = c.yPos;
        pw::SetCursorPos(c.cursor.x, c.cursor.y);
        Seen s = run(1001);
        // The expected corner is computed from the measured size, so the comparison means nothing
        // if no real width was recorded.
        ASSERT_GT(s.rect.width(), 0);
        pw::Point want = c.expected(s.rect.width(), s.rect.height(), c.cursor);
        EXPECT_EQ(s.rect.left, want.x);
        EXPECT_EQ(s.rect.top, want.y);
    }
}

TEST_F(DialogBazaTest, StoredPlaceModeKeepsWhereTheDialogClosed) {
    paramWnd().placeMode = 1;
    // SWP_NOSIZE and SWP_NOZORDER make the call ignore the two zero sizes and HWND_TOP, so the
    // dialog only moves.
    run(1001, 0, [](pw::HWND h) {
        pw::SetWindowPos(h, pw::HWND_TOP, 300, 200, 0, 0, pw::SWP_NOSIZE | pw::SWP_NOZORDER);
    });
    EXPECT_EQ(paramWnd().xPos, 300);
    EXPECT_EQ(paramWnd().yPos, 200);
    // The second dialog gets no position from the test; it can open at 300, 200 only through the
    // place stored by the first.
    Seen next = run(1001);
    EXPECT_EQ(next.rect.left, 300);
    EXPECT_EQ(next.rect.top, 200);
}

TEST_F(DialogBazaTest, OtherModesLeaveTheStoredPlace) {
    for (std::int32_t mode : {0, 2}) {
        SCOPED_TRACE(mode);
        paramWnd().placeMode = mode;
        run(1001, 0, [](pw::HWND h) {
            pw::SetWindowPos(h, pw::HWND_TOP, 300, 200, 0, 0, pw::SWP_NOSIZE | pw::SWP_NOZORDER);
        });
        // The test never writes xPos or yPos, so 100 is the value from before the run; the dialog
        // was moved to 300, 200 and that place must not arrive here.
        EXPECT_EQ(paramWnd().xPos, 100);
        EXPECT_EQ(paramWnd().yPos, 100);
    }
}

bool hasCommand(const std::vector<pw::MenuItem>& items, pw::UINT id) {
    return std::any_of(items.begin(), items.end(),
                       [id](const pw::MenuItem& m) { return m.id == id; });
}

TEST_F(DialogBazaTest, SystemMenuKeepsOnlyMoveAndClose) {
    Seen s = run(1001);
    for (pw::UINT gone : {pw::SC_MAXIMIZE, pw::SC_SIZE, pw::SC_MINIMIZE, pw::SC_RESTORE})
        EXPECT_FALSE(hasCommand(s.systemMenu, gone)) << gone;
    EXPECT_TRUE(hasCommand(s.systemMenu, pw::SC_MOVE));
    EXPECT_TRUE(hasCommand(s.systemMenu, pw::SC_CLOSE));
    // Stops the test before index 1 is read from a menu that is too short.
    ASSERT_GE(s.systemMenu.size(), 2u);
    EXPECT_TRUE(s.systemMenu[1].flags & pw::MF_SEPARATOR);
}

TEST_F(DialogBazaTest, WithoutControlTwoTheSystemMenuHasNoClose) {
    // Must be declared before run, so that the template can be found when the dialog is created,
    // and must live until the dialog is gone.
    orvw::fake::ExtraTemplates extra{noCancelTemplate()};
    Seen s = run(kNoCancelTemplate);
    EXPECT_TRUE(hasCommand(s.systemMenu, pw::SC_MOVE));
    EXPECT_FALSE(hasCommand(s.systemMenu, pw::SC_CLOSE));
}

TEST_F(DialogBazaTest, GlyphsFollowTheFlags) {
    // Counts from 0 to 7 to go through every combination of the three lowest flag bits, which
    // shows that one button's flag does not touch another's glyph.
    for (std::uint32_t flags = 0; flags < 8; ++flags) {
        SCOPED_TRACE(flags);
        Seen s = run(1001, flags);
        EXPECT_EQ(s.okPicture, flags & orvw::kNoGlyphOk ? 0 : orvw2::kBmpOk);
        EXPECT_EQ(s.cancelPicture, flags & orvw::kNoGlyphCancel ? 0 : orvw2::kBmpCancel);
        EXPECT_EQ(s.helpPicture, flags & orvw::kNoGlyphHelp ? 0 : orvw2::kBmpHelp);
    }
    // This dialog is never executed: the glyph table is already filled after construction. It
    // still has to go through DestroyModalDlg.
    auto* d = new orvw::TDialogBaza(1001, 0);
    ASSERT_NE(d->glyphs().find(1), nullptr);
    EXPECT_EQ(d->glyphs().find(1)->disabled, orvw2::kBmpOkDisabled);
    // Cancel has no separate picture for the disabled state, unlike OK and Help.
    EXPECT_EQ(d->glyphs().find(2)->disabled, 0);
    EXPECT_EQ(d->glyphs().find(9997)->disabled, orvw2::kBmpHelpDisabled);
    orvw::DestroyModalDlg(d);
}

TEST_F(DialogBazaTest, HelpButtonIsGreyedWithoutTheHelpFile) {
    EXPECT_TRUE(run(1001).helpEnabled);
    // Changed between two runs in one test, which shows that the presence of the help file is
    // looked at anew for each dialog.
    services().helpFile = false;
    EXPECT_FALSE(run(1001).helpEnabled);
}

TEST_F(DialogBazaTest, DialogsRegisterTheLibraryClass) {
    Seen s = run(1001);
    EXPECT_EQ(s.className, orvw::kDialogClassName);
    // Read after run has destroyed its dialog, so the class registration outlasts the window.
    auto wc = pw::GetClassInfo(orvw::kDialogClassName);
    ASSERT_TRUE(wc);
    EXPECT_EQ(wc->windowExtra, 30);
    EXPECT_EQ(wc->icon, 1000);
}

TEST_F(DialogBazaTest, TaskAccessIsOffWhileTheDialogExists) {
    Seen s = run(1001);
    EXPECT_FALSE(s.taskAccess);
    // By now the dialog is destroyed, and access must be on again as it was before.
    EXPECT_TRUE(services().taskAccess);
    EXPECT_EQ(orvw::fake::taskAccessOffBalance(), 0);
}

TEST_F(DialogBazaTest, TaskAccessAlreadyOffStaysOff) {
    // Set through the field and not through a call, so the single 0 in taskAccessCalls below comes
    // from the dialog. It asks for off even when access is off already, but since
    // switchedTaskAccess is false it does not turn access on at the end.
    services().taskAccess = false;
    auto* d = new orvw::TDialogBaza(1001, 0);
    EXPECT_FALSE(d->switchedTaskAccess());
    orvw::DestroyModalDlg(d);
    EXPECT_FALSE(services().taskAccess);
    EXPECT_EQ(services().taskAccessCalls, std::vector<std::int32_t>{0});
}

}  // namespace
