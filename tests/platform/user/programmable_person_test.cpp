/*
 * Checks a person whose answers a test prepares beforehand. A question takes the next answer from
 * the queue of its own kind; when that is empty a handler may answer, and when there is none or it
 * declines, the question is given up as the default person does, with a journal line. Questions
 * are recorded whether or not they were answered, so a test can look at them afterwards.
 */
#include "user/programmable_person.h"

#include "person_fixture.h"
#include "text/text.h"
#include "user/actions.h"

namespace plat::user {
namespace {

using ProgrammablePersonTest = PersonTest;
using K = ProgrammablePerson::Kind;

TEST_F(ProgrammablePersonTest, TakesQueuedAnswersInOrderPerKind) {
    ProgrammablePerson p;
    p.answer(Button::Yes).answer(Button::No);
    p.dialog({act::check(101, 1), act::edit(102, "12"), act::ok()});
    // Two answers for the file chooser: a path, then an explicit Cancel, which takes its own place
    // in the queue.
    p.file("C:\\a.zqj").file(std::nullopt);
    p.folder("C:\\lib").colour(0x00112233).font("Arial").popup(205);
    p.cursor({act::move(1, 2), act::fix(3, 4, 90)});
    p.host(act::menu(6002));

    MessageBoxQuestion box{"q", "c", 4};
    EXPECT_EQ(p.answerMessageBox(box), Button::Yes);
    EXPECT_EQ(p.answerMessageBox(box), Button::No);

    // The three dialog actions were queued in one call but are handed out one at a time, so the
    // same view is asked about three times.
    DialogView view{300, "d", {}};
    auto a1 = p.nextDialogAction(view);
    EXPECT_EQ(a1.kind, DialogAction::Kind::SetCheck);
    EXPECT_EQ(a1.control, 101);
    EXPECT_EQ(a1.value, 1);
    auto a2 = p.nextDialogAction(view);
    EXPECT_EQ(a2.kind, DialogAction::Kind::SetText);
    EXPECT_EQ(a2.text, "12");
    auto a3 = p.nextDialogAction(view);
    EXPECT_EQ(a3.kind, DialogAction::Kind::Press);
    // act::ok() is a press of control 1.
    EXPECT_EQ(a3.control, 1);

    EXPECT_EQ(p.chooseFile({}), "C:\\a.zqj");
    EXPECT_EQ(p.chooseFile({}), std::nullopt);  // a queued Cancel is an answer
    EXPECT_EQ(p.chooseFolder({}), "C:\\lib");
    EXPECT_EQ(p.chooseColour(0), 0x00112233u);
    EXPECT_EQ(p.chooseFont("Times"), "Arial");
    EXPECT_EQ(p.choosePopup({}), 205);
    EXPECT_EQ(p.nextCursorAction({}).kind, CursorAction::Kind::Move);
    auto fix = p.nextCursorAction({});
    EXPECT_EQ(fix.kind, CursorAction::Kind::Fix);
    // The third argument of act::fix is the angle, and giving it sets hasAngle.
    EXPECT_TRUE(fix.hasAngle);
    EXPECT_EQ(fix.angle, 90);
    auto host = p.nextHostAction();
    EXPECT_EQ(host.kind, HostAction::Kind::LibraryCommand);
    EXPECT_EQ(host.number, 6002);

    // Zero shows that each queued answer was used up by exactly the questions above.
    EXPECT_EQ(p.pending(), 0u);
    EXPECT_TRUE(journal().lines().empty()) << "answered questions are not unanswered";
}

TEST_F(ProgrammablePersonTest, RecordsEveryQuestionAsked) {
    ProgrammablePerson p;
    // Only the message box has an answer; the three questions after it are given up, yet they must
    // be recorded too.
    p.answer(Button::Ok);
    p.answerMessageBox({text::cp("Ошибка"), "ORV", 0});
    p.nextDialogAction({7, "x", {}});
    p.chooseColour(0x000000FF);
    p.nextHostAction();

    ASSERT_EQ(p.asked().size(), 4u);
    EXPECT_EQ(p.asked()[0].kind, K::MessageBox);
    EXPECT_EQ(p.asked()[0].what, "message box \"ORV\" \"Ошибка\" [ok]");
    EXPECT_EQ(p.asked()[1].kind, K::Dialog);
    EXPECT_EQ(p.asked()[2].kind, K::Colour);
    EXPECT_EQ(p.asked()[3].kind, K::Host);

    auto boxes = p.askedOf<MessageBoxQuestion>();
    ASSERT_EQ(boxes.size(), 1u);
    // The recorded question keeps its text in code page bytes, while the description in `what`
    // above is UTF-8.
    EXPECT_EQ(boxes[0].text, text::cp("Ошибка"));
    auto colours = p.askedOf<ColourQuestion>();
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].initial, 0x000000FFu);
}

TEST_F(ProgrammablePersonTest, HandlersAnswerAfterTheQueueAndMayDecline) {
    ProgrammablePerson p;
    p.cursor(act::move(0, 0));
    int calls = 0;
    p.onCursor = [&](const CursorQuestion& q) -> std::optional<CursorAction> {
        ++calls;
        if (q.wantsAngle) return std::nullopt;  // declines: the default person gives up
        return act::fix(5, 6);
    };
    EXPECT_EQ(p.nextCursorAction({"a", false}).kind, CursorAction::Kind::Move);  // the queue
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(p.nextCursorAction({"b", false}).kind, CursorAction::Kind::Fix);
    EXPECT_EQ(p.nextCursorAction({"c", true}).kind, CursorAction::Kind::Escape);
    // Two calls, for "b" and "c": the queued move never reached the handler, and the call that
    // declined counts as well.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(journal().lines(), std::vector<std::string>{"unanswered: cursor with angle \"c\""});

    // The two optionals say different things: an empty outer one declines the question, an empty
    // inner one answers it with Cancel.
    p.onFile = [](const FileQuestion& q) -> std::optional<std::optional<std::string>> {
        // The inner type is spelled out because a bare std::nullopt would empty the outer optional
        // and so decline instead of cancelling.
        if (q.save) return std::optional<std::string>{};  // answers Cancel
        return std::optional<std::string>{"C:\\in.zqj"};
    };
    FileQuestion open, save;
    save.save = true;
    EXPECT_EQ(p.chooseFile(open), "C:\\in.zqj");
    EXPECT_EQ(p.chooseFile(save), std::nullopt);
    EXPECT_EQ(journal().lines().size(), 1u) << "a Cancel from a handler is an answer";
}

TEST_F(ProgrammablePersonTest, AnEmptyQueueGivesUpAsTheDefaultPerson) {
    ProgrammablePerson p;
    p.popup(3);
    EXPECT_EQ(p.choosePopup({}), 3);
    EXPECT_EQ(p.choosePopup({}), 0);
    EXPECT_EQ(p.answerMessageBox({"t", "c", 1}), Button::Cancel);
    EXPECT_EQ(p.nextDialogAction({}).kind, DialogAction::Kind::Cancel);
    EXPECT_EQ(p.chooseFont("Arial"), std::nullopt);
    EXPECT_EQ(p.nextHostAction().kind, HostAction::Kind::End);
    // Five lines for the second pop-up, the message box, the dialog, the font and the host; the
    // first pop-up was answered with 3 and left none.
    EXPECT_EQ(journal().lines().size(), 5u);
}

}  // namespace
}  // namespace plat::user
