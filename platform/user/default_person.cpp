#include "default_person.h"

#include "questions.h"
#include "user/journal.h"

namespace plat::user {

void DefaultPerson::unanswered(const std::string& what) const {
    if (journaled_) journal().write("unanswered", what);
}

Button DefaultPerson::answerMessageBox(const MessageBoxQuestion& q) {
    unanswered(describe(q));
    return Button::Cancel;
}

DialogAction DefaultPerson::nextDialogAction(const DialogView& dialog) {
    unanswered(describe(dialog));
    return {};  // Kind::Cancel
}

DialogAction DefaultPerson::answerDialog(const DialogQuestion& dialog) {
    unanswered(describe(dialog));
    return {};
}

std::optional<std::string> DefaultPerson::chooseFile(const FileQuestion& q) {
    unanswered(describe(q));
    return std::nullopt;
}

std::optional<std::string> DefaultPerson::chooseFolder(const FolderQuestion& q) {
    unanswered(describe(q));
    return std::nullopt;
}

std::optional<std::uint32_t> DefaultPerson::chooseColour(std::uint32_t initial) {
    unanswered(describeColour(initial));
    return std::nullopt;
}

std::optional<std::string> DefaultPerson::chooseFont(const std::string& initial) {
    unanswered(describeFont(initial));
    return std::nullopt;
}

int DefaultPerson::choosePopup(const PopupQuestion& q) {
    unanswered(describe(q));
    return 0;
}

CursorAction DefaultPerson::nextCursorAction(const CursorQuestion& q) {
    unanswered(describe(q));
    return {};  // Kind::Escape
}

HostAction DefaultPerson::nextHostAction() {
    unanswered(describeHost());
    return {};  // Kind::End
}

}  // namespace plat::user
