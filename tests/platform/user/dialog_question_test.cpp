// A dialog's question: its template and caption at once, the view of its controls built the
// first time a person looks at it and kept; the persons who answer from a script or give up
// never look, the programmable person always does.
#include <memory>
#include <vector>

#include "person_fixture.h"
#include "user/actions.h"
#include "user/default_person.h"
#include "user/programmable_person.h"
#include "user/script_person.h"

namespace plat::user {
namespace {

using DialogQuestionTest = PersonTest;

// A question about dialog 300 whose controls are two buttons; `built` counts the builds.
DialogQuestion question(int& built) {
    return DialogQuestion(300, "Options", [&built](std::vector<ControlView>& out) {
        ++built;
        out.push_back({1, "button", "OK", true, true, 0});
        out.push_back({2, "button", "Cancel", false, true, 0});
    });
}

TEST_F(DialogQuestionTest, TheViewIsBuiltOnceWhenFirstLookedAt) {
    int built = 0;
    const DialogQuestion q = question(built);
    EXPECT_EQ(q.templateId(), 300);
    EXPECT_EQ(q.caption(), "Options");
    EXPECT_FALSE(q.viewBuilt());
    EXPECT_EQ(built, 0);
    const DialogView& v = q.view();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(q.viewBuilt());
    ASSERT_EQ(v.controls.size(), 2u);
    EXPECT_EQ(v.templateId, 300);
    EXPECT_EQ(v.caption, "Options");
    EXPECT_FALSE(v.controls[1].enabled);
    EXPECT_EQ(&q.view(), &v);
    EXPECT_EQ(built, 1) << "kept for the rest of the question";

    const DialogQuestion made(DialogView{7, "x", {{9, "check", "", true, true, 1}}});
    EXPECT_TRUE(made.viewBuilt());
    EXPECT_EQ(made.view().controls.at(0).checked, 1);
}

TEST_F(DialogQuestionTest, AScriptAndTheGivingUpPersonAnswerWithoutLookingAtTheControls) {
    int built = 0;
    auto script = ScriptPerson::fromText("dialog 300\npress 1\n", "look.scn");
    DialogAction a = script->answerDialog(question(built));
    EXPECT_EQ(a.kind, DialogAction::Kind::Press);
    EXPECT_EQ(a.control, 1);
    // At the end of the script the question is given up, still without a look.
    EXPECT_EQ(script->answerDialog(question(built)).kind, DialogAction::Kind::Cancel);
    DefaultPerson nobody;
    EXPECT_EQ(nobody.answerDialog(question(built)).kind, DialogAction::Kind::Cancel);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(journal().lines(), (std::vector<std::string>{"unanswered: dialog 300 \"Options\"",
                                                           "unanswered: dialog 300 \"Options\""}));
    // A line that expects another dialog names the one open from its template and caption.
    auto wrong = ScriptPerson::fromText("dialog 301\npress 1\n", "wrong.scn");
    wrong->answerDialog(question(built));
    ASSERT_TRUE(wrong->error());
    EXPECT_NE(std::string(wrong->error()->what()).find("dialog 300 \"Options\" is open"),
              std::string::npos)
        << wrong->error()->what();
    EXPECT_EQ(built, 0);
}

TEST_F(DialogQuestionTest, TheProgrammablePersonLooksAndKeepsWhatItSaw) {
    int built = 0;
    ProgrammablePerson p;
    p.dialog(act::press(2));
    EXPECT_EQ(p.answerDialog(question(built)).control, 2);
    p.onDialog = [](const DialogView& v) -> std::optional<DialogAction> {
        return act::press(v.controls.at(0).enabled ? 1 : 2);
    };
    EXPECT_EQ(p.answerDialog(question(built)).control, 1);
    EXPECT_EQ(built, 2);
    const std::vector<DialogView> asked = p.askedOf<DialogView>();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].controls.size(), 2u);
    EXPECT_EQ(asked[1].controls.at(1).text, "Cancel");
}

}  // namespace
}  // namespace plat::user
