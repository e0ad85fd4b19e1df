// A person for tests: answers come from queues filled beforehand, one queue per kind of
// question, or from handlers; every question asked is recorded. When a kind has neither a
// queued answer nor a handler that answers, the question is journaled and given up as by the
// default person, so a test that forgets an answer sees Cancel/Escape, never a hang.
#pragma once

#include <deque>
#include <functional>
#include <variant>

#include "user/default_person.h"

namespace plat::user {

class ProgrammablePerson : public DefaultPerson {
  public:
    using Kind = QuestionKind;
    // A question as it was asked, kept: the alternatives in the order of the kinds.
    using Question =
        std::variant<MessageBoxQuestion, DialogView, FileQuestion, FolderQuestion, ColourQuestion,
                     FontQuestion, PopupQuestion, CursorQuestion, HostQuestion>;
    struct Asked {
        Kind kind;
        std::string what;  // UTF-8 description, as the journal writes it
        Question question;
    };

    // Queued answers, taken in order. A chooser's nullopt is a Cancel.
    ProgrammablePerson& answer(Button b);
    ProgrammablePerson& dialog(DialogAction a);
    ProgrammablePerson& dialog(std::initializer_list<DialogAction> steps);
    ProgrammablePerson& file(std::optional<std::string> path);
    ProgrammablePerson& folder(std::optional<std::string> path);
    ProgrammablePerson& colour(std::optional<std::uint32_t> bgr);
    ProgrammablePerson& font(std::optional<std::string> family);
    ProgrammablePerson& popup(int command);
    ProgrammablePerson& cursor(CursorAction a);
    ProgrammablePerson& cursor(std::initializer_list<CursorAction> steps);
    ProgrammablePerson& host(HostAction a);

    // Handlers, asked when the queue of their kind is empty; an empty optional answer means
    // "no answer" and falls through to the default person.
    std::function<std::optional<Button>(const MessageBoxQuestion&)> onMessageBox;
    std::function<std::optional<DialogAction>(const DialogView&)> onDialog;
    std::function<std::optional<std::optional<std::string>>(const FileQuestion&)> onFile;
    std::function<std::optional<std::optional<std::string>>(const FolderQuestion&)> onFolder;
    std::function<std::optional<std::optional<std::uint32_t>>(std::uint32_t)> onColour;
    std::function<std::optional<std::optional<std::string>>(const std::string&)> onFont;
    std::function<std::optional<int>(const PopupQuestion&)> onPopup;
    std::function<std::optional<CursorAction>(const CursorQuestion&)> onCursor;
    std::function<std::optional<HostAction>()> onHost;

    // Every question asked, in order.
    const std::vector<Asked>& asked() const { return asked_; }
    // The questions of one type asked so far, e.g. askedOf<MessageBoxQuestion>().
    template <class Q>
    std::vector<Q> askedOf() const {
        std::vector<Q> out;
        for (const auto& a : asked_)
            if (const Q* q = std::get_if<Q>(&a.question)) out.push_back(*q);
        return out;
    }
    // Answers still queued, over all kinds (a test can check that all were taken).
    std::size_t pending() const;
    // Why each action the platform refused was refused, in order (Person::refused).
    const std::vector<std::string>& refusals() const { return refusals_; }
    void refused(const std::string& why) override { refusals_.push_back(why); }

  protected:
    // Records the question, then answers from the queue of its kind, else from its handler.
    std::optional<Answer> ownAnswer(const plat::user::Question& q) override;

  private:
    std::deque<Button> boxes_;
    std::deque<DialogAction> dialogs_;
    std::deque<std::optional<std::string>> files_, folders_, fonts_;
    std::deque<std::optional<std::uint32_t>> colours_;
    std::deque<int> popups_;
    std::deque<CursorAction> cursors_;
    std::deque<HostAction> hosts_;
    std::vector<Asked> asked_;
    std::vector<std::string> refusals_;
};

}  // namespace plat::user
