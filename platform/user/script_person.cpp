#include "user/script_person.h"

#include <algorithm>

#include "fs/resolve.h"
#include "questions.h"
#include "user/journal.h"
#include "user/waiting.h"

namespace plat::user {

std::shared_ptr<ScriptPerson> ScriptPerson::fromFile(const std::filesystem::path& path) {
    return std::make_shared<ScriptPerson>(readScenarioFile(path));
}

std::shared_ptr<ScriptPerson> ScriptPerson::fromText(std::string_view text,
                                                     const std::string& name) {
    return std::make_shared<ScriptPerson>(readScenario(text, name));
}

bool ScriptPerson::more() {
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
    if (error_) return;
    // The line as the scenario gives it may hold control characters: written as escapes.
    message = escapeControls(message, LineBreaks::Kept);
    if (withListing)
        for (const std::string& line : listing(whatWaits())) message += "\n" + line;
    error_.emplace(message);
    next_ = steps_.size();
}

void ScriptPerson::misfit(const ScenarioStep& step, const std::string& waiting) {
    fail(step.where() + "`" + step.source + "` does not fit what is waiting: " + waiting, true);
}

void ScriptPerson::explain() {
    if (!explain_ || error_) return;
    for (const std::string& line : explained_.tell(whatWaits())) journal().write("explain", line);
}

void ScriptPerson::takePictures(bool ofDialog) {
    if (!pictures_) return;
    while (const ScenarioStep* step = peek()) {
        if (!step->picture || (step->picture->window == 0) != ofDialog) break;
        const std::string problem = pictures_(*step);
        if (!problem.empty()) {
            fail(problem);
            break;
        }
        ++next_;
    }
}

template <class T>
std::optional<T> ScriptPerson::take(std::optional<T> ScenarioStep::*field,
                                    const std::string& waiting) {
    if (!more()) return std::nullopt;
    const ScenarioStep& step = steps_[next_];
    if (!(step.*field)) {
        misfit(step, waiting);
        return std::nullopt;
    }
    ++next_;
    return step.*field;
}

Button ScriptPerson::answerMessageBox(const MessageBoxQuestion& q) {
    explain();
    const std::string waiting = describe(q);
    const ScenarioStep* step = peek();
    auto b = take(&ScenarioStep::button, waiting);
    if (!b) return fallback().answerMessageBox(q);
    auto offered = buttonsOf(q.flags);
    if (std::find(offered.begin(), offered.end(), *b) == offered.end()) {
        misfit(*step, waiting);
        return fallback().answerMessageBox(q);
    }
    return *b;
}

DialogAction ScriptPerson::nextDialogAction(const DialogView& dialog) {
    return answerDialog(DialogQuestion(dialog));
}

DialogAction ScriptPerson::answerDialog(const DialogQuestion& dialog) {
    const std::string waiting = describe(dialog);
    // `dialog <id>` lines assert which dialog is open and are taken on the way, as are
    // pictures.
    explain();
    for (takePictures(true); const ScenarioStep* step = peek(); takePictures(true)) {
        if (!step->dialogIs) break;
        if (*step->dialogIs != dialog.templateId()) {
            fail(step->where() + "`" + step->source + "` expects dialog " +
                     std::to_string(*step->dialogIs) + ", but " + waiting + " is open",
                 true);
            break;
        }
        ++next_;
    }
    if (auto a = take(&ScenarioStep::dialog, waiting)) return *a;
    return fallback().answerDialog(dialog);
}

std::optional<std::string> ScriptPerson::onADrive(const ScenarioStep& step,
                                                  const std::optional<std::string>& path) {
    if (!path) return path;
    if (const auto why = plat::fs::offTheDrives(*path)) {
        fail(step.where() + "`" + step.source + "`: the path " + *why);
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> ScriptPerson::chooseFile(const FileQuestion& q) {
    explain();
    const ScenarioStep* step = peek();
    if (auto a = take(&ScenarioStep::file, describe(q)))
        return q.libraryEntry ? *a : onADrive(*step, *a);
    return fallback().chooseFile(q);
}

std::optional<std::string> ScriptPerson::chooseFolder(const FolderQuestion& q) {
    explain();
    const ScenarioStep* step = peek();
    if (auto a = take(&ScenarioStep::folder, describe(q))) return onADrive(*step, *a);
    return fallback().chooseFolder(q);
}

std::optional<std::uint32_t> ScriptPerson::chooseColour(std::uint32_t initial) {
    explain();
    if (auto a = take(&ScenarioStep::colour, describeColour(initial))) return *a;
    return fallback().chooseColour(initial);
}

std::optional<std::string> ScriptPerson::chooseFont(const std::string& initial) {
    explain();
    if (auto a = take(&ScenarioStep::font, describeFont(initial))) return *a;
    return fallback().chooseFont(initial);
}

int ScriptPerson::choosePopup(const PopupQuestion& q) {
    explain();
    if (auto a = take(&ScenarioStep::popup, describe(q))) return *a;
    return fallback().choosePopup(q);
}

CursorAction ScriptPerson::nextCursorAction(const CursorQuestion& q) {
    explain();
    takePictures(false);
    if (auto a = take(&ScenarioStep::cursor, describe(q))) return *a;
    return fallback().nextCursorAction(q);
}

HostAction ScriptPerson::nextHostAction() {
    // The host takes `picture <window>` as its own action.
    explain();
    if (auto a = take(&ScenarioStep::host, describeHost())) return *a;
    return fallback().nextHostAction();
}

}  // namespace plat::user
