// Modal loops that always end.
//
// A loop runs until its end flag is set. Each round it pumps the queue, gives the idle time
// (idle handlers and the loop's own idle step) and then takes one step of the person. A step
// answers whether the person did something; when the person has nothing more, the step itself
// gives up (Cancel, Escape). Should the loop still not end, a bound on rounds without any
// progress forces it to end with its give-up result, so nothing ever waits for input that
// will not come. A person who keeps doing the same to a window that stays as it was is being
// refused and does not stop by itself either: the loop gives up on such a person after a few
// rounds. A bound on all steps is the last safety net.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "user/person.h"

namespace plat::win {

class ModalLoop {
  public:
    explicit ModalLoop(int giveUpResult) : giveUp_(giveUpResult) {}

    void end(int result) {
        ended_ = true;
        result_ = result;
    }
    bool ended() const { return ended_; }
    int result() const { return result_; }
    bool forced() const { return forced_; }

    // Rounds in a row without progress before the loop is forced to end.
    static constexpr int kEmptyRoundLimit = 16;
    // Rounds in a row in which the person repeats the action of the round before on a window
    // that stayed as it was, before the loop gives up on the person.
    static constexpr int kRefusedRoundLimit = 5;
    // Person steps in all before the loop is forced to end (a script that never stops).
    static constexpr long kStepLimit = 100000;

    // A step asks the current person about `question`: the action to apply, or nullopt when the
    // person keeps being refused, the loop having then ended with its give-up result. An action
    // is a repeat when it and the state of the window it acts on (`windowState`, read once the
    // person has answered) are as in the round before; an action that takes a written step of
    // the person's (Person::stepsTaken) is meant as it stands and is never a repeat.
    std::optional<plat::user::DialogAction> askPerson(
        const plat::user::DialogQuestion& question,
        const std::function<const std::string&()>& windowState);

    // `step` is one action of the person (true = progress); `idle` runs in each idle time.
    int run(const std::function<bool()>& step, const std::function<void()>& idle = {});

  private:
    bool personActs(const std::string& action, const std::string& windowState, bool written);
    void forceEnd(const std::string& why);

    int giveUp_;
    int result_ = 0;
    bool ended_ = false;
    bool forced_ = false;
    std::string lastAction_, lastState_;
    int repeats_ = 0;
};

}  // namespace plat::win
