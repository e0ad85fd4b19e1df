#include "programmable_person.h"

#include "questions.h"

namespace plat::user {

namespace {
// The next answer of one kind: the queue first, then the handler; nullopt when neither answers.
template <class T, class Handler, class... Q>
std::optional<T> take(std::deque<T>& queue, const Handler& handler, const Q&... q) {
    if (!queue.empty()) {
        T a = std::move(queue.front());
        queue.pop_front();
        return a;
    }
    if (handler) return handler(q...);
    return std::nullopt;
}
}  // namespace

ProgrammablePerson& ProgrammablePerson::answer(Button b) {
    boxes_.push_back(b);
    return *this;
}
ProgrammablePerson& ProgrammablePerson::dialog(DialogAction a) {
    dialogs_.push_back(std::move(a));
    return *this;
}
ProgrammablePerson& ProgrammablePerson::dialog(std::initializer_list<DialogAction> steps) {
    dialogs_.insert(dialogs_.end(), steps);
    return *this;
}
ProgrammablePerson& ProgrammablePerson::file(std::optional<std::string> path) {
    files_.push_back(std::move(path));
    return *this;
}
ProgrammablePerson& ProgrammablePerson::folder(std::optional<std::string> path) {
    folders_.push_back(std::move(path));
    return *this;
}
ProgrammablePerson& ProgrammablePerson::colour(std::optional<std::uint32_t> bgr) {
    colours_.push_back(bgr);
    return *this;
}
ProgrammablePerson& ProgrammablePerson::font(std::optional<std::string> family) {
    fonts_.push_back(std::move(family));
    return *this;
}
ProgrammablePerson& ProgrammablePerson::popup(int command) {
    popups_.push_back(command);
    return *this;
}
ProgrammablePerson& ProgrammablePerson::cursor(CursorAction a) {
    cursors_.push_back(a);
    return *this;
}
ProgrammablePerson& ProgrammablePerson::cursor(std::initializer_list<CursorAction> steps) {
    cursors_.insert(cursors_.end(), steps);
    return *this;
}
ProgrammablePerson& ProgrammablePerson::host(HostAction a) {
    hosts_.push_back(std::move(a));
    return *this;
}

std::size_t ProgrammablePerson::pending() const {
    return boxes_.size() + dialogs_.size() + files_.size() + folders_.size() + fonts_.size() +
           colours_.size() + popups_.size() + cursors_.size() + hosts_.size();
}

void ProgrammablePerson::record(Kind kind, std::string what, Question q) {
    asked_.push_back({kind, std::move(what), std::move(q)});
}

Button ProgrammablePerson::answerMessageBox(const MessageBoxQuestion& q) {
    record(Kind::MessageBox, describe(q), q);
    if (auto a = take(boxes_, onMessageBox, q)) return *a;
    return giveUp_.answerMessageBox(q);
}

DialogAction ProgrammablePerson::nextDialogAction(const DialogView& dialog) {
    record(Kind::Dialog, describe(dialog), dialog);
    if (auto a = take(dialogs_, onDialog, dialog)) return *a;
    return giveUp_.nextDialogAction(dialog);
}

std::optional<std::string> ProgrammablePerson::chooseFile(const FileQuestion& q) {
    record(Kind::File, describe(q), q);
    if (auto a = take(files_, onFile, q)) return *a;
    return giveUp_.chooseFile(q);
}

std::optional<std::string> ProgrammablePerson::chooseFolder(const FolderQuestion& q) {
    record(Kind::Folder, describe(q), q);
    if (auto a = take(folders_, onFolder, q)) return *a;
    return giveUp_.chooseFolder(q);
}

std::optional<std::uint32_t> ProgrammablePerson::chooseColour(std::uint32_t initial) {
    record(Kind::Colour, describeColour(initial), ColourQuestion{initial});
    if (auto a = take(colours_, onColour, initial)) return *a;
    return giveUp_.chooseColour(initial);
}

std::optional<std::string> ProgrammablePerson::chooseFont(const std::string& initial) {
    record(Kind::Font, describeFont(initial), FontQuestion{initial});
    if (auto a = take(fonts_, onFont, initial)) return *a;
    return giveUp_.chooseFont(initial);
}

int ProgrammablePerson::choosePopup(const PopupQuestion& q) {
    record(Kind::Popup, describe(q), q);
    if (auto a = take(popups_, onPopup, q)) return *a;
    return giveUp_.choosePopup(q);
}

CursorAction ProgrammablePerson::nextCursorAction(const CursorQuestion& q) {
    record(Kind::Cursor, describe(q), q);
    if (auto a = take(cursors_, onCursor, q)) return *a;
    return giveUp_.nextCursorAction(q);
}

HostAction ProgrammablePerson::nextHostAction() {
    record(Kind::Host, describeHost(), HostQuestion{});
    if (auto a = take(hosts_, onHost)) return *a;
    return giveUp_.nextHostAction();
}

}  // namespace plat::user
