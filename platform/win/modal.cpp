/*
 * Runs the rounds of a modal loop and decides when to stop by force. `ended_` is never cleared, so
 * an object serves one run; a later run returns the stored result at once.
 */
#include "win/modal.h"

#include "user/journal.h"
#include "win/idle.h"
#include "win/person_actions.h"
#include "win/queue.h"

namespace plat::win {

int ModalLoop::run(const std::function<bool()>& step, const std::function<void()>& idle) {
    int empty = 0;
    long steps = 0;
    while (!ended_) {
        bool progress = pumpMessages() > 0;
        // A handler run by the pump may have ended the loop; the person must not be asked after
        // that.
        if (ended_) break;
        runIdle();
        if (idle) idle();
        if (ended_) break;
        if (step()) progress = true;
        ++steps;
        if (progress || messageWaiting())
            empty = 0;
        else
            ++empty;
        if (empty >= kEmptyRoundLimit || steps >= kStepLimit) forceEnd("no progress");
    }
    return result_;
}

std::optional<plat::user::DialogAction> ModalLoop::askPerson(
    const plat::user::DialogQuestion& question,
    const std::function<const std::string&()>& windowState) {
    plat::user::Person& person = plat::user::current();
    // Taken before the question, so that a changed count afterwards shows the answer used a
    // written step.
    const std::size_t steps = person.stepsTaken();
    plat::user::DialogAction a = person.answerDialog(question);
    if (!personActs(describeAction(a), windowState(), person.stepsTaken() != steps))
        return std::nullopt;
    return a;
}

bool ModalLoop::personActs(const std::string& action, const std::string& windowState,
                           bool written) {
    if (!written && action == lastAction_ && windowState == lastState_) {
        ++repeats_;
    } else {
        repeats_ = 0;
        lastAction_ = action;
        lastState_ = windowState;
    }
    // The first action counts as 0 repeats, so with a limit of 5 the sixth identical one in a row
    // ends the loop.
    if (repeats_ < kRefusedRoundLimit) return true;
    forceEnd("gave up on the person, refused " + std::to_string(repeats_) +
             " times in a row: " + action);
    return false;
}

void ModalLoop::forceEnd(const std::string& why) {
    plat::user::journal().write("modal", "loop forced to end: " + why);
    forced_ = true;
    end(giveUp_);
}

}  // namespace plat::win
