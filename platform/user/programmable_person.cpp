/*
 * Answers questions from what was set up beforehand. The chaining setters fill one queue for each
 * kind of question, and ownAnswer records the question in asked_, then takes the front of the
 * matching queue or, when that is empty, turns to the handler of that kind. With neither, it
 * returns nullopt, which leaves the question unanswered.
 */
#include "programmable_person.h"

#include "questions.h"

namespace plat::user {

namespace {
// The next answer of one kind: the queue first, then the handler; nullopt when neither answers.
template <class T, class Handler, class... Q>
std::optional<Answer> answered(std::deque<T>& queue, const Handler& handler, const Q&... q) {
    // A queued answer wins, and the handler is not called while one is left. For files, folders,
    // colours and fonts T is itself an optional, so a queued nullopt is a real answer, Cancel, and
    // differs from the nullopt returned at the end.
    if (!queue.empty()) {
        T a = std::move(queue.front());
        queue.pop_front();
        return Answer(std::move(a));
    }
    if (handler)
        if (std::optional<T> a = handler(q...)) return Answer(std::move(*a));
    return std::nullopt;
}

// Joins several lambdas into one object by inheriting the call operator of each, so overload
// resolution picks the lambda by the question's type.
template <class... F>
struct overloaded : F... {
    using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;

// What a question asked is kept as: the question itself, for a dialog the view of its controls.
template <class Q>
const Q& kept(const Q* q) {
    return *q;
}
// Being no template, this overload is preferred for dialogs. It builds the controls' view at this
// point, whether a queue or the handler then answers.
const DialogView& kept(const DialogQuestion* dialog) {
    return dialog->view();
}
template <class Q>
const Q& kept(const Q& q) {
    return q;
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
    // Each step answers one question: a list of two actions serves the next two dialog questions,
    // after the steps already queued.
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

// Counts only queued answers not yet taken; handlers add nothing, so 0 means every queue is used
// up.
std::size_t ProgrammablePerson::pending() const {
    return boxes_.size() + dialogs_.size() + files_.size() + folders_.size() + fonts_.size() +
           colours_.size() + popups_.size() + cursors_.size() + hosts_.size();
}

std::optional<Answer> ProgrammablePerson::ownAnswer(const plat::user::Question& q) {
    // There is no catch-all, so a new alternative in Question::of does not compile until it gets a
    // lambda here.
    const auto fromItsKind = overloaded{
        [&](const MessageBoxQuestion& box) { return answered(boxes_, onMessageBox, box); },
        [&](const DialogView& view) { return answered(dialogs_, onDialog, view); },
        [&](const FileQuestion& file) { return answered(files_, onFile, file); },
        [&](const FolderQuestion& folder) { return answered(folders_, onFolder, folder); },
        [&](const ColourQuestion& colour) { return answered(colours_, onColour, colour.initial); },
        [&](const FontQuestion& font) { return answered(fonts_, onFont, font.initial); },
        [&](const PopupQuestion& popup) { return answered(popups_, onPopup, popup); },
        [&](const CursorQuestion& cursor) { return answered(cursors_, onCursor, cursor); },
        [&](const HostQuestion&) { return answered(hosts_, onHost); },
    };
    return std::visit(
        [&](const auto& of) {
            // Kept as it was asked; the handler gets the question itself, since it may ask
            // further questions, which are kept too.
            const auto& question = kept(of);
            // Recorded before the answer is sought, so a question nobody answers is listed too,
            // and one asked by a handler comes after the question that led to it.
            asked_.push_back({q.kind(), q.what, question});
            return fromItsKind(question);
        },
        q.of);
}

}  // namespace plat::user
