// The picture-button variant chooser.
#include "dialogs/par_win.h"

#include "dialogs_fixture.h"
#include "extra_templates.h"
#include "win/messages.h"

using plat::res::ControlKind;

namespace {

// Serves both as the template's number and as the help context that the help test expects.
constexpr int kChooser = 1983;

plat::res::DialogTemplate chooserTemplate() {
    std::vector<plat::res::ControlTemplate> controls;
    // Gives the template one picture button for every number the chooser can answer.
    for (int id = orvw::kFirstVariantButton; id <= orvw::kLastVariantButton; ++id)
        controls.push_back(orvw::fake::control(ControlKind::PictureButton, id));
    controls.push_back(orvw::fake::control(ControlKind::Button, 2, "Cancel"));
    controls.push_back(orvw::fake::control(ControlKind::Button, 9997, "Help"));
    return orvw::fake::dialogTemplate(kChooser, std::move(controls));
}

class ParWinTest : public DialogsTest {
  protected:
    // A member, so the template is present before the test body starts and stays until its dialogs
    // are gone.
    orvw::fake::ExtraTemplates extra{chooserTemplate()};
};

TEST_F(ParWinTest, EveryPictureButtonAnswersItsNumber) {
    for (int n = 1; n <= 11; ++n) {
        // The answer is the control number less 9900, so 9901 gives 1 and 9911 gives 11.
        person->dialog(plat::user::act::press(9900 + n));
        EXPECT_EQ(orvw::ExecuteParWin(kChooser), n);
    }
    EXPECT_TRUE(services().taskAccess);
}

TEST_F(ParWinTest, CancelAndClosingAnswerZero) {
    person->dialog(plat::user::act::press(2));
    EXPECT_EQ(orvw::ExecuteParWin(kChooser), 0);
    person->dialog(plat::user::act::cancel());
    EXPECT_EQ(orvw::ExecuteParWin(kChooser), 0);
}

TEST_F(ParWinTest, CancelLeavesTheCallersResultAlone) {
    // Any value other than 0 would do: it shows that the dialog does not write on Cancel, so the 0
    // in the test above comes from ExecuteParWin and not from the dialog.
    std::int32_t result = 7;
    auto* d = new orvw::TParWin(kChooser, &result);
    person->dialog(plat::user::act::press(2));
    EXPECT_EQ(d->Execute(), plat::win::IDCANCEL);
    orvw::DestroyModalDlg(d);
    EXPECT_EQ(result, 7);
}

TEST_F(ParWinTest, HelpOpensTheHelpAndTheDialogStays) {
    // Both presses belong to one call; the 5 can be reached only if Help leaves the dialog open.
    person->dialog({plat::user::act::press(9997), plat::user::act::press(9905)});
    EXPECT_EQ(orvw::ExecuteParWin(kChooser), 5);
    EXPECT_EQ(services().helpContexts, std::vector<std::uint32_t>{kChooser});
}

TEST_F(ParWinTest, TheOkButtonHasNoGlyph) {
    std::int32_t result = 0;
    auto* d = new orvw::TParWin(kChooser, &result);
    EXPECT_EQ(d->glyphs().find(1), nullptr);
    EXPECT_NE(d->glyphs().find(2), nullptr);
    orvw::DestroyModalDlg(d);
}

}  // namespace
