/*
 * Funnels the typed questions of Person into ask, which tries the virtual ownAnswer first and
 * otherwise journals the question, if journalsGiveUp allows, and returns the give-up value its
 * caller passed.
 */
#include "default_person.h"

#include "questions.h"
#include "user/journal.h"

namespace plat::user {

template <class T>
T DefaultPerson::ask(const Question& q, T giveUp) {
    // The answer must hold exactly the type of `giveUp`; std::get throws std::bad_variant_access
    // on another alternative.
    if (std::optional<Answer> a = ownAnswer(q)) return std::get<T>(std::move(*a));
    if (journalsGiveUp()) journal().write("unanswered", q.what);
    return giveUp;
}

Button DefaultPerson::answerMessageBox(const MessageBoxQuestion& q) {
    // The question carries only a pointer to `q`, so it must not outlive this call.
    return ask({describe(q), &q}, Button::Cancel);
}

DialogAction DefaultPerson::nextDialogAction(const DialogView& dialog) {
    // Both dialog entries meet in answerDialog. The base class forwards the other way, so without
    // the override below the two would call each other endlessly.
    return answerDialog(DialogQuestion(dialog));
}

DialogAction DefaultPerson::answerDialog(const DialogQuestion& dialog) {
    return ask({describe(dialog), &dialog}, DialogAction{});  // Kind::Cancel
}

std::optional<std::string> DefaultPerson::chooseFile(const FileQuestion& q) {
    return ask({describe(q), &q}, std::optional<std::string>{});
}

std::optional<std::string> DefaultPerson::chooseFolder(const FolderQuestion& q) {
    return ask({describe(q), &q}, std::optional<std::string>{});
}

std::optional<std::uint32_t> DefaultPerson::chooseColour(std::uint32_t initial) {
    return ask({describeColour(initial), ColourQuestion{initial}}, std::optional<std::uint32_t>{});
}

std::optional<std::string> DefaultPerson::chooseFont(const std::string& initial) {
    return ask({describeFont(initial), FontQuestion{initial}}, std::optional<std::string>{});
}

int DefaultPerson::choosePopup(const PopupQuestion& q) {
    return ask({describe(q), &q}, 0);
}

CursorAction DefaultPerson::nextCursorAction(const CursorQuestion& q) {
    return ask({describe(q), &q}, CursorAction{});  // Kind::Escape
}

HostAction DefaultPerson::nextHostAction() {
    return ask({describeHost(), HostQuestion{}}, HostAction{});  // Kind::End
}

}  // namespace plat::user
