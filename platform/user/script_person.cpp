/*
 * Answers the platform's questions from a scenario, with next_ as the cursor into steps_.
 * ownAnswer() logs what waits if asked to, takes the picture and assertion lines that come first,
 * then has take() match the next step to the kind of question. peek() and take() both go through
 * more(), which settles an outstanding `expect refused` and pulls new lines from the source.
 * refused() judges the step in taken_, so it has to come after the answer and before the script is
 * looked at again. Failures during play end in fail(), which moves next_ to the end so that later
 * questions find no step.
 */
#include "user/script_person.h"

#include <algorithm>

#include "fs/resolve.h"
#include "questions.h"
#include "user/journal.h"
#include "user/waiting.h"

namespace plat::user {

std::shared_ptr<ScriptPerson> ScriptPerson::fromFile(const std::filesystem::path& path) {
    auto p = std::make_shared<ScriptPerson>(readScenarioFile(path));
    // name_ serves only noteUnanswered(), which needs it when the scenario holds no step whose
    // where() could name the place.
    p->name_ = path.string();
    return p;
}

std::shared_ptr<ScriptPerson> ScriptPerson::fromText(std::string_view text,
                                                     const std::string& name) {
    auto p = std::make_shared<ScriptPerson>(readScenario(text, name));
    p->name_ = name;
    return p;
}

bool ScriptPerson::more() {
    // Something is asked again, or the play ends: the action of an `expect refused` line has
    // been done without a refusal.
    if (const std::optional<std::size_t> expected = std::exchange(expected_, std::nullopt)) {
        const ScenarioStep& step = steps_[*expected];
        fail(step.where() + "`" + step.source + "`: the line was not refused", true);
    }
    // Loops because a source line may yield no step; a line that cannot be read sets error_, which
    // ends the loop too.
    while (next_ >= steps_.size() && source_ && !error_) {
        std::optional<std::string> line = source_();
        if (!line) {
            source_ = nullptr;
            break;
        }
        const int number = ++sourceLines_;
        try {
            if (line->find('\n') != std::string::npos)
                throw ScenarioError(sourceName_ + ":" + std::to_string(number) +
                                    ": a line with a line break in it");
            if (auto step = readScenarioLine(*line, sourceName_, number))
                steps_.push_back(std::move(*step));
        } catch (const ScenarioError& e) {
            fail(e.what());
        }
    }
    return next_ < steps_.size();
}

void ScriptPerson::fail(std::string message, bool withListing) {
    // The first failure is kept; later ones are often only its consequences.
    if (error_) return;
    // The line as the scenario gives it may hold control characters: written as escapes.
    message = escapeControls(message, LineBreaks::Kept);
    if (withListing)
        for (const std::string& line : listing(whatWaits())) message += "\n" + line;
    error_.emplace(message);
    // With the cursor at the end more() answers false, and error_ keeps it from asking the source
    // for further lines.
    next_ = steps_.size();
}

void ScriptPerson::misfit(const ScenarioStep& step, const std::string& waiting) {
    fail(step.where() + "`" + step.source + "` does not fit what is waiting: " + waiting, true);
}

void ScriptPerson::explain() {
    if (!explain_ || error_) return;
    for (const std::string& line : explained_.tell(whatWaits())) journal().write("explain", line);
}

void ScriptPerson::takePictures(Pictured what) {
    if (!pictures_) return;
    while (const ScenarioStep* step = peek()) {
        if (!step->picture) break;
        const int window = step->picture->window;
        const Pictured of = window == PictureRequest::kDialog ? Pictured::Dialog
                            : window == PictureRequest::kMenu ? Pictured::Menu
                                                              : Pictured::Windows;
        // A picture of something else stays in the script: `picture menu` while a dialog waits is
        // left for take(), which finds it a misfit.
        if (of != what) break;
        const std::string problem = pictures_(*step);
        if (!problem.empty()) {
            fail(problem);
            // Leaves before the increment: fail() has already put next_ at the end, and one more
            // would make stepsTaken() exceed the number of steps.
            break;
        }
        ++next_;
    }
}

// `field` picks the one meaning of a step that suits the question; a step without it is a misfit
// and is not taken.
template <class T>
std::optional<T> ScriptPerson::take(std::optional<T> ScenarioStep::*field,
                                    const std::string& waiting) {
    if (!more()) return std::nullopt;
    const ScenarioStep& step = steps_[next_];
    if (!(step.*field)) {
        misfit(step, waiting);
        return std::nullopt;
    }
    // With next_ at 3, taken_ becomes 3 and next_ 4, so a refusal that follows can still find the
    // line it is about.
    taken_ = next_++;
    if (step.expectRefused) expected_ = taken_;
    return step.*field;
}

void ScriptPerson::refused(const std::string& why) {
    if (error_ || !taken_) return;
    // The refusal that was announced has come: clearing expected_ keeps more() from failing the
    // line at the next look.
    if (expected_ == taken_) {
        expected_.reset();
        return;
    }
    const ScenarioStep& step = steps_[*taken_];
    fail(step.where() + "`" + step.source + "` is refused: " + why, true);
}

std::optional<std::string> ScriptPerson::onADrive(const ScenarioStep& step,
                                                  const std::optional<std::string>& path) {
    // No path means Cancel, which has no place to check.
    if (!path) return path;
    if (const auto why = plat::fs::offTheDrives(*path)) {
        fail(step.where() + "`" + step.source + "`: the path " + *why);
        return std::nullopt;
    }
    return path;
}

std::optional<Answer> ScriptPerson::answerBox(const MessageBoxQuestion& q,
                                              const std::string& waiting) {
    const ScenarioStep* step = peek();
    auto b = take(&ScenarioStep::button, waiting);
    if (!b) {
        // Only a script that ran out counts here; after a misfit, or a refusal that never came,
        // error_ is set and nothing is noted.
        if (!step && !error_) noteUnanswered(q, waiting);
        return std::nullopt;
    }
    auto offered = buttonsOf(q.flags);
    if (std::find(offered.begin(), offered.end(), *b) == offered.end()) {
        misfit(*step, waiting);
        return std::nullopt;
    }
    return Answer(*b);
}

void ScriptPerson::noteUnanswered(const MessageBoxQuestion& q, const std::string& waiting) {
    // The icons of the MB_* style bits: MB_ICONHAND (stop) and MB_ICONEXCLAMATION.
    constexpr std::uint32_t kIcons = 0xF0, kStop = 0x10, kExclamation = 0x30;
    const std::uint32_t icon = q.flags & kIcons;
    // Keeps the first such box only. Flags 0x34 give icon 0x30, a warning; 0x40 gives neither icon
    // and is passed over.
    if (unansweredWarning_ || (icon != kStop && icon != kExclamation)) return;
    const std::string what = icon == kStop ? "an error" : "a warning";
    std::string message;
    // Without any step, back() would have nothing to return.
    if (steps_.empty()) {
        message = (name_.empty() ? std::string("the scenario") : name_) +
                  ": before any line, the library showed " + what;
    } else {
        const ScenarioStep& last = steps_.back();
        message = last.where() + "after `" + last.source +
                  "`, the scenario's last line, the "
                  "library showed " +
                  what;
    }
    message += " that nobody answered: " + waiting +
               " (a scenario that means it ends with `answer " +
               buttonName(buttonsOf(q.flags).front()) + "`)";
    unansweredWarning_ = escapeControls(message, LineBreaks::Kept);
}

void ScriptPerson::takeDialogAssertions(const DialogQuestion& dialog, const std::string& waiting) {
    // Pictures are taken before the first assertion and again after each one, so the two kinds of
    // line may be mixed in any order.
    for (takePictures(Pictured::Dialog); const ScenarioStep* step = peek();
         takePictures(Pictured::Dialog)) {
        if (step->dialogIs) {
            if (*step->dialogIs != dialog.templateId()) {
                fail(step->where() + "`" + step->source + "` expects dialog " +
                         std::to_string(*step->dialogIs) + ", but " + waiting + " is open",
                     true);
                break;
            }
        } else if (step->expectDisabled) {
            const std::vector<ControlView>& controls = dialog.view().controls;
            const auto control = std::find_if(controls.begin(), controls.end(), [&](const auto& c) {
                return c.id == *step->expectDisabled;
            });
            // A control that is missing fails the assertion just as an enabled one does; the
            // message tells the two apart.
            if (control == controls.end() || control->enabled) {
                fail(step->where() + "`" + step->source + "`: " + waiting +
                         (control == controls.end() ? " has no control " : " has control ") +
                         std::to_string(*step->expectDisabled) +
                         (control == controls.end() ? "" : " enabled"),
                     true);
                break;
            }
        } else {
            // Any other line is left in place for take() to use as the dialog's answer.
            break;
        }
        ++next_;
    }
}

std::optional<Answer> ScriptPerson::ownAnswer(const Question& q) {
    explain();
    // Fetched before take() moves the cursor; the pointer stays good because steps are never
    // moved, and the file, folder and message box cases need it for their errors.
    const ScenarioStep* step = peek();
    switch (q.kind()) {
        case QuestionKind::MessageBox:
            return answerBox(*std::get<const MessageBoxQuestion*>(q.of), q.what);
        case QuestionKind::Dialog:
            // `dialog <id>` and `expect disabled <id>` lines assert what is open and are taken
            // on the way, as are pictures.
            takeDialogAssertions(*std::get<const DialogQuestion*>(q.of), q.what);
            if (auto a = take(&ScenarioStep::dialog, q.what)) return Answer(*a);
            return std::nullopt;
        case QuestionKind::File:
            // A libraryEntry question gets the path as written; for others onADrive() checks it
            // first.
            if (auto a = take(&ScenarioStep::file, q.what))
                return Answer(
                    std::get<const FileQuestion*>(q.of)->libraryEntry ? *a : onADrive(*step, *a));
            return std::nullopt;
        case QuestionKind::Folder:
            // A path off the drives still yields an Answer, one without a path, so the library
            // sees Cancel while error_ holds the reason.
            if (auto a = take(&ScenarioStep::folder, q.what)) return Answer(onADrive(*step, *a));
            return std::nullopt;
        case QuestionKind::Colour:
            if (auto a = take(&ScenarioStep::colour, q.what)) return Answer(*a);
            return std::nullopt;
        case QuestionKind::Font:
            if (auto a = take(&ScenarioStep::font, q.what)) return Answer(*a);
            return std::nullopt;
        case QuestionKind::Popup:
            takePictures(Pictured::Menu);
            if (auto a = take(&ScenarioStep::popup, q.what)) return Answer(*a);
            return std::nullopt;
        case QuestionKind::Cursor:
            takePictures(Pictured::Windows);
            if (auto a = take(&ScenarioStep::cursor, q.what)) return Answer(*a);
            return std::nullopt;
        case QuestionKind::Host:
            // The host takes `picture <window>` as its own action.
            if (auto a = take(&ScenarioStep::host, q.what)) return Answer(*a);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace plat::user
