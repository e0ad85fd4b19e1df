// The parent of a new dialog and the disposal of a dialog after it ran.
#include "dialogs/dialog_baza.h"
#include "dialogs/win_yes_no.h"
#include "dialogs_fixture.h"
#include "win/messages.h"
#include "win/styles.h"
#include "win/window.h"

namespace pw = plat::win;

namespace {

using ParentWindowTest = DialogsTest;

// The dialog still gets a parent object when no window is active: an alias whose handle is 0. The
// alias stays registered until DestroyModalDlg disposes of the dialog, though Execute is never
// called here.
TEST_F(ParentWindowTest, WithoutAnActiveWindowTheParentIsAnAliasOfNone) {
    auto* d = new orvw::TWinYesNo("q");
    pw::TWindow* parent = d->Parent;
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(orvw::IsParentAlias(parent));
    EXPECT_EQ(parent->GetHandle(), 0u);
    orvw::DestroyModalDlg(d);
    // From here the pointer serves only as a value to look up; the object behind it belongs to the
    // disposed dialog and must not be read.
    EXPECT_FALSE(orvw::IsParentAlias(parent));
}

TEST_F(ParentWindowTest, AForeignActiveWindowIsAliasedAndLeftAlive) {
    pw::CreateParams cp;
    cp.className = "HostFrame";
    cp.style = pw::WS_POPUP | pw::WS_CAPTION;
    pw::HWND host = pw::CreateWindow(cp);
    ASSERT_NE(host, 0u);
    // The host is known only by its handle, with no TWindow object behind it, so the dialog needs
    // an alias carrying that handle.
    pw::SetActiveWindow(host);

    auto* d = new orvw::TWinYesNo("q");
    pw::TWindow* parent = d->Parent;
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(orvw::IsParentAlias(parent));
    EXPECT_EQ(parent->GetHandle(), host);
    d->Execute();
    orvw::DestroyModalDlg(d);
    EXPECT_FALSE(orvw::IsParentAlias(parent));
    EXPECT_TRUE(pw::IsWindow(host));
}

TEST_F(ParentWindowTest, ANestedDialogIsParentedByTheOuterOneWhichIsActivatedAgain) {
    auto* outer = new orvw::TWinYesNo("outer");
    bool innerRan = false;
    person->onDialog =
        [&](const plat::user::DialogView&) -> std::optional<plat::user::DialogAction> {
        if (innerRan) return plat::user::act::cancel();
        // Set before the inner dialog runs, because inner->Execute() comes back into this same
        // handler. The nested call then answers Cancel instead of opening yet another dialog.
        innerRan = true;
        auto* inner = new orvw::TWinYesNo("inner");
        EXPECT_EQ(inner->Parent, outer);
        EXPECT_FALSE(orvw::IsParentAlias(inner->Parent));
        inner->Execute();
        orvw::DestroyModalDlg(inner);
        EXPECT_EQ(pw::GetActiveWindow(), outer->GetHandle());
        EXPECT_TRUE(pw::IsWindow(outer->GetHandle()));
        return plat::user::act::cancel();
    };
    outer->Execute();
    EXPECT_TRUE(innerRan);
    // Asked before the disposal, while the alias is still registered. The outer dialog opened with
    // no active window, so its own parent is an alias, unlike the inner one's.
    EXPECT_TRUE(orvw::IsParentAlias(outer->Parent));
    orvw::DestroyModalDlg(outer);
}

TEST_F(ParentWindowTest, AParentlessLibraryWindowIsNotDeletedWithTheDialog) {
    // A window object of the library with no parent of its own, active while a dialog opens
    // (a pop-up menu owner, a splash): disposing of the dialog must leave it alone.
    pw::TWindow owner(nullptr, "library window");
    ASSERT_TRUE(owner.Create());
    pw::SetActiveWindow(owner.GetHandle());

    auto* d = new orvw::TWinYesNo("q");
    EXPECT_EQ(d->Parent, &owner);
    d->Execute();
    orvw::DestroyModalDlg(d);
    // The owner lives on the stack, so deleting it with the dialog would be fatal. The empty child
    // list shows that the dialog also unlinked itself from its parent.
    EXPECT_TRUE(owner.children().empty());
    EXPECT_TRUE(pw::IsWindow(owner.GetHandle()));
    EXPECT_EQ(pw::GetActiveWindow(), owner.GetHandle());
    owner.Destroy();
}

}  // namespace
