// The person who answers nothing: every question is written to the journal as unanswered and
// given up (Cancel, Escape, end of work), so no stand-in ever waits for input that will not come.
//
// The other persons of this folder answer through it: each question, whatever its kind, comes
// to one function (ownAnswer) with its description, and what that leaves unanswered is given up
// here. A person of its own thus says only where its answers come from.
#pragma once

#include <variant>

#include "user/person.h"

namespace plat::user {

struct ColourQuestion {
    std::uint32_t initial = 0;
};
struct FontQuestion {
    std::string initial;
};
struct HostQuestion {};

// The kinds of question, in the order of the alternatives of Question::of.
enum class QuestionKind { MessageBox, Dialog, File, Folder, Colour, Font, Popup, Cursor, Host };

// One question as the persons take it: what it is, and its description as the journal writes it.
struct Question {
    std::string what;  // UTF-8
    std::variant<const MessageBoxQuestion*, const DialogQuestion*, const FileQuestion*,
                 const FolderQuestion*, ColourQuestion, FontQuestion, const PopupQuestion*,
                 const CursorQuestion*, HostQuestion>
        of;
    QuestionKind kind() const { return static_cast<QuestionKind>(of.index()); }
};

// An answer to a question of any kind: a message box's button, a dialog's action, a file, folder
// or font chooser's answer (nullopt: Cancel), a colour (nullopt: Cancel), a pop-up menu's
// command (0: none), the cursor's action, the host's action.
using Answer = std::variant<Button, DialogAction, std::optional<std::string>,
                            std::optional<std::uint32_t>, int, CursorAction, HostAction>;

class DefaultPerson : public Person {
  public:
    Button answerMessageBox(const MessageBoxQuestion& q) override;
    DialogAction nextDialogAction(const DialogView& dialog) override;
    DialogAction answerDialog(const DialogQuestion& dialog) override;
    std::optional<std::string> chooseFile(const FileQuestion& q) override;
    std::optional<std::string> chooseFolder(const FolderQuestion& q) override;
    std::optional<std::uint32_t> chooseColour(std::uint32_t initial) override;
    std::optional<std::string> chooseFont(const std::string& initial) override;
    int choosePopup(const PopupQuestion& q) override;
    CursorAction nextCursorAction(const CursorQuestion& q) override;
    HostAction nextHostAction() override;

  protected:
    // The person's own answer to `q`, of the type its kind takes; nullopt gives it up.
    virtual std::optional<Answer> ownAnswer(const Question& q) { return std::nullopt; }
    // Whether a question given up is journaled as unanswered; a person who does not give up
    // without a word.
    virtual bool journalsGiveUp() const { return true; }

  private:
    // The answer to `q`, or `giveUp` when the person has none.
    template <class T>
    T ask(const Question& q, T giveUp);
};

}  // namespace plat::user
