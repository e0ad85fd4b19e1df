/*
 * Checks the person who answers nothing: each kind of question gets its cancelling or empty answer
 * and leaves one "unanswered" line in the journal. It also checks that setCurrent hands back the
 * person it replaces and that a null pointer brings the default one back. The fixture installs the
 * default person and empties the journal before each test, which both tests rely on.
 */
#include "user/default_person.h"

#include "person_fixture.h"
#include "text/text.h"
#include "user/actions.h"

namespace plat::user {
namespace {

using text::cp;
using DefaultPersonTest = PersonTest;

TEST_F(DefaultPersonTest, GivesUpEveryQuestionAndJournalsItInUtf8) {
    Person& p = current();
    EXPECT_EQ(p.answerMessageBox({cp("Сохранить изменения?"), cp("Библиотека ORV"), 3}),
              Button::Cancel);
    EXPECT_EQ(p.nextDialogAction({300, cp("Параметры"), {}}).kind, DialogAction::Kind::Cancel);
    EXPECT_EQ(p.chooseFile({false, cp("Открыть"), "*.zqj", "C:\\", ""}), std::nullopt);
    EXPECT_EQ(p.chooseFolder({cp("Папка"), "C:\\"}), std::nullopt);
    EXPECT_EQ(p.chooseColour(0x00030201), std::nullopt);
    EXPECT_EQ(p.chooseFont("Arial"), std::nullopt);
    // The entry with id 0 and no text does not show up in the journal line, and the result 0 means
    // that nothing was chosen.
    EXPECT_EQ(p.choosePopup({{{101, cp("Копировать")}, {0, ""}, {102, "Delete"}}}), 0);
    EXPECT_EQ(p.nextCursorAction({cp("Укажите точку"), true}).kind, CursorAction::Kind::Escape);
    EXPECT_EQ(p.nextHostAction().kind, HostAction::Kind::End);

    // The questions were asked in code page bytes, yet these literals are UTF-8. The colour
    // 0x00030201 reads as 1 2 3 because red is the lowest byte.
    const std::vector<std::string> want = {
        "unanswered: message box \"Библиотека ORV\" \"Сохранить изменения?\" [yes no cancel]",
        "unanswered: dialog 300 \"Параметры\"",
        "unanswered: file chooser (open) \"Открыть\"",
        "unanswered: folder chooser \"Папка\"",
        "unanswered: colour chooser (initial 1 2 3)",
        "unanswered: font chooser (initial \"Arial\")",
        "unanswered: pop-up menu [101 \"Копировать\", 102 \"Delete\"]",
        "unanswered: cursor with angle \"Укажите точку\"",
        "unanswered: host",
    };
    EXPECT_EQ(journal().lines(), want);
}

TEST_F(DefaultPersonTest, SetCurrentInstallsAndRestores) {
    Person& fallback = current();
    auto mine = std::make_shared<DefaultPerson>();
    EXPECT_EQ(setCurrent(mine), nullptr);  // the default one was current
    EXPECT_EQ(&current(), mine.get());
    auto other = std::make_shared<DefaultPerson>();
    EXPECT_EQ(setCurrent(other), mine);
    EXPECT_EQ(setCurrent(nullptr), other);
    EXPECT_EQ(&current(), &fallback);
}

}  // namespace
}  // namespace plat::user
