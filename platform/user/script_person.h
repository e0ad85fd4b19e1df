// The person who plays a scenario: each question takes the next line of the script, which must
// fit it; a line that does not fit, or that the platform refuses (a control or a button that is
// not there, is disabled or hidden, or is of another kind), is a ScenarioError naming the file,
// the line and what was waiting, unless the line said the refusal would come (`expect refused`).
// When the script is used up, questions are journaled and given up as by the default person.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "user/default_person.h"
#include "user/scenario.h"
#include "user/waiting.h"

namespace plat::user {

class ScriptPerson : public DefaultPerson {
  public:
    explicit ScriptPerson(std::vector<ScenarioStep> steps) : steps_(std::move(steps)) {}
    // Reads the whole scenario first; throws ScenarioError for a line that cannot be read.
    static std::shared_ptr<ScriptPerson> fromFile(const std::filesystem::path& path);
    static std::shared_ptr<ScriptPerson> fromText(std::string_view text, const std::string& name);

    // Whether every line has been taken (and a line source, if any, has ended).
    bool finished() { return !more(); }
    // The first line that did not fit what was waiting or was refused, if any (or the first
    // `expect` that did not hold). Such a line ends the play:
    // the error is kept here for the host rather than thrown, because between the question
    // and the host stand the libraries, whose catch-all handlers would swallow it. Every
    // later question is given up without a word.
    const std::optional<ScenarioError>& error() const { return error_; }
    // A warning or an error the library showed (a message box with the exclamation or the stop
    // icon) once every line had been taken, which nobody answered: the message that ends such a
    // run, naming the scenario's last line, after which the box came. A question given up so
    // is no such thing, nor is anything given up after the play has failed.
    const std::optional<std::string>& unansweredWarning() const { return unansweredWarning_; }
    // The step the next question will take, or nullptr at the end of the script.
    const ScenarioStep* peek() { return more() ? &steps_[next_] : nullptr; }

    // Where further lines come from once the script is used up: `source` writes each line
    // (one, without a line break) when a question needs it, from what waits then (whatWaits()
    // describes the question), for a program that plays scenarios it writes as it goes. It
    // answers nullopt at its end, and is not asked again after that or after the play has
    // failed. A line it writes that cannot be read fails the play as a line of the script
    // would; `fileName` and the source's own count from 1 name its lines in errors.
    using LineSource = std::function<std::optional<std::string>()>;
    void setLineSource(std::string fileName, LineSource source) {
        sourceName_ = std::move(fileName);
        source_ = std::move(source);
        sourceLines_ = 0;
    }

    // With explain on, each time something waits for the person the journal gets what waits
    // and the lines that would fit it (topic "explain"): whole the first time, then what
    // changed since it was last listed (see ListingMemory).
    void setExplain(bool on) { explain_ = on; }
    // With explain on, the journal gets what waits now, as when it asks: the host tells so what
    // waits when the scenario ends at its loop, which asks nothing more then.
    void explainWhatWaits() { explain(); }

    // Draws a `picture` line taken on the way: `picture dialog <path>` while a dialog waits,
    // `picture menu <path>` while a pop-up menu does, `picture <window> <path>` while a host
    // process does (the host's loop takes it as its own
    // action). Answers what went wrong, or an empty text when the picture was written; a
    // failure ends the play with that message. Without a handler picture lines are no answer
    // to anything but the host.
    using PictureHandler = std::function<std::string(const ScenarioStep&)>;
    void setPictureHandler(PictureHandler handler) { pictures_ = std::move(handler); }

    // A line that the platform refused ends the play at the line, as one that does not fit
    // does, unless it was `expect refused <line>`.
    void refused(const std::string& why) override;
    // Every line taken counts, those taken on the way included.
    std::size_t stepsTaken() const override { return next_; }

  protected:
    // The next line, taken by the question it fits; a line that does not fit ends the play.
    // The `dialog <id>`, `expect disabled <id>` and `picture` lines are taken on the way.
    std::optional<Answer> ownAnswer(const Question& q) override;
    // Questions given up are journaled until the play has failed.
    bool journalsGiveUp() const override { return !error_; }

  private:
    // Whether a step is left to take, asking the line source for one when the script is used up.
    bool more();
    // Takes the next step's meaning `field` for a question described by `waiting`; nullopt at
    // the end of the script. Throws when the step has no such meaning.
    template <class T>
    std::optional<T> take(std::optional<T> ScenarioStep::*field, const std::string& waiting);
    void misfit(const ScenarioStep& step, const std::string& waiting);
    // Fails the play; `withListing` adds what waits and the lines that would fit it.
    void fail(std::string message, bool withListing = false);
    // Explains what waits, when asked to.
    void explain();
    // Takes the picture lines that come next of what waits: the open dialog, the pop-up menu
    // shown, or library windows.
    enum class Pictured { Dialog, Menu, Windows };
    void takePictures(Pictured what);
    // A chooser's answer `path` as `step` gives it, when it names a place on a drive (or is
    // Cancel). A path that leads elsewhere ends the play at the step and is given up as Cancel,
    // before any library sees it: a scenario from someone else then writes and reads nothing
    // of the person's beyond the drives of the host's configuration.
    std::optional<std::string> onADrive(const ScenarioStep& step,
                                        const std::optional<std::string>& path);
    // The lines taken on the way while a dialog waits: the dialog that is open, the controls
    // that are disabled, the pictures.
    void takeDialogAssertions(const DialogQuestion& dialog, const std::string& waiting);
    // Keeps a warning or an error box given up at the end of the script (unansweredWarning).
    void noteUnanswered(const MessageBoxQuestion& q, const std::string& waiting);
    // A message box's button as the next line gives it, when the box offers it.
    std::optional<Answer> answerBox(const MessageBoxQuestion& q, const std::string& waiting);

    // The steps of the script: those read with it, held where they were read, so that a long
    // scenario is held once, and after them those a line source writes, in a deque, so that the
    // steps it adds leave the ones the host holds where they are.
    class Steps {
      public:
        explicit Steps(std::vector<ScenarioStep> read) : read_(std::move(read)) {}
        std::size_t size() const { return read_.size() + written_.size(); }
        bool empty() const { return size() == 0; }
        ScenarioStep& operator[](std::size_t i) {
            return i < read_.size() ? read_[i] : written_[i - read_.size()];
        }
        const ScenarioStep& back() const {
            return written_.empty() ? read_.back() : written_.back();
        }
        void push_back(ScenarioStep step) { written_.push_back(std::move(step)); }

      private:
        std::vector<ScenarioStep> read_;
        std::deque<ScenarioStep> written_;
    };
    Steps steps_;
    std::size_t next_ = 0;
    // The step the last answer came from, which a refusal is of; and a step `expect refused`
    // taken whose refusal has not come yet: the next line taken, or the end, fails it.
    std::optional<std::size_t> taken_, expected_;
    std::optional<ScenarioError> error_;
    std::optional<std::string> unansweredWarning_;
    std::string name_;  // the scenario's file, as its errors name it
    bool explain_ = false;
    ListingMemory explained_;  // what has been listed
    PictureHandler pictures_;
    LineSource source_;
    std::string sourceName_;
    int sourceLines_ = 0;
};

}  // namespace plat::user
