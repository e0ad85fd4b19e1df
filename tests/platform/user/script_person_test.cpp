/*
 * Drives ScriptPerson with short scenario texts and checks its answers, its errors and what it
 * journals. A person is built from text, or given a source that supplies further lines, and
 * questions take those lines in order. A line that does not suit its question sets an error that
 * ends the play, and later questions get give-up answers. Many tests go through ask and errorOf,
 * which work on rendered strings; others call the person directly where a question needs its own
 * details. The journal checks tell a script that simply ran out, which is journaled, from a failed
 * one, which is not.
 */
#include "user/script_person.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "person_fixture.h"
#include "script_fixture.h"
#include "text/cp1251.h"

namespace plat::user {
namespace {

using namespace plat::user::testing;

// A question missing from answers is a claim too: the test expects the line to be refused there,
// so a new verb must list each question that accepts it.
struct VerbCase {
    const char* line;
    std::vector<std::pair<Ask, std::string>> answers;  // every question that takes the line
};

// Some verbs serve two kinds of question and the rest of the line decides: "edit 3" is for the
// host, "edit 104 Текст с пробелом" for a dialog. Likewise "select 2" is for the host and "select
// 203 4" for a dialog.
const VerbCase kVerbs[] = {
    {"menu 6002", {{Ask::Host, "menu 0 6002"}}},
    {"element 1201", {{Ask::Host, "element 0 1201"}}},
    {"window 5 12", {{Ask::Host, "window 5 12"}, {Ask::Cursor, "command 5 12"}}},
    {"window 5 close", {{Ask::Host, "close 5 0"}}},
    {"window 2 rclick 6013", {{Ask::Host, "rclick 2 6013"}, {Ask::Cursor, "rclick 2 6013"}}},
    {"window 2 rclick", {{Ask::Host, "rclick 2 0"}, {Ask::Cursor, "rclick 2 0"}}},
    {"window 1 menu 3", {{Ask::Host, "windowmenu 1 3"}, {Ask::Cursor, "windowmenu 1 3"}}},
    {"wait 250", {{Ask::Host, "wait 0 250"}, {Ask::Cursor, "wait 250"}}},
    {"new", {{Ask::Host, "new 0 0"}}},
    {"new Схема 1", {{Ask::Host, "new 0 0 Схема 1"}}},
    {"open /tmp/а б.lbd", {{Ask::Host, "open 0 0 /tmp/а б.lbd"}}},
    {"edit", {{Ask::Host, "edit 0 0"}}},
    {"edit 3", {{Ask::Host, "edit 0 3"}}},
    {"edit at 12.5 -3", {{Ask::Host, "edit 0 0 at 12.5 -3"}}},
    {"save \"out/my demo.lbd\"", {{Ask::Host, "save 0 0 out/my demo.lbd"}}},
    {"svg out/demo.svg", {{Ask::Host, "svg 0 0 out/demo.svg"}}},
    {"picture 1 out/main window.svg", {{Ask::Host, "picture 1 0 out/main window.svg"}}},
    {"host line 0 0 2 3", {{Ask::Host, "host 0 0 line 0 0 2 3"}}},
    {"edit 104 Текст с пробелом", {{Ask::Dialog, "text 104 0 Текст с пробелом"}}},
    {R"(edit 104 " a \"q\" \\ ")", {{Ask::Dialog, R"(text 104 0  a "q" \ )"}}},
    {"radio 201", {{Ask::Dialog, "radio 201 0"}}},
    {"check 202 off", {{Ask::Dialog, "check 202 0"}}},
    {"check 202 on", {{Ask::Dialog, "check 202 1"}}},
    {"check 202 grey", {{Ask::Dialog, "check 202 2"}}},
    {"select 203 4", {{Ask::Dialog, "select 203 4"}}},
    {"select", {{Ask::Host, "select 0 0"}}},
    {"select 2", {{Ask::Host, "select 0 2"}}},
    {"select at 40 7", {{Ask::Host, "select 0 0 at 40 7"}}},
    {"grab 1", {{Ask::Host, "grab 0 1"}}},
    {"drag 10.5 -2", {{Ask::Host, "drag 0 0 10.5 -2"}}},
    {"drop", {{Ask::Host, "drop 0 1"}}},
    {"drop cancel", {{Ask::Host, "drop 0 0"}}},
    {"deselect", {{Ask::Host, "deselect 0 0"}}},
    {"select 203 \"Реле 2\"", {{Ask::Dialog, "select 203 0 Реле 2"}}},
    {"press 9997", {{Ask::Dialog, "press 9997 0"}}},
    {"ok", {{Ask::Dialog, "press 1 0"}}},
    {"cancel", {{Ask::Dialog, "cancel 0 0"}}},
    {"answer yes", {{Ask::MessageBox, "6"}}},
    {"answer no", {{Ask::MessageBox, "7"}}},
    {"answer cancel", {{Ask::MessageBox, "2"}}},
    {"file C:\\Схемы\\a.lbd", {{Ask::File, "\"C:\\Схемы\\a.lbd\""}}},
    {"file cancel", {{Ask::File, "cancel"}}},
    {"file \"cancel\"", {{Ask::File, "\"cancel\""}}},  // quoted: a file named so
    {"folder C:\\Библиотеки", {{Ask::Folder, "\"C:\\Библиотеки\""}}},
    {"folder cancel", {{Ask::Folder, "cancel"}}},
    {"colour 255 128 0", {{Ask::Colour, "0080FF"}}},
    {"colour cancel", {{Ask::Colour, "cancel"}}},
    {"font Times New Roman", {{Ask::Font, "\"Times New Roman\""}}},
    {"font cancel", {{Ask::Font, "cancel"}}},
    {"popup 7", {{Ask::Popup, "7"}}},
    {"popup cancel", {{Ask::Popup, "0"}}},
    {"move 10.5 -2", {{Ask::Cursor, "move 10.5 -2"}}},
    {"fix 1 2", {{Ask::Cursor, "fix 1 2"}}},
    {"fix 1 2 45.5", {{Ask::Cursor, "fix 1 2 45.5"}}},
    {"escape", {{Ask::Cursor, "escape"}}},
};

// What the error names for each kind of question waiting.
std::string waitingWords(Ask a) {
    // These words mirror the fixed questions that ask puts, so the two must change together:
    // dialog 300 "Options", and a box whose title "ORV" comes before its text "Save?" although ask
    // passes the text first.
    switch (a) {
        case Ask::Host:
            return "waiting: host";
        case Ask::Dialog:
            return "waiting: dialog 300 \"Options\"";
        case Ask::MessageBox:
            return "waiting: message box \"ORV\" \"Save?\" [yes no cancel]";
        case Ask::File:
            return "waiting: file chooser";
        case Ask::Folder:
            return "waiting: folder chooser";
        case Ask::Colour:
            return "waiting: colour chooser";
        case Ask::Font:
            return "waiting: font chooser";
        case Ask::Popup:
            return "waiting: pop-up menu";
        case Ask::Cursor:
            return "waiting: cursor";
    }
    return {};
}

// The question has to be put first, since a misfit shows only when a line meets a question; the
// answer itself is dropped.
std::string errorOf(ScriptPerson& p, Ask a) {
    ask(p, a);
    return p.error() ? p.error()->what() : "(no error)";
}

using ScriptPersonTest = PersonTest;

TEST_F(ScriptPersonTest, EachVerbIsTakenByItsQuestionAndMisfitsTheOthers) {
    for (const VerbCase& c : kVerbs) {
        for (Ask a : kAllAsks) {
            SCOPED_TRACE(std::string(c.line) + " asked by " + name(a));
            // Each pairing gets its own person, because a line is used up by the question that
            // takes it and a misfit ends the play for good.
            auto person = ScriptPerson::fromText(c.line, "t.scn");
            auto it = std::find_if(c.answers.begin(), c.answers.end(),
                                   [&](const auto& x) { return x.first == a; });
            if (it != c.answers.end()) {
                EXPECT_EQ(ask(*person, a), it->second);
                EXPECT_TRUE(person->finished());
            } else {
                std::string want = std::string("t.scn:1: `") + c.line + "` does not fit what is " +
                                   waitingWords(a);
                EXPECT_EQ(errorOf(*person, a).substr(0, want.size()), want);
            }
        }
    }
    // No person here was asked past the end of its script, and a misfit gives up without a journal
    // line, so nothing may have been written.
    EXPECT_TRUE(journal().lines().empty());
}

// A chooser's answer is a Windows path on a drive: a Linux path, a network path or one that
// climbs above its drive's root ends the play at its line, and the chooser is given up as
// cancelled, so that the path never reaches the library. An entry of a fragment library is no
// path and is taken as it stands.
TEST_F(ScriptPersonTest, AChoosersAnswerOffTheDrivesEndsThePlayAtItsLine) {
    // Shared by the cases that are not on a drive at all; the two that climb above the root have a
    // message without this ending.
    const std::string notADrive = "; the answer is a Windows path on a drive";
    const struct {
        const char* line;
        bool folder;
        std::string why;
    } cases[] = {
        {"file /some/where/victim.txt", false, "the path is a Linux path" + notADrive},
        {"folder /tmp/lib", true, "the path is a Linux path" + notADrive},
        {"file \\\\server\\share\\x.zqj", false, "the path is a network path" + notADrive},
        {"file C:\\..\\..\\etc\\x.zqj", false, "the path climbs above the root of drive C:"},
        {"folder ..\\..", true, "the path climbs above the root of drive C:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto p = ScriptPerson::fromText(std::string("menu 1\n") + c.line + "\nmenu 2\n", "t.scn");
        EXPECT_EQ(ask(*p, Ask::Host), "menu 0 1");
        EXPECT_EQ(ask(*p, c.folder ? Ask::Folder : Ask::File), "cancel");
        ASSERT_TRUE(p->error().has_value());
        EXPECT_EQ(std::string(p->error()->what()),
                  std::string("t.scn:2: `") + c.line + "`: " + c.why);
        EXPECT_TRUE(p->finished()) << "the rest of the scenario is not played";
    }
    // The same answers on a drive are taken.
    auto p =
        ScriptPerson::fromText("file C:\\Схемы\\..\\a.zqj\nfolder D:\\\nfile x.mqh\n", "t.scn");
    // A ".." is accepted while it stays within the drive: here it only undoes "Схемы". The answer
    // comes back as written, not shortened to C:\a.zqj.
    EXPECT_EQ(ask(*p, Ask::File), "\"C:\\Схемы\\..\\a.zqj\"");
    EXPECT_EQ(ask(*p, Ask::Folder), "\"D:\\\"");
    EXPECT_EQ(ask(*p, Ask::File), "\"x.mqh\"");
    EXPECT_FALSE(p->error().has_value());
    // A fragment of a library is named by its section and name, not by a path.
    auto fragment = ScriptPerson::fromText("file /Реле/K1\n", "t.scn");
    FileQuestion q;
    // With this flag set, the leading slash that would make "/Реле/K1" a Linux path is accepted.
    // The fixture's ask cannot set it, so the chooser is called directly.
    q.libraryEntry = true;
    // The raw answer is in the code page's bytes, so the expected text is converted with cp
    // instead of being compared as UTF-8.
    EXPECT_EQ(fragment->chooseFile(q), plat::text::cp("/Реле/K1"));
    EXPECT_FALSE(fragment->error().has_value());
}

TEST_F(ScriptPersonTest, LinesAreTakenInOrderAndErrorsNameTheirLine) {
    auto p = ScriptPerson::fromText(
        "# a comment\n\nmenu 6002\n   # indented comment\r\nradio 5\r\nok\nanswer yes\n", "f.scn");
    EXPECT_EQ(ask(*p, Ask::Host), "menu 0 6002");
    EXPECT_EQ(ask(*p, Ask::Dialog), "radio 5 0");
    EXPECT_EQ(ask(*p, Ask::Dialog), "press 1 0");
    EXPECT_EQ(errorOf(*p, Ask::Cursor).substr(0, 10), "f.scn:7: `");
}

TEST_F(ScriptPersonTest, AMisfitEndsThePlayAndLaterQuestionsGiveUpSilently) {
    auto p = ScriptPerson::fromText("menu 1\nanswer yes\nmenu 2\n", "s.scn");
    EXPECT_EQ(errorOf(*p, Ask::Dialog).substr(0, 9), "s.scn:1: ");
    EXPECT_TRUE(p->finished());
    // The expected answer is taken from a person with an empty script, so a failed play is held to
    // the same give-up answers as one that has run out.
    EXPECT_EQ(ask(*p, Ask::MessageBox), ask(*ScriptPerson::fromText("", "e.scn"), Ask::MessageBox));
    // The empty-script person just journaled its give-up, so the journal is cleared before the
    // lines are counted.
    journal().clear();
    EXPECT_EQ(ask(*p, Ask::Host), ask(*ScriptPerson::fromText("", "e.scn"), Ask::Host));
    // Only the person without an error journals its give-up.
    EXPECT_EQ(journal().lines().size(), 1u);
    // The first error stays: the questions asked since then have not replaced it.
    EXPECT_EQ(std::string(p->error()->what()).substr(0, 9), "s.scn:1: ");
}

TEST_F(ScriptPersonTest, DialogLineAssertsWhichDialogIsOpen) {
    // A dialog line answers nothing by itself. When the number matches, the same question goes on
    // to the next line, so one ask yields the radio answer.
    auto right = ScriptPerson::fromText("dialog 300\nradio 5", "d.scn");
    EXPECT_EQ(ask(*right, Ask::Dialog), "radio 5 0");

    auto wrong = ScriptPerson::fromText("menu 1\ndialog 301\nok", "d.scn");
    ask(*wrong, Ask::Host);
    EXPECT_EQ(errorOf(*wrong, Ask::Dialog),
              "d.scn:2: `dialog 301` expects dialog 301, but dialog 300 \"Options\" is open");

    auto elsewhere = ScriptPerson::fromText("dialog 300", "d.scn");
    // Outside a dialog the line is an ordinary misfit, not a complaint about the wrong dialog
    // number.
    EXPECT_NE(errorOf(*elsewhere, Ask::Host).find("d.scn:1: `dialog 300` does not fit"),
              std::string::npos);
}

TEST_F(ScriptPersonTest, AnswerMustBeOneOfTheBoxButtons) {
    // "answer ok" is a readable line, so it fails only when it meets a box whose flags offer yes,
    // no and cancel.
    auto p = ScriptPerson::fromText("answer ok", "b.scn");
    EXPECT_EQ(errorOf(*p, Ask::MessageBox),
              "b.scn:1: `answer ok` does not fit what is waiting: message box \"ORV\" \"Save?\" "
              "[yes no cancel]");
}

TEST_F(ScriptPersonTest, TheEndOfTheScriptGivesUpAndJournals) {
    auto p = ScriptPerson::fromText("menu 6002\n# nothing more\n", "e.scn");
    EXPECT_EQ(ask(*p, Ask::Host), "menu 0 6002");
    // The trailing comment is no step, so the script is finished once its one menu line is taken.
    EXPECT_TRUE(p->finished());
    const std::pair<Ask, std::string> giveUp[] = {
        {Ask::Host, "end 0 0"}, {Ask::Dialog, "cancel 0 0"}, {Ask::MessageBox, "2"},
        {Ask::File, "cancel"},  {Ask::Folder, "cancel"},     {Ask::Colour, "cancel"},
        {Ask::Font, "cancel"},  {Ask::Popup, "0"},           {Ask::Cursor, "escape"},
    };
    for (const auto& [a, want] : giveUp) EXPECT_EQ(ask(*p, a), want) << name(a);
    // One journal line for each give-up and none for the menu question that was answered. The host
    // comes first in the table, which is why the first line names it.
    ASSERT_EQ(journal().lines().size(), std::size(giveUp));
    EXPECT_EQ(journal().lines().front(), "unanswered: host");
}

// A source of further lines, which keeps what was waiting each time it was asked.
struct Source {
    std::vector<std::string> lines;
    std::size_t given = 0;
    std::vector<std::string> waiting;  // what waited at each call
    // The function holds a pointer to this Source, so the Source must stay in place for as long as
    // the person may call it.
    ScriptPerson::LineSource function() {
        return [this]() -> std::optional<std::string> {
            // Recorded before the check for the end, so the call that returns nothing is counted
            // as well.
            waiting.push_back(listingHeading(whatWaits()));
            if (given == lines.size()) return std::nullopt;
            return lines[given++];
        };
    }
};

// Setting the text is enough for the heading: "the dialog" becomes "the dialog waits".
Waiting described(const std::string& what) {
    Waiting w;
    w.what = what;
    return w;
}

TEST_F(ScriptPersonTest, LinesAreWrittenOnWhenTheScriptIsUsedUpAsQuestionsNeedThem) {
    auto p = ScriptPerson::fromText("menu 1\n", "s.scn");
    Source source;
    // One dialog question reads three of these, the blank line, the comment and "radio 5"; the
    // popup question takes the fourth.
    source.lines = {"", "# a comment", "radio 5", "popup 7"};
    p->setLineSource("w", source.function());
    EXPECT_TRUE(source.waiting.empty());
    EXPECT_EQ(ask(*p, Ask::Host), "menu 0 1");
    // Nothing is written before a question needs it; blank lines and comments are written past.
    EXPECT_TRUE(source.waiting.empty());
    {
        const WaitingScope dialog(WaitingKind::Dialog, [] { return described("the dialog"); });
        EXPECT_EQ(ask(*p, Ask::Dialog), "radio 5 0");
    }
    // All three calls were made while the dialog scope was open, so each one recorded the dialog.
    EXPECT_EQ(source.waiting, std::vector<std::string>(3, "the dialog waits"));
    {
        const WaitingScope popup(WaitingKind::Popup, [] { return described("the menu"); });
        EXPECT_EQ(ask(*p, Ask::Popup), "7");
        // The source has ended: it is not asked again, and the person gives up.
        EXPECT_TRUE(p->finished());
        EXPECT_EQ(ask(*p, Ask::Popup), "0");
    }
    // Three calls for the dialog, one for "popup 7" and one that found the source at its end.
    // Asking again after that adds none.
    EXPECT_EQ(source.waiting.size(), 5u);
    EXPECT_EQ(source.waiting.back(), "the menu waits");
    EXPECT_FALSE(p->error());
    ASSERT_EQ(journal().lines().size(), 1u);
    // Only the start of the line is compared, as more may follow the name of the question.
    EXPECT_EQ(journal().lines()[0].rfind("unanswered: pop-up menu", 0), 0u);
}

// The host holds the step it peeked at while the library runs, and the library's questions may
// take it and have the source write many more meanwhile: the step stays where it is.
TEST_F(ScriptPersonTest, AStepPeekedAtStaysWhereItIsWhileTheSourceWritesMore) {
    auto p = ScriptPerson::fromText("", "s.scn");
    Source source;
    // So many lines make a growing contiguous container move its elements several times, which
    // would leave the held pointer dangling.
    for (int i = 1; i <= 1000; ++i) source.lines.push_back("popup " + std::to_string(i));
    p->setLineSource("w", source.function());
    const WaitingScope popup(WaitingKind::Popup, [] { return described("the menu"); });
    // Peeking fetches the first line from the source without using it up: the first question below
    // is still answered 1.
    const ScenarioStep* held = p->peek();
    ASSERT_NE(held, nullptr);
    for (int i = 1; i <= 1000; ++i) ASSERT_EQ(ask(*p, Ask::Popup), std::to_string(i));
    EXPECT_EQ(held->source, "popup 1");
    // Lines from a source are numbered from 1 under the name given to setLineSource, not under the
    // script's own "s.scn".
    EXPECT_EQ(held->where(), "w:1: ");
}

TEST_F(ScriptPersonTest, AWrittenLineThatCannotBeReadOrDoesNotFitEndsThePlay) {
    // The cases cover wrong arguments, an unknown verb, a line break inside one supplied line, and
    // a readable line that does not fit. Each error text is the beginning of the full message.
    struct Case {
        std::vector<std::string> lines;
        Ask asked;
        std::string error;
    } cases[] = {
        {{"menu 1", "fix 1"}, Ask::Host, "w:2: `fix 1`: expected fix <x> <y> [<angle>]"},
        {{"clik"}, Ask::Host, "w:1: unknown verb `clik`"},
        {{"menu 1\nmenu 2"}, Ask::Host, "w:1: a line with a line break in it"},
        {{"answer yes"}, Ask::Dialog, "w:1: `answer yes` does not fit what is waiting: dialog 300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        auto p = ScriptPerson::fromText("", "s.scn");
        Source source;
        source.lines = c.lines;
        p->setLineSource("w", source.function());
        while (!p->error() && source.given < c.lines.size()) ask(*p, c.asked);
        // The loop stops once the source has handed out its last line; if no error has come by
        // then, one more question is put so that it can show.
        if (!p->error()) ask(*p, c.asked);
        ASSERT_TRUE(p->error());
        EXPECT_EQ(std::string(p->error()->what()).substr(0, c.error.size()), c.error);
        // After the failure the source is not asked again.
        const std::size_t asked = source.waiting.size();
        ask(*p, Ask::Host);
        // The count from before the extra question must stand, which shows that a failed play
        // leaves the source alone.
        EXPECT_EQ(source.waiting.size(), asked);
        EXPECT_TRUE(p->finished());
    }
}

// A line the platform refuses ends the play at the line, unless it is `expect refused`; an
// expected refusal that does not come ends the play when the next line is taken, or at the end.
TEST_F(ScriptPersonTest, ARefusedLineEndsThePlayUnlessTheLineExpectsIt) {
    auto refused = ScriptPerson::fromText("radio 5\npress 6\nok\n", "r.scn");
    // No line has been taken, so there is none to blame and the call has no effect.
    refused->refused("before any line");
    EXPECT_FALSE(refused->error()) << "nothing was asked of the person yet";
    EXPECT_EQ(ask(*refused, Ask::Dialog), "radio 5 0");
    EXPECT_EQ(ask(*refused, Ask::Dialog), "press 6 0");
    refused->refused("control disabled");
    ASSERT_TRUE(refused->error());
    EXPECT_EQ(std::string(refused->error()->what()),
              "r.scn:2: `press 6` is refused: control disabled");
    EXPECT_TRUE(refused->finished()) << "the rest of the scenario is not played";
    EXPECT_EQ(ask(*refused, Ask::Dialog), "cancel 0 0");

    auto expected =
        ScriptPerson::fromText("expect refused press 6\nexpect refused window 2 9\nok\n", "r.scn");
    // The words "expect refused" are not part of the answer: the dialog gets a plain press of 6.
    // The refusal reported next settles the expectation before another line is taken.
    EXPECT_EQ(ask(*expected, Ask::Dialog), "press 6 0");
    expected->refused("control disabled");
    EXPECT_EQ(ask(*expected, Ask::Cursor), "command 2 9");
    expected->refused("no button 9");
    EXPECT_EQ(ask(*expected, Ask::Dialog), "press 1 0");
    EXPECT_FALSE(expected->error());
    EXPECT_TRUE(expected->finished());

    const struct {
        const char* text;
        // With two questions the unmet expectation comes to light when "ok" is taken; with one, it
        // comes to light at the end of the script.
        int asked;  // dialog questions asked, none of them refused
    } unmet[] = {{"expect refused press 6\nok\n", 2}, {"expect refused press 6\n", 1}};
    for (const auto& c : unmet) {
        SCOPED_TRACE(c.text);
        auto p = ScriptPerson::fromText(c.text, "r.scn");
        for (int i = 0; i < c.asked; ++i) ask(*p, Ask::Dialog);
        // Checked before the error, since in the one-question case no further question has reached
        // the end of the script.
        EXPECT_TRUE(p->finished());
        ASSERT_TRUE(p->error());
        EXPECT_EQ(std::string(p->error()->what()),
                  "r.scn:1: `expect refused press 6`: the line was not refused");
    }
    EXPECT_TRUE(journal().lines().empty());
}

TEST_F(ScriptPersonTest, ExpectDisabledAssertsAControlOfTheOpenDialogOnTheWay) {
    // Control 7 is disabled and control 8 enabled. The dialog that ask shows has no controls, so
    // this test passes its own view to nextDialogAction.
    const DialogView view{
        kDialogId,
        "Options",
        {{7, "button", "Grey", false, true, 0}, {8, "button", "On", true, true, 0}}};
    auto p = ScriptPerson::fromText("expect disabled 7\nok\n", "d.scn");
    // The assertion holds and is passed over within the same question, so the answer is already
    // "ok", the press of button 1.
    EXPECT_EQ(p->nextDialogAction(view).control, 1);
    EXPECT_FALSE(p->error());
    const struct {
        const char* line;
        std::string error;
    } cases[] = {
        {"expect disabled 8",
         "d.scn:1: `expect disabled 8`: dialog 300 \"Options\" has control 8 enabled"},
        {"expect disabled 9",
         "d.scn:1: `expect disabled 9`: dialog 300 \"Options\" has no control 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto wrong = ScriptPerson::fromText(std::string(c.line) + "\nok\n", "d.scn");
        // When the assertion fails, the "ok" after it is not played and the dialog is cancelled.
        EXPECT_EQ(wrong->nextDialogAction(view).kind, DialogAction::Kind::Cancel);
        ASSERT_TRUE(wrong->error());
        EXPECT_EQ(std::string(wrong->error()->what()), c.error);
    }
    // At the host it fits nothing.
    auto host = ScriptPerson::fromText("expect disabled 7\n", "d.scn");
    EXPECT_NE(errorOf(*host, Ask::Host).find("`expect disabled 7` does not fit"),
              std::string::npos);
}

TEST_F(ScriptPersonTest, PlaysAsTheCurrentPerson) {
    // The person is handed over without a handle being kept here; the question then reaches it
    // through current().
    setCurrent(ScriptPerson::fromText("popup 7", "c.scn"));
    EXPECT_EQ(ask(current(), Ask::Popup), "7");
}

}  // namespace
}  // namespace plat::user
